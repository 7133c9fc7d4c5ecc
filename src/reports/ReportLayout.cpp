/*
 * Lays out a filled report template on a sheet. It computes the printable width and the height
 * left above the page footers, splits every text of the flowing bands into lines, and passes each
 * band's height and line positions to ReportPagination, which cuts them into pages. Lines are
 * measured lazily and cached by element address, so the template's elements must stay where they
 * are while the layout is used.
 */
#include "ReportLayout.h"

#include "ReportError.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Turns dots per inch into pixels per millimetre: 1200 dpi gives about 47.24.
constexpr double kMmPerInch = 25.4;

} // namespace

ReportLayout::ReportLayout(const ReportTemplate& report, const QSizeF& sheet, const QPaintDevice& device)
    : m_device(device), m_k(device.logicalDpiY() / kMmPerInch) {
    const QMarginsF& margins = report.margins();
    // All page footers stack at the bottom of every page, so their total height is taken from the
    // room. For example, a 297 mm sheet with 10 mm margins and 15 mm of footers leaves 262 mm.
    double footers = 0;
    for (const ReportBand& band : report.bands())
        if (band.placement == ReportBand::Placement::PageFooter)
            footers += band.height;
    m_width = sheet.width() - margins.left() - margins.right();
    m_room = sheet.height() - margins.top() - margins.bottom() - footers;
    if (m_width <= 0 || m_room <= 0)
        throw ReportError("The margins of the report " + report.name().toStdString() + " leave no room");

    QList<ReportPagination::Band> flow;
    for (const ReportBand& band : report.bands()) {
        if (band.placement != ReportBand::Placement::Flow)
            continue;
        // Each text entry gives where its first line starts, its pitch, its line count and its
        // box's bottom, so pagination can break between lines. m_flow keeps the same order as
        // flow, which makes flowBand(s.band) valid.
        ReportPagination::Band extent{band.height, {}, band.newPage};
        for (const ReportElement& e : band.elements)
            if (e.kind == ReportElement::Kind::Text) {
                const TextLines& t = lines(e);
                extent.texts.append({e.box.y() + t.top, t.pitch, t.lines.size(), e.box.bottom()});
            }
        flow.append(extent);
        m_flow.append(&band);
    }
    m_pages = ReportPagination::paginate(flow, m_room);
}

const TextLines& ReportLayout::lines(const ReportElement& e) const {
    auto cached = m_lines.constFind(&e);
    if (cached == m_lines.cend())
        cached = m_lines.insert(&e, lay(e));
    return *cached;
}

std::pair<qsizetype, qsizetype> ReportLayout::linesBetween(const ReportElement& e, double from,
                                                           double to) const {
    const TextLines& t = lines(e);
    const double start = e.box.y() + t.top;
    const auto clamp = [&t](double index) {
        return qsizetype(std::clamp(index, 0.0, double(t.lines.size())));
    };
    // floor and ceil keep lines that are only partly inside the range. For example, with start 10,
    // pitch 5, from 22 and to 31, the result is [2, 5).
    return {clamp(std::floor((from - start) / t.pitch)), clamp(std::ceil((to - start) / t.pitch))};
}

TextLines ReportLayout::lay(const ReportElement& e) const {
    const QFont font = e.style.font();
    TextLines t;
    // The font's line spacing is in device pixels; dividing by m_k gives millimetres.
    t.pitch = e.style.linePitch > 0 ? e.style.linePitch : QFontMetricsF(font, &m_device).lineSpacing() / m_k;
    t.lines = textLines(e.text, font, e.style.wordWrap, e.box.width(), m_device);
    const double block = t.lines.size() * t.pitch;
    // A block taller than its box gives a negative top, so its lines start above the box.
    if (e.style.align & Qt::AlignBottom)
        t.top = e.box.height() - block;
    else if (e.style.align & Qt::AlignVCenter)
        t.top = (e.box.height() - block) / 2;
    return t;
}

QStringList ReportLayout::textLines(const QString& text, const QFont& font, bool wordWrap, double width,
                                    const QPaintDevice& device) {
    if (text.isEmpty())
        return {};
    const QStringList paragraphs =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    if (!wordWrap)
        return paragraphs;
    const double pixels = (width - 2 * kTextInset) * device.logicalDpiY() / kMmPerInch;
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        // An empty paragraph still takes one line, which keeps blank lines in the text.
        if (paragraph.isEmpty()) {
            lines += QString();
            continue;
        }
        QTextLayout layout(paragraph, font, &device);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pixels);
            // Trimming drops the spaces left at each wrap point.
            lines += paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}
