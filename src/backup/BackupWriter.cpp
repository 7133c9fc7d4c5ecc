#include "BackupWriter.h"

#include "BackupFiles.h"
#include "ZipLibrary.h"
#include "storage/ArchiveFile.h"
#include "storage/FileLock.h"
#include "storage/FolderPath.h"
#include "storage/StorageError.h"
#include "storage/SystemCause.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace BackupWriter {

namespace {

// Why the work stopped, as the user reads it after "Attenzione: il backup non è stato completato."
QString cancelledText() {
    return QStringLiteral("Operazione annullata.");
}

QString writeFailedText(int error) {
    return QStringLiteral("Scrittura non riuscita nella cartella di destinazione: %1.")
        .arg(SystemCause::text(error));
}

// Pictures and documents are compressed already: storing them is as small and much faster.
bool storedAsIs(const QString& relativePath) {
    static const QStringList packed = {"jpg", "jpeg", "png", "gif", "zip", "pdf", "docx", "xlsx", "odt",
                                       "ods", "mp3",  "mp4", "avi", "mov", "7z",  "rar",  "gz"};
    return packed.contains(QFileInfo(relativePath).suffix().toLower());
}

// The bytes of one file for the zip writer: an archive's, taken with all the others at one
// moment; any other file's, read when the writer first asks for them, so that only one such file
// is in memory at a time.
class Snapshot {
public:
    Snapshot(QString folder, QString name, std::optional<QByteArray> bytes, QString* failure)
        : m_folder(std::move(folder)), m_name(std::move(name)), m_failure(failure) {
        libzip().zip_error_init(&m_error);
        if (bytes) {
            m_size = bytes->size();
            m_taken = std::move(*bytes);
        }
    }
    ~Snapshot() { libzip().zip_error_fini(&m_error); }

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<Snapshot*>(state)->handle(data, length, command);
    }

private:
    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            if (!load())
                return -1;
            m_offset = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = std::min<zip_uint64_t>(length, m_bytes.size() - m_offset);
            std::memcpy(data, m_bytes.constData() + m_offset, n);
            m_offset += n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_CLOSE:
            m_bytes = QByteArray();
            return 0;
        case ZIP_SOURCE_STAT: {
            if (!m_size && !load())
                return -1;
            auto* st = static_cast<zip_stat_t*>(data);
            libzip().zip_stat_init(st);
            st->size = zip_uint64_t(*m_size);
            st->mtime = m_modified;
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return libzip().zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return libzip().zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                           ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                           -1);
        default:
            libzip().zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    // The file's bytes; reading it again (the writer may stat it after it closed it) takes the
    // same bytes the size was given for.
    bool load() {
        if (!m_taken.isNull()) {
            m_bytes = m_taken;
            m_modified = std::time(nullptr);
            return true;
        }
        if (!m_bytes.isNull() || (m_size && *m_size == 0))
            return true;
        // Opened step by step from the program folder: a subfolder replaced by a link meanwhile
        // is not followed.
        const int fd = FolderPath::openFile(m_folder, m_name);
        QFile raw;
        if (fd < 0 || !raw.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            return failed(QStringLiteral("Il file %1 non può essere letto.").arg(m_name));
        }
        QByteArray bytes = raw.readAll();
        if (raw.error() != QFileDevice::NoError)
            return failed(QStringLiteral("Il file %1 non può essere letto.").arg(m_name));
        if (m_size && *m_size != bytes.size())
            return failed(QStringLiteral("Il file %1 è cambiato durante il backup.").arg(m_name));
        m_size = bytes.size();
        struct stat st {};
        if (::fstat(raw.handle(), &st) == 0)
            m_modified = st.st_mtime;
        m_bytes = std::move(bytes);
        if (m_bytes.isNull())
            m_bytes = QByteArray("");
        return true;
    }

    bool failed(const QString& why) {
        if (m_failure->isEmpty())
            *m_failure = why;
        libzip().zip_error_set(&m_error, ZIP_ER_READ, 0);
        return false;
    }

    QString m_folder;
    QString m_name;
    QString* m_failure;
    zip_error_t m_error;
    QByteArray m_taken; // an archive's bytes, taken before the zip is written
    QByteArray m_bytes;
    std::optional<qint64> m_size;
    time_t m_modified = 0;
    zip_uint64_t m_offset = 0;
};

// The archives of a backup, read at one moment.
struct Archives {
    QHash<QString, QByteArray> bytes; // whole records only
    QStringList cut;                  // those that ended with a record cut short
    QString failure;                  // why they could not be taken
};

// How often the archives are tried all together before the backup gives up: each try waits a
// few seconds at most for each archive.
constexpr int kTakeAttempts = 3;

// Reads every archive of `files` under its shared lock, all of the locks held together, so the
// backup is one moment: a member's expiry and the certificate beside it never come from two
// moments. Each archive is opened with its record size, so a change a crash cut short is finished
// or discarded first, and only whole records are taken: what the backup holds restores.
Archives takeArchives(const QString& folder, const QStringList& files) {
    const QDir root(folder);
    for (int attempt = 1;; ++attempt) {
        Archives taken;
        std::vector<std::unique_ptr<ArchiveFile>> open;
        try {
            // In the order of their names, as every workstation takes several locks.
            for (const QString& name : files) {
                const BackupFiles::Rule rule = *BackupFiles::ruleOf(name);
                if (rule.kind != BackupFiles::Kind::Archive)
                    continue;
                auto& file =
                    open.emplace_back(std::make_unique<ArchiveFile>(root.filePath(name), rule.recordSize));
                file->open(ArchiveFile::Access::Read);
            }
            for (const auto& file : open) {
                const QString name = root.relativeFilePath(file->path());
                QByteArray bytes;
                bytes.reserve(qsizetype(file->count()) * file->recordSize());
                file->scanRange(1, file->count(), [&](int, QByteArrayView records) { bytes += records; });
                if (file->byteSize() != bytes.size())
                    taken.cut << name;
                taken.bytes.insert(name, bytes);
            }
            return taken;
        } catch (const StorageError&) {
            if (attempt == kTakeAttempts) {
                const QString busy =
                    open.empty() ? files.front() : root.relativeFilePath(open.back()->path());
                taken.failure = QStringLiteral("L'archivio %1 è occupato da un'altra postazione.").arg(busy);
                return taken;
            }
        }
    }
}

// The temporary a backup is written to, ".zandorio-<tag>.tmp" (and libzip's own
// ".zandorio-<tag>.tmp.XXXXXX" beside it), with its lock file ".zandorio-<tag>.lock", held locked
// while the backup runs: a temporary whose lock file nobody holds belongs to a backup that never
// finished, and goes at the next start or backup.
class Temporary {
public:
    explicit Temporary(const QString& destination) {
        for (int attempt = 0; attempt < 100 && m_lock < 0; ++attempt) {
            const QString tag =
                QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            m_lockPath = QDir(destination).filePath(QStringLiteral(".zandorio-%1.lock").arg(tag));
            m_path = QDir(destination).filePath(QStringLiteral(".zandorio-%1.tmp").arg(tag));
            m_lock = ::open(QFile::encodeName(m_lockPath).constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (m_lock < 0 && errno != EEXIST)
                break;
        }
        if (m_lock >= 0 && !FileLock::tryAcquire(m_lock, true)) {
            ::unlink(QFile::encodeName(m_lockPath).constData());
            ::close(std::exchange(m_lock, -1));
        }
    }
    ~Temporary() {
        if (m_lock < 0)
            return;
        ::unlink(QFile::encodeName(m_path).constData());
        ::unlink(QFile::encodeName(m_lockPath).constData());
        ::close(m_lock);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool valid() const { return m_lock >= 0; }
    const QString& path() const { return m_path; }

private:
    int m_lock = -1;
    QString m_lockPath;
    QString m_path;
};

bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Why libzip failed, in the user's words.
QString zipFailedText(zip_t* zip) {
    const zip_error_t* error = libzip().zip_get_error(zip);
    return writeFailedText(libzip().zip_error_code_system(const_cast<zip_error_t*>(error)));
}

// Writes the zip at `path`, the archives' bytes from `archives`; empty when it was written,
// otherwise why not.
QString write(const QString& folder, const QString& path, const QStringList& files, const Archives& archives,
              const QDateTime& made, WorkProgress* control) {
    int code = 0;
    zip_t* zip = libzip().zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!zip)
        return QStringLiteral("La cartella di destinazione non permette di scrivere.");
    QString failure;
    const QByteArray comment = QByteArray(kMarker) + made.toString(Qt::ISODate).toLatin1();
    libzip().zip_set_archive_comment(zip, comment.constData(), zip_uint16_t(comment.size()));
    for (const QString& name : files) {
        const auto taken = archives.bytes.constFind(name);
        auto* snapshot = new Snapshot(
            folder, name, taken == archives.bytes.cend() ? std::nullopt : std::optional(*taken), &failure);
        zip_source_t* source = libzip().zip_source_function(zip, &Snapshot::callback, snapshot);
        if (!source) {
            delete snapshot;
            libzip().zip_discard(zip);
            return writeFailedText(ENOMEM);
        }
        const zip_int64_t index =
            libzip().zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            libzip().zip_source_free(source);
            const QString why = zipFailedText(zip);
            libzip().zip_discard(zip);
            return why;
        }
        libzip().zip_set_file_compression(zip, zip_uint64_t(index),
                                          storedAsIs(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
        libzip().zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                  (S_IFREG | 0644) << 16);
    }
    if (control) {
        libzip().zip_register_progress_callback_with_state(
            zip, 0.002,
            [](zip_t*, double done, void* state) { static_cast<WorkProgress*>(state)->report(done); },
            nullptr, control);
        libzip().zip_register_cancel_callback_with_state(
            zip, [](zip_t*, void* state) { return int(static_cast<WorkProgress*>(state)->cancelled.load()); },
            nullptr, control);
    }
    if (libzip().zip_close(zip) == 0)
        return {};
    const bool cancelled = libzip().zip_error_code_zip(libzip().zip_get_error(zip)) == ZIP_ER_CANCELLED;
    const QString why = zipFailedText(zip);
    libzip().zip_discard(zip);
    if (!failure.isEmpty())
        return failure;
    return cancelled ? cancelledText() : why;
}

// What the user is told of archives whose last record was cut short (a crash in the middle of an
// append): the backup holds their whole records only.
QString cutText(const QStringList& cut) {
    if (cut.isEmpty())
        return {};
    return QStringLiteral(
               "Gli archivi %1 terminavano con una scheda incompleta, lasciata fuori dal backup: le "
               "schede intere sono tutte salvate.")
        .arg(cut.join(QStringLiteral(", ")));
}

} // namespace

BackupOutcome make(const QString& folder, const QString& destination, BackupName::Kind kind,
                   const QDateTime& made, WorkProgress* control) {
    if (!zipAvailable())
        return BackupOutcome::failed(zipMissingText());
    const QString shown = QDir::toNativeSeparators(destination);
    if (FolderPath::throughLink(folder, destination))
        return BackupOutcome::failed(
            QStringLiteral("La cartella di destinazione %1 è un collegamento a un'altra cartella.")
                .arg(shown));
    // A destination that is not there (a stick removed) is reported, never made on the internal disk
    // in its place; only the program folder's own Backup subfolder is made when first needed.
    const bool own =
        QDir::cleanPath(destination) == QDir::cleanPath(QDir(folder).filePath(QStringLiteral("Backup")));
    if (!QFileInfo(destination).isDir() && !(own && QDir().mkpath(destination)))
        return BackupOutcome::failed(
            QStringLiteral("La cartella di destinazione %1 non è raggiungibile.").arg(shown));
    removeLeftovers(destination);
    const QStringList files = BackupFiles::collect(folder);
    if (files.isEmpty())
        return BackupOutcome::failed(
            QStringLiteral("La cartella del programma non contiene dati da salvare."));
    const Archives archives = takeArchives(folder, files);
    if (!archives.failure.isEmpty())
        return BackupOutcome::failed(archives.failure);
    const Temporary held(destination);
    if (!held.valid())
        return BackupOutcome::failed(writeFailedText(errno));
    const QString& temporary = held.path();

    if (control)
        control->step(0, 800);
    if (QString failure = write(folder, temporary, files, archives, made, control); !failure.isEmpty())
        return BackupOutcome::failed(failure);
    if (!syncPath(temporary, O_RDONLY))
        return BackupOutcome::failed(writeFailedText(errno));
    if (control)
        control->step(800, 1000);
    if (QString failure = verify(temporary, files, control); !failure.isEmpty())
        return BackupOutcome::failed(failure);

    const QString finalPath = QDir(destination).filePath(BackupName::freeName(destination, kind, made));
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(finalPath).constData()) != 0)
        return BackupOutcome::failed(writeFailedText(errno));
    syncPath(destination, O_RDONLY | O_DIRECTORY);
    if (control)
        control->report(1);
    return {finalPath, {}, cutText(archives.cut)};
}

void removeLeftovers(const QString& destination) {
    static const QRegularExpression ours(
        QStringLiteral("^\\.zandorio-([0-9a-f]{8})\\.(lock|tmp(\\.[A-Za-z0-9]{6})?)$"));
    constexpr qint64 kStaleSeconds = 60 * 60;
    const QDir folder(destination);
    QMap<QString, QStringList> byTag; // each backup's files, its lock file last
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = ours.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        QStringList& files = byTag[match.captured(1)];
        if (match.captured(2) == u"lock")
            files.append(entry.fileName());
        else
            files.prepend(entry.fileName());
    }
    for (const QStringList& files : std::as_const(byTag)) {
        const QString lockPath = folder.filePath(files.last());
        int lock = -1;
        if (files.last().endsWith(QStringLiteral(".lock"))) {
            lock = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
            if (lock < 0 || !FileLock::tryAcquire(lock, true)) {
                if (lock >= 0)
                    ::close(lock);
                continue; // a backup writing now
            }
        } else if (QFileInfo(lockPath).lastModified().secsTo(QDateTime::currentDateTime()) < kStaleSeconds) {
            continue; // without a lock file: an older program's, maybe writing now
        }
        for (const QString& name : files)
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
        if (lock >= 0)
            ::close(lock);
    }
}

QString verify(const QString& path, const QStringList& expected, WorkProgress* control) {
    if (!zipAvailable())
        return zipMissingText();
    const QString damaged = QStringLiteral("La verifica del backup scritto ha trovato un errore (%1).");
    int code = 0;
    zip_t* zip = libzip().zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip)
        return damaged.arg(QStringLiteral("indice"));
    const auto closeZip = qScopeGuard([zip] { libzip().zip_discard(zip); });
    const zip_int64_t count = libzip().zip_get_num_entries(zip, 0);
    if (count != expected.size())
        return damaged.arg(QStringLiteral("numero dei file"));
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (libzip().zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0)
            return damaged.arg(QString::number(i));
        total += st.size;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    zip_uint64_t done = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(libzip().zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (name != expected[i])
            return damaged.arg(name);
        zip_file_t* file = libzip().zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!file)
            return damaged.arg(name);
        zip_int64_t n;
        while ((n = libzip().zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()))) > 0) {
            done += zip_uint64_t(n);
            if (control) {
                if (control->cancelled) {
                    libzip().zip_fclose(file);
                    return cancelledText();
                }
                control->report(total ? double(done) / double(total) : 1.0);
            }
        }
        // The checksum is compared when the entry has been read to its end.
        if (libzip().zip_fclose(file) != 0 || n < 0)
            return damaged.arg(name);
    }
    return {};
}

} // namespace BackupWriter
