/*
 * Checks a backup zip and restores it over the program folder. inspect reads only the zip's index
 * and refuses the whole zip on its first bad entry; restore inspects again, checks free space and
 * linked subfolders, then extracts every entry into a staging folder beside the program's files
 * and reads back each settings file. Only after a safety backup of the current data succeeds does
 * the journal commit, and from then the renames are finished either now or at the next start by
 * finishPending. Progress is reported in three steps on one WorkProgress.
 */
#include "BackupRestore.h"

#include "BackupFiles.h"
#include "BackupWriter.h"
#include "RestoreJournal.h"
#include "ZipLibrary.h"
#include "storage/FolderPath.h"
#include "storage/IniFile.h"
#include "storage/StorageError.h"
#include "storage/SystemCause.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

// Years come out oldest first, since a QMap iterates its keys in ascending order.
QString BackupContents::summary() const {
    QStringList lines;
    lines << QStringLiteral("Backup del %1").arg(made.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    lines << QStringLiteral("Iscritti: %1").arg(members);
    lines << QStringLiteral("Schede allenamento: %1").arg(trainingCards);
    for (auto it = receiptsPerYear.cbegin(); it != receiptsPerYear.cend(); ++it)
        lines << QStringLiteral("Ricevute %1: %2").arg(it.key()).arg(it.value());
    for (auto it = entriesPerYear.cbegin(); it != entriesPerYear.cend(); ++it)
        lines << QStringLiteral("Ingressi %1: %2").arg(it.key()).arg(it.value());
    lines << QStringLiteral("File: %1").arg(files.size());
    return lines.join(u'\n');
}

namespace BackupRestore {

namespace {

// A path that stays inside the program folder: relative, no "." or ".." step, no empty step, no
// drive or backslash a Windows tool could read as a separator.
bool staysInside(const QString& name) {
    // E.g. "Anagrafica/Logo.bmp" passes; "a//b", "./x", "C:x" and "a\\b" are all refused.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    for (const QString& step : name.split(u'/'))
        if (step.isEmpty() || step == u"." || step == u"..")
            return false;
    return true;
}

// The zip is only read, so it is discarded rather than closed: nothing is written back.
struct ZipCloser {
    void operator()(zip_t* zip) const { libzip().zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle openZip(const QString& path) {
    int code = 0;
    // ZIP_CHECKCONS has libzip check the archive's consistency as it opens; any failure gives an
    // empty handle and the error code is not used.
    return ZipHandle(
        libzip().zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
}

Inspection refuse(const QString& why) {
    return {std::nullopt, why};
}

// Why an entry could not be extracted: the backup's fault, or the disk's.
enum class Extracted { Done, Damaged, DiskFull };

// Extracts entry `index`, declared `declared` bytes long, to `target`; an entry that grows past
// what it declares (a zip made to fill the disk) is stopped there and counts as damaged.
Extracted extract(zip_t* zip, zip_uint64_t index, zip_uint64_t declared, const QString& target,
                  WorkProgress* control, zip_uint64_t& done, zip_uint64_t total) {
    QFile out(target);
    // Failing to make the folder or open the file is the disk's side, not the backup's.
    if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly))
        return Extracted::DiskFull;
    zip_file_t* file = libzip().zip_fopen_index(zip, index, 0);
    if (!file)
        return Extracted::Damaged;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    zip_int64_t n;
    zip_uint64_t written = 0;
    bool full = false;
    while ((n = libzip().zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()))) > 0) {
        written += zip_uint64_t(n);
        // The count is checked before the write, so no byte past the declared size reaches the
        // disk: with 100 declared and a first read of 150, nothing is written.
        if (written > declared)
            break;
        if (out.write(buffer.constData(), n) != n) {
            full = true;
            break;
        }
        // done runs across all entries, so the fraction covers the whole extraction, not one file.
        done += zip_uint64_t(n);
        if (control)
            control->report(total ? double(done) / double(total) : 1.0);
    }
    // Whole only when libzip closed the entry cleanly, the last read returned 0 (its end, not an
    // error or the break above) and exactly the declared bytes came out.
    const bool read = libzip().zip_fclose(file) == 0 && n == 0 && written == declared;
    // A disk failure wins over damage; fsync makes the bytes durable before the journal later
    // renames them into place.
    if (full || !out.flush() || ::fsync(out.handle()) != 0)
        return Extracted::DiskFull;
    return read ? Extracted::Done : Extracted::Damaged;
}

// The bytes free for the program folder.
zip_uint64_t freeBytes(const QString& folder) {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return std::numeric_limits<zip_uint64_t>::max();
    // Blocks free to an unprivileged user times the block size, e.g. 1000 × 4096 = 4,096,000
    // bytes.
    return zip_uint64_t(st.f_bavail) * zip_uint64_t(st.f_frsize);
}

} // namespace

Inspection inspect(const QString& zipPath) {
    if (!zipAvailable())
        return refuse(zipMissingText());
    const QString notOurs = QStringLiteral("Il file non è un backup di Zandorio.");
    ZipHandle zip = openZip(zipPath);
    if (!zip)
        return refuse(QStringLiteral("Il file è danneggiato o non è un file zip."));
    int length = 0;
    // The comment must start with the writer's marker, followed by the date the backup was made.
    const QString comment =
        QString::fromUtf8(libzip().zip_get_archive_comment(zip.get(), &length, ZIP_FL_ENC_RAW));
    const QString marker = QString::fromLatin1(BackupWriter::kMarker);
    if (!comment.startsWith(marker))
        return refuse(notOurs);
    BackupContents contents;
    // A date that does not parse leaves an invalid QDateTime and does not refuse the zip.
    contents.made = QDateTime::fromString(comment.mid(marker.size()), Qt::ISODate);

    const zip_int64_t count = libzip().zip_get_num_entries(zip.get(), 0);
    // Any bad entry refuses the zip as a whole, so a restore never starts from a partial set.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (libzip().zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0)
            return refuse(QStringLiteral("Il file è danneggiato."));
        const QString name = QString::fromUtf8(st.name);
        if (!staysInside(name))
            return refuse(QStringLiteral("Il file contiene un percorso non ammesso: %1").arg(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        libzip().zip_file_get_external_attributes(zip.get(), zip_uint64_t(i), 0, &system, &attributes);
        // A Unix entry keeps its file mode in the high 16 bits; mode type 0 (none recorded) is
        // taken like a regular file, while links and devices are refused.
        const zip_uint32_t type = (attributes >> 16) & S_IFMT;
        if (system == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG)
            return refuse(
                QStringLiteral("Il file contiene un collegamento o un file speciale: %1").arg(name));
        const std::optional<BackupFiles::Rule> rule = BackupFiles::ruleOf(name);
        if (!rule)
            return refuse(QStringLiteral("Il file contiene %1, che non è un file del programma.").arg(name));
        if (rule->recordSize > 0) {
            // E.g. with records of 200 bytes, 1000 bytes are 5 records; 1050 bytes are refused.
            if (st.size % zip_uint64_t(rule->recordSize) != 0)
                return refuse(QStringLiteral("L'archivio %1 non è formato da schede intere.").arg(name));
            const int records = int(st.size / zip_uint64_t(rule->recordSize));
            const QString counts = QString::fromLatin1(rule->counts);
            // For "2023.ing" this is 2023; for names with no leading year it is 0, used only by
            // rows that count per year.
            const int year = QFileInfo(name).baseName().toInt();
            if (counts == u"iscritti")
                contents.members = records;
            else if (counts == u"schede")
                contents.trainingCards = records;
            else if (counts == u"ingressi")
                contents.entriesPerYear[year] = records;
            else if (counts == u"ricevute")
                contents.receiptsPerYear[year] = records;
        }
        // Entries are appended in zip order, none skipped, so files[i] is entry i: restore relies
        // on this.
        contents.files << name;
    }
    // A zip carrying the marker but no entries is refused as not a backup.
    if (contents.files.isEmpty())
        return refuse(notOurs);
    return {contents, {}};
}

BackupOutcome restore(const QString& zipPath, const QString& folder, const QString& safetyFolder,
                      const QDateTime& now, WorkProgress* control) {
    const Inspection inspection = inspect(zipPath);
    if (!inspection.contents)
        return BackupOutcome::failed(inspection.refusal);
    const QStringList& files = inspection.contents->files;
    ZipHandle zip = openZip(zipPath);
    if (!zip)
        return BackupOutcome::failed(QStringLiteral("Il file è danneggiato o non è un file zip."));
    std::vector<zip_uint64_t> sizes;
    zip_uint64_t total = 0;
    // Sizes are indexed like the entries; the stat result is not checked again, as inspect already
    // read every entry.
    for (zip_int64_t i = 0; i < libzip().zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t st;
        libzip().zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st);
        sizes.push_back(st.size);
        total += st.size;
    }
    const QString diskFull =
        QStringLiteral("Lo spazio libero sul disco non basta per il ripristino: il disco è pieno.");
    // The uncompressed total must fit before anything is written, e.g. 3 GB of entries with 2 GB
    // free is refused.
    if (total > freeBytes(folder))
        return BackupOutcome::failed(diskFull);

    // A subfolder replaced by a link to another user's folder is never written through.
    for (const QString& file : files) {
        // "Anagrafica/Logo.bmp" gives "Anagrafica"; a top-level file gives ".", which needs no
        // check.
        const QString sub = QFileInfo(file).path();
        if (sub != u"." && FolderPath::throughLink(folder, QDir(folder).filePath(sub)))
            return BackupOutcome::failed(
                QStringLiteral("La cartella %1 è un collegamento a un'altra cartella: il ripristino non vi "
                               "scrive.")
                    .arg(sub));
    }

    RestoreJournal journal(folder);
    // A journal that cannot begin is reported as another restore already under way on the folder.
    if (!journal.begin())
        return BackupOutcome::failed(QStringLiteral("Un altro ripristino è in corso su questa cartella."));
    // Everything is extracted and checked beside the program's files before any of them changes.
    QTemporaryDir staging(QDir(folder).filePath(RestoreJournal::kStagingPattern));
    // On any return before the commit, the staging folder removes itself, so a failed or cancelled
    // restore leaves the program's files as they were.
    if (!staging.isValid())
        return BackupOutcome::failed(QStringLiteral("La cartella del programma non permette di scrivere."));
    // Extraction takes 0–400 permille, the safety backup 400–950 and the renames 950–1000.
    if (control)
        control->step(0, 400);
    zip_uint64_t done = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Cancelling is honoured between files only, never in the middle of one.
        if (control && control->cancelled)
            return BackupOutcome::failed(QStringLiteral("Operazione annullata."));
        const QString extracted = staging.filePath(files[i]);
        switch (extract(zip.get(), zip_uint64_t(i), sizes[std::size_t(i)], extracted, control, done, total)) {
        case Extracted::Done:
            break;
        case Extracted::DiskFull:
            return BackupOutcome::failed(diskFull);
        case Extracted::Damaged:
            return BackupOutcome::failed(
                QStringLiteral("Il file %1 del backup è danneggiato o non può essere estratto.")
                    .arg(files[i]));
        }
        // ruleOf cannot be empty here, as inspect accepted every name; a settings file IniFile
        // cannot read stops the restore before anything changes.
        if (BackupFiles::ruleOf(files[i])->kind == BackupFiles::Kind::Settings) {
            try {
                IniFile::read(extracted);
            } catch (const StorageError&) {
                return BackupOutcome::failed(
                    QStringLiteral("Il file di impostazioni %1 del backup non può essere letto.")
                        .arg(files[i]));
            }
        }
    }

    if (control)
        control->step(400, 950);
    // The current data is backed up before the commit, so its failure still leaves everything
    // untouched.
    const BackupOutcome safety =
        BackupWriter::make(folder, safetyFolder, BackupName::Kind::BeforeRestore, now, control);
    if (!safety.ok())
        return BackupOutcome::failed(
            QStringLiteral("Il backup dei dati attuali non è riuscito: %1").arg(safety.failure));

    if (control)
        control->step(950, 1000);
    // From here the restore is decided: what a crash or a failing rename leaves undone is done at
    // the next start.
    if (!journal.commit(QFileInfo(staging.path()).fileName(), files))
        return BackupOutcome::failed(QStringLiteral("La cartella del programma non permette di scrivere: %1.")
                                         .arg(SystemCause::text(errno)));
    // After the commit, the journal names the staging folder and renames from it, now or at the
    // next start, so it must outlive this function.
    staging.setAutoRemove(false);
    const QStringList notRestored = journal.finish(control);
    // Files left unrenamed make a failure that still carries the safety backup's path, naming that
    // backup so the user knows where the earlier data is.
    if (!notRestored.isEmpty())
        return {
            safety.path,
            QStringLiteral("Alcuni file non sono stati ripristinati: %1. Il ripristino sarà completato al "
                           "prossimo avvio del programma; i dati precedenti sono nel backup %2.")
                .arg(notRestored.join(QStringLiteral(", ")), QFileInfo(safety.path).fileName()),
            {}};
    // On success the outcome is the safety backup's own: its path and its notice.
    return safety;
}

void finishPending(const QString& folder) {
    // Run at start, before the folder's files are used.
    RestoreJournal(folder).finishLeftOver();
}

} // namespace BackupRestore
