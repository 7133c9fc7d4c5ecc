/*
 * Tests the member register, which is kept in a companion file beside the members archive.
 * CompanionArchiveTest checks the companion on its own: how its path is named, that positions
 * count from 1, that reads past the end or over a cut record give zeros, that writes fill gaps,
 * that a scan stops at the main archive's record count, and that a failed update keeps the file's
 * bytes. MemberRegisterTest works through MemberRegister on a TempProgramFolder. It covers member
 * numbers, concurrent saves from forked processes, the confirmed expiry written into the main
 * archive, save checks, proposed expiries, certificate states, the listed register and its printed
 * pages. Full-disk failures come from FileSizeLimit, which each test scopes to a block so that the
 * limit is lifted before the files are read back.
 */
#include "PdfTools.h"
#include "TempProgramFolder.h"
#include "TestMain.h"
#include "members/CertificateState.h"
#include "members/MemberRegister.h"
#include "members/TSchedaIscritto.h"
#include "members/TSchedaSocio.h"
#include "reports/ReportRenderer.h"
#include "storage/CompanionArchive.h"
#include "storage/StorageError.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using State = CertificateState::State;
// File names inside the test folder: MemberRegister writes the members archive under kMain and its
// companion under kExtra, as the reads of folder.read(kExtra) after each save show.
const QString kMain = QStringLiteral("Archivio_Iscritti.pro");
const QString kExtra = QStringLiteral("Archivio_Iscritti_Extra.pro");

// The tax code is built from the name, so "Secondo" gets CFSECONDO, which listsTheRegister expects
// on its printed line.
TSchedaIscritto member(const QString& name) {
    TSchedaIscritto r;
    r.CognomeNome = name;
    r.LuogoNascita = QStringLiteral("Forlì");
    r.DataNascita = QStringLiteral("01/02/1980");
    r.CodiceFiscale = QStringLiteral("CF") + name.toUpper();
    r.Indirizzo = QStringLiteral("Via Roma 1");
    r.Cap = QStringLiteral("47121");
    r.Citta = QStringLiteral("Forlì");
    r.ScadenzaCertificato = QStringLiteral("01/01/2025");
    r.Quota = QStringLiteral("50,00");
    return r;
}

// A members archive of `names`, each record's unused bytes filled with a mark that no encoder
// writes, so that a change to any byte of the record shows.
QByteArray writeMembers(const TempProgramFolder& folder, const QStringList& names) {
    QByteArray bytes;
    for (const QString& name : names) {
        QByteArray record = MemberCodec::encode(member(name));
        int offset = 0;
        // Each field takes capacity+1 bytes, and the first byte is treated as the count of used
        // bytes. The loop marks every byte from just past the used ones up to the capacity. For a
        // field of capacity 30 holding 3 bytes, i runs from 4 to 30 and marks 27 bytes.
        for (const auto& f : TSchedaIscritto::fields()) {
            for (int i = 1 + int(uchar(record[offset])); i <= f.capacity; ++i)
                record[offset + i] = '\x7f';
            // Moves to the next field's count byte. The offsets line up only if fields() lists the
            // fields in the order the encoder writes them.
            offset += f.capacity + 1;
        }
        bytes += record;
    }
    // Replaces any archive already there; the returned bytes let a test compare the file after
    // saving.
    folder.write(kMain, bytes);
    return bytes;
}

// An entry with only the admission date set, which is enough for save to give a number.
TSchedaSocio admitted(const QString& date) {
    TSchedaSocio s;
    s.DataAmmissione = date;
    return s;
}

// Writes beyond `bytes` bytes into any file fail as on a full disk, while the object lives.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending
    // the test process. The current limits are kept whole and only the soft limit is lowered,
    // which leaves the hard limit as it was.
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the setup in reverse order, so the signal is still ignored while the old limit comes
    // back.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits in force before construction, restored by the destructor.
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

} // namespace

class CompanionArchiveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the extension of the last path element moves after _Extra. Dots in a directory name are
    // left alone, and a name with no extension just gets the suffix.
    void namesTheCompanionAfterTheMainFile() {
        QCOMPARE(CompanionArchive::pathFor(QStringLiteral("/a/b.c/Archivio_Iscritti.pro")),
                 QStringLiteral("/a/b.c/Archivio_Iscritti_Extra.pro"));
        QCOMPARE(CompanionArchive::pathFor(QStringLiteral("/a/2026.ric")),
                 QStringLiteral("/a/2026_Extra.ric"));
        QCOMPARE(CompanionArchive::pathFor(QStringLiteral("/a.b/Senza")), QStringLiteral("/a.b/Senza_Extra"));
    }

    // A record past the end reads empty; writing beyond the end fills the gap with empty records,
    // starting over a cut last record.
    void fillsTheGapAndReadsPastTheEndAsEmpty() {
        TempProgramFolder folder;
        // Records are 4 bytes here and positions start at 1. No companion exists yet, so read(7)
        // already gives an empty record.
        const CompanionArchive extra(folder.path(kMain), 4, 4);
        QCOMPARE(extra.read(7), QByteArray(4, '\0'));
        // 6 bytes: record 1 whole and record 2 cut to 2 bytes.
        folder.write(kExtra, "AAAABB");
        QCOMPARE(extra.read(1), QByteArray("AAAA"));
        QCOMPARE(extra.read(2), QByteArray(4, '\0'));
        // Position 4 lies past the end, so the callback receives an all-zero record and turns it
        // into DDDD. The cut record 2 is overwritten with zeros along with record 3, so the file
        // ends at 16 bytes.
        CompanionArchive(folder.path(kMain), 4, 4).update(4, [](ArchiveFile&, QByteArrayView current) {
            return QByteArray(current.toByteArray()).replace('\0', 'D');
        });
        QCOMPARE(folder.read(kExtra), QByteArray("AAAA") + QByteArray(8, '\0') + "DDDD");
        // The instance made before the write reads the new contents.
        QCOMPARE(extra.read(1), QByteArray("AAAA"));
        QCOMPARE(extra.read(3), QByteArray(4, '\0'));
    }

    // Records past the main archive's belong to nobody: a companion grown far beyond it (a sparse
    // file of gigabytes) is read no further.
    void scanStopsAtTheMainArchivesCount() {
        TempProgramFolder folder;
        // 8 bytes of main archive count as two 4-byte records, so only the first two of the
        // companion's four are scanned.
        folder.write(kMain, QByteArray(2 * 4, 'm'));
        folder.write(kExtra, "AAAABBBBCCCCDDDD");
        QList<QByteArray> seen;
        CompanionArchive(folder.path(kMain), 4, 4).scan([&](int, QByteArrayView r) {
            seen << r.toByteArray();
        });
        QCOMPARE(seen, (QList<QByteArray>{"AAAA", "BBBB"}));
    }

    // However the write fails, the companion keeps its bytes and the failure goes on.
    void aFailedUpdateLeavesTheFileAsItWas() {
        TempProgramFolder folder;
        CompanionArchive extra(folder.path(kMain), 4, 4);
        folder.write(kExtra, "AAAABBBB");
        const auto write = [](ArchiveFile&, QByteArrayView) { return QByteArray("CCCC"); };
        const auto refuse = [](ArchiveFile&, QByteArrayView) -> QByteArray { throw StorageError("refused"); };
        // Position 2 lies inside the file and 5 past its end, where the file would first have to
        // grow. Neither may change the file when the callback throws.
        for (const int position : {2, 5}) {
            QVERIFY_THROWS_EXCEPTION(StorageError, extra.update(position, refuse));
            QCOMPARE(folder.read(kExtra), QByteArray("AAAABBBB"));
        }
        {
            // Growing the 8-byte file to record 4 needs 16 bytes but only 10 are allowed, so the
            // write fails part way. The limit is lifted at the end of the block, before the file
            // is read back.
            const FileSizeLimit full(10);
            QVERIFY_THROWS_EXCEPTION(StorageError, extra.update(4, write));
        }
        QCOMPARE(folder.read(kExtra), QByteArray("AAAABBBB"));
    }
};

class MemberRegisterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Numbers follow admission, are kept on every later save and are never given again, also
    // after an exit; a member not yet admitted has none.
    void givesEachAdmittedMemberTheNextNumber() {
        TempProgramFolder folder;
        // These bytes stay the reference: no expiry is confirmed in this test, so the main archive
        // must end byte for byte the same.
        const QByteArray archive = writeMembers(folder, {"Uno", "Due", "Tre", "Quattro", "Cinque"});
        // With no admission date there is no number, even on the first save.
        QCOMPARE(MemberRegister::save(2, TSchedaSocio()).NumeroSocio, QString());
        QCOMPARE(MemberRegister::save(1, admitted("01/01/2024")).NumeroSocio, QStringLiteral("1"));
        QCOMPARE(MemberRegister::save(3, admitted("01/01/2024")).NumeroSocio, QStringLiteral("2"));
        // Member 2, saved last and with the latest date, gets 3 rather than a number by its
        // position.
        QCOMPARE(MemberRegister::save(2, admitted("02/01/2024")).NumeroSocio, QStringLiteral("3"));
        TSchedaSocio leaving = MemberRegister::load(3);
        leaving.DataRecesso = QStringLiteral("01/02/2024");
        leaving.CausaRecesso = QStringLiteral("Recesso");
        leaving.NumeroSocio = QStringLiteral("77"); // never typed: the stored one stays
        QCOMPARE(MemberRegister::save(3, leaving).NumeroSocio, QStringLiteral("2"));
        // Member 5 gets 4. Number 2, held by the member who left, is not reused, and the 77 typed
        // into member 3 did not move the counter.
        QCOMPARE(MemberRegister::save(5, admitted("01/03/2024")).NumeroSocio, QStringLiteral("4"));
        QCOMPARE(MemberRegister::load(3).CausaRecesso, QStringLiteral("Recesso"));
        // Member 4 was never saved, and its slot inside the companion reads as an empty entry.
        QCOMPARE(MemberRegister::load(4), TSchedaSocio());
        // Five records: saving member 5 grew the companion to reach it, with member 4's slot as
        // filler.
        QCOMPARE(folder.read(kExtra).size(), 5 * TSchedaSocio::Size);
        QCOMPARE(folder.read(kMain), archive);
    }

    // Two workstations admitting members at the same time never give the same number.
    void concurrentAdmissionsGiveDistinctNumbers() {
        TempProgramFolder folder;
        constexpr int kEach = 15;
        pid_t children[2];
        // Child 0 saves the odd positions 1 to 29 and child 1 the even ones 2 to 30, so both admit
        // members into one companion at the same time.
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                // A child still running after 60 seconds is ended by SIGALRM, which waitpid then
                // reports as not exited. A deadlock therefore fails the test instead of hanging
                // it.
                alarm(60);
                try {
                    for (int i = 0; i < kEach; ++i)
                        MemberRegister::save(1 + c + 2 * i, admitted("01/01/2024"));
                } catch (...) {
                    // _exit skips the destructors and exit handlers the child inherited from the
                    // test process; status 1 reports a thrown error to the parent.
                    _exit(1);
                }
                _exit(0);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QSet<QString> numbers;
        for (int p = 1; p <= 2 * kEach; ++p)
            numbers << MemberRegister::load(p).NumeroSocio;
        // 30 distinct numbers, with each of 1 to 30 present, means no number was given twice and
        // none was skipped.
        QCOMPARE(numbers.size(), 2 * kEach);
        for (int n = 1; n <= 2 * kEach; ++n)
            QVERIFY(numbers.contains(QString::number(n)));
    }

    // The confirmed expiry changes that field of that member and nothing else of the archive.
    void writesOnlyTheConfirmedExpiry() {
        TempProgramFolder folder;
        const QByteArray archive = writeMembers(folder, {"Uno", "Due"});
        TSchedaSocio s = admitted("01/01/2024");
        s.TipoCertificato = QStringLiteral("Agonistico");
        s.DataCertificato = QStringLiteral("10/01/2024");
        // The third argument is the expiry the user confirmed, and it goes into the main archive.
        // The certificate's kind and date stay in the companion.
        MemberRegister::save(2, s, QStringLiteral("10/01/2025"));
        const QByteArray after = folder.read(kMain);
        QCOMPARE(MemberCodec::decode(QByteArrayView(after).sliced(TSchedaIscritto::Size)).ScadenzaCertificato,
                 QStringLiteral("10/01/2025"));
        constexpr int kOffset = TSchedaIscritto::Size + 589; // the expiry field of member 2
        // Everything before the field, and everything after the 121 bytes starting there, must
        // match the marked archive. Even the filler marks of member 2's other fields stay
        // untouched.
        QCOMPARE(after.left(kOffset), archive.left(kOffset));
        QCOMPARE(after.mid(kOffset + 121), archive.mid(kOffset + 121));
        QCOMPARE(MemberRegister::load(2).TipoCertificato, QStringLiteral("Agonistico"));
    }

    // A full disk while saving leaves both files as they were, whichever write meets it.
    void aFullDiskLeavesBothFilesAsTheyWere_data() {
        // Limits in bytes that apply to every file the save writes.
        QTest::addColumn<int>("limit");
        QTest::newRow("companion") << 200;       // the gap before member 3 does not fit
        QTest::newRow("members archive") << 400; // the companion fits, member 3's record does not
    }
    void aFullDiskLeavesBothFilesAsTheyWere() {
        QFETCH(int, limit);
        TempProgramFolder folder;
        const QByteArray archive = writeMembers(folder, {"Uno", "Due", "Tre"});
        {
            const FileSizeLimit full{rlim_t(limit)};
            QVERIFY_THROWS_EXCEPTION(
                StorageError, MemberRegister::save(3, admitted("01/01/2024"), QStringLiteral("01/01/2025")));
        }
        // Both checks run after the limit is lifted. An empty read means the companion holds
        // nothing, whichever write failed.
        QCOMPARE(folder.read(kExtra), QByteArray());
        QCOMPARE(folder.read(kMain), archive);
        // The failed save used up no number, so the next admission still gets 1.
        QCOMPARE(MemberRegister::save(3, admitted("01/01/2024")).NumeroSocio, QStringLiteral("1"));
    }

    // Whatever a damaged companion holds reads as empty, and is not written back by saving
    // another member.
    void damagedFieldsReadAsEmpty() {
        TempProgramFolder folder;
        // Record 1 is all 0xff bytes and record 2 a well-formed entry whose values break the
        // rules. Three stray bytes follow and cut record 3.
        QByteArray garbage(TSchedaSocio::Size, '\xff');
        QByteArray bad = SocioCodec::encode([] {
            TSchedaSocio s;
            s.NumeroSocio = QStringLiteral("12a");
            s.DataAmmissione = QStringLiteral("31/02/2024");
            s.CausaRecesso = QStringLiteral("Fuga");
            s.ConsensoPrivacy = QStringLiteral("Si");
            s.TipoCertificato = QStringLiteral("Agonistico");
            return s;
        }());
        folder.write(kExtra, garbage + bad + "cut");
        QCOMPARE(MemberRegister::load(1), TSchedaSocio());
        // Of record 2 only the certificate kind survives. A number with a letter, a date that does
        // not exist, the cause Fuga and a consent of Si without the accent all read as empty.
        TSchedaSocio kept;
        kept.TipoCertificato = QStringLiteral("Agonistico");
        QCOMPARE(MemberRegister::load(2), kept);
        QCOMPARE(MemberRegister::load(3), TSchedaSocio());
        // The unreadable 12a is not counted, so member 4 gets number 1.
        QCOMPARE(MemberRegister::save(4, admitted("01/01/2024")).NumeroSocio, QStringLiteral("1"));
        const QByteArray after = folder.read(kExtra);
        // Saving member 4 leaves records 1 and 2 byte for byte and replaces the 3-byte tail with
        // whole records, ending at 4 records.
        QCOMPARE(after.left(2 * TSchedaSocio::Size), garbage + bad);
        QCOMPARE(after.size(), 4 * TSchedaSocio::Size);
    }

    void checksWhatCannotBeSaved_data() {
        QTest::addColumn<QStringList>("dates"); // application, admission, exit
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("field");
        // The fine row allows an exit on the admission day itself. The field column names the
        // control that gets the warning, empty when there is none.
        QTest::newRow("fine") << QStringList{"01/01/2024", "05/01/2024", "05/01/2024"} << "Decesso"
                              << "";
        QTest::newRow("admitted before applying") << QStringList{"05/01/2024", "04/01/2024", ""} << ""
                                                  << "txtAmmissione";
        QTest::newRow("exit without admission") << QStringList{"", "", "05/01/2024"} << "Recesso"
                                                << "txtAmmissione";
        QTest::newRow("exit before admission") << QStringList{"", "05/01/2024", "04/01/2024"} << "Recesso"
                                               << "txtRecesso";
        QTest::newRow("exit without cause") << QStringList{"", "05/01/2024", "06/01/2024"} << ""
                                            << "cboCausa";
        QTest::newRow("cause without exit") << QStringList{"", "05/01/2024", ""} << "Esclusione"
                                            << "txtRecesso";
    }
    void checksWhatCannotBeSaved() {
        QFETCH(QStringList, dates);
        QFETCH(QString, cause);
        QFETCH(QString, field);
        TSchedaSocio s;
        s.DataDomanda = dates[0];
        s.DataAmmissione = dates[1];
        s.DataRecesso = dates[2];
        s.CausaRecesso = cause;
        const auto problem = MemberRegister::check(s);
        // A missing problem is compared as an empty field name.
        QCOMPARE(problem ? QString::fromLatin1(problem->field) : QString(), field);
        if (problem)
            QVERIFY(problem->warning.startsWith(QStringLiteral("Attenzione: ")));
    }

    void proposesTheExpiryOneYearAfterIssue_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QString>("expiry");
        QTest::newRow("non agonistico") << "Non agonistico"
                                        << "05/03/2024"
                                        << "05/03/2025";
        // 2025 has no 29 February, so the year after it ends on the 28th.
        QTest::newRow("29 February") << "Agonistico"
                                     << "29/02/2024"
                                     << "28/02/2025";
        // No expiry is proposed without a kind that needs one or without an issue date.
        QTest::newRow("not required") << "Non richiesto"
                                      << "05/03/2024"
                                      << "";
        QTest::newRow("no kind") << ""
                                 << "05/03/2024"
                                 << "";
        QTest::newRow("no date") << "Agonistico"
                                 << ""
                                 << "";
    }
    void proposesTheExpiryOneYearAfterIssue() {
        QFETCH(QString, kind);
        QFETCH(QString, issued);
        QFETCH(QString, expiry);
        TSchedaSocio s;
        s.TipoCertificato = kind;
        s.DataCertificato = issued;
        QCOMPARE(MemberRegister::proposedExpiry(s), expiry);
    }

    void certificateStates_data() {
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<State>("state");
        // Today is 5 March 2024. 4 April is 30 days on (26 days to the end of March plus 4), and 5
        // April is 31 days on.
        const QDate today(2024, 3, 5);
        // Non richiesto wins over any expiry, even a past one. An empty kind does not, and an
        // unreadable date counts as missing.
        QTest::newRow("not required, no expiry") << ""
                                                 << "Non richiesto" << today << State::NotRequired;
        QTest::newRow("not required, expired") << "01/01/2020"
                                               << "Non richiesto" << today << State::NotRequired;
        QTest::newRow("missing") << ""
                                 << "Agonistico" << today << State::Missing;
        QTest::newRow("unreadable") << "31/02/2024"
                                    << "" << today << State::Missing;
        QTest::newRow("yesterday") << "04/03/2024"
                                   << "Agonistico" << today << State::Expired;
        // Expiring covers the expiry day itself through 30 days ahead; Expired starts the day
        // after.
        QTest::newRow("today") << "05/03/2024"
                               << "Agonistico" << today << State::Expiring;
        QTest::newRow("tomorrow") << "06/03/2024"
                                  << "" << today << State::Expiring;
        QTest::newRow("in 30 days") << "04/04/2024"
                                    << "" << today << State::Expiring;
        QTest::newRow("in 31 days") << "05/04/2024"
                                    << "" << today << State::Valid;
        QTest::newRow("29 February, that day") << "29/02/2024"
                                               << "" << QDate(2024, 2, 29) << State::Expiring;
        QTest::newRow("29 February, next day") << "29/02/2024"
                                               << "" << QDate(2024, 3, 1) << State::Expired;
    }
    void certificateStates() {
        QFETCH(QString, expiry);
        QFETCH(QString, kind);
        QFETCH(QDate, today);
        QFETCH(State, state);
        QCOMPARE(CertificateState::of(expiry, kind, today), state);
    }

    // In number order; the active filter keeps those admitted by the date and not gone before it;
    // a companion longer than the archive lists no one the archive lacks.
    void listsTheRegister() {
        TempProgramFolder folder;
        // Positions 1 to 4 are Primo, Secondo, Terzo and Quarto. The saves go 3, 1, 4, 2, 6, so
        // numbers 1 to 5 go to Terzo, Primo, Quarto, Secondo and position 6, which the archive
        // lacks.
        writeMembers(folder, {"Primo", "Secondo", "Terzo", "Quarto"});
        MemberRegister::save(3, admitted("01/01/2024"));
        TSchedaSocio s = admitted("02/01/2024");
        s.ConsensoPrivacy = QStringLiteral("Sì");
        MemberRegister::save(1, s);
        s = admitted("10/03/2024");
        MemberRegister::save(4, s);
        s = admitted("03/01/2024");
        s.DataRecesso = QStringLiteral("04/03/2024");
        s.CausaRecesso = QStringLiteral("Decadenza");
        MemberRegister::save(2, s);
        MemberRegister::save(6, admitted("01/01/2024"));

        // Each row as its first two columns, number and name.
        const auto names = [](const GridRows& rows) {
            QStringList out;
            for (qsizetype r = 0; r < rows.rowCount(); ++r)
                out << rows.text(r, 0) + u' ' + rows.text(r, 1);
            return out;
        };
        using MemberRegister::List;
        const GridRows all = MemberRegister::rows(List::Register);
        QCOMPARE(names(all), QStringList({"1 Terzo", "2 Primo", "3 Quarto", "4 Secondo"}));
        // Index 5 is the fourth member row, after the header and the dash line. Widths follow the
        // dashes: the number is right-aligned in 5 and the quota in 9, so 50,00 gets four leading
        // blanks. Residence joins address, Cap and city.
        QCOMPARE(MemberRegister::lines(all).value(5),
                 QStringLiteral(
                     "    4 Secondo                      Forlì              01/02/1980 CFSECONDO        "
                     "Via Roma 1, 47121 Forlì          03/01/2024 04/03/2024 Decadenza      50,00"));
        QCOMPARE(MemberRegister::lines(all).value(0),
                 QStringLiteral(
                     "   N. Cognome e nome               Nato a             il         Codice fiscale   "
                     "Residenza                        Ammissione Recesso    Causa          Quota"));
        QCOMPARE(MemberRegister::lines(all).value(1),
                 QStringLiteral(
                     "----- ---------------------------- ------------------ ---------- ---------------- "
                     "-------------------------------- ---------- ---------- ---------- ---------"));
        // A list of the members active on a date says so above its headers.
        const GridRows active = MemberRegister::rows(List::Register, QDate(2024, 3, 4));
        QCOMPARE(MemberRegister::lines(active, QDate(2024, 3, 4)).mid(0, 3),
                 QStringList({"Soci attivi alla data 04/03/2024", "", MemberRegister::lines(all).value(0)}));
        // On 4 March Quarto, admitted 10 March, is not yet active, while Secondo still is on his
        // exit day. From 5 March he is gone.
        QCOMPARE(names(active), QStringList({"1 Terzo", "2 Primo", "4 Secondo"}));
        QCOMPARE(names(MemberRegister::rows(List::Register, QDate(2024, 3, 5))),
                 QStringList({"1 Terzo", "2 Primo"}));
        // Only Primo was saved with consent Sì.
        QCOMPARE(names(MemberRegister::rows(List::WithoutConsent)),
                 QStringList({"1 Terzo", "3 Quarto", "4 Secondo"}));
    }

    // The printed register numbers its pages in the footer of each page.
    void numbersThePrintedPages() {
        TempProgramFolder folder;
        QStringList lines;
        // 60 lines fill two pages.
        for (int i = 1; i <= 60; ++i)
            lines << QStringLiteral("Riga %1").arg(i);
        const QString pdf = folder.path(QStringLiteral("libro.pdf"));
        // The date given to document() is the one printed as the print date.
        ReportRenderer(MemberRegister::document(MemberRegister::List::Register, lines, QDate(2024, 3, 5)))
            .writePdf(pdf);
        QCOMPARE(PdfTools::pageCount(pdf), 2);
        // The text is split at form feeds, one part per page.
        const QStringList pages = PdfTools::text(pdf).split(u'\f');
        QVERIFY(pages[0].contains(QStringLiteral("Pagina 1 di 2")));
        QVERIFY(pages[1].contains(QStringLiteral("Pagina 2 di 2")));
        QVERIFY(pages[1].contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));
    }
};

ZANDORIO_TEST(CompanionArchiveTest)
ZANDORIO_TEST(MemberRegisterTest)
#include "tst_register.moc"
