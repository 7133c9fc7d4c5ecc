/*
 * Drives the TfrmBackup dialog as a user would, finding its widgets by object name.
 * FakePlatformScope replaces the platform: it supplies the date and time, the folders a folder
 * choice returns and the answers to questions, and it records messages, questions and restarts.
 * The helpers read the file names from the backup list's model, select a row by name and click a
 * button. Each test then checks what the fake recorded and the files on disk. The automatic backup
 * at closing is called through the static TfrmBackup::backupAtExit.
 */
#include "BackupFixture.h"
#include "FakePlatform.h"
#include "TestMain.h"
#include "backup/TfrmBackup.h"
#include "storage/ArchiveFile.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// File names come from Qt::UserRole of column 0, in the order the table shows them.
QStringList listed(const TfrmBackup& dialog) {
    const QAbstractItemModel* model = dialog.findChild<QTableView*>("grdBackup")->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data(Qt::UserRole).toString();
    return rows;
}

void select(TfrmBackup& dialog, const QString& fileName) {
    auto* list = dialog.findChild<QTableView*>("grdBackup");
    // The row is -1 when the name is not listed, which fails the test and prints the name.
    const int row = int(listed(dialog).indexOf(fileName));
    QVERIFY2(row >= 0, qPrintable(fileName));
    list->selectRow(row);
}

void click(TfrmBackup& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

// Reads the member at position, counted from 1, from an archive of TSchedaIscritto records.
QString memberAt(const QString& archive, int position) {
    ArchiveFile file(archive, TSchedaIscritto::Size);
    file.open(ArchiveFile::Access::Read);
    file.seek(position);
    return MemberCodec::decode(file.read()).CognomeNome;
}

} // namespace

// The backup dialog as a user works it: backup, the destination chosen and remembered, restore
// with its question and restart, a refused zip; and the automatic backup at closing.
class BackupScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backupIsMadeAndListedInTheChosenFolder() {
        FakePlatformScope fake;
        BackupFolder folder;
        TfrmBackup dialog;
        // A fresh dialog lists the fixture's older backup in the default folder.
        QCOMPARE(listed(dialog), QStringList({"Zandorio_2024-01-01_1000.zip"}));

        click(dialog, "btnEsegui");
        QCOMPARE(fake->lastText(), "Backup completato: Zandorio_2024-03-05_1030.zip");
        // The newest backup is listed first.
        QCOMPARE(listed(dialog),
                 QStringList({"Zandorio_2024-03-05_1030.zip", "Zandorio_2024-01-01_1000.zip"}));

        QTemporaryDir stick;
        // Queues the folder that the next folder choice returns.
        fake->folders << stick.path();
        click(dialog, "btnScegli");
        QCOMPARE(dialog.findChild<QLabel*>("txtCartella")->text(), stick.path());
        // The list follows the chosen folder, which holds no backups yet.
        QCOMPARE(listed(dialog), QStringList());
        click(dialog, "btnEsegui");
        QVERIFY(QFile::exists(QDir(stick.path()).filePath("Zandorio_2024-03-05_1030.zip")));

        // A second dialog shows the chosen folder and its backup, so the choice is kept between
        // dialogs.
        TfrmBackup again;
        QCOMPARE(again.findChild<QLabel*>("txtCartella")->text(), stick.path());
        QCOMPARE(listed(again), QStringList({"Zandorio_2024-03-05_1030.zip"}));
    }

    void failedBackupSaysSo() {
        FakePlatformScope fake;
        BackupFolder folder;
        // A plain file stands where the chosen destination folder should be, so the backup cannot
        // be made there.
        folder.write("Occupata", "a file where the folder should be");
        fake->folders << folder.path("Occupata");
        TfrmBackup dialog;
        click(dialog, "btnScegli");
        click(dialog, "btnEsegui");
        QCOMPARE(fake->messages.last().kind, Platform::Box::Warning);
        QVERIFY2(
            fake->lastText().startsWith("Attenzione: il backup non è stato completato.\r\n\r\nLa cartella di "
                                        "destinazione"),
            qPrintable(fake->lastText()));
    }

    void restoreBringsTheMemberBackAndRestarts() {
        FakePlatformScope fake;
        BackupFolder folder;
        const QString archive = folder.path("Archivio_Iscritti.pro");
        TfrmBackup dialog;
        // The backup is taken before member 1 is changed.
        click(dialog, "btnEsegui");
        {
            ArchiveFile file(archive, TSchedaIscritto::Size);
            file.open();
            file.seek(1);
            file.write(BackupFolder::member("Rossi Mario Cambiato"));
        }

        // Selecting the row shows the backup's contents in lblContenuto.
        select(dialog, "Zandorio_2024-03-05_1030.zip");
        QVERIFY(dialog.findChild<QLabel*>("lblContenuto")
                    ->text()
                    .startsWith("Backup del 05/03/2024 10:30\nIscritti: 2\n"));
        // A screen reader reads what is shown, not only the label's name; the folder, which only
        // "Scegli..." changes, is not offered for typing.
        QAccessibleInterface* contents =
            QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>("lblContenuto"));
        QCOMPARE(contents->text(QAccessible::Name), "Contenuto del backup");
        QVERIFY(contents->text(QAccessible::Description)
                    .startsWith("Backup del 05/03/2024 10:30\nIscritti: 2\n"));
        const QAccessible::State folderState =
            QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>("txtCartella"))->state();
        QVERIFY(!folderState.editable);
        // The next question is answered yes.
        fake->answers << true;
        click(dialog, "btnRipristina");
        QCOMPARE(fake->questions.last(),
                 "Ripristinare i dati del 05/03/2024 10:30? I dati attuali saranno salvati in un "
                 "backup prima del ripristino.");
        // A completed restore brings one restart and an information message.
        QCOMPARE(fake->restarts, 1);
        QCOMPARE(fake->messages.last().kind, Platform::Box::Information);
        QCOMPARE(memberAt(archive, 1), "Rossi Mario");
        const QMap<QString, QByteArray> before =
            zipEntries(folder.path("Backup/Zandorio_2024-03-05_1030_prima_del_ripristino.zip"));
        // The safety backup, named from the fake's time, holds the changed member as its first
        // record.
        QCOMPARE(MemberCodec::decode(before["Archivio_Iscritti.pro"].left(TSchedaIscritto::Size)).CognomeNome,
                 "Rossi Mario Cambiato");
    }

    void declinedOrRefusedRestoreChangesNothing() {
        FakePlatformScope fake;
        BackupFolder folder;
        TfrmBackup dialog;
        click(dialog, "btnEsegui");
        // Puts a zip with a path leading out of the folder into the backup folder, beside the real
        // backup.
        craftZip(folder.path("Backup/Zandorio_2024-02-01_0915.zip"),
                 {{"Archivio_Iscritti.pro", BackupFolder::member("Intruso")}, {"../../x", "x"}});
        const QByteArray members = folder.read("Archivio_Iscritti.pro");
        click(dialog, "btnEsegui"); // refreshes the list with the planted zip

        select(dialog, "Zandorio_2024-03-05_1030.zip");
        // Declining asks once and changes nothing.
        fake->answers << false;
        click(dialog, "btnRipristina");
        QCOMPARE(fake->questions.size(), 1);

        select(dialog, "Zandorio_2024-02-01_0915.zip");
        QCOMPARE(dialog.findChild<QLabel*>("lblContenuto")->text(),
                 "Il file contiene un percorso non ammesso: ../../x");
        // A refused zip gets a warning and no question, so the count of questions stays at 1.
        click(dialog, "btnRipristina");
        QCOMPARE(fake->questions.size(), 1);
        QCOMPARE(fake->lastText(),
                 "Attenzione: il backup scelto non può essere ripristinato; nessun dato è stato "
                 "cambiato.\r\n\r\nIl file contiene un percorso non ammesso: ../../x");
        QCOMPARE(fake->restarts, 0);
        QCOMPARE(folder.read("Archivio_Iscritti.pro"), members);
        QVERIFY(!QFile::exists(folder.path("../x")));
        // Neither attempt made a safety backup.
        QVERIFY(!QFile::exists(folder.path("Backup/Zandorio_2024-03-05_1030_prima_del_ripristino.zip")));
    }

    void automaticBackupAtClosingOncePerDayKeepingTheNewest() {
        FakePlatformScope fake;
        BackupFolder folder;
        // DaConservare=2 keeps the two newest automatic backups.
        folder.write("Backup.ini", "[Backup]\r\nDaConservare=2\r\n");
        folder.write("Backup/Zandorio_2024-03-01_1000_automatico.zip", "old");
        folder.write("Backup/Zandorio_2024-03-02_1000_automatico.zip", "old");

        // With no message shown, the backup at closing makes an automatic zip for the fake's day.
        // It deletes the oldest automatic zip, so two remain.
        TfrmBackup::backupAtExit();
        QVERIFY(fake->messages.isEmpty());
        QVERIFY(!zipEntries(folder.path("Backup/Zandorio_2024-03-05_1030_automatico.zip")).isEmpty());
        QCOMPARE(QDir(folder.path("Backup")).entryList({"*_automatico.zip"}),
                 QStringList(
                     {"Zandorio_2024-03-02_1000_automatico.zip", "Zandorio_2024-03-05_1030_automatico.zip"}));

        // Later on the same day no second automatic backup is made.
        fake->time = QTime(18, 0);
        TfrmBackup::backupAtExit();
        QCOMPARE(QDir(folder.path("Backup")).entryList({"*_automatico.zip"}).size(), 2);
        QVERIFY(!QFile::exists(folder.path("Backup/Zandorio_2024-03-05_1800_automatico.zip")));

        fake->date = fake->date.addDays(1);
        // On the next day Automatico=0 turns the automatic backup off, so none is made.
        folder.write("Backup.ini", "[Backup]\r\nAutomatico=0\r\n");
        TfrmBackup::backupAtExit();
        QCOMPARE(QDir(folder.path("Backup")).entryList({"*_automatico.zip"}).size(), 2);
    }
};

ZANDORIO_TEST(BackupScreenTest)
#include "tst_backup_screen.moc"
