/*
 * Tests Text's Windows-1252 conversion, its case folding of A to Z only and its trimming of
 * blanks. It also tests DateText's parsing, formatting and year extraction of dd/mm/yyyy dates,
 * and its joining of a preposition to a date. Each slot ending in _data fills rows that QTest
 * feeds, one by one, to the slot of the same name without the suffix.
 */
#include "TestMain.h"
#include "storage/DateText.h"
#include "storage/Text.h"

#include <QTest>

class TextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void win1252_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("back");
        // clang-format off
        QTest::newRow("ascii") << "Rossi Mario" << QByteArray("Rossi Mario") << "Rossi Mario";
        QTest::newRow("accents") << QString::fromUtf8("Città è") << QByteArray("Citt\xE0 \xE8") << QString::fromUtf8("Città è");
        QTest::newRow("euro") << QString::fromUtf8("€ 5") << QByteArray("\x80 5") << QString::fromUtf8("€ 5");
        QTest::newRow("quotes") << QString::fromUtf8("“a”…") << QByteArray("\x93" "a\x94\x85") << QString::fromUtf8("“a”…");
        // A character the code page lacks becomes '?' and does not come back. The emoji is two
        // UTF-16 units but still becomes a single '?', so "a😀b" encodes to "a?b".
        QTest::newRow("emoji") << QString::fromUtf8("a😀b") << QByteArray("a?b") << "a?b";
        QTest::newRow("cyrillic") << QString::fromUtf8("Жa") << QByteArray("?a") << "?a";
        // clang-format on
    }
    void win1252() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, back);
        QCOMPARE(Text::toWin1252(text), bytes);
        QCOMPARE(Text::fromWin1252(bytes), back);
    }

    // The five bytes with no character of their own decode to the control code points of the same
    // number, and U+0081 encodes back to byte 0x81, so these bytes survive a round trip.
    void undefinedBytesDecodeToControls() {
        QCOMPARE(Text::fromWin1252("\x81\x8D\x8F\x90\x9D"),
                 QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
        QCOMPARE(Text::toWin1252(QString::fromUtf16(u"\u0081")), QByteArray("\x81"));
    }

    // Only ASCII letters change case: "è", "à" and "È" stay as they are.
    void foldingTouchesOnlyAtoZ() {
        QCOMPARE(Text::upperAZ(QString::fromUtf8("rossi è à z")), QString::fromUtf8("ROSSI è à Z"));
        QCOMPARE(Text::lowerAZ(QString::fromUtf8("ROSSI È Z")), QString::fromUtf8("rossi È z"));
    }

    void trimRemovesSpacesAndControls() {
        // Tabs, spaces, CR, LF and the control 0x01 go from both ends while the inner space stays.
        // The non-breaking space U+00A0 is not trimmed, and a text of blanks alone trims to an
        // empty QString.
        QCOMPARE(Text::trimBlanks(QStringLiteral("\t \x01 a b \r\n")), QStringLiteral("a b"));
        QCOMPARE(Text::trimBlanks(QString::fromUtf16(u"\u00A0a")), QString::fromUtf16(u"\u00A0a"));
        QCOMPARE(Text::trimBlanks(QStringLiteral("   ")), QString());
    }

    // Only slash-separated digits with a four-digit year that form a real calendar date parse,
    // with blanks around them ignored. A one-digit day and month are accepted. Every other row
    // expects an invalid QDate.
    void dates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "05/03/2024" << QDate(2024, 3, 5);
        QTest::newRow("blanks") << " 31/12/2023 " << QDate(2023, 12, 31);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("impossible") << "31/02/2024" << QDate();
        QTest::newRow("two-digit year") << "05/03/24" << QDate();
        QTest::newRow("letters") << "aa/bb/cccc" << QDate();
        QTest::newRow("one letter") << "0a/03/2024" << QDate();
        QTest::newRow("letter in the year") << "05/03/2a24" << QDate();
        QTest::newRow("accented letter") << QString::fromUtf8("ü5/03/2024") << QDate();
        QTest::newRow("day 00") << "00/03/2024" << QDate();
        QTest::newRow("not a leap year") << "29/02/2023" << QDate();
        QTest::newRow("dashes") << "05-03-2024" << QDate();
        QTest::newRow("short day and month") << "5/3/2024" << QDate(2024, 3, 5);
    }
    void dates() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(DateText::parse(text), date);
        // yearOf takes the Windows-1252 bytes and gives 0 wherever parse finds no date, so
        // "29/02/2023" gives 0 and "05/03/2024" gives 2024.
        QCOMPARE(DateText::yearOf(Text::toWin1252(text)), date.isValid() ? date.year() : 0);
        // Only ten-character texts are compared with format, so the "5/3/2024" row, whose padded
        // form differs, is skipped.
        if (date.isValid() && Text::trimBlanks(text).size() == 10)
            QCOMPARE(DateText::format(date), Text::trimBlanks(text));
    }

    // The cases shown: days 01, 08 and 11 elide the preposition ("l'", "all'", "dall'"), while 05,
    // 18 and 21 keep it with a space. "11/13/2027" has month 13, so it is no date and keeps "il "
    // unelided.
    void datesAfterTheirArticle_data() {
        QTest::addColumn<QString>("preposition");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("a consonant") << "il"
                                     << "05/12/2027"
                                     << "il 05/12/2027";
        QTest::newRow("eleven") << "il"
                                << "11/12/2027"
                                << "l'11/12/2027";
        QTest::newRow("the first") << "il"
                                   << "01/12/2027"
                                   << "l'01/12/2027";
        QTest::newRow("eight") << "al"
                               << "08/12/2027"
                               << "all'08/12/2027";
        QTest::newRow("eighteen") << "al"
                                  << "18/12/2027"
                                  << "al 18/12/2027";
        QTest::newRow("twenty-one") << "dal"
                                    << "21/12/2027"
                                    << "dal 21/12/2027";
        QTest::newRow("from the eleventh") << "dal"
                                           << "11/01/2027"
                                           << "dall'11/01/2027";
        QTest::newRow("no date") << "il"
                                 << "11/13/2027"
                                 << "il 11/13/2027";
    }
    void datesAfterTheirArticle() {
        QFETCH(QString, preposition);
        QFETCH(QString, date);
        QFETCH(QString, phrase);
        QCOMPARE(DateText::afterArticle(preposition, date), phrase);
    }
};

ZANDORIO_TEST(TextTest)
#include "tst_text.moc"
