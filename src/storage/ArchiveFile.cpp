#include "ArchiveFile.h"

#include "ArchiveJournal.h"
#include "FileIo.h"
#include "FileLock.h"
#include "StorageError.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often an archive replaced under this workstation (a restore at another desk) is opened again
// before giving up.
constexpr int kReopenAttempts = 5;

// Whether `path` still names the file open as `fd`: another workstation may have put a new file in
// its place (a restore) while this one waited for the lock on the old one.
bool stillNamed(const QByteArray& path, int fd) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

ArchiveFile::ArchiveFile(QString path, int recordSize) : m_path(std::move(path)), m_recordSize(recordSize) {}

ArchiveFile::~ArchiveFile() {
    close();
}

void ArchiveFile::open(Access access) {
    close();
    const QByteArray native = QFile::encodeName(m_path);
    for (int attempt = 1; m_fd < 0; ++attempt) {
        m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0)
            FileIo::fail(m_path, "cannot open");
        auto closeOnFailure = qScopeGuard([this] {
            const int saved = errno;
            close();
            errno = saved;
        });
        if (!FileLock::acquire(m_fd, access == Access::Write))
            FileIo::fail(m_path, "cannot lock");
        if (!stillNamed(native, m_fd)) {
            if (attempt == kReopenAttempts)
                FileIo::fail(m_path, "replaced while opening");
            continue;
        }
        recover(access);
        closeOnFailure.dismiss();
    }
    m_position = 1;
}

void ArchiveFile::recover(Access access) {
    if (!ArchiveJournal::pending(m_path))
        return; // the usual case: the last change finished
    // A reader must not read the record a crash may have torn, nor leave the journal for later:
    // for the repair it takes the exclusive lock, then goes back to the shared one.
    if (access == Access::Read && !FileLock::acquire(m_fd, true))
        FileIo::fail(m_path, "cannot lock");
    ArchiveJournal::recover(m_path, m_fd, m_recordSize);
    if (access == Access::Read)
        FileLock::acquire(m_fd, false);
}

void ArchiveFile::close() {
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
    m_fd = -1;
}

void ArchiveFile::requireOpen() const {
    if (m_fd < 0)
        throw StorageError(QStringLiteral("%1: not open").arg(m_path).toStdString());
}

qint64 ArchiveFile::byteSize() const {
    requireOpen();
    struct stat st {};
    if (::fstat(m_fd, &st) < 0)
        FileIo::fail(m_path, "cannot read size");
    return st.st_size;
}

int ArchiveFile::count() const {
    const qint64 records = byteSize() / m_recordSize;
    // One position more than the count must stay addressable: the next append's.
    if (records >= std::numeric_limits<int>::max())
        throw StorageError(QStringLiteral("%1: too large").arg(m_path).toStdString());
    return int(records);
}

void ArchiveFile::seek(int position) {
    if (position < 1 || position > count() + 1)
        throw StorageError(QStringLiteral("%1: no position %2").arg(m_path).arg(position).toStdString());
    m_position = position;
}

QByteArray ArchiveFile::read() {
    requireOpen();
    QByteArray record(m_recordSize, Qt::Uninitialized);
    readAt(record.data(), m_recordSize, qint64(m_position - 1) * m_recordSize);
    ++m_position;
    return record;
}

void ArchiveFile::readAt(char* dst, qsizetype bytes, qint64 offset) const {
    if (readUpTo(dst, bytes, offset) < bytes)
        throw StorageError(QStringLiteral("%1: read beyond the end").arg(m_path).toStdString());
}

qsizetype ArchiveFile::readUpTo(char* dst, qsizetype bytes, qint64 offset) const {
    qsizetype done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(m_fd, dst + done, bytes - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FileIo::fail(m_path, "cannot read");
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

void ArchiveFile::write(QByteArrayView record) {
    requireOpen();
    if (record.size() != m_recordSize)
        throw StorageError(QStringLiteral("%1: record of wrong size").arg(m_path).toStdString());
    const qint64 offset = qint64(m_position - 1) * m_recordSize;
    const qint64 oldSize = byteSize();
    if (offset + m_recordSize <= oldSize)
        overwrite(record, offset);
    else
        appendAt(record, offset, oldSize);
    ++m_position;
}

void ArchiveFile::overwrite(QByteArrayView record, qint64 offset) {
    ArchiveJournal::commit({{m_path, m_fd, m_recordSize, offset, record.toByteArray()}});
}

void ArchiveFile::appendAt(QByteArrayView record, qint64 offset, qint64 oldSize) {
    try {
        FileIo::writeAll(m_path, m_fd, record, offset);
    } catch (const StorageError&) {
        // A full disk may take part of the record: the fragment would become the start of the next
        // record appended.
        const int saved = errno;
        while (::ftruncate(m_fd, oldSize) != 0 && errno == EINTR) {
        }
        errno = saved;
        throw;
    }
}

int ArchiveFile::append(QByteArrayView record) {
    const int position = count() + 1;
    seek(position);
    write(record);
    return position;
}

void ArchiveFile::scan(const std::function<void(int, QByteArrayView)>& visit) {
    m_position = scanRange(1, count(), [&](int first, QByteArrayView records) {
        for (qsizetype at = 0; at < records.size(); at += m_recordSize)
            visit(first++, records.sliced(at, m_recordSize));
    });
}

int ArchiveFile::scanRange(int first, int count,
                           const std::function<void(int, QByteArrayView)>& visit) const {
    // A block at a time, small enough to stay in the processor's cache while its records are
    // visited, so a scan costs about what copying the file out of the system's cache does. (A
    // thread reading the next block beside the visits cost more than it saved: every record was
    // then met in the other core's cache.)
    const int end = first + count;
    const int perBlock = std::max<int>(1, int(kScanBlockBytes / m_recordSize));
    QByteArray block(qsizetype(std::min(perBlock, std::max(count, 1))) * m_recordSize, Qt::Uninitialized);
    for (int at = first; at < end; at += perBlock) {
        const int wanted = std::min(perBlock, end - at);
        // A sync tool or a backup restore on a shared folder may cut the file short while it is
        // scanned (it takes no lock): the scan then ends with the last whole record still there.
        const int records =
            int(readUpTo(block.data(), qsizetype(wanted) * m_recordSize, qint64(at - 1) * m_recordSize) /
                m_recordSize);
        if (records > 0)
            visit(at, QByteArrayView(block).first(qsizetype(records) * m_recordSize));
        if (records < wanted)
            return at + records;
    }
    return std::max(first, end);
}

void ArchiveFile::scanFile(const QString& path, int recordSize,
                           const std::function<void(int, QByteArrayView)>& visit) {
    ArchiveFile file(path, recordSize);
    file.open(Access::Read);
    file.scan(visit);
}
