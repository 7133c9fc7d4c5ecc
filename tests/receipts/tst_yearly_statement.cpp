/*
 * Tests the yearly statement of sports expenses. YearlyStatement::gather reads a year's receipt
 * archive together with its companion file of payment methods, cancellation flags and print
 * counts, groups the receipts by payer fiscal code and practitioner, and reports warnings. The
 * gathered result feeds StatementDocument, which ReportRenderer turns into a PDF; PdfTools reads
 * the PDF back so the tests can check pages, texts and margins. Later tests drive the dialog
 * opened from the receipts menu and the receipt screen. f.fake queues file names and typed inputs
 * for them and records the messages, questions and mails they produce.
 */
#include "PdfTools.h"
#include "ReceiptFixture.h"
#include "TestMain.h"
#include "app/MailAddress.h"
#include "app/PdfMail.h"
#include "members/TSchedaIscritto.h"
#include "receipts/ReceiptCompanion.h"
#include "receipts/StatementDocument.h"
#include "receipts/TSchedaRicevutaExtra.h"
#include "receipts/TfrmAttestazione.h"
#include "receipts/TfrmMenuRicevute.h"
#include "receipts/TfrmRicevuta.h"
#include "receipts/YearlyStatement.h"
#include "reports/ReportRenderer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Box = Platform::Box;
using X = TSchedaRicevutaExtra;

// Transfers and cards count toward the traceable total; cash does not.
const QString kTransfer = QStringLiteral("Bonifico bancario o postale");
const QString kCash = QStringLiteral("Contanti");

// Builds one companion record: the payment method, the cancelled flag ("No" or "Sì") and a print
// count of zero.
X paid(const QString& method, const QString& cancelled = QStringLiteral("No")) {
    X x;
    x.MetodoPagamento = method;
    x.Annullata = cancelled;
    x.Stampe = QStringLiteral("0");
    return x;
}

// Builds a receipt from the fixture with the given payer fiscal code, practitioner and amount
// text; the amount is 120,50 unless another is given.
TSchedaRicevuta of(const QString& number, const QString& code, const QString& practitioner,
                   const QString& amount = QStringLiteral("120,50")) {
    TSchedaRicevuta r = receipt(number);
    r.CodiceFiscalePagatore = code;
    r.Praticante = practitioner;
    r.ImportoTotale = amount;
    return r;
}

// A statement in one line: payer, practitioner, receipts by number, total and traced total.
QString summary(const YearlyStatement::Gathered& g, const YearlyStatement::Statement& s) {
    // Receipt numbers are read through the Gathered result, which holds the texts; each Receipt or
    // Statement is passed back to it to look them up.
    QStringList numbers;
    for (const YearlyStatement::Receipt& r : s.receipts)
        numbers << g.text(r, YearlyStatement::Column::Number);
    return QStringLiteral("%1/%2: %3 = %4, tracciabili %5")
        .arg(g.text(s, YearlyStatement::Detail::PayerCode), g.text(s, YearlyStatement::Detail::Practitioner),
             numbers.join(u' '), s.total.text(), s.traceable.text());
}

// Writes the companion file into a receipt folder. Records are encoded one after another with no
// separator, so a record's place in the file pairs it with the receipt at the same archive
// position. tail is appended as raw bytes, so a test can make the file end in garbage or in half a
// record.
struct StatementFolder : ReceiptFolder {
    void companion(const QList<X>& records, const QByteArray& tail = {}) const {
        QByteArray bytes;
        for (const X& x : records)
            bytes += RicevutaExtraCodec::encode(x);
        folder.write(QStringLiteral("2024_Extra.ric"), bytes + tail);
    }
    // Gathers the 2024 statements from this folder.
    YearlyStatement::Gathered gather() const {
        return YearlyStatement::gather(path(), QStringLiteral("2024"));
    }
};

const QString kLuca = QStringLiteral("Rossi Luca");
const QString kAnna = QStringLiteral("Rossi Anna");
const QString kRossi = QStringLiteral("RSSMRA80A01H501U");
const QString kBianchi = QStringLiteral("BNCNNA85B41F205X");

} // namespace

class YearlyStatementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row seeds receipts and companion records in archive order. It then lists the statements
    // expected, sorted by payer code and then by practitioner, and the warnings in the order they
    // are given. In the first row the total is 120,50 + 79,50 = 200,00, of which only the
    // transfer's 120,50 is traceable.
    void gathering_data() {
        QTest::addColumn<QList<TSchedaRicevuta>>("receipts");
        QTest::addColumn<QList<X>>("extras");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QStringList>("statements");
        // Each warning expected, by words it holds.
        QTest::addColumn<QStringList>("warnings");
        // Dated in 2023, this receipt breaks the year rule in the 2024 archive.
        TSchedaRicevuta lastYear = of("3", kRossi, kLuca);
        lastYear.DataRicevuta = QStringLiteral("30/12/2023");
        // With no practitioner, the payer's name takes the practitioner's place.
        TSchedaRicevuta selfPaid = of("2", kBianchi, QString());
        selfPaid.Pagatore = QStringLiteral("Bianchi Anna");
        // clang-format off
        QTest::newRow("cash and traceable")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kLuca, "79,50")} << QList{paid(kTransfer), paid(kCash)}
            << QByteArray() << QStringList{"RSSMRA80A01H501U/Rossi Luca: 1 2 = 200,00, tracciabili 120,50"}
            << QStringList{};
        // Receipt 2 is cancelled and left out. Receipt 3 has the code in lower case and the
        // practitioner in capitals, yet still joins the same statement: 120,50 + 10,00 = 130,50.
        QTest::newRow("cancelled left out, fiscal code in any case")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kLuca), of("3", "rssmra80a01h501u", "ROSSI LUCA", "10,00")}
            << QList{paid(kTransfer), paid(kTransfer, "Sì"), paid(kCash)}
            << QByteArray() << QStringList{"RSSMRA80A01H501U/Rossi Luca: 1 3 = 130,50, tracciabili 120,50"}
            << QStringList{};
        // One payer with two practitioners gets two statements, and the card payment counts as
        // traceable.
        QTest::newRow("several practitioners per payer, payers by code")
            << QList{of("1", kRossi, kLuca), of("2", kBianchi, "Bianchi Sara"), of("3", kRossi, kAnna),
                     of("4", kRossi, kLuca, "10,00")}
            << QList{paid(kTransfer), paid(kCash), paid(QStringLiteral("Carta di debito, credito o prepagata")),
                     paid(kCash)}
            << QByteArray()
            << QStringList{"BNCNNA85B41F205X/Bianchi Sara: 2 = 120,50, tracciabili 0,00",
                           "RSSMRA80A01H501U/Rossi Anna: 3 = 120,50, tracciabili 120,50",
                           "RSSMRA80A01H501U/Rossi Luca: 1 4 = 130,50, tracciabili 120,50"}
            << QStringList{};
        QTest::newRow("no practitioner: the payer practises")
            << QList{selfPaid} << QList{paid(kTransfer)} << QByteArray()
            << QStringList{"BNCNNA85B41F205X/Bianchi Anna: 2 = 120,50, tracciabili 120,50"} << QStringList{};
        // The companion has one record for two receipts. Receipt 2 still counts in the total of
        // 241,00 but not as traceable, and a warning names it.
        QTest::newRow("companion shorter: no way of payment is not traceable")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kLuca)} << QList{paid(kTransfer)} << QByteArray()
            << QStringList{"RSSMRA80A01H501U/Rossi Luca: 1 2 = 241,00, tracciabili 120,50"}
            << QStringList{"ricevuta n. 2 (posizione 2 dell'archivio) non indica il metodo di pagamento"};
        // The two records past the last receipt are reported from position 2 and otherwise
        // ignored.
        QTest::newRow("companion longer")
            << QList{of("1", kRossi, kLuca)} << QList{paid(kTransfer), paid(kCash), paid(kCash)} << QByteArray()
            << QStringList{"RSSMRA80A01H501U/Rossi Luca: 1 = 120,50, tracciabili 120,50"}
            << QStringList{"contiene 2 schede oltre l'ultima ricevuta (dalla posizione 2)"};
        // Record 2 is X::Size bytes of 0xff and cannot be read, so the statement it shares with
        // receipt 1 is withheld. Receipt 3 still reads the cash record that follows, which shows
        // that records are taken by fixed size and position.
        QTest::newRow("garbage in the companion withholds the statement")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kLuca), of("3", kBianchi, kAnna)}
            << QList{paid(kTransfer)} << QByteArray(X::Size, '\xff') + RicevutaExtraCodec::encode(paid(kCash))
            << QStringList{"BNCNNA85B41F205X/Rossi Anna: 3 = 120,50, tracciabili 0,00"}
            << QStringList{"ricevuta n. 2 (posizione 2 dell'archivio) non sono leggibili: il metodo di pagamento, "
                           "l'annullamento o il numero di stampe non validi sono stati ignorati. L'attestazione di "
                           "Rossi Mario per Rossi Luca non è stata prodotta."};
        // An unreadable amount withholds only the statement of its own payer and practitioner; the
        // same payer's other practitioner still gets one.
        QTest::newRow("an amount that does not read withholds the statement")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kLuca, "12x,50"), of("3", kRossi, kAnna)}
            << QList{paid(kTransfer), paid(kTransfer), paid(kTransfer)} << QByteArray()
            << QStringList{"RSSMRA80A01H501U/Rossi Anna: 3 = 120,50, tracciabili 120,50"}
            << QStringList{"l'importo della ricevuta n. 2 (posizione 2 dell'archivio) non è leggibile"};
        // The 2023 receipt 3 withholds the statement it shares with receipt 1, while the other
        // practitioner is unaffected.
        QTest::newRow("a date of another year withholds the statement")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kAnna), lastYear}
            << QList{paid(kTransfer), paid(kTransfer), paid(kTransfer)} << QByteArray()
            << QStringList{"RSSMRA80A01H501U/Rossi Anna: 2 = 120,50, tracciabili 120,50"}
            << QStringList{"la data della ricevuta n. 3 (posizione 3 dell'archivio) non è una data dell'anno 2024"};
        // The rules run in archive order: a statement withheld early stays withheld.
        QTest::newRow("withheld in the first half, new payer in the second")
            << QList{of("1", kRossi, kLuca, "12x,50"), of("2", kBianchi, kAnna), of("3", kRossi, kLuca),
                     of("4", "VRDGPP70C03L219K", "Verdi Ugo")}
            << QList{paid(kTransfer), paid(kCash)} << QByteArray()
            << QStringList{"BNCNNA85B41F205X/Rossi Anna: 2 = 120,50, tracciabili 0,00",
                           "VRDGPP70C03L219K/Verdi Ugo: 4 = 120,50, tracciabili 0,00"}
            << QStringList{"l'importo della ricevuta n. 1 (posizione 1 dell'archivio) non è leggibile. "
                           "L'attestazione di Rossi Mario per Rossi Luca non è stata prodotta.",
                           "ricevuta n. 4 (posizione 4 dell'archivio) non indica il metodo di pagamento"};
        // A companion that ends in the middle of a record: a receipt's record cut short is damaged.
        QTest::newRow("stray bytes after the last receipt's record")
            << QList{of("1", kRossi, kLuca)} << QList{paid(kTransfer)} << QByteArray(7, 'x')
            << QStringList{"RSSMRA80A01H501U/Rossi Luca: 1 = 120,50, tracciabili 120,50"}
            << QStringList{"dati aggiuntivi delle ricevute termina con 7 byte che non formano una scheda intera "
                           "(posizione 2)"};
        // The second record is cut to its first 30 bytes, so receipt 2 is damaged and its
        // statement is withheld. Receipt 3 then finds no record at all, so it gets a warning and
        // is not traceable.
        QTest::newRow("a receipt's record cut short withholds the statement")
            << QList{of("1", kRossi, kLuca), of("2", kRossi, kLuca), of("3", kBianchi, kAnna)}
            << QList{paid(kTransfer)} << RicevutaExtraCodec::encode(paid(kCash)).left(30)
            << QStringList{"BNCNNA85B41F205X/Rossi Anna: 3 = 120,50, tracciabili 0,00"}
            << QStringList{"ricevuta n. 2 (posizione 2 dell'archivio) non sono leggibili: il metodo di pagamento, "
                           "l'annullamento o il numero di stampe non validi sono stati ignorati. L'attestazione di "
                           "Rossi Mario per Rossi Luca non è stata prodotta.",
                           "ricevuta n. 3 (posizione 3 dell'archivio) non indica il metodo di pagamento"};
        // A receipt without a payer code gives no statement, only a warning.
        QTest::newRow("no fiscal code")
            << QList{of("1", QString(), kLuca)} << QList{paid(kTransfer)} << QByteArray() << QStringList{}
            << QStringList{"ricevuta n. 1 (posizione 1 dell'archivio) non indica il codice fiscale del pagatore"};
        // clang-format on
    }
    // Warnings are checked first by count and then one by one, each holding the expected words, so
    // their order matters.
    void gathering() {
        QFETCH(QList<TSchedaRicevuta>, receipts);
        QFETCH(QList<X>, extras);
        QFETCH(QByteArray, tail);
        QFETCH(QStringList, warnings);
        StatementFolder f;
        f.seed(receipts);
        f.companion(extras, tail);
        const YearlyStatement::Gathered g = f.gather();
        QStringList statements;
        for (const YearlyStatement::Statement& s : g.statements)
            statements << summary(g, s);
        QTEST(statements, "statements");
        QCOMPARE(g.warnings.size(), warnings.size());
        for (qsizetype i = 0; i < warnings.size(); ++i)
            QVERIFY2(g.warnings[i].contains(warnings[i]), qPrintable(g.warnings[i]));
    }

    // A statement takes its texts from its first receipt of the year, however far into a long year
    // that lies and however many receipts follow it, and lists its receipts in archive order.
    void aStatementIsOpenedAtItsFirstReceipt() {
        // Seeds 16 000 receipts: the first 1 000 for one payer and practitioner, the other 15 000
        // for another. Every receipt has a different payer name, so the name shown tells which
        // receipt opened the statement.
        constexpr int kPart = 1000;
        QList<TSchedaRicevuta> receipts;
        QList<X> extras;
        for (int i = 1; i <= 16 * kPart; ++i) {
            TSchedaRicevuta r = i <= kPart ? of(QString::number(i), kBianchi, kAnna, "1,00")
                                           : of(QString::number(i), kRossi, kLuca, "1,00");
            r.Pagatore = QStringLiteral("Pagatore %1").arg(i);
            receipts << r;
            extras << paid(kCash);
        }
        StatementFolder f;
        f.seed(receipts);
        f.companion(extras);
        const YearlyStatement::Gathered g = f.gather();
        QCOMPARE(g.statements.size(), 2);
        QCOMPARE(g.text(g.statements[0], YearlyStatement::Detail::Payer), QStringLiteral("Pagatore 1"));
        const YearlyStatement::Statement& luca = g.statements[1];
        // The second statement takes its payer name from receipt 1 001, its first receipt.
        QCOMPARE(g.text(luca, YearlyStatement::Detail::Payer), QStringLiteral("Pagatore %1").arg(kPart + 1));
        QCOMPARE(int(luca.receipts.size()), 15 * kPart);
        int expected = kPart + 1;
        for (const YearlyStatement::Receipt& r : luca.receipts)
            QCOMPARE(g.text(r, YearlyStatement::Column::Number), QString::number(expected++));
        // The total is 15 000 receipts of 1,00 each.
        QCOMPARE(luca.total.text(), QStringLiteral("15000,00"));
    }
    // With nothing seeded, gather returns no statements and no warnings and leaves no archive file
    // behind.
    void aMissingArchiveGivesNothingAndIsNotCreated() {
        StatementFolder f;
        const YearlyStatement::Gathered g = f.gather();
        QVERIFY(g.statements.empty());
        QVERIFY(g.warnings.isEmpty());
        QVERIFY(!QFile::exists(f.path()));
    }

    // Seeds four receipts across two payers. The document for one payer code must give one page
    // per practitioner and hold nothing of the other payer.
    void oneStatementAPageWithItsTexts() {
        StatementFolder f;
        TSchedaRicevuta luca = of("1", kRossi, kLuca);
        luca.Ricevente1 = QStringLiteral("A.S.D. Delfini Forlì");
        luca.Ricevente2 = QStringLiteral("Via del Mare 3");
        f.seed({luca, of("2", kRossi, kLuca, "79,50"), of("3", kRossi, kAnna), of("4", kBianchi, kAnna)});
        f.companion({paid(kTransfer), paid(kCash), paid(kTransfer), paid(kCash)});
        const YearlyStatement::Gathered g = f.gather();
        // Payers come sorted by code, so the one under test is second.
        QCOMPARE(g.payers().size(), 2);
        QCOMPARE(g.payers()[1].code, kRossi);
        QCOMPARE(g.payers()[1].name, QStringLiteral("Rossi Mario"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        ReportRenderer(StatementDocument::make(g, g.of(kRossi), QDate(2025, 1, 20))).writePdf(pdf);
        QCOMPARE(PdfTools::pageCount(pdf), 2);
        // PdfTools::text separates pages with form feeds. Practitioners come in order, so the
        // first page belongs to the other practitioner and the second holds the receipt with the
        // full texts.
        const QStringList pages = PdfTools::text(pdf).split(u'\f');
        const QString anna = pages[0].simplified();
        const QString lucaPage = pages[1].simplified();
        QVERIFY2(lucaPage.contains(QStringLiteral("Attestazione delle spese sostenute per attività sportive "
                                                  "dilettantistiche - anno 2024")),
                 qPrintable(lucaPage));
        // Among the texts are the amounts 79,50 and 120,50 and the total 200,00 of the two
        // receipts.
        for (const QString& expected :
             {QStringLiteral("A.S.D. Delfini Forlì"), QStringLiteral("Via del Mare 3"),
              QStringLiteral("Rossi Mario"), kRossi, kLuca, QStringLiteral("Roma"),
              QStringLiteral("02/02/2015"), QStringLiteral("Nuoto"),
              QStringLiteral("01/03/2024 - 31/03/2024"), kTransfer, kCash, QStringLiteral("€ 79,50"),
              QStringLiteral("€ 200,00"), QStringLiteral("€ 120,50"), QStringLiteral("210 euro"),
              QStringLiteral("Data: 20/01/2025")})
            QVERIFY2(lucaPage.contains(expected), qPrintable(expected));
        QVERIFY(anna.contains(kAnna));
        QVERIFY(!anna.contains(kLuca));
        QVERIFY(!PdfTools::text(pdf).contains(kBianchi));

        // Every payer, each on pages of his own: a long year of receipts goes on over the next pages.
        QList<TSchedaRicevuta> many;
        // Seeds 90 receipts of 1,00 for one payer plus one for another payer, with an empty
        // companion, so nothing is traceable.
        for (int i = 1; i <= 90; ++i)
            many << of(QString::number(i), kBianchi, kAnna, QStringLiteral("1,00"));
        f.seed(many + QList{of("91", kRossi, kLuca)});
        f.companion({});
        const YearlyStatement::Gathered all = f.gather();
        // An empty code asks for every payer.
        ReportRenderer(StatementDocument::make(all, all.of({}), QDate(2025, 1, 20))).writePdf(pdf);
        // SkipEmptyParts drops empty page texts, so the last element taken is the last page with
        // text on it.
        QStringList allPages = PdfTools::text(pdf).split(u'\f', Qt::SkipEmptyParts);
        QVERIFY(allPages.size() > 2);
        const QString last = allPages.takeLast();
        QVERIFY(last.contains(kLuca));
        QVERIFY(!last.contains(kAnna));
        const QString before = allPages.join(QString());
        // The 90 receipts run over more than one page, and their total of 90,00 comes before the
        // other payer's page.
        QVERIFY(before.contains(QStringLiteral("€ 90,00")));
        QVERIFY(!before.contains(kLuca));
    }

    // The longest texts a receipt holds: each word inside the page's margins, none of them cut.
    void everyTextFitsInsideTheMargins() {
        // Stretches every text to its longest. The second receipt has the same payer and
        // practitioner, so both land on one statement.
        TSchedaRicevuta r = of(QStringLiteral("2024/000123 sede di Forlì"), kRossi,
                               QStringLiteral("Dell'Acqua Bianchi Maria Vittoria Elisabetta Sofia"));
        r.Pagatore = QStringLiteral("Dell'Acqua Bianchi Massimiliano Gianfranco Ettore");
        r.LuogoNascitaPraticante = QStringLiteral("San Giovanni in Marignano di Romagna provincia RN");
        r.AttivitaSportiva = QStringLiteral("Ginnastica artistica agonistica femminile con preparazione "
                                            "atletica e corso di acrobatica aerea per la stagione estiva");
        r.Ricevente1 = QStringLiteral("Associazione Sportiva Dilettantistica Delfini Blu");
        r.Ricevente2 = QStringLiteral("Via dei Martiri della Libertà 1234, 47121 Forlì FC");
        const QString card = QStringLiteral("Carta di debito, credito o prepagata");
        StatementFolder f;
        f.seed({r, of("2", kRossi, r.Praticante)});
        f.companion({paid(card), paid(kTransfer)});
        const YearlyStatement::Gathered g = f.gather();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        ReportRenderer(StatementDocument::make(g, g.of(kRossi), QDate(2025, 1, 20))).writePdf(pdf);

        // The margin is 15 mm in points: 15 × 72 / 25.4 ≈ 42.5 pt.
        const double margin = 15 * 72 / 25.4;
        QStringList printed;
        for (const PdfTools::Word& w : PdfTools::words(pdf)) {
            // The printable area is the page less the margin on each side, and every word's box
            // must lie wholly inside it.
            const QRectF inside(QPointF(margin, margin), w.pageSize - QSizeF(2 * margin, 2 * margin));
            QVERIFY2(inside.contains(w.box),
                     qPrintable(
                         QStringLiteral("%1 at %2-%3 pt").arg(w.text).arg(w.box.left()).arg(w.box.right())));
            printed << w.text;
        }
        // Each word of each long text must appear among the printed words, so wrapping may move a
        // word but never drop or cut it.
        for (const QString& text :
             {r.NumeroRicevuta, r.Pagatore, r.CodiceFiscalePagatore, r.Praticante, r.LuogoNascitaPraticante,
              r.AttivitaSportiva, r.Ricevente1, r.Ricevente2, card})
            for (const QString& word : text.split(u' '))
                QVERIFY2(printed.contains(word), qPrintable(word));
    }

    // A child's long year goes on over a second page, which names the payer and the child again
    // above the column headings; each receipt is listed once, and the totals close the last page.
    void aLongYearRepeatsTheHeadingsAndTheNamesOnEachPage() {
        // Seeds 52 receipts of 10,00, numbered R001 to R052 with three padded digits, so each
        // number can be counted without matching part of another.
        QList<TSchedaRicevuta> receipts;
        QList<X> extras;
        for (int i = 1; i <= 52; ++i) {
            receipts << of(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), kRossi, kLuca,
                           QStringLiteral("10,00"));
            extras << paid(kTransfer);
        }
        StatementFolder f;
        f.seed(receipts);
        f.companion(extras);
        const YearlyStatement::Gathered g = f.gather();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        ReportRenderer(StatementDocument::make(g, g.of(kRossi), QDate(2025, 1, 20))).writePdf(pdf);
        QCOMPARE(PdfTools::pageCount(pdf), 2);
        const QStringList pages = PdfTools::text(pdf).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        // Both pages repeat the column headings and the payer and practitioner names.
        for (const QString& page : pages) {
            const QString text = page.simplified();
            QVERIFY2(text.contains(QStringLiteral("Ricevuta n. Data Attività Periodo Pagamento Importo")),
                     qPrintable(text));
            for (const QString& name : {QStringLiteral("Rossi Mario"), kRossi, kLuca})
                QVERIFY2(text.contains(name), qPrintable(name));
        }
        const QString all = pages.join(QString());
        qsizetype at = -1;
        // Each number appears once and after the previous one, so across the page break no receipt
        // is repeated or out of archive order.
        for (int i = 1; i <= 52; ++i) {
            const QString number = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
            QCOMPARE(all.count(number), 1);
            QVERIFY(all.indexOf(number) > at);
            at = all.indexOf(number);
        }
        QVERIFY(pages[1].contains(QStringLiteral("R052")));
        // The total, 52 × 10,00 = 520,00, appears only on the last page.
        QVERIFY(pages[1].contains(QStringLiteral("€ 520,00")));
        QVERIFY(!pages[0].contains(QStringLiteral("€ 520,00")));
    }

    // A screen reader names the menu's button and the list of payers by their captions.
    void theButtonAndThePayersAreNamedByTheirCaptions() {
        StatementFolder f;
        f.seed({of("1", kRossi, kLuca)});
        f.companion({paid(kTransfer)});
        TfrmMenuRicevute menu;
        menu.show();
        auto* button = menu.findChild<QPushButton*>(QStringLiteral("btnApriAttestazione"));
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 QStringLiteral("Attestazione annuale"));
        QString listName;
        // The inspector is registered before the click that opens the dialog, and it reads the
        // list's accessible name while the dialog is shown.
        inspectNextModal([&](QWidget* w) {
            listName =
                QAccessible::queryAccessibleInterface(w->findChild<QListView*>(QStringLiteral("lstPagatori")))
                    ->text(QAccessible::Name);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(listName, QStringLiteral("Pagatori (codice fiscale e nome)"));
    }

    void theDialogGivesOnePayerOrAllAndSendsOne() {
        StatementFolder f;
        // Receipt 3 has an unreadable amount, so the second payer's only statement is withheld and
        // the list holds one payer.
        f.seed({of("1", kRossi, kLuca), of("2", kRossi, kAnna), of("3", kBianchi, kAnna, "12x")});
        f.companion({paid(kTransfer), paid(kCash), paid(kTransfer)});
        // This member record's code matches the payer's in another case, and it supplies the
        // address proposed for mailing.
        TSchedaIscritto member;
        member.CognomeNome = QStringLiteral("Rossi Mario");
        member.CodiceFiscale = QStringLiteral("rssmra80a01h501u");
        member.Email = QStringLiteral("mario.rossi@example.it");
        f.folder.write(QString::fromLatin1(TSchedaIscritto::FileName),
                       RecordCodec<TSchedaIscritto>::encode(member));

        bool inspected = false;
        inspectNextModal([&](QWidget* w) {
            inspected = true;
            auto* list = w->findChild<QListView*>(QStringLiteral("lstPagatori"));
            QCOMPARE(list->model()->rowCount(), 1);
            QCOMPARE(list->model()->index(0, 0).data().toString(), kRossi + QStringLiteral("  Rossi Mario"));
            QVERIFY(w->findChild<QPlainTextEdit*>(QStringLiteral("txtAvvisi"))
                        ->toPlainText()
                        .contains(QStringLiteral("ricevuta n. 3")));
            const QString saved = f.folder.path(QStringLiteral("attestazione.pdf"));
            // f.fake hands this name to the next file dialog.
            f.fake->fileNames.enqueue(saved);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSalvaPdf")), Qt::LeftButton);
            // The saved PDF has two pages, one per practitioner of this payer.
            QCOMPARE(PdfTools::pageCount(saved), 2);
            QCOMPARE(f.fake->lastText(),
                     QStringLiteral("L'attestazione è stata salvata nel file %1.").arg(saved));

            // The address proposed is the member's; the user's correction is checked.
            f.fake->inputs.enqueue(QStringLiteral("mario rossi@example.it"));
            // The typed address holds an inner blank, so it is refused and no mail is handed over.
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnEmail")), Qt::LeftButton);
            QCOMPARE(f.fake->lastText(), kRefusedMailAddress);
            QVERIFY(f.fake->mails.isEmpty());
            // Blanks around the address are trimmed before it is checked.
            f.fake->inputs.enqueue(QStringLiteral(" mario.rossi@example.it "));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnEmail")), Qt::LeftButton);
            QCOMPARE(f.fake->mails.size(), 1);
            const FakePlatform::MailHanded& mail = f.fake->mails.first();
            QCOMPARE(mail.address, QStringLiteral("mario.rossi@example.it"));
            QCOMPARE(mail.subject, StatementDocument::title(QStringLiteral("2024")));
            QVERIFY(mail.attachmentExisted);
            // The attachment is named after the year and the payer's code.
            QVERIFY(mail.attachment.endsWith(QStringLiteral("/Attestazione_2024_RSSMRA80A01H501U.pdf")));
            QCOMPARE(PdfTools::pageCount(mail.attachment), 2);

            // Every payer at once is saved, never mailed.
            w->findChild<QCheckBox*>(QStringLiteral("chkTutti"))->setChecked(true);
            // Checking every payer disables the list, and the mail button then hands over nothing.
            QVERIFY(!list->isEnabled());
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnEmail")), Qt::LeftButton);
            QCOMPARE(f.fake->mails.size(), 1);
            // When mailResult reports no mail program, the dialog shows the matching message.
            f.fake->mailResult = Platform::Mail::NoMailProgram;
            w->findChild<QCheckBox*>(QStringLiteral("chkTutti"))->setChecked(false);
            f.fake->inputs.enqueue(QStringLiteral("mario.rossi@example.it"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnEmail")), Qt::LeftButton);
            QCOMPARE(f.fake->lastText(), PdfMail::kNoMailProgram);
        });
        // Opens the dialog; the inspector above runs while it is shown. Afterwards, the first
        // message recorded holds the gathering warning about receipt 3.
        TfrmAttestazione::openYear(nullptr, QStringLiteral("2024"), f.path());
        QVERIFY(inspected);
        QVERIFY(f.fake->messages.first().text.contains(QStringLiteral("l'importo della ricevuta n. 3")));
    }

    // As a new user would: a receipt paid by transfer, one in cash for 1.200,00 (asked about), the
    // second cancelled, then the statement of the payer from the receipts menu, read back.
    void doneAsANewUserWould() {
        ReceiptFolder f;
        ScreenDriver<TfrmRicevuta> s;
        s.screen.openYear(QStringLiteral("2024"), f.path());
        s.show();
        // Fills a new receipt field by field from the fixture's values, with the given whole
        // euros, zero cents and the payment method, then saves it.
        const auto issue = [&](const QString& number, const QString& euros, const QString& method) {
            s.click("cmdNuovo");
            const TSchedaRicevuta r = receipt(number);
            for (auto [name, value] : {std::pair{"txtNumRic", r.NumeroRicevuta},
                                       {"txtPagatore", r.Pagatore},
                                       {"txtCodFisc", r.CodiceFiscalePagatore},
                                       {"txtSport", r.AttivitaSportiva},
                                       {"txtDal", r.PeriodoDal},
                                       {"txtAl", r.PeriodoAl},
                                       {"txtPraticante", r.Praticante},
                                       {"txtDataNasc", r.DataNascitaPraticante},
                                       {"txtImporto", euros},
                                       {"txtCents", QStringLiteral("00")}})
                s.field(name)->setText(value);
            s.screen.findChild<QComboBox*>(QStringLiteral("cboPagamento"))->setCurrentText(method);
            s.click("cmdSalva");
        };
        issue(QStringLiteral("1"), QStringLiteral("150"), kTransfer);
        // Saving the 1200 cash receipt raises exactly one question, and both receipts end up in
        // the archive.
        issue(QStringLiteral("2"), QStringLiteral("1200"), kCash);
        QCOMPARE(f.fake->questions.size(), 1);
        QCOMPARE(f.count(), 2);
        const QByteArray before = f.folder.read(QStringLiteral("2024.ric"));
        // The typed reason is taken by the cancel. The cancellation is kept in the companion,
        // while the archive's bytes stay as they were.
        f.fake->inputs.enqueue(QStringLiteral("Errore di importo"));
        s.click("cmdAnnullaRic");
        QVERIFY(ReceiptCompanion::load(f.path(), 2).cancelled());
        QCOMPARE(f.folder.read(QStringLiteral("2024.ric")), before);

        TfrmMenuRicevute menu;
        menu.show();
        const QString saved = f.folder.path(QStringLiteral("statement.pdf"));
        inspectNextModal([&](QWidget* w) {
            f.fake->fileNames.enqueue(saved);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSalvaPdf")), Qt::LeftButton);
        });
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("btnApriAttestazione")),
                          Qt::LeftButton);
        const QString text = PdfTools::text(saved).simplified();
        QVERIFY2(text.contains(QStringLiteral("Attestazione delle spese sostenute per attività sportive "
                                              "dilettantistiche - anno 2024")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("€ 150,00")));
        QVERIFY(text.contains(kTransfer));
        // The cancelled cash receipt does not appear in the statement.
        QVERIFY(!text.contains(QStringLiteral("1200")));
        QVERIFY(!text.contains(kCash));
        // Making the statement leaves the archive unchanged.
        QCOMPARE(f.folder.read(QStringLiteral("2024.ric")), before);
    }

    void theReceiptScreenSendsASavedReceipt() {
        ReceiptFolder f;
        f.seed({receipt(QStringLiteral("5"))});
        ScreenDriver<TfrmRicevuta> s;
        s.screen.openYear(QStringLiteral("2024"), f.path());
        s.show();
        // A new receipt that has not been saved cannot be mailed.
        s.click("cmdNuovo");
        s.click("cmdEmail");
        QCOMPARE(f.fake->lastText(),
                 QStringLiteral("Attenzione: per inviare la ricevuta per e-mail è necessario "
                                "prima salvarla in archivio."));
        s.click("cmdUltimo");
        // An address that starts with a dash is refused, and the print count stays 0.
        f.fake->inputs.enqueue(QStringLiteral("-oProxy@example.it"));
        s.click("cmdEmail");
        QCOMPARE(f.fake->lastText(), kRefusedMailAddress);
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 0);
        f.fake->inputs.enqueue(QStringLiteral("anna@example.it"));
        // A valid address mails the receipt as a PDF and raises the print count to 1.
        s.click("cmdEmail");
        QCOMPARE(f.fake->mails.size(), 1);
        QCOMPARE(f.fake->mails[0].subject, QStringLiteral("Ricevuta n. 5"));
        QVERIFY(f.fake->mails[0].attachment.endsWith(QStringLiteral("/Ricevuta_5.pdf")));
        QVERIFY(PdfTools::text(f.fake->mails[0].attachment).contains(QStringLiteral("Ricevuta n. 5")));
        QCOMPARE(ReceiptCompanion::load(f.path(), 1).prints(), 1);
    }
};

ZANDORIO_TEST(YearlyStatementTest)
#include "tst_yearly_statement.moc"
