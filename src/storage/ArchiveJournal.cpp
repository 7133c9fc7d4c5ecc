#include "ArchiveJournal.h"

#include "FileIo.h"
#include "FileLock.h"
#include "StorageError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ArchiveJournal {

namespace {

// A journal holds a few records; anything much larger under the name is not one of ours.
constexpr qsizetype kMostBytes = 64 * 1024 * 1024;
constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Sha256;
constexpr qsizetype kIdBytes = 16;

// The journal of one change: magic, the change's id, the number of records, each record (archive
// file name, record size, offset, length, bytes), then the checksum of all that. The first
// record's archive is the primary.
const QByteArray kMagic = QByteArrayLiteral("ZNDJRNL2");
// An older program's journal of one record of its own archive: magic, offset, length, record,
// checksum.
const QByteArray kOneRecordMagic = QByteArrayLiteral("ZNDJRNL1");

struct Entry {
    QString name; // the archive's file name, in the journal's folder
    int recordSize;
    qint64 offset;
    QByteArray bytes;
};

struct Change {
    QByteArray id;
    std::vector<Entry> entries;
    const QString& primary() const { return entries.front().name; }
};

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath() + u'/';
}

template <typename T> void put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

QByteArray encode(const QByteArray& id, const std::vector<Write>& writes) {
    QByteArray out = kMagic + id;
    put<quint32>(out, quint32(writes.size()));
    for (const Write& w : writes) {
        const QByteArray name = QFileInfo(w.path).fileName().toUtf8();
        put<quint16>(out, quint16(name.size()));
        out += name;
        put<quint32>(out, quint32(w.recordSize));
        put<qint64>(out, w.offset);
        put<quint32>(out, quint32(w.bytes.size()));
        out += w.bytes;
    }
    return out + QCryptographicHash::hash(out, kHash);
}

// Reads the journal's fields in turn; any read past the end leaves it failed.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    template <typename T> T get() {
        if (!take(sizeof(T)))
            return T{};
        return qFromLittleEndian<T>(m_bytes.data() + m_at - sizeof(T));
    }
    QByteArrayView bytes(qsizetype n) { return take(n) ? m_bytes.sliced(m_at - n, n) : QByteArrayView(); }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    bool take(qsizetype n) {
        m_ok = m_ok && n >= 0 && n <= m_bytes.size() - m_at;
        if (m_ok)
            m_at += n;
        return m_ok;
    }
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// The change a complete journal holds; nothing when it was cut short, damaged or is not one.
std::optional<Change> decode(const QByteArray& bytes) {
    const qsizetype hashSize = QCryptographicHash::hashLength(kHash);
    if (bytes.size() < kMagic.size() + kIdBytes + hashSize || !bytes.startsWith(kMagic))
        return std::nullopt;
    const QByteArrayView body = QByteArrayView(bytes).first(bytes.size() - hashSize);
    if (QCryptographicHash::hash(body, kHash) != QByteArrayView(bytes).last(hashSize))
        return std::nullopt;
    Reader in(body.sliced(kMagic.size()));
    Change change{in.bytes(kIdBytes).toByteArray(), {}};
    const quint32 count = in.get<quint32>();
    for (quint32 i = 0; in.ok() && i < count; ++i) {
        Entry e;
        e.name = QString::fromUtf8(in.bytes(in.get<quint16>()));
        e.recordSize = int(in.get<quint32>());
        e.offset = in.get<qint64>();
        e.bytes = in.bytes(in.get<quint32>()).toByteArray();
        if (e.name.isEmpty() || e.name.contains(u'/') || e.recordSize <= 0 || e.offset < 0 ||
            e.offset % e.recordSize != 0 || e.bytes.size() % e.recordSize != 0)
            return std::nullopt;
        change.entries.push_back(std::move(e));
    }
    if (!in.ok() || !in.atEnd() || change.entries.empty())
        return std::nullopt;
    return change;
}

// An older program's journal for records of `recordSize`, as a change of its own archive;
// nothing when it is incomplete or damaged.
std::optional<Change> decodeOneRecord(const QByteArray& bytes, const QString& name, int recordSize) {
    constexpr qsizetype kHeader = 8 + 8 + 4; // magic, offset, length
    const qsizetype hashSize = QCryptographicHash::hashLength(kHash);
    if (bytes.size() != kHeader + recordSize + hashSize)
        return std::nullopt;
    const QByteArrayView body = QByteArrayView(bytes).first(bytes.size() - hashSize);
    if (QCryptographicHash::hash(body, kHash) != QByteArrayView(bytes).last(hashSize))
        return std::nullopt;
    const qint64 offset = qFromLittleEndian<qint64>(bytes.constData() + 8);
    if (offset < 0 || offset % recordSize != 0)
        return std::nullopt;
    return Change{{}, {{name, recordSize, offset, body.sliced(kHeader).toByteArray()}}};
}

// Whether an older program's journal was written for records of another size than the opener's.
bool oneRecordOfOtherSize(const QByteArray& bytes, int recordSize) {
    return bytes.size() >= 20 && qFromLittleEndian<qint32>(bytes.constData() + 16) != recordSize;
}

void remove(const QString& journal) {
    if (::unlink(QFile::encodeName(journal).constData()) != 0 && errno != ENOENT)
        FileIo::fail(journal, "cannot remove");
}

// Writes `bytes` as a new journal of this program's own: whatever held the name goes first (a
// planted link is replaced, never written through).
void create(const QString& journal, const QByteArray& bytes) {
    remove(journal);
    const QByteArray native = QFile::encodeName(journal);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        FileIo::fail(journal, "cannot create");
    auto closeFile = qScopeGuard([fd] { ::close(fd); });
    FileIo::writeAll(journal, fd, bytes, 0);
    FileIo::sync(journal, fd);
    closeFile.dismiss();
    if (::close(fd) != 0)
        FileIo::fail(journal, "cannot close");
}

// Whether the journal at `path` is a complete one of the change `id`.
bool holds(const QString& journal, const QByteArray& id) {
    const FileIo::SmallFile file = FileIo::readSmall(journal, kMostBytes);
    const std::optional<Change> change = file.bytes ? decode(*file.bytes) : std::nullopt;
    return change && change->id == id;
}

qint64 sizeOf(const QString& path, int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        FileIo::fail(path, "cannot read size");
    return st.st_size;
}

// The file names of the archives of `change`, the primary first.
std::vector<QString> archivesOf(const Change& change) {
    std::vector<QString> names;
    for (const Entry& e : change.entries)
        if (std::find(names.begin(), names.end(), e.name) == names.end())
            names.push_back(e.name);
    return names;
}

// Removes the journals beside the archives `names` of `folder`, the primary's (the first) first:
// once it is gone, a journal left beside another archive is known to be finished and is discarded
// by its opener.
void removeAll(const QString& folder, const std::vector<QString>& names) {
    remove(pathOf(folder + names.front()));
    for (std::size_t i = 1; i < names.size(); ++i) {
        try {
            remove(pathOf(folder + names[i]));
        } catch (const StorageError&) {
            // Discarded by its archive's next opener: its primary is gone.
        }
    }
}

// Writes every record of `change` in place and syncs each archive. `self` is the archive whose
// opener recovers, open as `selfFd`; every other archive is opened and locked here. A record
// past the end of a file cut short since is left out: its place no longer exists.
void apply(const Change& change, const QString& folder, const QString& self, int selfFd) {
    for (const QString& name : archivesOf(change)) {
        const QString path = folder + name;
        int fd = selfFd;
        if (name != self) {
            fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0)
                FileIo::fail(path, "cannot open");
        }
        const auto closeOther = qScopeGuard([&] {
            if (fd != selfFd)
                ::close(fd);
        });
        if (fd != selfFd && !FileLock::acquire(fd, true))
            FileIo::fail(path, "cannot lock");
        for (const Entry& e : change.entries)
            if (e.name == name && e.offset <= sizeOf(path, fd))
                FileIo::writeAll(path, fd, e.bytes, e.offset);
        FileIo::sync(path, fd);
    }
}

} // namespace

QString pathOf(const QString& archivePath) {
    return archivePath + QStringLiteral(".journal");
}

bool pending(const QString& archivePath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pathOf(archivePath)).constData(), &st) == 0;
}

void commit(const std::vector<Write>& writes) {
    if (writes.empty())
        return;
    QByteArray id(kIdBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(id.data()), kIdBytes / 4);
    const QByteArray bytes = encode(id, writes);
    std::vector<QString> archives;
    for (const Write& w : writes)
        if (std::find(archives.begin(), archives.end(), w.path) == archives.end())
            archives.push_back(w.path);
    const QString primary = pathOf(archives.front());

    try {
        for (std::size_t i = 1; i < archives.size(); ++i)
            create(pathOf(archives[i]), bytes);
        // The other journals are on the disk, names included, before the primary decides the change.
        if (archives.size() > 1)
            FileIo::syncFolderOf(primary);
        create(primary, bytes);
        FileIo::syncFolderOf(primary);
    } catch (const StorageError&) {
        // Undecided: the journals go and every archive keeps its old records. A complete primary
        // that cannot be removed has decided the change all the same: it is then carried out.
        if (::unlink(QFile::encodeName(primary).constData()) == 0 || errno == ENOENT || !holds(primary, id)) {
            for (std::size_t i = 1; i < archives.size(); ++i)
                ::unlink(QFile::encodeName(pathOf(archives[i])).constData());
            throw;
        }
    }

    // Decided. A failure from here on leaves the journals to the next opener, who finishes the
    // change; the old records are never put back.
    try {
        for (const Write& w : writes)
            FileIo::writeAll(w.path, w.fd, w.bytes, w.offset);
        for (const QString& archive : archives) {
            const auto it =
                std::find_if(writes.begin(), writes.end(), [&](const Write& w) { return w.path == archive; });
            FileIo::sync(archive, it->fd);
        }
        std::vector<QString> names;
        for (const QString& archive : archives)
            names.push_back(QFileInfo(archive).fileName());
        removeAll(folderOf(archives.front()), names);
    } catch (const StorageError&) {
    }
}

void recover(const QString& archivePath, int fd, int recordSize) {
    const QString journal = pathOf(archivePath);
    const FileIo::SmallFile file = FileIo::readSmall(journal, kMostBytes);
    if (!file.regular)
        return;
    const QString folder = folderOf(archivePath);
    const QString self = QFileInfo(archivePath).fileName();
    std::optional<Change> change;
    if (file.bytes && file.bytes->startsWith(kOneRecordMagic)) {
        if (oneRecordOfOtherSize(*file.bytes, recordSize))
            return;
        change = decodeOneRecord(*file.bytes, self, recordSize);
        if (change && change->entries.front().offset + recordSize > sizeOf(archivePath, fd))
            change.reset();
    } else if (file.bytes) {
        change = decode(*file.bytes);
        const bool mine = change && std::any_of(change->entries.begin(), change->entries.end(),
                                                [&](const Entry& e) { return e.name == self; });
        // A journal beside another archive counts only while its primary is there, complete.
        if (!mine || (change->primary() != self && !holds(pathOf(folder + change->primary()), change->id)))
            change.reset();
    }
    if (!change) {
        remove(journal);
        return;
    }
    apply(*change, folder, self, fd);
    removeAll(folder, archivesOf(*change));
}

} // namespace ArchiveJournal
