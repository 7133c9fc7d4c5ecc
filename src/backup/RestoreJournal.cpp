#include "RestoreJournal.h"

#include "BackupFiles.h"
#include "storage/ArchiveFile.h"
#include "storage/FileIo.h"
#include "storage/FileLock.h"
#include "storage/FolderPath.h"
#include "storage/StorageError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kJournalName = QStringLiteral(".zandorio-ripristino.journal");
const QByteArray kMagic = QByteArrayLiteral("ZNDRIPR1");
constexpr qsizetype kMostBytes = 16 * 1024 * 1024;
// How often a journal replaced while this workstation waited for its lock is opened again.
constexpr int kReopenAttempts = 5;

// The journal's lines: magic, staging folder, each file, then the checksum of those lines.
QByteArray encode(const QString& staging, const QStringList& files) {
    QByteArray body = kMagic + '\n' + staging.toUtf8() + '\n';
    for (const QString& file : files)
        body += file.toUtf8() + '\n';
    return body + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n';
}

// The staging folder and files of a complete journal; nothing when it is empty, cut short or
// damaged, or names a path that is not a backup's.
std::optional<std::pair<QString, QStringList>> decode(const QByteArray& bytes) {
    const qsizetype lastLine = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    if (!bytes.startsWith(QByteArray(kMagic + '\n')) || !bytes.endsWith('\n') || lastLine <= 0)
        return std::nullopt;
    const QByteArray body = bytes.first(lastLine);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() !=
        bytes.sliced(lastLine).chopped(1))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(body).split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst();
    if (lines.isEmpty() || !lines.front().startsWith(QStringLiteral(".zandorio-ripristino-")) ||
        lines.front().contains(u'/'))
        return std::nullopt;
    const QString staging = lines.takeFirst();
    for (const QString& file : lines)
        if (!BackupFiles::ruleOf(file))
            return std::nullopt;
    return std::pair{staging, lines};
}

bool sameFile(int fd, const QString& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

RestoreJournal::RestoreJournal(QString folder) : m_folder(std::move(folder)) {}

RestoreJournal::~RestoreJournal() {
    // A restore that never decided leaves nothing behind.
    if (m_fd >= 0 && m_files.isEmpty()) {
        ::unlink(QFile::encodeName(QDir(m_folder).filePath(kJournalName)).constData());
        removeStaging();
    }
    release();
}

bool RestoreJournal::take() {
    const QString path = QDir(m_folder).filePath(kJournalName);
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < kReopenAttempts; ++attempt) {
        m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return false;
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || !FileLock::acquire(m_fd, true)) {
            release();
            return false;
        }
        if (sameFile(m_fd, path))
            return true;
        release();
    }
    return false;
}

void RestoreJournal::settleTaken() {
    const FileIo::SmallFile file = FileIo::readSmall(QDir(m_folder).filePath(kJournalName), kMostBytes);
    if (const auto decided = file.bytes ? decode(*file.bytes) : std::nullopt) {
        m_staging = decided->first;
        m_files = decided->second;
        if (!finish().isEmpty())
            return;
    }
    m_files.clear();
    m_staging.clear();
    removeStaging();
}

bool RestoreJournal::begin() {
    if (!take())
        return false;
    settleTaken();
    // A leftover that cannot be finished yet keeps its journal; this restore waits for the next start.
    if (!m_files.isEmpty()) {
        release();
        return false;
    }
    // A leftover finished has removed its journal: this restore takes a new one.
    if (m_fd < 0 && !take())
        return false;
    if (::ftruncate(m_fd, 0) != 0) {
        release();
        return false;
    }
    return true;
}

bool RestoreJournal::commit(const QString& stagingName, const QStringList& files) {
    const QString path = QDir(m_folder).filePath(kJournalName);
    try {
        FileIo::writeAll(path, m_fd, encode(stagingName, files), 0);
        FileIo::sync(path, m_fd);
        FileIo::syncFolderOf(path);
    } catch (const StorageError&) {
        // Undecided: the journal is emptied. One that cannot be emptied and reads complete has
        // decided the restore all the same: it goes on.
        const int saved = errno;
        int emptied;
        while ((emptied = ::ftruncate(m_fd, 0)) != 0 && errno == EINTR) {
        }
        const FileIo::SmallFile file = FileIo::readSmall(path, kMostBytes);
        if (emptied == 0 || !file.bytes || !decode(*file.bytes)) {
            errno = saved;
            return false;
        }
    }
    m_staging = stagingName;
    m_files = files;
    return true;
}

QStringList RestoreJournal::finish(WorkProgress* control) {
    const QDir root(m_folder);
    const QDir staging(root.filePath(m_staging));
    QStringList notRestored;
    std::set<QString> folders;
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        const QString& file = m_files[i];
        const QByteArray staged = QFile::encodeName(staging.filePath(file));
        struct stat st {};
        if (::lstat(staged.constData(), &st) != 0)
            continue; // put in place before a crash
        const QString sub = QFileInfo(file).path() == u"." ? QString() : QFileInfo(file).path();
        const int folder = FolderPath::openFolder(m_folder, sub, true);
        bool placed = folder >= 0;
        if (placed) {
            try {
                // An archive is replaced under its exclusive lock, so no operation of another
                // workstation is cut in two; one waiting for the lock then finds the new file.
                std::optional<ArchiveFile> lock;
                const BackupFiles::Rule rule = *BackupFiles::ruleOf(file);
                if (rule.kind == BackupFiles::Kind::Archive) {
                    lock.emplace(root.filePath(file), rule.recordSize);
                    lock->open(ArchiveFile::Access::Write);
                }
                placed = ::renameat(AT_FDCWD, staged.constData(), folder,
                                    QFile::encodeName(QFileInfo(file).fileName()).constData()) == 0;
            } catch (const StorageError&) {
                placed = false;
            }
            ::close(folder);
        }
        if (placed)
            folders.insert(root.filePath(file));
        else
            notRestored << file;
        if (control)
            control->report(double(i + 1) / double(m_files.size()));
    }
    for (const QString& path : folders)
        FileIo::syncFolderOf(path);
    if (!notRestored.isEmpty())
        return notRestored;
    removeStaging();
    ::unlink(QFile::encodeName(root.filePath(kJournalName)).constData());
    m_files.clear();
    release();
    return {};
}

void RestoreJournal::finishLeftOver() {
    struct stat st {};
    if (::lstat(QFile::encodeName(QDir(m_folder).filePath(kJournalName)).constData(), &st) != 0) {
        removeStaging(); // no restore runs: every staging folder is a leftover
        return;
    }
    if (!take())
        return; // a restore runs at another workstation
    settleTaken();
    if (m_fd >= 0 && m_files.isEmpty())
        ::unlink(QFile::encodeName(QDir(m_folder).filePath(kJournalName)).constData());
    release();
}

void RestoreJournal::removeStaging() const {
    const QDir root(m_folder);
    const QStringList leftovers =
        root.entryList({QStringLiteral(".zandorio-ripristino-*")},
                       QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& name : leftovers)
        if (m_staging.isEmpty() || name == m_staging || m_files.isEmpty())
            QDir(root.filePath(name)).removeRecursively();
}

void RestoreJournal::release() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
