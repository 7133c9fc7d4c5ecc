/*
 * Keeps a table of the storage operations the crash-point tests interrupt, by name; each entry has
 * a run step, a state step that reads back what the operation changes, and a prepare step that
 * writes the folder it starts from. The exported prepare, run and state all look up that one
 * table: prepare fills the program folder, run executes the operation in the child and turns a
 * StorageError into false, and state is read afterwards to compare old against new. Most entries
 * come from changing, whose state reads the named archives after opening each once; the backup and
 * restore entries read the backup folder instead.
 */
#include "CrashPointOperations.h"

#include "backup/BackupRestore.h"
#include "backup/BackupWriter.h"
#include "checkin/CheckIn.h"
#include "entries/TSchedaIngresso.h"
#include "members/MemberRegister.h"
#include "members/TSchedaIscritto.h"
#include "members/TSchedaSocio.h"
#include "receipts/ReceiptCompanion.h"
#include "receipts/TSchedaRicevuta.h"
#include "receipts/TSchedaRicevutaExtra.h"
#include "reminders/Reminders.h"
#include "reminders/TSchedaPromemoria.h"
#include "storage/ArchiveFile.h"
#include "storage/ProgramFolder.h"
#include "storage/StorageError.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>
#include <map>

namespace CrashPointOperations {

namespace {

// A fixed moment passed to every call below that takes a date or time, so a run gives the same
// bytes whatever the clock says.
const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 30));

void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(ProgramFolder::file(name));
    // Any failed open or short write aborts with qFatal, so no operation starts from a partly
    // written folder.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(name));
}

QByteArray member(const QString& name, const QString& expiry) {
    // Only the name and the certificate expiry vary; every member gets the same fiscal code.
    TSchedaIscritto m;
    m.CognomeNome = name;
    m.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    m.ScadenzaCertificato = expiry;
    return MemberCodec::encode(m);
}

QByteArray socio(const QString& number, const QString& admitted, const QString& certificate) {
    // An empty number and admission date, as writeFolder uses for the second member, leave a
    // member who only applied.
    TSchedaSocio s;
    s.NumeroSocio = number;
    s.DataDomanda = QStringLiteral("01/09/2026");
    s.DataAmmissione = admitted;
    s.TipoCertificato = QStringLiteral("Non agonistico");
    s.DataCertificato = certificate;
    return SocioCodec::encode(s);
}

QByteArray receiptExtra(const QString& prints) {
    TSchedaRicevutaExtra x;
    // The payment method is always the first of methods(); `prints` is stored as text.
    x.MetodoPagamento = TSchedaRicevutaExtra::methods().front();
    x.Annullata = QStringLiteral("No");
    x.Stampe = prints;
    return RicevutaExtraCodec::encode(x);
}

// An archive file name with the record size ArchiveFile needs to open it.
struct Archive {
    QString name;
    int recordSize;
};

// The archives of the folder every operation starts from.
const std::vector<Archive> kArchives = {
    {"2026.ing", TSchedaIngresso::Size},
    {"2026.ric", TSchedaRicevuta::Size},
    {"2026_Extra.ric", TSchedaRicevutaExtra::Size},
    {"Archivio_Iscritti.pro", TSchedaIscritto::Size},
    {"Archivio_Iscritti_Extra.pro", TSchedaSocio::Size},
    {"Promemoria.pro", TSchedaPromemoria::Size},
};

// Two members (the first admitted, the second only applied), two receipts of 2026, one entry, one
// reminder sent; `variant` changes every archive, for a backup to restore over the first.
void writeFolder(bool variant) {
    writeFile("Archivio_Iscritti.pro", member(variant ? "Verdi Luca" : "Rossi Mario", "01/10/2026") +
                                           member("Bianchi Anna", "15/03/2027"));
    writeFile("Archivio_Iscritti_Extra.pro",
              socio("1", "10/09/2026", "01/10/2025") +
                  socio(variant ? "2" : "", variant ? "11/09/2026" : "", "15/03/2026"));
    // Receipt records are filler bytes, so only their count matters: 2 records, or 3 in the
    // variant.
    writeFile("2026.ric", QByteArray((variant ? 3 : 2) * TSchedaRicevuta::Size, 'r'));
    writeFile("2026_Extra.ric", receiptExtra(variant ? "2" : "1") + receiptExtra("0"));
    // Likewise 1 entry record, or 2 in the variant.
    writeFile("2026.ing", QByteArray((variant ? 2 : 1) * TSchedaIngresso::Size, 'e'));
    TSchedaPromemoria p;
    p.Posizione = QStringLiteral("1");
    p.Tipo = variant ? QStringLiteral("Certificato medico") : QStringLiteral("Tessera");
    writeFile("Promemoria.pro", PromemoriaCodec::encode(p));
}

QString backupFolder() {
    return ProgramFolder::file(QStringLiteral("Backup"));
}

// The bytes of `archives` once each has been opened: what a crash left cut short is finished or
// discarded by the opening, as at the next start.
QList<QByteArray> archiveBytes(const std::vector<Archive>& archives) {
    QList<QByteArray> bytes;
    // The first loop only opens each archive for reading and drops it, so whatever a crash left
    // half done is settled before any bytes are read.
    for (const Archive& a : archives) {
        ArchiveFile file(ProgramFolder::file(a.name), a.recordSize);
        file.open(ArchiveFile::Access::Read);
    }
    for (const Archive& a : archives) {
        QFile f(ProgramFolder::file(a.name));
        // Read raw after every archive was opened; a file that cannot be opened gives an empty
        // array instead of failing.
        bytes << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return bytes;
}

// What is in `folder` besides what the fixture put there, by name; a backup by what it holds.
QList<QByteArray> leftIn(const QString& folder) {
    QList<QByteArray> found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // A backup is recorded by the comma-joined list of files it holds, or as "damaged" when
        // inspect finds no contents.
        if (entry.fileName().startsWith(QStringLiteral("Zandorio_"))) {
            const BackupRestore::Inspection inspection = BackupRestore::inspect(entry.filePath());
            found << (inspection.contents ? inspection.contents->files.join(u',').toUtf8()
                                          : QByteArray("damaged"));
        } else if (entry.fileName().startsWith(u'.')) {
            found << entry.fileName().toUtf8();
        }
    }
    return found;
}

struct Operation {
    std::function<void()> run;
    std::function<QList<QByteArray>()> state;
    // The plain folder is the default start; only the restore entry overrides it.
    std::function<void()> prepare = [] { writeFolder(false); };
};

// An operation that changes `changed` archives of the folder.
Operation changing(std::vector<Archive> changed, std::function<void()> run) {
    // `changed` is captured by value, so the state step still has it after this returns.
    return {std::move(run), [changed] { return archiveBytes(changed); }};
}

const std::map<QString, Operation>& operations() {
    // Built once, on the first call, and shared by prepare, state, run and names.
    static const std::map<QString, Operation> table = {
        {QStringLiteral("certificato"), changing({{"Archivio_Iscritti.pro", TSchedaIscritto::Size},
                                                  {"Archivio_Iscritti_Extra.pro", TSchedaSocio::Size}},
                                                 [] {
                                                     TSchedaSocio s = SocioCodec::decode(
                                                         socio("1", "10/09/2026", "10/12/2026"));
                                                     // Saves member 1 with a new certificate date and a
                                                     // new expiry, which is why both member archives are
                                                     // listed as changed.
                                                     MemberRegister::save(1, s, QStringLiteral("10/12/2027"));
                                                 })},
        {QStringLiteral("ammissione"), changing({{"Archivio_Iscritti_Extra.pro", TSchedaSocio::Size}},
                                                [] {
                                                    TSchedaSocio s = SocioCodec::decode(
                                                        socio("", "12/12/2026", "15/03/2026"));
                                                    // Member 2 gets an admission date but still no
                                                    // number.
                                                    MemberRegister::save(2, s);
                                                })},
        {QStringLiteral("annullamento"), changing({{"2026_Extra.ric", TSchedaRicevutaExtra::Size}},
                                                  [] {
                                                      // Cancels receipt 1 of 2026.ric; only the companion
                                                      // Extra archive is listed as changed.
                                                      ReceiptCompanion::cancel(
                                                          ProgramFolder::file("2026.ric"), 1,
                                                          QStringLiteral("Errore"), kNow.date());
                                                  })},
        {QStringLiteral("stampa"),
         changing({{"2026_Extra.ric", TSchedaRicevutaExtra::Size}},
                  [] { ReceiptCompanion::countPrint(ProgramFolder::file("2026.ric"), 2); })},
        {QStringLiteral("ingresso"),
         changing({{"2026.ing", TSchedaIngresso::Size}},
                  [] {
                      const TSchedaIscritto m = MemberCodec::decode(member("Rossi Mario", "01/10/2027"));
                      // Appends one entry for a member decoded from fresh bytes, with an empty
                      // second argument.
                      CheckIn::record(ProgramFolder::file("2026.ing"),
                                      CheckIn::entry(m, {}, kNow, QStringLiteral("Banco")));
                  })},
        {QStringLiteral("promemoria"), changing({{"Promemoria.pro", TSchedaPromemoria::Size}},
                                                [] {
                                                    TSchedaPromemoria p;
                                                    p.Posizione = QStringLiteral("2");
                                                    p.Tipo = QStringLiteral("Certificato medico");
                                                    p.Data = QStringLiteral("13/12/2026");
                                                    const TSchedaPromemoria records[] = {p};
                                                    // Logs one reminder, for position 2, after the one
                                                    // the folder already has.
                                                    Reminders::log(records);
                                                })},
        // A backup is there whole, checked, under its name, or not at all; the next start leaves no
        // temporary of it.
        {QStringLiteral("backup"),
         {[] {
              const BackupOutcome outcome =
                  BackupWriter::make(ProgramFolder::path(), backupFolder(), BackupName::Kind::Manual, kNow);
              // A failed backup becomes a StorageError, so run reports false and the child exits
              // 1.
              if (!outcome.ok())
                  throw StorageError(outcome.failure.toStdString());
          },
          [] {
              // Removes leftovers first, as the next start would, then lists what remains in the
              // backup folder.
              BackupWriter::removeLeftovers(backupFolder());
              return leftIn(backupFolder());
          }}},
        // A restore puts every file of the backup in place, or none; the next start finishes one
        // that was decided and removes what it left.
        {QStringLiteral("ripristino"),
         {[] {
              const QString zip =
                  QDir(backupFolder()).entryInfoList({QStringLiteral("Zandorio_*.zip")}).value(0).filePath();
              const BackupOutcome outcome =
                  BackupRestore::restore(zip, ProgramFolder::path(), backupFolder(), kNow);
              // Success here is judged by a non-empty result path, not by ok().
              if (outcome.path.isEmpty())
                  throw StorageError(outcome.failure.toStdString());
          },
          [] {
              BackupRestore::finishPending(ProgramFolder::path());
              BackupWriter::removeLeftovers(backupFolder());
              // Compares every archive of the folder together with any dot-named files left in it.
              return archiveBytes(kArchives) + leftIn(ProgramFolder::path());
          },
          [] {
              // Writes the variant folder, backs it up a day earlier, then rewrites the plain
              // folder, so the restore has a different folder to put in place.
              writeFolder(true);
              if (!BackupWriter::make(ProgramFolder::path(), backupFolder(), BackupName::Kind::Manual,
                                      kNow.addDays(-1))
                       .ok())
                  qFatal("cannot prepare the backup to restore");
              writeFolder(false);
          }}},
    };
    return table;
}

} // namespace

void prepare(const QString& name) {
    // at() throws for an unknown name; only run checks the name.
    operations().at(name).prepare();
}

QList<QByteArray> state(const QString& name) {
    return operations().at(name).state();
}

std::optional<bool> run(const QString& name) {
    const auto it = operations().find(name);
    // An unknown name gives nothing, which the child turns into exit code 2.
    if (it == operations().end())
        return std::nullopt;
    // Only StorageError is caught; any other exception leaves run.
    try {
        it->second.run();
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

QStringList names() {
    QStringList all;
    // Names come out in the map's sorted order.
    for (const auto& [name, operation] : operations())
        all << name;
    return all;
}

} // namespace CrashPointOperations
