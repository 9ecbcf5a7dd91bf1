// One line of text placed in a rectangle. QPainter::drawText with a rectangle
// and flags lays the text out for line breaking every time it paints; a label
// of one line needs only its width and the font's ascent.
#pragma once

#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

// Draws text in rect with the painter's font and pen: left, right or centred
// as alignment says, vertically centred or at the bottom (AlignBottom); not
// clipped, not broken into lines. Where drawText(rect, alignment, text) would
// put the same text.
void drawTextLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                  const QString &text);
