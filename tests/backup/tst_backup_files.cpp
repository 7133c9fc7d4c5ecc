/*
 * Tests the backup helpers. BackupFiles decides from a relative path whether a file belongs in a
 * backup and with what record size, and collects those files from a folder. BackupName builds,
 * parses and lists backup file names and finds one not yet taken. BackupSettings reads and writes
 * Backup.ini and decides when an automatic backup is due and which automatic ones to delete.
 * TempProgramFolder and BackupFolder give each test its own program folder, which the settings use
 * as their base.
 */
#include "BackupFixture.h"
#include "FakePlatform.h"
#include "TestMain.h"
#include "backup/BackupFiles.h"
#include "backup/BackupName.h"
#include "backup/BackupSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which files a backup holds, how backups are named and listed, and the settings that keep the
// automatic ones in check.
class BackupFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Matching is exact: letter case counts, only direct children of Anagrafica and
    // Documenti_Allegati count, hidden names and journals are left out, and a year has four
    // digits. A record size of 0 appears for settings, images and attachments.
    void filesAreRecognisedByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("recordSize");
        QTest::newRow("members") << "Archivio_Iscritti.pro" << true << 3189;
        QTest::newRow("training") << "Schede_Allenamenti.pro" << true << 13175;
        QTest::newRow("register") << "2024.ing" << true << 1142;
        QTest::newRow("receipts") << "2024.ric" << true << 1099;
        QTest::newRow("companion of a year") << "2024_Extra.ric" << true << 181;
        QTest::newRow("companion") << "Archivio_Iscritti_Extra.pro" << true << 114;
        QTest::newRow("log") << "Promemoria.pro" << true << 71;
        QTest::newRow("settings") << "Ricevute_Generiche.ini" << true << 0;
        QTest::newRow("password") << "unins000.dll" << true << 0;
        QTest::newRow("logo") << "Logo.bmp" << true << 0;
        QTest::newRow("photo") << "Anagrafica/Scheda_Iscritto_12.jpg" << true << 0;
        QTest::newRow("attachment") << "Documenti_Allegati/Certificato medico.pdf" << true << 0;
        QTest::newRow("card logo") << "Anagrafica/Logo.bmp" << true << 0;
        QTest::newRow("attachment deeper") << "Documenti_Allegati/a/b.doc" << false << 0;
        QTest::newRow("hidden attachment") << "Documenti_Allegati/.bashrc" << false << 0;
        QTest::newRow("not a photo") << "Anagrafica/.bashrc" << false << 0;
        QTest::newRow("archive of another program") << "Foo.pro" << false << 0;
        QTest::newRow("settings of another program") << "Evil.ini" << false << 0;
        QTest::newRow("letter case") << "ARCHIVIO_ISCRITTI.PRO" << false << 0;
        QTest::newRow("companion of another archive") << "Foo_Extra.pro" << false << 0;
        QTest::newRow("export") << "Ricevute.xls" << false << 0;
        QTest::newRow("document") << "Scheda_Allenamento.rtf" << false << 0;
        QTest::newRow("temporary") << ".zandorio-12345678.tmp" << false << 0;
        QTest::newRow("temporary in a subfolder") << "Anagrafica/.zandorio-12345678.tmp" << false << 0;
        QTest::newRow("journal") << "Archivio_Iscritti.pro.journal" << false << 0;
        QTest::newRow("a backup") << "Backup/Zandorio_2024-01-01_1000.zip" << false << 0;
        QTest::newRow("year of five digits") << "20245.ing" << false << 0;
        QTest::newRow("other folder") << "Altro/Logo.bmp" << false << 0;
    }
    void filesAreRecognisedByName() {
        QFETCH(QString, name);
        QFETCH(bool, held);
        QFETCH(int, recordSize);
        // The rule tests false when the name is not held. Only then is recordSize left unchecked.
        const auto rule = BackupFiles::ruleOf(name);
        QCOMPARE(bool(rule), held);
        if (rule)
            QCOMPARE(rule->recordSize, recordSize);
    }

    void collectingTakesTheProgramFilesAndNoLinks() {
        BackupFolder folder;
        // 2023.ing is a link, yet it matches the register rule. Neither it nor the linked folder
        // inside Anagrafica appears, so collect skips symbolic links.
        QVERIFY(QFile::link(folder.path("2024.ing"), folder.path("2023.ing")));
        QVERIFY(QFile::link(folder.path("Documenti_Allegati"), folder.path("Anagrafica/altro")));
        // The result is sorted and leaves out the export, the temporaries, note.txt and the older
        // backup in Backup.
        QCOMPARE(BackupFiles::collect(folder.path()), BackupFolder::expectedFiles());
        // A subfolder replaced by a link to another user's folder gives nothing.
        QTemporaryDir other;
        QFile key(QDir(other.path()).filePath("id_rsa"));
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.close();
        QVERIFY(QDir(folder.path("Documenti_Allegati")).removeRecursively());
        // With the whole subfolder now a link, none of its contents are collected, so only the
        // certificate drops out.
        QVERIFY(QFile::link(other.path(), folder.path("Documenti_Allegati")));
        QStringList expected = BackupFolder::expectedFiles();
        expected.removeAll("Documenti_Allegati/certificato.pdf");
        QCOMPARE(BackupFiles::collect(folder.path()), expected);
    }

    void namesTellTheKindAndTheTime() {
        const QDateTime made(QDate(2024, 3, 5), QTime(9, 7));
        for (auto kind :
             {BackupName::Kind::Manual, BackupName::Kind::Automatic, BackupName::Kind::BeforeRestore}) {
            for (int copy : {1, 2}) {
                const QString name = BackupName::fileName(kind, made, copy);
                const auto parsed = BackupName::parse(name);
                QVERIFY2(parsed, qPrintable(name));
                QCOMPARE(parsed->kind, kind);
                QCOMPARE(parsed->made, made);
            }
        }
        // The time part is hours then minutes, two digits each. A manual backup gets no suffix and
        // a restore backup gets "_prima_del_ripristino".
        QCOMPARE(BackupName::fileName(BackupName::Kind::Manual, made), "Zandorio_2024-03-05_0907.zip");
        QCOMPARE(BackupName::fileName(BackupName::Kind::BeforeRestore, made),
                 "Zandorio_2024-03-05_0907_prima_del_ripristino.zip");
        // These names are rejected: a month of 13, a missing time, an unrelated name, an unknown
        // suffix and a trailing extension.
        for (const char* other : {"Zandorio_2024-13-05_0907.zip", "Zandorio_2024-03-05.zip", "Copia.zip",
                                  "Zandorio_2024-03-05_0907_altro.zip", "Zandorio_2024-03-05_0907.zip.tmp"})
            QVERIFY2(!BackupName::parse(QString::fromLatin1(other)), other);
    }

    void listShowsBackupsNewestFirstAndFreeNamesNeverReplaceOne() {
        TempProgramFolder folder;
        const QDateTime made(QDate(2024, 3, 5), QTime(9, 7));
        folder.write("Zandorio_2024-03-04_1800.zip", "a");
        folder.write(BackupName::fileName(BackupName::Kind::Manual, made), "bb");
        folder.write("Zandorio_2024-03-05_1000_automatico.zip", "ccc");
        folder.write("Altro.zip", "x");
        // The manual name for this minute is taken, so freeName adds "_2" rather than return a
        // name that would replace it.
        const QString free = BackupName::freeName(folder.path(), BackupName::Kind::Manual, made);
        QCOMPARE(free, "Zandorio_2024-03-05_0907_2.zip");
        folder.write(free, "dddd");
        QStringList names;
        for (const auto& b : BackupName::list(folder.path()))
            names << b.fileName;
        // The newest comes first, the "_2" copy sits before the first copy of the same minute, and
        // Altro.zip is not listed.
        QCOMPARE(names,
                 QStringList({"Zandorio_2024-03-05_1000_automatico.zip", "Zandorio_2024-03-05_0907_2.zip",
                              "Zandorio_2024-03-05_0907.zip", "Zandorio_2024-03-04_1800.zip"}));
        // size is the file's byte count: the newest file holds "ccc", three bytes.
        QCOMPARE(BackupName::list(folder.path()).first().size, 3);
    }

    void settingsDefaultAndRoundTrip() {
        TempProgramFolder folder;
        // With no Backup.ini, automatic backups are on, ten are kept, and backups go to the Backup
        // subfolder.
        BackupSettings settings = BackupSettings::read();
        QVERIFY(settings.automatic);
        QCOMPARE(settings.keep, 10);
        QCOMPARE(settings.destination(), QDir::cleanPath(folder.path("Backup")));

        const BackupSettings before = settings;
        settings.folder = "/media/chiavetta";
        settings.automatic = false;
        settings.keep = 3;
        // write is given the settings as they were read. Only values that differ from them are
        // saved, as the next test shows.
        settings.write(before);
        const BackupSettings again = BackupSettings::read();
        QCOMPARE(again.destination(), "/media/chiavetta");
        QVERIFY(!again.automatic);
        QCOMPARE(again.keep, 3);

        // The default folder is kept as "the Backup subfolder": a copied program folder keeps its own.
        settings.folder = folder.path("Backup");
        settings.write(again);
        // Choosing the default folder stores no path, so a copied program folder uses its own
        // Backup subfolder.
        QVERIFY(!folder.read("Backup.ini").contains("Backup/"));
        QCOMPARE(BackupSettings::read().destination(), QDir::cleanPath(folder.path("Backup")));

        // A folder written by hand as a relative path is inside the program folder.
        folder.write("Backup.ini", "[Backup]\r\nCartella=Copie\r\n");
        // A relative Cartella is resolved against the program folder.
        QCOMPARE(BackupSettings::read().destination(), QDir::cleanPath(folder.path("Copie")));
    }

    // Only what the user changed is written: a setting saved meanwhile at another workstation stays.
    void savingKeepsWhatAnotherWorkstationSaved() {
        TempProgramFolder folder;
        const BackupSettings shown = BackupSettings::read();
        // This simulates another workstation saving after the settings were read.
        folder.write("Backup.ini", "[Backup]\r\nAutomatico=0\r\n");
        BackupSettings changed = shown;
        changed.keep = 4;
        // Only keep differs from what was read, so the other workstation's Automatico=0 survives.
        changed.write(shown);
        const BackupSettings now = BackupSettings::read();
        QVERIFY(!now.automatic);
        QCOMPARE(now.keep, 4);
    }

    void automaticBackupsAreMadeOnceADayAndOnlyTheyArePruned() {
        TempProgramFolder folder;
        BackupSettings settings;
        // Three automatic backups with keep at 2 leave one to delete. The manual and restore
        // backups are not counted.
        settings.keep = 2;
        QDir().mkpath(settings.destination());
        const QDir destination(settings.destination());
        const auto touch = [&](const QString& name) {
            QFile f(destination.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch("Zandorio_2024-03-01_1000_automatico.zip");
        touch("Zandorio_2024-03-02_1000_automatico.zip");
        touch("Zandorio_2024-03-03_1000_automatico.zip");
        touch("Zandorio_2024-03-01_0900.zip");
        touch("Zandorio_2024-02-01_0900_prima_del_ripristino.zip");
        // A backup is due on a later day than the newest automatic one, not on that same day. Once
        // automatic backups are turned off, none is due.
        QVERIFY(settings.automaticDue(QDate(2024, 3, 4)));
        QVERIFY(!settings.automaticDue(QDate(2024, 3, 3)));
        settings.automatic = false;
        QVERIFY(!settings.automaticDue(QDate(2024, 3, 4)));

        // Pruning still runs with automatic turned off and deletes only the oldest automatic
        // backup. The older manual and restore backups stay.
        QCOMPARE(settings.pruneAutomatic(), 1);
        QStringList left = destination.entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, QStringList({"Zandorio_2024-02-01_0900_prima_del_ripristino.zip",
                                    "Zandorio_2024-03-01_0900.zip", "Zandorio_2024-03-02_1000_automatico.zip",
                                    "Zandorio_2024-03-03_1000_automatico.zip"}));
    }
};

ZANDORIO_TEST(BackupFilesTest)
#include "tst_backup_files.moc"
