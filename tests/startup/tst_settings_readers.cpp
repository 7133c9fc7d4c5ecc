#include "TempProgramFolder.h"
#include "TestMain.h"
#include "backup/BackupSettings.h"
#include "cards/CardSettings.h"
#include "checkin/CheckInSettings.h"
#include "receipts/ReceiptSettings.h"
#include "reminders/ReminderSettings.h"
#include "storage/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Each settings reader of the program: its file, a file that sets values away from the defaults,
// and what the reader makes of the file, as text to compare.
struct Reader {
    const char* file;
    QByteArray stored;
    QString (*read)();
};

const Reader kReaders[] = {
    {CheckInSettings::kFileName, "[Accesso Rapido]\r\nBloccaCertificato=Si\r\n",
     []() -> QString { return QString::number(CheckInSettings::refuseWithoutCertificate()); }},
    {CardSettings::kFileName,
     "[Associazione]\r\nDenominazione=Delfini\r\n[Margini Stampa]\r\nSuperiore=5\r\n",
     []() -> QString {
         return CardSettings::associationName() + u' ' + QString::number(CardSettings::readPrint().top);
     }},
    {ReminderSettings::kFileName, "[Finestra]\r\nGiorni prima=7\r\n",
     []() -> QString { return QString::number(ReminderSettings::read().daysBefore); }},
    {ReceiptSettings::kFileName, "[Imposta di bollo]\r\nEsente=No\r\n[Numerazione Ricevute]\r\nInizio=5\r\n",
     []() -> QString {
         return QString::number(ReceiptSettings::stampExempt()) + u' ' + ReceiptSettings::startNumber();
     }},
    {"Backup.ini", "[Backup]\r\nAutomatico=0\r\nDaConservare=3\r\n",
     []() -> QString {
         const BackupSettings settings = BackupSettings::read();
         return QString::number(settings.automatic) + u' ' + QString::number(settings.keep);
     }},
};

} // namespace

class SettingsReadersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A settings file that cannot be read (a folder in its place, grown past the limit, a link
    // planted on the share) shows the defaults, as a missing file does, and is never reported
    // by a reader: no screen fails to open over it.
    void unreadableFileGivesTheDefaults() {
        for (const Reader& reader : kReaders) {
            const QString file = QString::fromLatin1(reader.file);
            TempProgramFolder folder;
            const QString defaults = reader.read();
            folder.write(file, reader.stored);
            QVERIFY2(reader.read() != defaults, reader.file);

            QByteArray huge = reader.stored;
            huge += QByteArray(IniFile::kMaxBytes + 1 - huge.size(), ';');
            folder.write(file, huge);
            QVERIFY2(reader.read() == defaults, reader.file);

            QVERIFY(QFile::remove(folder.path(file)));
            folder.write(QStringLiteral("altrove.ini"), reader.stored);
            QVERIFY(QFile::link(folder.path(QStringLiteral("altrove.ini")), folder.path(file)));
            QVERIFY2(reader.read() == defaults, reader.file);

            QVERIFY(QFile::remove(folder.path(file)));
            QVERIFY(QDir(folder.path()).mkdir(file));
            QVERIFY2(reader.read() == defaults, reader.file);
        }
    }
};

ZANDORIO_TEST(SettingsReadersTest)
#include "tst_settings_readers.moc"
