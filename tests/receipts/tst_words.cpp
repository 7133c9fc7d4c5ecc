/*
 * Checks, through data-driven Qt tests, how Currency amounts are turned into Italian words and how
 * Currency text is parsed and printed. A Currency holds a count of ten-thousandths of a euro in
 * units: parsing "120" gives 1200000, and text() prints at least two and at most four decimals.
 * ImportoInLettere writes the whole euros in capitals. It puts "- " before a negative amount and
 * adds " E ... CENTESIMI" when the cents round to something. CentinaiaInLettere writes one group
 * of hundreds in lower case.
 */
#include "TestMain.h"
#include "receipts/AmountInWords.h"

#include <QTest>

#include <limits>

namespace {

// Marks a row whose text must not parse. No parsed value can clash with it, because at most
// fourteen whole digits are accepted, which keeps any parsed count far inside the range. text()
// can still print this least value, as the last table shows.
constexpr qint64 kNotANumber = std::numeric_limits<qint64>::min();

} // namespace

class AmountInWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // These rows cover whole euros only. They pin how the number words are joined: UN before
    // MILIONE and MILIARDO, MILLE alone but MILA after a multiplier, and plural MILIONI and
    // MILIARDI above one.
    void wholeEuros_data() {
        QTest::addColumn<qint64>("euros");
        QTest::addColumn<QString>("words");
        // clang-format off
        QTest::newRow("0") << 0LL << "ZERO";
        QTest::newRow("1") << 1LL << "UNO";
        QTest::newRow("16") << 16LL << "SEDICI";
        // A ten drops its last vowel before UNO, as in VENTUNO and OTTANTUNO, but keeps it before
        // OTTO, as in VENTIOTTO and TRENTAOTTO.
        QTest::newRow("21") << 21LL << "VENTUNO";
        QTest::newRow("28") << 28LL << "VENTIOTTO";
        QTest::newRow("100") << 100LL << "CENTO";
        QTest::newRow("108") << 108LL << "CENTOOTTO";
        QTest::newRow("111") << 111LL << "CENTOUNDICI";
        QTest::newRow("181") << 181LL << "CENTOOTTANTUNO";
        QTest::newRow("1 000") << 1000LL << "MILLE";
        QTest::newRow("1 001") << 1001LL << "MILLEUNO";
        QTest::newRow("2 024") << 2024LL << "DUEMILAVENTIQUATTRO";
        QTest::newRow("21 000") << 21000LL << "VENTUNOMILA";
        QTest::newRow("101 000") << 101000LL << "CENTOUNOMILA";
        // A million takes UN and the singular MILIONE, while 2 500 000 below takes MILIONI.
        QTest::newRow("1 000 000") << 1000000LL << "UNMILIONE";
        QTest::newRow("1 001 000") << 1001000LL << "UNMILIONEMILLE";
        QTest::newRow("2 500 000") << 2500000LL << "DUEMILIONICINQUECENTOMILA";
        QTest::newRow("99 999 999") << 99999999LL << "NOVANTANOVEMILIONINOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE";
        QTest::newRow("38 keeps its vowel") << 38LL << "TRENTAOTTO";
        QTest::newRow("180") << 180LL << "CENTOOTTANTA";
        // In 1 000 001 the thousands group is zero and writes nothing, so MILIONE is followed
        // straight by UNO.
        QTest::newRow("zero group inside") << 1000001LL << "UNMILIONEUNO";
        QTest::newRow("one billion") << 1000000000LL << "UNMILIARDO";
        QTest::newRow("billions") << 3000000017LL << "TREMILIARDIDICIASSETTE";
        QTest::newRow("longest words") << 444444444LL
            << "QUATTROCENTOQUARANTAQUATTROMILIONIQUATTROCENTOQUARANTAQUATTROMILAQUATTROCENTOQUARANTAQUATTRO";
        // clang-format on
    }
    void wholeEuros() {
        QFETCH(qint64, euros);
        QFETCH(QString, words);
        QCOMPARE(ImportoInLettere(Currency::euros(euros)), words);
    }

    // Each amount goes through Currency::parse first, so these rows also cover the sign and the
    // rounding from four decimals to cents in the words.
    void centsSignAndRounding_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        // clang-format off
        QTest::newRow("cents") << "12,50" << "DODICI E CINQUANTA CENTESIMI";
        // A negative amount gets "- " before the words, with or without cents.
        QTest::newRow("negative") << "-12,50" << "- DODICI E CINQUANTA CENTESIMI";
        QTest::newRow("negative whole") << "-28" << "- VENTIOTTO";
        QTest::newRow("cents only") << "0,05" << "ZERO E CINQUE CENTESIMI";
        QTest::newRow("leading zeros") << "00120" << "CENTOVENTI";
        // 0,005 is 50 units, exactly half a cent, and rounds to the even cent 0, so no cents part
        // is written. 0,015 is 1.5 cents and rounds up to 2.
        QTest::newRow("half a cent to even, down") << "0,005" << "ZERO";
        QTest::newRow("half a cent to even, up") << "0,015" << "ZERO E DUE CENTESIMI";
        // 12,995 rounds to 1300 cents and carries into the whole euros, so the words are TREDICI
        // with no cents.
        QTest::newRow("just under a euro rounds up") << "12,995" << "TREDICI";
        // clang-format on
    }
    void centsSignAndRounding() {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        const std::optional<Currency> value = Currency::parse(amount);
        QVERIFY(value);
        QCOMPARE(ImportoInLettere(*value), words);
    }

    // Outside 1 to 999 the result is an empty string, for 0 as for 1000.
    void hundredsInLowerCase() {
        QCOMPARE(CentinaiaInLettere(0), QString());
        QCOMPARE(CentinaiaInLettere(10), QStringLiteral("dieci"));
        QCOMPARE(CentinaiaInLettere(999), QStringLiteral("novecentonovantanove"));
        QCOMPARE(CentinaiaInLettere(1000), QString());
    }

    // Each row holds the count in ten-thousandths, or kNotANumber when parse gives nothing. Only a
    // comma separates decimals, and a dot, an inner blank or a trailing sign is refused.
    void parsingAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        // clang-format off
        QTest::newRow("whole") << "120" << 1200000LL;
        QTest::newRow("comma") << "120,5" << 1205000LL;
        QTest::newRow("only fraction") << ",25" << 2500LL;
        QTest::newRow("trailing comma") << "7," << 70000LL;
        QTest::newRow("blanks around") << " 3 " << 30000LL;
        // A fifth decimal is rounded half away from zero, so 0,00005 gives 1 and -0,00005 gives
        // -1.
        QTest::newRow("fifth decimal rounds") << "0,00005" << 1LL;
        QTest::newRow("negative rounds away") << "-0,00005" << -1LL;
        // Fourteen whole digits give 999999999999990000, which still fits a qint64, while a
        // fifteenth digit is refused. Leading zeros do not count toward the limit.
        QTest::newRow("fourteen digits") << "99999999999999" << 999999999999990000LL;
        QTest::newRow("fifteen digits") << "999999999999999" << kNotANumber;
        QTest::newRow("dot") << "1.5" << kNotANumber;
        QTest::newRow("letters") << "abc" << kNotANumber;
        QTest::newRow("two commas") << "1,2,3" << kNotANumber;
        QTest::newRow("empty") << "" << kNotANumber;
        QTest::newRow("sign alone") << "-" << kNotANumber;
        QTest::newRow("comma alone") << "," << kNotANumber;
        QTest::newRow("plus sign") << "+5" << 50000LL;
        QTest::newRow("sign and fraction") << "-,5" << -5000LL;
        QTest::newRow("zeros before fourteen digits") << "0099999999999999" << 999999999999990000LL;
        QTest::newRow("blank inside") << "1 000" << kNotANumber;
        QTest::newRow("sign after digits") << "5-" << kNotANumber;
        // clang-format on
    }
    void parsingAmounts() {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        const std::optional<Currency> value = Currency::parse(text);
        // A failed parse is mapped to kNotANumber, so one column checks both outcomes.
        QCOMPARE(value ? value->units : kNotANumber, units);
    }

    // Money as the program writes it: two decimals at least, four at most, and the least amount
    // a count can hold.
    void amountsAsText_data() {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("zero")          << 0LL                                << "0,00";
        QTest::newRow("whole euros")   << 350000LL                           << "35,00";
        QTest::newRow("one decimal")   << 1205000LL                          << "120,50";
        QTest::newRow("four decimals") << 1234LL                             << "0,1234";
        QTest::newRow("three")         << 12340LL                            << "1,234";
        QTest::newRow("negative")      << -35000LL                           << "-3,50";
        QTest::newRow("under a cent")  << -1LL                               << "-0,0001";
        QTest::newRow("least")         << std::numeric_limits<qint64>::min() << "-922337203685477,5808";
        // clang-format on
    }
    void amountsAsText() {
        QFETCH(qint64, units);
        // QTEST fetches the row's text column itself and compares it.
        QTEST(Currency{units}.text(), "text");
    }
};

ZANDORIO_TEST(AmountInWordsTest)
#include "tst_words.moc"
