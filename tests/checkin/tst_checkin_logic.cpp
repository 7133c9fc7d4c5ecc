/*
 * Tests the check-in logic without its screen. It covers parsing and refusing code texts, finding
 * members by code, card number or part of a name, the latest entry of a member in a register, and
 * what two desks see of each other's writes. It also covers the lights, questions and refusals
 * computed from a member's record and last entry, and the entry record built for now. Each test
 * seeds a fresh CheckInFixture folder, then builds its CheckInIndex, and calls CheckIn and
 * AccessCode functions on it.
 */
#include "CheckInFixture.h"
#include "TestMain.h"
#include "checkin/CheckIn.h"
#include "checkin/CheckInIndex.h"
#include "members/AccessCode.h"

#include <QFile>
#include <QTest>

namespace {

using CheckIn::Light;

// Flattens the choices of a search to their member positions, in the order found, so they can be
// compared with one QList.
QList<int> positionsOf(const CheckIn::Found& found) {
    QList<int> positions;
    for (const auto& choice : found.choices)
        positions << choice.position;
    return positions;
}

} // namespace

class CheckInLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The position column is 0 whenever parse must fail. isCode is a separate column because a
    // text can carry the prefix and still not parse, as the "no card part" row shows.
    void codesAreReadBackOrRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isCode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("card");
        // A code written with a padded card number reads back trimmed: " A-0345 " gives "A-0345".
        QTest::newRow("written") << AccessCode::text(12, QStringLiteral(" A-0345 ")) << true << 12
                                 << QStringLiteral("A-0345");
        // The prefix is accepted in any case, but the card number keeps its case ("b7").
        QTest::newRow("caps lock") << QStringLiteral("zandorio:3:b7") << true << 3 << QStringLiteral("b7");
        // Only the first two colons split the text, so everything after the position, colons
        // included, is the card number.
        QTest::newRow("colon in card")
            << QStringLiteral("ZANDORIO:3:X:1") << true << 3 << QStringLiteral("X:1");
        // An empty card number still parses, with a valid position.
        QTest::newRow("empty card") << QStringLiteral("ZANDORIO:3:") << true << 3 << QString();
        QTest::newRow("no card part") << QStringLiteral("ZANDORIO:3") << true << 0 << QString();
        // Position zero, a negative number and a number too large for an int are all refused, even
        // though the prefix makes the text a code.
        QTest::newRow("position zero") << QStringLiteral("ZANDORIO:0:A") << true << 0 << QString();
        QTest::newRow("not digits") << QStringLiteral("ZANDORIO:-1:A") << true << 0 << QString();
        QTest::newRow("overflow") << QStringLiteral("ZANDORIO:99999999999:A") << true << 0 << QString();
        QTest::newRow("other text") << QStringLiteral("A-0345") << false << 0 << QString();
    }
    void codesAreReadBackOrRefused() {
        QFETCH(QString, text);
        QFETCH(bool, isCode);
        QFETCH(int, position);
        QFETCH(QString, card);
        QCOMPARE(AccessCode::isCode(text), isCode);
        const std::optional<AccessCode::Parts> parts = AccessCode::parse(text);
        // The table's rule: parse yields a value exactly when the expected position is positive.
        QCOMPARE(parts.has_value(), position > 0);
        if (parts) {
            QCOMPARE(parts->position, position);
            QCOMPARE(parts->cardNumber, card);
        }
    }

    // Code by position checked against the card, then card number, then part of a name; every
    // bad input a message, never a member by mistake.
    void findsMembersByCodeCardOrName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("refusal");
        const QString unknown = CheckIn::kUnknownCard;
        QTest::newRow("code") << QStringLiteral("ZANDORIO:2:T-2") << QList<int>{2} << QString();
        // The position exists but its card is T-2, not T-9, so the code is refused as an unknown
        // card instead of showing member 2.
        QTest::newRow("code of another installation")
            << QStringLiteral("ZANDORIO:2:T-9") << QList<int>{} << unknown;
        // Only three members exist, so position 4 is past the end.
        QTest::newRow("position past the end") << QStringLiteral("ZANDORIO:4:T-2") << QList<int>{} << unknown;
        QTest::newRow("malformed code") << QStringLiteral("ZANDORIO:x") << QList<int>{} << unknown;
        QTest::newRow("card number") << QStringLiteral(" T-3 ") << QList<int>{3} << QString();
        // A card number that is also inside a name finds the card only.
        QTest::newRow("card number exact, names any case")
            << QStringLiteral("t-3") << QList<int>{2} << QString();
        // An exact card number wins: "T-3" finds member 3 alone, not member 2, whose name also
        // contains it.
        QTest::newRow("card before name, exact") << QStringLiteral("T-3") << QList<int>{3} << QString();
        // Both names match in any case. The expected order is 3 before 2, not the order of
        // positions.
        QTest::newRow("name, any case") << QStringLiteral("bianchi") << QList<int>{3, 2} << QString();
        QTest::newRow("nobody") << QStringLiteral("Verdi") << QList<int>{}
                                << QStringLiteral(
                                       "Attenzione: nessun iscritto corrisponde alla tessera o al nome "
                                       "indicati.");
        // A control character refuses the input even inside a code that would otherwise find
        // member 2, and also at the end of a card number.
        QTest::newRow("control character inside")
            << QStringLiteral("ZANDORIO:2:T\x1d-2") << QList<int>{}
            << QStringLiteral("Attenzione: il testo letto contiene caratteri non validi. Verificare la "
                              "configurazione del lettore e riprovare.");
        QTest::newRow("control character at the end")
            << QStringLiteral("T-3\x04") << QList<int>{}
            << QStringLiteral("Attenzione: il testo letto contiene caratteri non validi. Verificare la "
                              "configurazione del lettore e riprovare.");
        // Blanks alone give neither a member nor a message.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QList<int>{} << QString();
    }
    void findsMembersByCodeCardOrName() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, positions);
        QFETCH(QString, refusal);
        CheckInFixture f;
        f.seedMembers({CheckInFixture::member(QStringLiteral("Rossi Mario"), QStringLiteral("T-1")),
                       CheckInFixture::member(QStringLiteral("Bianchi Zeno T-3"), QStringLiteral("T-2")),
                       CheckInFixture::member(QStringLiteral("BIANCHI Anna"), QStringLiteral("T-3"))});
        CheckInIndex index;
        // The index is built after seeding, so it reads the members just written.
        const CheckIn::Found found = CheckIn::find(index, typed);
        QCOMPARE(found.refusal, refusal);
        QCOMPARE(positionsOf(found), positions);
    }

    void tooManyNamesAskForMore() {
        CheckInFixture f;
        QList<TSchedaIscritto> members;
        // The loop runs through kMaxChoices inclusive, so kMaxChoices + 1 members match "socio",
        // one more than the list may offer. All of them have empty card numbers.
        for (int i = 0; i <= CheckIn::kMaxChoices; ++i)
            members << CheckInFixture::member(QStringLiteral("Socio %1").arg(i), QString());
        f.seedMembers(members);
        CheckInIndex index;
        QVERIFY(CheckIn::find(index, QStringLiteral("socio"))
                    .refusal.startsWith(QStringLiteral("Attenzione: troppi iscritti")));
        // A more specific text narrows the search to one member. This relies on kMaxChoices being
        // at least 20, so that "Socio 20" exists.
        QCOMPARE(CheckIn::find(index, QStringLiteral("Socio 20")).choices.size(), 1);
        // An empty card number is no card number: typing nothing finds nothing.
        QVERIFY(index.withCardNumber(QString()).isEmpty());
    }

    // The latest by date and time, whatever the order of the records; names in any case; another
    // member's entries, and the same name with another card, left out.
    void lastEntryIsTheLatestOfThatMember() {
        // The records are out of order. The expected last entry is the second record (04/03 at
        // 19:15, name in upper case). The later 05/03 records are left out because one has another
        // card and the other another name.
        CheckInFixture f;
        const QString name = QStringLiteral("Rossi Mario");
        const QString card = QStringLiteral("T-1");
        f.seed({CheckInFixture::entry(name, card, "04", "Marzo", "18:00", QStringLiteral("7")),
                CheckInFixture::entry(QStringLiteral("ROSSI MARIO"), card, "04", "Marzo", "19:15",
                                      QStringLiteral("6")),
                CheckInFixture::entry(name, card, "01", "Marzo", "10:00", QStringLiteral("9")),
                CheckInFixture::entry(name, QStringLiteral("T-2"), "05", "Marzo", "08:00", QString()),
                CheckInFixture::entry(QStringLiteral("Bianchi"), card, "05", "Marzo", "08:00", {})});
        CheckInIndex index;
        const TSchedaIscritto member = CheckInFixture::member(name, card);
        const auto last = index.lastEntry(f.path(), member);
        QVERIFY(last);
        QCOMPARE(last->position, 2);
        QCOMPARE(last->date, QStringLiteral("04/03/2026"));
        QCOMPARE(last->time, QStringLiteral("19:15"));
        QCOMPARE(last->remaining, QStringLiteral("6"));
        // Asking about a register that does not exist gives no last entry, and the register file
        // is not created.
        QVERIFY(!index.lastEntry(f.folder.path(QStringLiteral("2025.ing")), member));
        QVERIFY(!QFile::exists(f.folder.path(QStringLiteral("2025.ing"))));
    }

    // What another desk writes meanwhile is seen at the next check-in; both desks' entries stay.
    void twoDesksSeeAndKeepEachOthersEntries() {
        // Two indexes stand for two desks on the same folder. One seeded entry with 5 remaining
        // starts them equal.
        CheckInFixture f;
        const TSchedaIscritto member =
            CheckInFixture::member(QStringLiteral("Rossi Mario"), QStringLiteral("T-1"));
        f.seedMembers({member});
        f.seed({CheckInFixture::entry(member.CognomeNome, member.NumeroTessera, "04", "Marzo", "18:00",
                                      QStringLiteral("5"))});
        CheckInIndex deskA;
        CheckInIndex deskB;
        QCOMPARE(deskA.lastEntry(f.path(), member)->remaining, QStringLiteral("5"));
        QCOMPARE(deskB.lastEntry(f.path(), member)->remaining, QStringLiteral("5"));
        const QDateTime now(f.fake->date, f.fake->time);
        // record appends the entry and returns its position: 2 after the one seeded entry, then 3.
        QCOMPARE(CheckIn::record(f.path(), CheckIn::entry(member, QStringLiteral("4"), now, {})), 2);
        // Desk A sees the entry written outside it, without being rebuilt.
        const auto seenByA = deskA.lastEntry(f.path(), member);
        QCOMPARE(seenByA->position, 2);
        QCOMPARE(seenByA->remaining, QStringLiteral("4"));
        QCOMPARE(CheckIn::record(f.path(), CheckIn::entry(member, QStringLiteral("3"), now.addSecs(60), {})),
                 3);
        QCOMPARE(f.archive().size(), 3);
        // The second record keeps its own count of 4, so the third write appended a record instead
        // of replacing the second.
        QCOMPARE(f.archive()[1].IngressiRimanenti, QStringLiteral("4"));

        // A member renamed on another workstation is found under the new name.
        TSchedaIscritto renamed = member;
        renamed.CognomeNome = QStringLiteral("Rossi Mario Luigi");
        // The members archive is rewritten with the new name, and the search goes through desk A's
        // existing index.
        f.seedMembers({renamed});
        QCOMPARE(positionsOf(CheckIn::find(deskA, QStringLiteral("luigi"))), QList<int>{1});
    }

    // Each row gives the member's card expiry, certificate expiry and certificate kind, the
    // remaining count of the last entry and the refuse setting, with "today" fixed at 05/03/2026.
    // The results are the three lights, the new remaining count, the questions and the refusal.
    void lightsQuestionsAndRefusals_data() {
        QTest::addColumn<QString>("cardExpiry");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lastRemaining");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QList<int>>("lights"); // card, certificate, entries
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("refusal");
        // Converts the three lights to ints, so a row's lights compare as one QList.
        const auto lights = [](Light a, Light b, Light c) { return QList<int>{int(a), int(b), int(c)}; };
        const QString ok = QStringLiteral("31/12/2026");
        // Worked case: a last entry with "10" remaining gives "9" for this one.
        QTest::newRow("all green") << ok << ok << QString() << QStringLiteral("10") << false
                                   << lights(Light::Green, Light::Green, Light::Green) << QStringLiteral("9")
                                   << QStringList() << QString();
        // The certificate is due on 20/03, fifteen days ahead, so its light is yellow. The last
        // remaining entry ("1" becomes "0") makes the entries light yellow too.
        QTest::newRow("certificate due, last entry")
            << ok << QStringLiteral("20/03/2026") << QString() << QStringLiteral("1") << false
            << lights(Light::Green, Light::Yellow, Light::Yellow) << QStringLiteral("0") << QStringList()
            << QString();
        // An empty remaining count gives a grey entries light and an empty count. An expired
        // certificate only asks while refuse is off.
        QTest::newRow("certificate expired")
            << ok << QStringLiteral("03/11/2025") << QString() << QString() << false
            << lights(Light::Green, Light::Red, Light::Grey) << QString()
            << QStringList{QString::fromUtf8("Attenzione: il certificato medico è scaduto il 03/11/2025. "
                                             "Registrare comunque l'ingresso?")}
            << QString();
        // With refuse on, the same expiry gives no question but a refusal.
        QTest::newRow("certificate expired, refused")
            << ok << QStringLiteral("03/11/2025") << QString() << QString() << true
            << lights(Light::Green, Light::Red, Light::Grey) << QString() << QStringList()
            << QString::fromUtf8("Attenzione: il certificato medico è scaduto il 03/11/2025. Non è possibile "
                                 "registrare l'ingresso.");
        // The text "mai" is treated as a certificate that was never delivered.
        QTest::newRow("certificate missing, refused")
            << ok << QStringLiteral("mai") << QString() << QString() << true
            << lights(Light::Green, Light::Red, Light::Grey) << QString() << QStringList()
            << QString::fromUtf8("Attenzione: il certificato medico non è stato consegnato. Non è possibile "
                                 "registrare l'ingresso.");
        // With the certificate kind "Non richiesto", the certificate light is grey and nothing is
        // refused, even with refuse on. An unreadable count such as "x" gives a grey, empty
        // entries light.
        QTest::newRow("certificate not required")
            << ok << QString() << QStringLiteral("Non richiesto") << QStringLiteral("x") << true
            << lights(Light::Green, Light::Grey, Light::Grey) << QString() << QStringList() << QString();
        // The card expired yesterday, so its light is red. With "0" left the count stays "0", not
        // negative. The two questions come in the order card first, then entries.
        QTest::newRow("card expired, no entries left")
            << QStringLiteral("04/03/2026") << ok << QString() << QStringLiteral("0") << false
            << lights(Light::Red, Light::Green, Light::Red) << QStringLiteral("0")
            << QStringList{QString::fromUtf8("Attenzione: la tessera è scaduta il 04/03/2026. Registrare "
                                             "comunque l'ingresso?"),
                           QString::fromUtf8(
                               "Attenzione: l'iscritto non ha più ingressi rimanenti. Registrare "
                               "comunque l'ingresso?")}
            << QString();
        // A card that expires today is still valid.
        QTest::newRow("card valid on its last day")
            << QStringLiteral("05/03/2026") << ok << QString() << QString() << false
            << lights(Light::Green, Light::Green, Light::Grey) << QString() << QStringList() << QString();
    }
    void lightsQuestionsAndRefusals() {
        QFETCH(QString, cardExpiry);
        QFETCH(QString, certificate);
        QFETCH(QString, kind);
        QFETCH(QString, lastRemaining);
        QFETCH(bool, refuse);
        QFETCH(QList<int>, lights);
        QFETCH(QString, remaining);
        QFETCH(QStringList, questions);
        QFETCH(QString, refusal);
        CheckIn::Member member;
        member.record = CheckInFixture::member(QStringLiteral("Rossi"), QStringLiteral("T-1"), certificate);
        member.record.ScadenzaTessera = cardExpiry;
        member.socio.TipoCertificato = kind;
        // The last entry is at position 1 on 04/03/2026 18:00, with the row's remaining count.
        CheckInIndex::LastEntry last{1, QStringLiteral("04/03/2026"), QStringLiteral("18:00"), lastRemaining};
        const CheckIn::Status s = CheckIn::status(member, last, QDate(2026, 3, 5), refuse);
        QCOMPARE((QList<int>{int(s.card.light), int(s.certificate.light), int(s.entries.light)}), lights);
        QCOMPARE(s.remaining, remaining);
        QCOMPARE(s.questions, questions);
        QCOMPARE(s.refusal, refusal);
        // The last entry is shown as date, a space and time. Without a last entry it reads
        // "Nessuno", whatever the other inputs.
        QCOMPARE(s.lastEntry, QStringLiteral("04/03/2026 18:00"));
        QCOMPARE(CheckIn::status(member, std::nullopt, QDate(2026, 3, 5), refuse).lastEntry,
                 QStringLiteral("Nessuno"));
    }

    void theEntryIsDatedNowInTheYearsRegister() {
        TSchedaIscritto member = CheckInFixture::member(QStringLiteral("Rossi Mario"), QStringLiteral("T-1"));
        // An explicit date and time are used instead of the fixture's clock, so the one-digit day,
        // hour and minute show their zero padding.
        const TSchedaIngresso e = CheckIn::entry(
            member, QStringLiteral("4"), QDateTime(QDate(2026, 1, 9), QTime(7, 5)), QStringLiteral("Anna"));
        QCOMPARE(e.Giorno, QStringLiteral("09"));
        // The month is stored by its Italian name, and the activity is taken from the member's
        // sport.
        QCOMPARE(e.Mese, QStringLiteral("Gennaio"));
        QCOMPARE(e.Anno, QStringLiteral("2026"));
        QCOMPARE(e.DataIngresso, QStringLiteral("09/01/2026"));
        QCOMPARE(e.OraIngresso, QStringLiteral("07:05"));
        QCOMPARE(e.AttivitaSvolta, QStringLiteral("Sala pesi"));
        QCOMPARE(e.IngressiRimanenti, QStringLiteral("4"));
        QCOMPARE(e.Incaricato, QStringLiteral("Anna"));
        // The tax code, phone and email are stored normalised in the same way the entry screen's
        // import stores them.
        QCOMPARE(e.CodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
        QCOMPARE(e.TelCellulare, QStringLiteral("3331234567"));
        QCOMPARE(e.Email, QStringLiteral("mario@example.org"));
        // EntryChecks::beforeSaving raises no objection to the built entry for its own year.
        QVERIFY(!EntryChecks::beforeSaving(e, e.Anno));
    }
};

ZANDORIO_TEST(CheckInLogicTest)
#include "tst_checkin_logic.moc"
