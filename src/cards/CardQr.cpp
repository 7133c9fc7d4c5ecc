/*
 * Encodes a text as a QR symbol with qrencode and wraps it in a report element that paints it as
 * vector shapes. encode copies each module's colour into a Symbol. element moves that Symbol into
 * the painting lambda, so encoding happens once, when the element is built, and each paint only
 * turns modules into a path on a white square.
 */
#include "CardQr.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <memory>

namespace CardQr {

Symbol encode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The unique_ptr frees the qrencode result on every return; version 0 lets the library choose
    // the size.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    Symbol symbol;
    if (!code)
        return symbol;
    symbol.width = code->width;
    symbol.dark.resize(std::size_t(code->width) * std::size_t(code->width));
    for (std::size_t i = 0; i < symbol.dark.size(); ++i)
        symbol.dark[i] = code->data[i] & 1;
    return symbol;
}

ReportElement element(const QString& name, const QRectF& box, const QString& text) {
    Symbol symbol = encode(text);
    if (symbol.width == 0)
        return ReportElement::makeRect(box, QColor());
    return ReportElement::makePainted(
        name, box, [symbol = std::move(symbol)](QPainter& painter, const QRectF& area) {
            const double side = std::min(area.width(), area.height());
            // The symbol plus the quiet margin on both sides must fit the shorter side: 25 modules
            // in a 33 mm square give 33 / (25 + 8) = 1 mm per module.
            const double module = side / (symbol.width + 2 * kQuietModules);
            const QPointF origin = area.topLeft() + QPointF(module, module) * kQuietModules;
            // One path of the dark runs of every row: neighbouring modules merge into one shape, with
            // no seam of light between them however the device rounds their edges.
            QPainterPath dark;
            dark.setFillRule(Qt::WindingFill);
            for (int y = 0; y < symbol.width; ++y)
                for (int x = 0; x < symbol.width;) {
                    if (!symbol.isDark(x, y)) {
                        ++x;
                        continue;
                    }
                    int end = x;
                    while (end < symbol.width && symbol.isDark(end, y))
                        ++end;
                    dark.addRect(
                        QRectF(origin + QPointF(x * module, y * module), QSizeF((end - x) * module, module)));
                    x = end;
                }
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(QRectF(area.topLeft(), QSizeF(side, side)), Qt::white);
            painter.fillPath(dark, Qt::black);
            painter.restore();
        });
}

} // namespace CardQr
