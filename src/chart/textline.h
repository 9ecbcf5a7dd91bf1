// One line of text placed in a rectangle. QPainter::drawText with a rectangle
// and flags shapes the text and lays it out for line breaking every time it
// paints; the labels of the chart and the drawings are single lines, mostly
// the same few words, so each is shaped once and drawn from its glyphs.
#pragma once

#include <QRectF>
#include <QString>
#include <Qt>

class QFont;
class QPainter;

// Draws text in rect with the painter's font and pen: left, right or centred
// as alignment says, vertically centred or at the bottom (AlignBottom); not
// clipped, not broken into lines. Where drawText(rect, alignment, text) would
// put the same text.
void drawTextLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                  const QString &text);

// The width text takes in font as drawTextLine draws it, from the same shaping.
double textLineWidth(const QString &text, const QFont &font);
