#include "StatementDocument.h"

#include "TSchedaRicevutaExtra.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"
#include "storage/DateText.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using YearlyStatement::Column;
using YearlyStatement::Detail;

constexpr double kMargin = 15;
constexpr double kWidth = 210 - 2 * kMargin;
// The height of the printable area: every page of a statement is laid out to fit in it whole.
constexpr double kRoom = 297 - 2 * kMargin;
// The receipts' rows: a line each, or as many as its activity or way of payment wraps into.
constexpr double kRowPitch = 4.6;
const QColor kLightBlue(0xF0, 0xF8, 0xFF);

const QString kNote = QStringLiteral(
    "La detrazione dall'imposta lorda del 19% delle spese per l'iscrizione annuale e l'abbonamento ad "
    "associazioni sportive, palestre, piscine e altre strutture destinate alla pratica sportiva "
    "dilettantistica spetta per i ragazzi di età compresa tra 5 e 18 anni, su un importo non superiore "
    "a 210 euro per ciascun ragazzo, e solo per i pagamenti effettuati con mezzi tracciabili (bonifico "
    "bancario o postale, carta di debito, credito o prepagata, assegno bancario o circolare o altro mezzo "
    "tracciabile): i pagamenti in contanti non danno diritto alla detrazione.");

// Every text of a statement is drawn smaller rather than cut where it would not fit its box.
TextStyle style(double points, bool bold = false, Qt::Alignment align = Qt::AlignLeft) {
    return {.pointSize = points, .bold = bold, .align = align | Qt::AlignVCenter, .shrinkToFit = true};
}

TextStyle wrapped(double points, bool italic = false) {
    return {.pointSize = points,
            .italic = italic,
            .align = Qt::AlignLeft | Qt::AlignTop,
            .wordWrap = true,
            .shrinkToFit = true};
}

// A column of the receipts' table: its heading, where it lies, and whether its texts wrap onto
// further lines of their row.
struct StatementColumn {
    const char* heading;
    double left;
    double width;
    Qt::Alignment align = Qt::AlignLeft;
    bool wraps = false;
};

// clang-format off
constexpr StatementColumn kColumns[] = {
    {"Ricevuta n.", 0,   18, Qt::AlignLeft, true},
    {"Data",        18,  19},
    {"Attività",    37,  42, Qt::AlignLeft, true},
    {"Periodo",     79,  37},
    {"Pagamento",   116, 42, Qt::AlignLeft, true},
    {"Importo",     158, 22, Qt::AlignRight},
};
// clang-format on
constexpr int kColumnCount = int(std::size(kColumns));

const TextStyle kCell = {.pointSize = 9, .shrinkToFit = true, .linePitch = kRowPitch};

QString payment(int method) {
    return method < 0 ? QStringLiteral("non indicato") : TSchedaRicevutaExtra::methods().value(method);
}

QString cellText(const YearlyStatement::Gathered& g, const YearlyStatement::Receipt& r, int column) {
    switch (column) {
    case 0:
        return g.text(r, Column::Number);
    case 1:
        return g.text(r, Column::Date);
    case 2:
        return g.text(r, Column::Activity);
    case 3:
        return g.text(r, Column::From) + QStringLiteral(" - ") + g.text(r, Column::To);
    case 4:
        return payment(r.method);
    default:
        return QStringLiteral("€ ") + r.amount.text();
    }
}

// A receipt's row: the lines of each column, as many in every column.
struct Row {
    std::array<QStringList, kColumnCount> cells;
    qsizetype lines = 1;
};

// The lines of the texts of wrapping columns, by text: the texts a year repeats are measured once.
using Measured = QHash<QString, QStringList>;

// The rows of a statement's receipts. A long text wraps onto further lines of its row, measured
// as the printer lays it out.
std::vector<Row> rowsOf(const YearlyStatement::Gathered& g, const YearlyStatement::Statement& s,
                        Measured& measured) {
    static const TextStyle wrapping = {.pointSize = kCell.pointSize, .wordWrap = true};
    std::vector<Row> rows;
    rows.reserve(s.receipts.size());
    for (const YearlyStatement::Receipt& r : s.receipts) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < kColumnCount; ++column) {
            const QString text = cellText(g, r, column);
            if (!kColumns[column].wraps) {
                row.cells[column] = QStringList{text};
                continue;
            }
            auto found = measured.constFind(text);
            if (found == measured.cend())
                found = measured.insert(text, ReportRenderer::lines(text, wrapping, kColumns[column].width));
            row.cells[column] = found->isEmpty() ? QStringList{QString()} : *found;
            row.lines = std::max(row.lines, row.cells[column].size());
        }
    }
    return rows;
}

// One page of a statement, its elements placed from the top down.
struct Page {
    QList<ReportElement> elements;
    double y = 0;

    void text(const QString& words, double height, const TextStyle& st, double left = 0,
              double width = kWidth) {
        elements.append(ReportElement::makeText({}, QRectF(left, y, width, height), st, words));
    }
    // A caption in bold italic and its value beside it.
    void pair(const QString& caption, const QString& value, double left, double captionWidth, double width) {
        TextStyle bold = style(10);
        bold.bold = bold.italic = true;
        text(caption, 5, bold, left, captionWidth);
        text(value, 5, style(10), left + captionWidth, width - captionWidth);
    }
    void title(const QString& year) {
        TextStyle st = style(12, true, Qt::AlignCenter);
        st.wordWrap = true;
        elements.append(ReportElement::makeText({}, QRectF(0, 0, kWidth, 14), st,
                                                StatementDocument::title(year), kLightBlue, Qt::black));
        y = 18;
    }
    // Whose receipts the table lists.
    void payer(const YearlyStatement::Gathered& g, const YearlyStatement::Statement& s) {
        pair(QStringLiteral("Cognome e nome:"), g.text(s, Detail::Payer), 0, 34, 108);
        pair(QStringLiteral("Codice fiscale:"), g.text(s, Detail::PayerCode), 108, 27, 72);
    }
    void headings() {
        for (const StatementColumn& c : kColumns)
            elements.append(ReportElement::makeText({}, QRectF(c.left, y, c.width, 6),
                                                    style(9, true, c.align), QString::fromUtf8(c.heading),
                                                    kLightBlue, Qt::black));
        y += 7;
    }
    // The rows [begin, end), each column one text of their lines.
    void rows(const std::vector<Row>& all, std::size_t begin, std::size_t end) {
        double height = 0;
        for (std::size_t i = begin; i < end; ++i)
            height += double(all[i].lines) * kRowPitch;
        for (int column = 0; column < kColumnCount; ++column) {
            const StatementColumn& c = kColumns[column];
            QStringList lines;
            for (std::size_t i = begin; i < end; ++i) {
                lines += all[i].cells[column];
                for (qsizetype more = all[i].cells[column].size(); more < all[i].lines; ++more)
                    lines += QString();
            }
            TextStyle st = kCell;
            st.align = c.align | Qt::AlignTop;
            elements.append(
                ReportElement::makeText({}, QRectF(c.left, y, c.width, height), st, lines.join(u'\n')));
        }
        y += height;
    }
};

// The payer and the practitioner by name, under their headings: on every page of a statement.
void names(Page& p, const YearlyStatement::Gathered& g, const YearlyStatement::Statement& s) {
    p.text(QStringLiteral("PAGATORE"), 5, style(10, true));
    p.y += 6;
    p.payer(g, s);
    p.y += 9;
    p.text(QStringLiteral("PRATICANTE"), 5, style(10, true));
    p.y += 6;
    p.pair(QStringLiteral("Cognome e nome:"), g.text(s, Detail::Practitioner), 0, 34, kWidth);
}

// The first page down to the table's headings: the title, the association, what is attested and
// whose receipts they are.
void opening(Page& p, const YearlyStatement::Gathered& g, const YearlyStatement::Statement& s) {
    p.title(g.year);
    const QStringList association = g.association(s);
    for (const QString& line : association) {
        p.text(line, 5, style(10, line == association.first(), Qt::AlignHCenter));
        p.y += 5;
    }
    p.y += 6;
    p.text(QStringLiteral("Si attesta che sono state versate a questa associazione sportiva dilettantistica, "
                          "nell'anno %1, le somme sotto indicate per l'attività sportiva del praticante.")
               .arg(g.year),
           10, wrapped(10));
    p.y += 13;
    names(p, g, s);
    p.y += 5.5;
    p.pair(QStringLiteral("Luogo di nascita:"), g.text(s, Detail::BirthPlace), 0, 34, 108);
    p.pair(QStringLiteral("Data di nascita:"), g.text(s, Detail::BirthDate), 108, 27, 72);
    p.y += 10;
    p.headings();
}

// A page the table goes on over: the title, the payer and the practitioner again, and the headings.
void continuation(Page& p, const YearlyStatement::Gathered& g, const YearlyStatement::Statement& s) {
    p.title(g.year);
    names(p, g, s);
    p.y += 7;
    TextStyle note = style(9);
    note.italic = true;
    p.text(QStringLiteral("Ricevute dell'anno %1 (segue dalla pagina precedente)").arg(g.year), 5, note);
    p.y += 6;
    p.headings();
}

// Under the table: the totals, the note on the deduction, the date and the signature.
void closing(Page& p, const QString& year, const QString& total, const QString& traceable,
             const QDate& printed) {
    p.y += 1;
    p.elements.append(ReportElement::makeLine(QRectF(0, p.y, kWidth, 0)));
    p.y += 2;
    p.text(QStringLiteral("Totale versato nell'anno %1:").arg(year), 6, style(10, true), 0, 150);
    p.text(QStringLiteral("€ ") + total, 6, style(10, true, Qt::AlignRight), 150, 30);
    p.y += 6;
    p.text(QStringLiteral("di cui pagato con mezzi tracciabili:"), 6, style(10, true), 0, 150);
    p.text(QStringLiteral("€ ") + traceable, 6, style(10, true, Qt::AlignRight), 150, 30);
    p.y += 10;
    p.text(kNote, 26, wrapped(8.5, true));
    p.y += 30;
    p.text(QStringLiteral("Data: ") + DateText::format(printed), 5, style(10), 0, 60);
    p.y += 14;
    p.elements.append(ReportElement::makeLine(QRectF(100, p.y, 80, 0)));
    p.y += 1;
    p.text(QStringLiteral("(FIRMA)"), 4, style(7, false, Qt::AlignHCenter), 100, 80);
    p.y += 5;
}

// How tall the part under the table is.
double closingHeight() {
    static const double height = [] {
        Page scratch;
        closing(scratch, {}, {}, {}, {});
        return scratch.y;
    }();
    return height;
}

// A statement's pages: each as much of the table as fits, the part under the table on the last;
// that part never stands on a page without a row of the table above it, unless the table is empty.
void addStatement(ReportTemplate& report, const YearlyStatement::Gathered& g,
                  const YearlyStatement::Statement& s, const QDate& printed, Measured& measured) {
    const std::vector<Row> rows = rowsOf(g, s, measured);
    std::size_t begin = 0;
    for (bool first = true;; first = false) {
        Page page;
        if (first)
            opening(page, g, s);
        else
            continuation(page, g, s);
        std::size_t end = begin;
        double used = 0;
        while (end < rows.size() && page.y + used + double(rows[end].lines) * kRowPitch <= kRoom)
            used += double(rows[end++].lines) * kRowPitch;
        const bool last = end == rows.size() && page.y + used + closingHeight() <= kRoom;
        if (end == rows.size() && !last && end - begin > 1)
            --end;
        // A row taller than a whole page is still printed, cut at the page's end.
        if (end == begin && begin < rows.size())
            ++end;
        page.rows(rows, begin, end);
        if (last)
            closing(page, g.year, s.total.text(), s.traceable.text(), printed);
        report.add(ReportBand{ReportBand::Placement::Flow, std::min(page.y, kRoom), page.elements, true});
        if (last)
            return;
        begin = end;
    }
}

} // namespace

namespace StatementDocument {

QString title(const QString& year) {
    return QStringLiteral(
               "Attestazione delle spese sostenute per attività sportive dilettantistiche - anno ") +
           year;
}

ReportTemplate make(const YearlyStatement::Gathered& gathered,
                    const std::vector<const YearlyStatement::Statement*>& chosen, const QDate& printed) {
    if (chosen.empty())
        throw ReportError("No statement to print");
    ReportTemplate report(QStringLiteral("Attestazione annuale"));
    report.setMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    Measured measured;
    for (const YearlyStatement::Statement* s : chosen)
        addStatement(report, gathered, *s, printed, measured);
    return report;
}

} // namespace StatementDocument
