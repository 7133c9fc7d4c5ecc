#include "TestMain.h"
#include "app/PrintedList.h"

#include <QTest>

class PrintedListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each cell cut to its column's width and padded to it, a number set to the right; a line whose
    // last cells are empty ends at its last text.
    void cellsFillTheirColumns() {
        constexpr PrintedColumn columns[] = {
            {{"N.", 80}, 4, true}, {{"Nome", 250}, 6}, {{"Quota", 150}, 7, true}, {{"Note", 100}, 5}};
        const GridRows rows(4, {{"7", "Rossi Mario", "50,00", "socio"}, {"12345", "Bò", "", ""}});
        QCOMPARE(printedLines(columns, rows), QStringList({
                                                  "  N. Nome     Quota Note",
                                                  "---- ------ ------- -----",
                                                  "   7 Rossi    50,00 socio",
                                                  "1234 Bò",
                                              }));
    }
};

ZANDORIO_TEST(PrintedListTest)
#include "tst_printed_list.moc"
