/*
 * Tests the backup writer and the restore. A backup is a zip of the program folder's files, named
 * from its kind and time, tested with the system unzip, checked entry by entry and copied under
 * each archive's lock. A restore first inspects the zip and refuses unsound ones, then saves the
 * current state as a safety backup before putting files back. Most tests build a BackupFolder,
 * call BackupWriter::make or BackupRestore::restore with the fixed time kMade, and compare file
 * trees before and after with snapshot or zipEntries. Some tests fork a child process that holds a
 * lock or keeps saving, and talk to it through pipes or by polling a file.
 */
#include "BackupFixture.h"
#include "OlderJournal.h"
#include "TestMain.h"
#include "backup/BackupRestore.h"
#include "backup/BackupWriter.h"
#include "members/MemberRegister.h"
#include "members/TSchedaSocio.h"
#include "storage/ArchiveFile.h"
#include "storage/DateText.h"
#include "storage/StorageError.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every backup here is stamped with this time, and names follow from it: it gives the 1030 in
// Zandorio_<date>_1030.zip, and one hour later gives 1130.
const QDateTime kMade(QDate(2024, 3, 5), QTime(10, 30));

// Every file under `folder` with its bytes: a restore that is refused must leave all of them.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden takes in dot files and Subdirectories descends, so a file written anywhere inside the
    // folder changes the map, even a safety backup in its Backup subfolder.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(f.fileName()), f.readAll());
    }
    return files;
}

// Waits for the forked child and gives its exit code, or -1 when it did not exit normally, for
// instance when a signal ended it.
int waitExit(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Names only, top level, hidden files included; used to show that a destination holds no partial
// or temporary zip.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The member at `position` of the archive in `bytes`.
QString memberName(const QByteArray& bytes, int position) {
    // Positions count from 1: position 2 takes the bytes from TSchedaIscritto::Size up to twice
    // that size.
    return MemberCodec::decode(
               QByteArrayView(bytes).sliced((position - 1) * TSchedaIscritto::Size, TSchedaIscritto::Size))
        .CognomeNome;
}

} // namespace

// A backup holds the program's files and is checked before it gets its name; a restore puts them
// back only after every check, with the current state saved first.
class BackupRestoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the zip's name, that the destination holds only that zip and that progress reached
    // 1000 per mille. It also checks that each entry equals the file it came from and that the
    // system unzip passes it.
    void backupHoldsTheProgramFilesAndPassesUnzipTest() {
        BackupFolder folder;
        QTemporaryDir destination;
        WorkProgress control;
        const BackupOutcome outcome =
            BackupWriter::make(folder.path(), destination.path(), BackupName::Kind::Manual, kMade, &control);
        QVERIFY2(outcome.ok(), qPrintable(outcome.failure));
        QCOMPARE(outcome.path, QDir(destination.path()).filePath("Zandorio_2024-03-05_1030.zip"));
        QCOMPARE(filesIn(destination.path()), QStringList({"Zandorio_2024-03-05_1030.zip"}));
        QCOMPARE(control.permille.load(), 1000);

        // The entry names must be exactly the fixture's expected list, in the same order, with
        // none missing and none extra.
        const QMap<QString, QByteArray> entries = zipEntries(outcome.path);
        QCOMPARE(entries.keys(), BackupFolder::expectedFiles());
        for (const QString& name : entries.keys())
            QCOMPARE(entries[name], folder.read(name));

        QProcess unzip;
        // unzip -t reads every entry and checks its CRC; the test waits up to 30 seconds for it.
        unzip.start("unzip", {"-t", outcome.path});
        QVERIFY(unzip.waitForFinished(30000));
        QCOMPARE(unzip.exitCode(), 0);
        QVERIFY(unzip.readAllStandardOutput().contains("No errors detected"));
    }

    // Another workstation saving: the backup waits for its lock and holds the archive as it is
    // after the save, never half of it; a lock held too long makes the backup fail, not hang.
    void archivesAreCopiedUnderTheirLock_data() {
        // With releasedSoon true the other process completes its record and exits, which releases
        // the lock. With false it keeps the lock until the backup has returned.
        QTest::addColumn<bool>("releasedSoon");
        QTest::newRow("saved meanwhile") << true;
        QTest::newRow("held") << false;
    }
    void archivesAreCopiedUnderTheirLock() {
        QFETCH(bool, releasedSoon);
        BackupFolder folder;
        QTemporaryDir destination;
        const QByteArray path = QFile::encodeName(folder.path("2024.ing"));
        // Through locked the child reports whether it took the lock; through done the parent lets
        // the child go in the held case.
        int locked[2], done[2];
        QVERIFY(::pipe(locked) == 0 && ::pipe(done) == 0);
        // The child acts as the other workstation: it takes an fcntl write lock on 2024.ing,
        // writes the first 500 bytes of a fourth 1142-byte record, then tells the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(path.constData(), O_RDWR);
            // l_start and l_len stay zero, so the lock covers the whole file.
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            // F_SETLK does not wait; 'n' tells the parent the lock was not taken, and the test
            // fails there.
            char c = ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            const QByteArray record(1142, 'n');
            // Offset 3 * 1142 is the start of the fourth record, so the file now holds a record
            // only half written.
            [[maybe_unused]] ssize_t n = ::pwrite(fd, record.constData(), 500, 3 * 1142);
            n = ::write(locked[1], &c, 1);
            // After 300 ms the remaining 642 bytes complete the record. _exit then closes the
            // descriptor, which releases the lock.
            if (releasedSoon) {
                ::usleep(300 * 1000);
                n = ::pwrite(fd, record.constData() + 500, 1142 - 500, 3 * 1142 + 500);
            } else {
                // Blocks until the parent writes to done, so the lock is held for the whole of
                // make.
                n = ::read(done[0], &c, 1);
            }
            ::_exit(0);
        }
        char c = 0;
        // The backup starts only once the lock is held, so make always meets it.
        QCOMPARE(::read(locked[0], &c, 1), ssize_t(1));
        QCOMPARE(c, 'y');
        const BackupOutcome outcome =
            BackupWriter::make(folder.path(), destination.path(), BackupName::Kind::Manual, kMade);
        // Lets the child go in the held case; in the other case the byte stays unread in the pipe.
        QCOMPARE(::write(done[1], "x", 1), ssize_t(1));
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int fd : {locked[0], locked[1], done[0], done[1]})
            ::close(fd);
        if (releasedSoon) {
            QVERIFY2(outcome.ok(), qPrintable(outcome.failure));
            // Three 'e' records and then the whole 'n' record: the copy was taken after the second
            // write, never between the two.
            QCOMPARE(zipEntries(outcome.path)["2024.ing"], QByteArray(3 * 1142, 'e') + QByteArray(1142, 'n'));
        } else {
            // In the held case make gives up with this message and leaves no zip behind.
            QCOMPARE(outcome.failure, "L'archivio 2024.ing è occupato da un'altra postazione.");
            QCOMPARE(filesIn(destination.path()), QStringList());
        }
    }

    // A full disk is played by a file size limit: every write past it fails as a full disk's would.
    void failedOrCancelledBackupLeavesNoFileBehind() {
        BackupFolder folder;
        // 2 << 20 is 2 MiB, four times the 512 KiB limit set below; the varied byte pattern keeps
        // compression from shrinking the photo under the limit.
        QByteArray photo(2 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < photo.size(); ++i)
            photo[i] = char((i * 7919) % 251 ^ (i >> 9));
        folder.write("Anagrafica/Scheda_Iscritto_2.jpg", photo);
        QTemporaryDir destination;

        {
            // A write past the file size limit raises SIGXFSZ, which would end the test process.
            // With the signal ignored, the write fails with EFBIG instead, as a write to a full
            // disk fails.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            small.rlim_cur = 512 * 1024;
            // Only the soft limit is lowered, and saved keeps the old values so both can be put
            // back after the call.
            setrlimit(RLIMIT_FSIZE, &small);
            const BackupOutcome outcome =
                BackupWriter::make(folder.path(), destination.path(), BackupName::Kind::Manual, kMade);
            // Limit and signal are restored before any check, because a failed QVERIFY returns
            // from the test and would leave them set.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
            QVERIFY(!outcome.ok());
            QVERIFY2(outcome.failure.startsWith("Scrittura non riuscita"), qPrintable(outcome.failure));
            // The zip that hit the limit does not remain in the destination.
            QCOMPARE(filesIn(destination.path()), QStringList());
        }
        {
            WorkProgress control;
            // Cancelled before it starts, make must answer with the cancel message and again write
            // nothing.
            control.cancelled = true;
            const BackupOutcome outcome = BackupWriter::make(folder.path(), destination.path(),
                                                             BackupName::Kind::Manual, kMade, &control);
            QCOMPARE(outcome.failure, "Operazione annullata.");
            QCOMPARE(filesIn(destination.path()), QStringList());
        }
    }

    // Damages one stored byte of a good backup, then checks two things: verify must name the
    // damaged entry, and restore must refuse the backup and leave the folder unchanged.
    void verificationFindsADamagedEntry() {
        BackupFolder folder;
        QTemporaryDir destination;
        const BackupOutcome outcome =
            BackupWriter::make(folder.path(), destination.path(), BackupName::Kind::Manual, kMade);
        QVERIFY(outcome.ok());
        QByteArray bytes = [&] {
            QFile f(outcome.path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // The stored photo's bytes: changing one keeps the zip's shape and breaks its checksum.
        const qsizetype at = bytes.indexOf("jpeg-bytes");
        QVERIFY(at > 0);
        // 'j' becomes 'J' at the same offset: the length and the zip structure stay the same, but
        // the entry's CRC no longer matches.
        bytes[at] = 'J';
        QFile f(outcome.path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(BackupWriter::verify(outcome.path, BackupFolder::expectedFiles()),
                 "La verifica del backup scritto ha trovato un errore (Anagrafica/Scheda_Iscritto_1.jpg).");

        const QMap<QString, QByteArray> before = snapshot(folder.path());
        const BackupOutcome restored =
            BackupRestore::restore(outcome.path, folder.path(), destination.path(), kMade.addDays(1));
        QVERIFY(!restored.ok());
        QVERIFY(restored.path.isEmpty());
        QCOMPARE(snapshot(folder.path()), before);
        // The destination still holds only the damaged backup, so the refused restore kept no
        // safety backup there.
        QCOMPARE(filesIn(destination.path()).size(), 1);
    }

    // Backs up, then changes member 2 and the logo and adds a 2025 receipts archive. inspect must
    // describe the backup; restore must bring back its files and keep the changed state in a
    // safety backup named from the restore time.
    void restorePutsTheBackupBackAndKeepsTheStateBefore() {
        BackupFolder folder;
        const QString destination = folder.path("Backup");
        const BackupOutcome backup =
            BackupWriter::make(folder.path(), destination, BackupName::Kind::Manual, kMade);
        QVERIFY(backup.ok());
        const QByteArray original = folder.read("Archivio_Iscritti.pro");

        {
            // The scope closes the archive before the backup is inspected and restored.
            ArchiveFile archive(folder.path("Archivio_Iscritti.pro"), TSchedaIscritto::Size);
            archive.open();
            archive.seek(2);
            // After seek(2) the write replaces the second record, the one memberName(…, 2) reads
            // below.
            archive.write(BackupFolder::member("Bianchi Anna Maria"));
        }
        folder.write("Logo.bmp", "BM-new-logo");
        folder.write("2025.ric", QByteArray(1099, 'n'));

        // inspect reads the zip without changing anything; contents is empty when the zip is
        // refused.
        const auto contents = BackupRestore::inspect(backup.path).contents;
        QVERIFY(contents);
        QCOMPARE(contents->made, kMade);
        QCOMPARE(contents->members, 2);
        QCOMPARE(contents->entriesPerYear, (QMap<int, int>{{2024, 3}}));
        QCOMPARE(contents->receiptsPerYear, (QMap<int, int>{{2024, 2}}));
        QVERIFY(contents->summary().contains("Ingressi 2024: 3"));

        WorkProgress control;
        // One hour after kMade, hence the 1130 in the safety backup's name.
        const BackupOutcome restored =
            BackupRestore::restore(backup.path, folder.path(), destination, kMade.addSecs(3600), &control);
        QVERIFY2(restored.ok(), qPrintable(restored.failure));
        QCOMPARE(QFileInfo(restored.path).fileName(), "Zandorio_2024-03-05_1130_prima_del_ripristino.zip");

        QCOMPARE(folder.read("Archivio_Iscritti.pro"), original);
        QCOMPARE(memberName(folder.read("Archivio_Iscritti.pro"), 2), "Bianchi Anna");
        QCOMPARE(folder.read("Logo.bmp"), "BM-logo");
        // What the backup does not hold is left alone; the state before is in the safety backup.
        QCOMPARE(folder.read("2025.ric"), QByteArray(1099, 'n'));
        const QMap<QString, QByteArray> before = zipEntries(restored.path);
        QCOMPARE(memberName(before["Archivio_Iscritti.pro"], 2), "Bianchi Anna Maria");
        QCOMPARE(before["Logo.bmp"], "BM-new-logo");
        QVERIFY(before.contains("2025.ric"));
        // Only the top level of the program folder is listed. The safety backup sits inside
        // Backup, so a name containing ripristino here would be something the restore itself left
        // behind.
        QVERIFY(
            !QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden).join(' ').contains("ripristino"));
    }

    // A backup opens each archive knowing its records: a change a crash cut short is finished
    // first, and a record cut short at an archive's end is left out and said, so that what the
    // backup holds restores.
    void aBackupFinishesPendingChangesAndHoldsWholeRecords() {
        BackupFolder folder;
        // A pending change for 2024.ric: olderJournal builds a journal holding one 1099-byte
        // record of 'n'.
        folder.write("2024.ric.journal", olderJournal(1099, QByteArray(1099, 'n')));
        // Three whole 1142-byte records followed by three stray bytes, a record cut short.
        folder.write("2024.ing", QByteArray(3 * 1142, 'e') + "cut");
        QTemporaryDir destination;
        const BackupOutcome outcome =
            BackupWriter::make(folder.path(), destination.path(), BackupName::Kind::Manual, kMade);
        QVERIFY2(outcome.ok(), qPrintable(outcome.failure));
        QVERIFY2(outcome.notice.contains("2024.ing"), qPrintable(outcome.notice));
        const QMap<QString, QByteArray> entries = zipEntries(outcome.path);
        // The journaled record appears as the second record of 2024.ric, so the change was applied
        // before the copy.
        QCOMPARE(entries["2024.ric"], QByteArray(1099, 'r') + QByteArray(1099, 'n'));
        // The three stray bytes are left out, and the notice names the archive.
        QCOMPARE(entries["2024.ing"], QByteArray(3 * 1142, 'e'));
        // The journal is removed once its change has been applied.
        QVERIFY(!QFile::exists(folder.path("2024.ric.journal")));
        QVERIFY(BackupRestore::inspect(outcome.path).contents);
    }

    // A destination that is not there (a stick removed) is reported, not made on the internal disk;
    // one that is a link planted in the program folder is refused.
    void aDestinationMissingOrLinkedIsRefused() {
        BackupFolder folder;
        // The folder chiavetta does not exist, so the destination's parent is missing, as when a
        // stick has been removed.
        const QString stick = QDir(folder.path()).filePath("chiavetta/Backup");
        const BackupOutcome missing =
            BackupWriter::make(folder.path(), stick, BackupName::Kind::Automatic, kMade);
        QCOMPARE(missing.failure, QStringLiteral("La cartella di destinazione %1 non è raggiungibile.")
                                      .arg(QDir::toNativeSeparators(stick)));
        // make must not create the path.
        QVERIFY(!QFileInfo::exists(stick));

        QTemporaryDir other;
        QVERIFY(QDir(folder.path("Backup")).removeRecursively());
        // Backup becomes a symbolic link to a folder outside the program folder.
        QVERIFY(QFile::link(other.path(), folder.path("Backup")));
        QVERIFY(!BackupWriter::make(folder.path(), folder.path("Backup"), BackupName::Kind::Automatic, kMade)
                     .ok());
        // Nothing was written through the link.
        QVERIFY(QDir(other.path()).isEmpty());
    }

    // A subfolder replaced by a link to another user's folder is neither read by a backup nor
    // written through by a restore.
    void aRestoreNeverWritesThroughAPlantedLink() {
        BackupFolder folder;
        QTemporaryDir destination;
        const BackupOutcome made =
            BackupWriter::make(folder.path(), destination.path(), BackupName::Kind::Manual, kMade);
        QVERIFY2(made.ok(), qPrintable(made.failure));
        QTemporaryDir other;
        // After the backup, Anagrafica, whose photos the backup holds, is replaced by a link to an
        // outside folder.
        QVERIFY(QDir(folder.path("Anagrafica")).removeRecursively());
        QVERIFY(QFile::link(other.path(), folder.path("Anagrafica")));
        const QMap<QString, QByteArray> before = snapshot(folder.path());
        const BackupOutcome restored =
            BackupRestore::restore(made.path, folder.path(), destination.path(), kMade.addDays(1));
        QVERIFY(restored.path.isEmpty());
        // The refusal names the linked subfolder, nothing lands in the link's target, and nothing
        // in the folder changes.
        QVERIFY2(restored.failure.contains("Anagrafica"), qPrintable(restored.failure));
        QVERIFY(QDir(other.path()).isEmpty());
        QCOMPARE(snapshot(folder.path()), before);
    }

    // A backup taken while another workstation confirms certificate after certificate holds each
    // member's expiry and the certificate it follows from from one moment.
    void aBackupTakenDuringSavesIsOneMoment() {
        // A single member, record 1, is written before the child starts saving.
        TempProgramFolder folder;
        folder.write("Archivio_Iscritti.pro", BackupFolder::member("Rossi Mario"));
        const QDate first(2026, 1, 1);
        // The child saves 300 certificates for member 1, one per day from first, each expiring one
        // year after its date. It exits 1 when a save throws StorageError, so the parent learns
        // whether the backups ever made a save fail. It uses _exit rather than return, so it
        // neither runs the test's destructors, which would remove the shared temporary folder, nor
        // goes on into the test framework.
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                for (int day = 0; day < 300; ++day) {
                    TSchedaSocio s;
                    s.TipoCertificato = QStringLiteral("Non agonistico");
                    s.DataCertificato = DateText::format(first.addDays(day));
                    MemberRegister::save(1, s, DateText::format(first.addDays(day).addYears(1)));
                }
            } catch (const StorageError&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        // The backups start once the first certificate is saved.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder.path("Archivio_Iscritti_Extra.pro")).size() > 0, 20000);
        QTemporaryDir destination;
        int compared = 0;
        // Five backups whose names are a minute apart, so each one gets its own zip.
        for (int i = 0; i < 5; ++i) {
            const BackupOutcome outcome = BackupWriter::make(folder.path(), destination.path(),
                                                             BackupName::Kind::Manual, kMade.addSecs(60 * i));
            QVERIFY2(outcome.ok(), qPrintable(outcome.failure));
            const QMap<QString, QByteArray> entries = zipEntries(outcome.path);
            const QByteArray extra = entries.value("Archivio_Iscritti_Extra.pro");
            // A backup taken before the Extra archive got a record has nothing to pair and is not
            // counted.
            if (extra.isEmpty())
                continue;
            // The certificate date in record 1 of the Extra archive and the expiry in record 1 of
            // the member archive must come from the same save, so the expiry is the date plus one
            // year.
            const QDate issued =
                DateText::parse(SocioCodec::decode(extra.first(TSchedaSocio::Size)).DataCertificato);
            const QString expiry = MemberCodec::decode(entries["Archivio_Iscritti.pro"]).ScadenzaCertificato;
            QCOMPARE(expiry, DateText::format(issued.addYears(1)));
            ++compared;
        }
        // Exit code 0 means all 300 saves went through while the backups ran.
        QCOMPARE(waitExit(child), 0);
        // At least one backup must have paired the two archives.
        QVERIFY(compared > 0);
    }

    // Each row gives the zip's entries, whether the zip carries the program's mark, and the exact
    // refusal that inspect and restore must both give.
    void zipsThatAreNotSoundBackupsAreRefusedAndChangeNothing_data() {
        using Entries = QList<std::pair<QString, QByteArray>>;
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("refusal");
        const QByteArray member = BackupFolder::member("Verdi Luca");
        QTest::newRow("leaves the folder") << Entries{{"Archivio_Iscritti.pro", member}, {"../../x", "x"}}
                                           << true << "Il file contiene un percorso non ammesso: ../../x";
        QTest::newRow("inside then out")
            << Entries{{"Anagrafica/../../x.jpg", "x"}} << true
            << "Il file contiene un percorso non ammesso: Anagrafica/../../x.jpg";
        QTest::newRow("absolute") << Entries{{"/tmp/Logo.bmp", "x"}} << true
                                  << "Il file contiene un percorso non ammesso: /tmp/Logo.bmp";
        QTest::newRow("drive") << Entries{{"C:/Logo.bmp", "x"}} << true
                               << "Il file contiene un percorso non ammesso: C:/Logo.bmp";
        QTest::newRow("link") << Entries{{"Logo.bmp", "->/etc/passwd"}} << true
                              << "Il file contiene un collegamento o un file speciale: Logo.bmp";
        QTest::newRow("not ours") << Entries{{"Archivio_Iscritti.pro", member}} << false
                                  << "Il file non è un backup di Zandorio.";
        QTest::newRow("foreign file") << Entries{{"Archivio_Iscritti.pro", member}, {"run.sh", "x"}} << true
                                      << "Il file contiene run.sh, che non è un file del programma.";
        QTest::newRow("cut record") << Entries{{"Archivio_Iscritti.pro", member + "abc"}} << true
                                    << "L'archivio Archivio_Iscritti.pro non è formato da schede intere.";
        QTest::newRow("companion of another size")
            << Entries{{"Archivio_Iscritti_Extra.pro", QByteArray(7, 'x')}} << true
            << "L'archivio Archivio_Iscritti_Extra.pro non è formato da schede intere.";
        // These are names the program does not use, including a dot file in a subfolder and the
        // right name in capitals, so names are matched with case.
        for (const char* name : {"Foo.pro", "Evil.ini", "Anagrafica/.bashrc", "ARCHIVIO_ISCRITTI.PRO"})
            QTest::addRow("%s", name)
                << Entries{{"Archivio_Iscritti.pro", member}, {name, "x"}} << true
                << QStringLiteral("Il file contiene %1, che non è un file del programma.")
                       .arg(QString::fromLatin1(name));
    }
    void zipsThatAreNotSoundBackupsAreRefusedAndChangeNothing() {
        using Entries = QList<std::pair<QString, QByteArray>>;
        QFETCH(Entries, entries);
        QFETCH(bool, marked);
        QFETCH(QString, refusal);
        BackupFolder folder;
        QTemporaryDir elsewhere;
        // The zip is made outside the program folder, as a backup chosen from elsewhere would be.
        const QString zip = QDir(elsewhere.path()).filePath("Zandorio_2024-02-01_0915.zip");
        craftZip(zip, entries, marked);
        QCOMPARE(BackupRestore::inspect(zip).refusal, refusal);

        const QMap<QString, QByteArray> before = snapshot(folder.path());
        // The safety backup would go to Backup inside the folder, so the unchanged snapshot also
        // shows that none was written.
        const BackupOutcome outcome =
            BackupRestore::restore(zip, folder.path(), folder.path("Backup"), kMade);
        QCOMPARE(outcome.failure, refusal);
        QVERIFY(outcome.path.isEmpty());
        QCOMPARE(snapshot(folder.path()), before);
        // No file x has appeared beside the zip's temporary folder.
        QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath("../x")));
    }
};

ZANDORIO_TEST(BackupRestoreTest)
#include "tst_backup_restore.moc"
