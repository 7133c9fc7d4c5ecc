#include "TestMain.h"
#include "app/LineOrder.h"
#include "app/ResultListModel.h"
#include "storage/Text.h"

#include <QFont>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// The order of the result lists (`lineBefore`, `orderLines`) and the lines they are built in.
class LineOrderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listKeepsCaseInsensitiveOrder() {
        ResultListModel model;
        model.setLines(QStringList{"beta", "Alfa Rossi", "alfa", "ALFA ROSSI  x", "Àlfa", "alfa rossi"});
        QCOMPARE(model.lines(),
                 (QStringList{"alfa", "Alfa Rossi", "alfa rossi", "ALFA ROSSI  x", "beta", "Àlfa"}));
        QCOMPARE(model.data(model.index(5, 0), Qt::DisplayRole).toString(), QStringLiteral("Àlfa"));
        QCOMPARE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().family(),
                 QStringLiteral("Courier New"));
    }

    // A list long enough to be sorted in two halves at once comes out exactly as one sort would
    // order it: A to Z folded, lines equal but for their case in the order they came in.
    void longListSortsLikeOneStableSort() {
        QRandomGenerator random(11);
        QStringList lines;
        for (int i = 0; i < 30000; ++i) {
            QString line = QStringLiteral("Data: ");
            for (int k = random.bounded(1, 40); k > 0; --k)
                line += QLatin1Char("aAbBzZ 0/:"[random.bounded(10)]);
            lines << line;
        }
        QStringList expected = lines;
        std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return Text::lowerAZ(a) < Text::lowerAZ(b);
        });
        ResultListModel model;
        model.setLines(lines);
        QCOMPARE(model.lines(), expected);
    }

    void listOrderIsTheFoldedTextsOrder() {
        // Lines alike in many places, different only in case, only past many equal places, or the
        // beginning of another one, and many random ones of few letters: the list orders them as
        // their texts with A to Z folded, lines equal but for case as they came.
        QStringList lines = {QStringLiteral("Data: 01/03/2024  Zeta"),
                             QStringLiteral("Data: 01/03/2024  alfa"),
                             QStringLiteral("Data: 01/03/2024  ALFA"),
                             QStringLiteral("Data: 01/03/2024"),
                             QStringLiteral("Data: 01/03/2024  alfa") + QString(80, u'x') + u'b',
                             QStringLiteral("Data: 01/03/2024  alfa") + QString(80, u'x') + u'a',
                             QStringLiteral("Data: 1"),
                             QString()};
        QRandomGenerator random(11);
        const QString letters = QStringLiteral("aAbB /0è");
        for (int i = 0; i < 3000; ++i) {
            QString line = QStringLiteral("Data: ");
            for (int n = random.bounded(0, 90); n > 0; --n)
                line += letters[random.bounded(int(letters.size()))];
            lines << line;
        }
        const auto sorted = [](QStringList lines) {
            std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
                return lineBefore(Text::toWin1252(a), Text::toWin1252(b));
            });
            return lines;
        };
        ResultListModel model;
        model.setLines(lines);
        QCOMPARE(model.lines(), sorted(lines));

        // One line in many differs near the start, where no other line does.
        QStringList dates;
        for (int i = 0; i < 300; ++i)
            dates << QStringLiteral("Data: %1/03/2024").arg(random.bounded(10, 29));
        dates[150].replace(1, 1, u'b');
        model.setLines(dates);
        QCOMPARE(model.lines(), sorted(dates));
        QVERIFY(model.lines().constLast().startsWith(QStringLiteral("Dbta")));

        // Many lines alike for a long stretch, a few names over and over, then differing further on,
        // some only past a long run of equal places.
        QStringList names;
        for (int i = 0; i < 600; ++i) {
            QString line = QStringList{QStringLiteral("Rossi Mario"), QStringLiteral("ROSSI mario"),
                                       QStringLiteral("Bianchi Anna")}[random.bounded(3)];
            line += QString(random.bounded(2) ? 70 : 10, u' ');
            for (int n = random.bounded(0, 6); n > 0; --n)
                line += letters[random.bounded(int(letters.size()))];
            names << line;
        }
        model.setLines(names);
        QCOMPARE(model.lines(), sorted(names));
        QStringList tails;
        for (int i = 0; i < 40; ++i)
            tails << QString(80, u'x') + letters[random.bounded(int(letters.size()))];
        model.setLines(tails);
        QCOMPARE(model.lines(), sorted(tails));
        // A long list alike over its first bytes but for one line the sample of it passes over.
        tails.clear();
        for (int i = 0; i < 2000; ++i)
            tails << QString(80, u'x') + letters[random.bounded(int(letters.size()))];
        tails[5].replace(3, 1, u'a');
        model.setLines(tails);
        QCOMPARE(model.lines(), sorted(tails));
        QCOMPARE(model.lines().constFirst(), tails[5]);

        model.setLines(QStringList{});
        QCOMPARE(model.rowCount(), 0);
    }

    void linesBuiltInPartsReadAsOneList() {
        const auto texts = [](const ResultLines& lines) {
            QStringList all;
            for (qsizetype i = 0; i < lines.size(); ++i)
                all << lines.line(i);
            return all;
        };
        ResultLines lines(QStringList{QStringLiteral("a"), QStringLiteral("b")});
        lines.adopt(ResultLines());
        lines.adopt(ResultLines(QStringList{QStringLiteral("c")}));
        lines.append(u"d");
        QCOMPARE(texts(lines), (QStringList{"a", "b", "c", "d"}));

        // A list of megabytes grows in place line after line, every line kept as written.
        ResultLines many;
        for (int i = 0; i < 200000; ++i)
            many.append(QString(QStringLiteral("Riga %1 ").arg(i) + QString(i % 40, u'x')));
        QCOMPARE(many.size(), 200000);
        for (const int i : {0, 1, 4095, 65536, 199999})
            QCOMPARE(many.line(i), QStringLiteral("Riga %1 ").arg(i) + QString(i % 40, u'x'));
    }
};

ZANDORIO_TEST(LineOrderTest)
#include "tst_line_order.moc"
