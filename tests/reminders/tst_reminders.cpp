/*
 * Tests the reminders module against a temporary program folder seeded with member archives.
 * writeMembers lays out a members file and its register file in step, so record p of each belongs
 * to the same person. The tests then check which expiries Reminders::list picks and how they are
 * shown, printed and exported. They also cover how sent reminders are logged and read back, how
 * placeholders are filled in a text, and how ReminderSettings reads defaults and writes only the
 * keys that changed. Every expected date and state is worked out from the fixed kToday, so the
 * tests do not depend on the real calendar.
 */
#include "TempProgramFolder.h"
#include "TestMain.h"
#include "members/TSchedaIscritto.h"
#include "members/TSchedaSocio.h"
#include "reminders/ReminderSettings.h"
#include "reminders/Reminders.h"
#include "storage/DateText.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QTest>

namespace {

// A fixed "today", so offsets like "+3" always give the same dates and states; for example, "+3"
// gives 18/03/2026 and "-10" gives 05/03/2026.
const QDate kToday(2026, 3, 15);

struct Member {
    QString name;
    QString code;
    // Anything else, such as an empty text or "31/02/2026", is written as it stands, which is how
    // the tests seed unreadable dates.
    QString card;        // expiry, or days from today as "+N"/"-N"
    QString certificate; // the same
    // Written to the register record as its exit date; a non-empty value marks a member who has
    // left.
    QString exit = {};
    // Written to the register record as its certificate type; "Non richiesto" is used below for a
    // member whose certificate is not listed.
    QString kind = {};
};

// Turns a signed day offset into a date text and passes any other text through unchanged.
QString dateText(const QString& text) {
    bool isOffset = false;
    // toInt alone would also accept an unsigned number like "5", so the sign check below is what
    // marks an offset; "+0" means today.
    const int days = text.toInt(&isOffset);
    return isOffset && (text.startsWith(u'+') || text.startsWith(u'-'))
               ? DateText::format(kToday.addDays(days))
               : text;
}

// The members archive and its register companion, record p for member p.
void writeMembers(const TempProgramFolder& folder, const QList<Member>& members) {
    // The two archives are built in parallel, one encoded record per member, so their record
    // positions stay aligned.
    QByteArray main;
    QByteArray extra;
    for (const Member& m : members) {
        TSchedaIscritto r;
        r.CognomeNome = m.name;
        r.CodiceFiscale = m.code;
        r.ScadenzaTessera = dateText(m.card);
        r.ScadenzaCertificato = dateText(m.certificate);
        r.TelCellulare = QStringLiteral("3331234567");
        r.Email = m.name.section(u' ', 0, 0).toLower() + QStringLiteral("@example.it");
        main += MemberCodec::encode(r);
        TSchedaSocio s;
        s.DataRecesso = m.exit;
        s.TipoCertificato = m.kind;
        extra += SocioCodec::encode(s);
    }
    folder.write(QStringLiteral("Archivio_Iscritti.pro"), main);
    folder.write(QStringLiteral("Archivio_Iscritti_Extra.pro"), extra);
}

// "Tipo|Scadenza|Stato|Iscritto|Ultimo promemoria" of each listed line.
QStringList shown(const Reminders::Listing& listing) {
    // The state is worked out against kToday, and the last field is empty for a row with no logged
    // reminder.
    QStringList out;
    for (const Reminders::Row& row : listing.rows)
        out << QStringList{Reminders::kindText(row.kind), DateText::format(row.expiry),
                           Reminders::state(row.kind, row.expiry, kToday), row.name, Reminders::lastText(row)}
                   .join(u'|');
    return out;
}

} // namespace

class RemindersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window is 15 days before today to 30 days after. Neri's -20 and Gialli's +31 fall
    // outside it, while Ambra's -15 is its first day and is listed. A person is matched by code,
    // ignoring case, or by name when the code is empty. A later record of the same person that is
    // out of the window hides the earlier expiry.
    void listsWhatExpiresInTheWindowOncePerPerson() {
        TempProgramFolder folder;
        writeMembers(folder, {
                                 {"Rossi Anna", "RSSNNA", "+3", "+200"},
                                 {"Bianchi Luca", "BNCLCU", "+0", "+200"},
                                 {"Verdi Sara", "VRDSRA", "-10", "+200"},
                                 {"Neri Marco", "NRIMRC", "+200", "-20"},             // before the window
                                 {"Gialli Ugo", "GLLUGO", "+31", "+200"},             // after it
                                 {"Blu Ada", "BLUADA", "-5", "+200"},                 // renewed below
                                 {"Blu Ada", "bluada", "+300", "+200"},               // the same code
                                 {"Viola Eva", "", "-6", "+200"},                     // renewed below
                                 {"viola eva", "", "+300", "+200"},                   // the same name
                                 {"Grigi Pia", "GRGPIA", "+0", "+200", "01/01/2026"}, // has left
                                 {"Rosa Ivo", "RSAIVO", "+200", "-2", {}, "Non richiesto"},
                                 {"Marroni Teo", "MRRTEO", "", "+1"},          // card unreadable
                                 {"Ocra Lia", "OCRLIA", "+200", "31/02/2026"}, // certificate unreadable
                                 {"Ambra Rita", "MBRRTA", "+200", "-15"},      // the window's first day
                             });
        // The rows come out in expiry order. Marroni is listed by the certificate even though the
        // card date cannot be read. Grigi, who has left, and Rosa, whose certificate is "Non
        // richiesto", do not appear.
        const Reminders::Listing listing = Reminders::list(kToday, 15, 30);
        QCOMPARE(shown(listing), QStringList({
                                     "Certificato medico|28/02/2026|Scaduto da 15 giorni|Ambra Rita|",
                                     "Tessera|05/03/2026|Scaduta da 10 giorni|Verdi Sara|",
                                     "Tessera|15/03/2026|Scade oggi|Bianchi Luca|",
                                     "Certificato medico|16/03/2026|Scade tra 1 giorno|Marroni Teo|",
                                     "Tessera|18/03/2026|Scade tra 3 giorni|Rossi Anna|",
                                 }));
        // The unreadable count is per record: Marroni's card and Ocra's certificate make 2.
        QCOMPARE(listing.unreadable, 2);
        // Three rows expire today or earlier (Ambra, Verdi and Bianchi); Marroni and Rossi are
        // still ahead.
        QCOMPARE(Reminders::dueCount(listing, kToday), 3);
        QCOMPARE(Reminders::unreadableText(2), QStringLiteral("2 schede con data di scadenza non leggibile"));

        // Row 1 of the grid is Verdi Sara. Column 4 holds the mobile number and column 5 the
        // address, which the listing itself does not show.
        const GridRows grid = Reminders::gridRows(listing.rows, kToday);
        QCOMPARE(grid.columnCount(), int(Reminders::kExport.columns.size()));
        QCOMPARE(grid.text(1, 4), QStringLiteral("3331234567"));
        QCOMPARE(grid.text(1, 5), QStringLiteral("verdi@example.it"));
    }

    // Rossi has both card and certificate expiring today and Verdi's card expired 10 days ago, so
    // three rows are due before anything is logged.
    void aLoggedReminderShowsAndIsNoLongerDue() {
        TempProgramFolder folder;
        writeMembers(folder, {{"Rossi Anna", "RSSNNA", "+0", "+0"}, {"Verdi Sara", "VRDSRA", "-10", "+200"}});
        Reminders::Listing listing = Reminders::list(kToday, 15, 30);
        QCOMPARE(Reminders::dueCount(listing, kToday), 3);

        const Reminders::Row card =
            *std::find_if(listing.rows.begin(), listing.rows.end(),
                          [](const auto& r) { return r.position == 1 && r.kind == ReminderKind::Card; });
        // A reminder of an earlier expiry of the same card does not count for this one.
        Reminders::Row earlier = card;
        // The same row with last year's expiry, so the logged reminder belongs to another expiry
        // date.
        earlier.expiry = kToday.addYears(-1);
        const TSchedaPromemoria records[] = {
            Reminders::logRecord(earlier, ReminderChannel::Email,
                                 QDateTime(kToday.addYears(-1), QTime(9, 0))),
            Reminders::logRecord(card, ReminderChannel::Email, QDateTime(kToday, QTime(9, 5))),
            Reminders::logRecord(card, ReminderChannel::WhatsApp, QDateTime(kToday, QTime(10, 30))),
        };
        // Three records give three fixed-size records in Promemoria.pro, so the earlier-expiry
        // record is written too, even though it does not show.
        Reminders::log(records);
        QCOMPARE(folder.read(QStringLiteral("Promemoria.pro")).size(), 3 * TSchedaPromemoria::Size);

        listing = Reminders::list(kToday, 15, 30);
        // Only the reminded card drops out of the due count; Rossi's certificate, on the same day,
        // is still due.
        QCOMPARE(Reminders::dueCount(listing, kToday), 2);
        // The last reminder of this expiry is shown, which is the 10:30 WhatsApp one rather than
        // the 09:05 e-mail. On the same day the card comes before the certificate.
        QCOMPARE(shown(listing), QStringList({
                                     "Tessera|05/03/2026|Scaduta da 10 giorni|Verdi Sara|",
                                     "Tessera|15/03/2026|Scade oggi|Rossi Anna|15/03/2026 10:30, WhatsApp",
                                     "Certificato medico|15/03/2026|Scade oggi|Rossi Anna|",
                                 }));

        // The printed list: the headers over a rule, each column as wide as its rule; a line ends
        // where its text does.
        const QStringList lines = Reminders::lines(listing.rows, kToday);
        // The header, the rule and three rows.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0],
                 QStringLiteral("Tipo               Scadenza   Stato                Iscritto                 "
                                "      Tel. cellulare   E-mail                           Ultimo promemoria"));
        QCOMPARE(lines[1],
                 QStringLiteral("------------------ ---------- -------------------- -------------------------"
                                "----- ---------------- -------------------------------- "
                                "----------------------------"));
        QCOMPARE(lines[3],
                 QStringLiteral("Tessera            15/03/2026 Scade oggi           Rossi Anna               "
                                "      3331234567       rossi@example.it                 "
                                "15/03/2026 10:30, WhatsApp"));
        QCOMPARE(lines[4],
                 QStringLiteral("Certificato medico 15/03/2026 Scade oggi           Rossi Anna               "
                                "      3331234567       rossi@example.it"));
        // The flag keeps only rows without a reminder: of Verdi's and Rossi's cards, only Verdi's
        // is left. With no kind and no flag, all three rows are kept.
        QCOMPARE(Reminders::filtered(listing.rows, ReminderKind::Card, true).size(), std::size_t(1));
        QCOMPARE(Reminders::filtered(listing.rows, std::nullopt, false).size(), std::size_t(3));
    }

    void aLogThatCannotBeWrittenIsAnError() {
        TempProgramFolder folder;
        // A directory in place of the log file makes the write fail.
        QDir().mkpath(folder.path(QStringLiteral("Promemoria.pro")));
        Reminders::Row row{1, ReminderKind::Card, kToday, QStringLiteral("Rossi Anna"), {}, {}, {}};
        const TSchedaPromemoria record = Reminders::logRecord(row, ReminderChannel::WhatsApp, QDateTime());
        // The failed write must surface as a StorageError rather than pass silently.
        QVERIFY_THROWS_EXCEPTION(StorageError, Reminders::log({&record, 1}));
    }

    void fillsTheKnownPlaceholdersOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        // {NOME} is replaced both times it appears. {TIPO} is lower-case ("tessera"). The "{NOME}"
        // inside the association's own value stays as it is, because the text is filled in one
        // pass.
        QTest::newRow("every placeholder")
            << "{NOME}: {TIPO} {SCADENZA} ({ASSOCIAZIONE}) {NOME}"
            << "Rossi Anna: tessera 18/03/2026 (A.S.D. Forza & Co {NOME}) Rossi Anna";
        // Only the exact upper-case names count, so an unknown name, a lower-case name or an
        // unclosed brace is kept as typed.
        QTest::newRow("unknown kept as typed") << "Ciao {COGNOME} {nome} {NOME"
                                               << "Ciao {COGNOME} {nome} {NOME";
        // Only the inner placeholder is replaced; the outer braces stay as ordinary text.
        QTest::newRow("braces around a placeholder") << "{{TIPO}}"
                                                     << "{tessera}";
        QTest::newRow("no placeholder") << ""
                                        << "";
    }
    void fillsTheKnownPlaceholdersOnly() {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        const Reminders::Row row{
            1, ReminderKind::Card, QDate(2026, 3, 18), QStringLiteral("Rossi Anna"), {}, {}, {}};
        // A value holding a placeholder's name is not read again.
        QCOMPARE(
            Reminders::fill(text, Reminders::placeholdersOf(row, QStringLiteral("A.S.D. Forza & Co {NOME}"))),
            filled);
    }

    // With several rows, {NOME} becomes "socio". {SCADENZA} is a date only while all the expiries
    // agree and becomes "in questi giorni" otherwise. An empty association gives "l'associazione".
    void oneMessageToSeveralNamesNobody() {
        const Reminders::Row a{
            1, ReminderKind::Certificate, QDate(2026, 3, 18), QStringLiteral("Rossi"), {}, {}, {}};
        Reminders::Row b = a;
        const QString text = QStringLiteral("{NOME} {TIPO} {SCADENZA} {ASSOCIAZIONE}");
        const Reminders::Row same[] = {a, b};
        QCOMPARE(Reminders::fill(text, Reminders::placeholdersOf(same, {})),
                 QStringLiteral("socio certificato medico 18/03/2026 l'associazione"));
        b.expiry = b.expiry.addDays(1);
        const Reminders::Row differing[] = {a, b};
        QCOMPARE(Reminders::fill(text, Reminders::placeholdersOf(differing, QStringLiteral("Palestra"))),
                 QStringLiteral("socio certificato medico in questi giorni Palestra"));
    }

    // Each case must give the defaults: no file, unreadable bytes, and values that are negative,
    // too large for an int or only blanks.
    void settingsFallBackToTheDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\xff[[[\r\nGiorni prima\r\n=\r\n");
        QTest::newRow("bad values") << QByteArray(
            "[Finestra]\r\nGiorni prima=-3\r\nGiorni dopo=99999999999\r\n"
            "[Testi]\r\nTessera WhatsApp=   \r\n");
    }
    void settingsFallBackToTheDefaults() {
        QFETCH(QByteArray, file);
        TempProgramFolder folder;
        if (!file.isEmpty())
            folder.write(QStringLiteral("Promemoria.ini"), file);
        // 15 and 30 are the defaults for days before and after; a blank text falls back to the
        // default text.
        const ReminderSettings s = ReminderSettings::read();
        QCOMPARE(s.daysBefore, 15);
        QCOMPARE(s.daysAfter, 30);
        QCOMPARE(s.text(ReminderKind::Card, ReminderChannel::WhatsApp),
                 ReminderSettings::defaultText(ReminderKind::Card, ReminderChannel::WhatsApp));
        QVERIFY(
            s.text(ReminderKind::Certificate, ReminderChannel::Email).contains(QStringLiteral("{SCADENZA}")));
    }

    // write(shown) compares against the settings as they were read and writes only the keys that
    // differ, so untouched keys never reach the file.
    void settingsWriteOnlyWhatChanged() {
        TempProgramFolder folder;
        const ReminderSettings shown = ReminderSettings::read();
        ReminderSettings changed = shown;
        changed.daysAfter = 45;
        changed.text(ReminderKind::Certificate, ReminderChannel::WhatsApp) =
            QStringLiteral("Ciao {NOME},\r\ncertificato 😀 in scadenza {SCADENZA}\n\nC:\\nuovo");
        changed.write(shown);
        // Both CRLF and LF are stored as "\n" and a backslash is doubled, so the value fits on one
        // ini line. The emoji is stored as "?".
        QCOMPARE(folder.read(QStringLiteral("Promemoria.ini")),
                 QByteArray("[Finestra]\r\nGiorni dopo=45\r\n[Testi]\r\n"
                            "Certificato WhatsApp=Ciao {NOME},\\ncertificato ? in scadenza {SCADENZA}"
                            "\\n\\nC:\\\\nuovo\r\n"));

        // Another workstation's value stays when this one changes another.
        changed = shown;
        changed.daysBefore = 7;
        // Only daysBefore differs from shown this time, so the 45 written before is still in the
        // file and is read back with it.
        changed.write(shown);
        const ReminderSettings back = ReminderSettings::read();
        QCOMPARE(back.daysBefore, 7);
        QCOMPARE(back.daysAfter, 45);
        // The text comes back with LF line ends and the "?" in place of the emoji, so a stored
        // text is not exactly the text that was typed.
        QCOMPARE(back.text(ReminderKind::Certificate, ReminderChannel::WhatsApp),
                 QStringLiteral("Ciao {NOME},\ncertificato ? in scadenza {SCADENZA}\n\nC:\\nuovo"));
    }
};

ZANDORIO_TEST(RemindersTest)
#include "tst_reminders.moc"
