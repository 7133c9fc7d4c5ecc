#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The small pictures of the receipts, drawn rather than shipped so that they print sharp at any
// size: the euro sign, the comma between euros and cents, and the scissors of the cut line. Each
// fills the box it is given, keeping its own proportions, centred.
namespace ReceiptArt {

void euroSign(QPainter& painter, const QRectF& box, const QColor& colour = Qt::black);
void comma(QPainter& painter, const QRectF& box);
void scissors(QPainter& painter, const QRectF& box);

// The light colour of a word printed across a receipt.
inline const QColor kAcrossColour = QColor(0xE0, 0x20, 0x20, 0x48);
// `word` across the box from its bottom-left corner to its top-right one, large, in kAcrossColour.
void across(QPainter& painter, const QRectF& box, const QString& word);

} // namespace ReceiptArt
