#include "chainview/readingsdrawing.h"

#include "chart/textline.h"
#include "form/menue.h"
#include "recorder/recordmeaning.h"
#include "util/printabletext.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace
{

constexpr int margin = 6;
constexpr int indicatorGap = 4; // between an indicator and its text
constexpr int partGap = 14;     // between the items of a row
constexpr int boxWidthInDigits = 6;

} // namespace

ReadingsDrawing::ReadingsDrawing(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Redrawn after every event: its own background spares painting the
    // widgets behind it again.
    setAutoFillBackground(true);
    setReadings({}, {});
}

void ReadingsDrawing::setReadings(const ViewState &state, const QString &written)
{
    state_ = state;
    written_ = written;
    // What a screen reader says instead of the picture.
    QString description = state.toString();
    if (!written.isEmpty())
        description += tr("; just written: %1").arg(written);
    setAccessibleDescription(description);
    update();
}

QList<ReadingsDrawing::Row> ReadingsDrawing::rows(const ViewState &state)
{
    QList<Row> result;
    // Escaped as every list shows a typed text: the box may hold anything pasted.
    result << Row{EdBitName, {Part{Part::Kind::Box, escapedText(state.text), false, EdBitName}}};
    Row boolean{RaGrBooleanName, {}};
    for (int i = 0; i < 2; ++i)
        boolean.parts << Part{Part::Kind::Radio, booleanItemName(i), state.boolean == i,
                              RaGrBooleanName};
    result << boolean;
    Row colour{RaGrTypeName, {}};
    for (int i = 0; i < colourCount; ++i)
        colour.parts << Part{Part::Kind::Radio, colourItemName(i), state.colour == i, RaGrTypeName};
    result << colour;
    Row set{QStringLiteral("CkBox…"), {}};
    for (int i = 0; i < colourCount; ++i)
        set.parts << Part{Part::Kind::Check, colourItemName(i).toLower(),
                          bool(state.ticked & colourBit(i)), colourBoxName(i)};
    result << set;
    // Two rows, so that the width hardly depends on the values.
    result << Row{
        QStringLiteral("Kind"),
        {Part{Part::Kind::Text, kindName(state.kind), false, QStringLiteral("ValueRecord")}}};
    result << Row{QStringLiteral("Payload"),
                  {Part{Part::Kind::Text,
                        QStringLiteral("%1 = %2")
                            .arg(state.payload)
                            .arg(payloadMeaning(state.kind, state.payload)),
                        false, QStringLiteral("ValueRecord")}}};
    return result;
}

int ReadingsDrawing::indicatorSize(bool radio) const
{
    // The style's size, or larger with a larger font: a magnified stage.
    const int styled = style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, this);
    return std::max(styled, fontMetrics().height() * 4 / 5);
}

int ReadingsDrawing::rowHeight() const
{
    const int indicator = std::max(indicatorSize(true), indicatorSize(false));
    return std::max(indicator, fontMetrics().height() + 6) + 6;
}

int ReadingsDrawing::labelWidth(const QList<Row> &rows) const
{
    int width = 0;
    for (const Row &row : rows)
        width = std::max(width, int(std::ceil(textLineWidth(row.label, font()))));
    return width + partGap;
}

int ReadingsDrawing::partWidth(const Part &part) const
{
    const int text = int(std::ceil(textLineWidth(part.text, font())));
    switch (part.kind) {
    case Part::Kind::Box:
        return fontMetrics().horizontalAdvance(QLatin1Char('0')) * boxWidthInDigits + 8;
    case Part::Kind::Radio:
        return indicatorSize(true) + indicatorGap + text;
    case Part::Kind::Check:
        return indicatorSize(false) + indicatorGap + text;
    case Part::Kind::Text:
        return text;
    }
    return text;
}

QSize ReadingsDrawing::sizeHint() const
{
    // Room for the widest values as well, so the layout need not change.
    ViewState widest;
    widest.text = QStringLiteral("0000");
    widest.kind = vkColourSet;
    widest.payload = 15;
    QList<Row> all = rows(widest);
    all += rows(state_);
    int widestRow = 0;
    for (const Row &row : all) {
        int width = 0;
        for (const Part &part : row.parts)
            width += partWidth(part) + partGap;
        widestRow = std::max(widestRow, width);
    }
    return {2 * margin + labelWidth(all) + widestRow,
            2 * margin + rowHeight() * static_cast<int>(all.size() / 2)};
}

const QPixmap &ReadingsDrawing::indicatorPicture(bool radio, bool on, int size) const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap &picture = indicators_[int(radio) * 2 + int(on)];
    if (picture.isNull() || picture.deviceIndependentSize() != QSizeF(size, size) ||
        picture.devicePixelRatio() != ratio) {
        picture = QPixmap(QSize(size, size) * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QStyleOptionButton indicator;
        indicator.initFrom(this);
        indicator.rect = QRect(0, 0, size, size);
        indicator.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton
                                     : QStyle::PE_IndicatorCheckBox,
                               &indicator, &painter, this);
    }
    return picture;
}

void ReadingsDrawing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        std::fill(std::begin(indicators_), std::end(indicators_), QPixmap());
    QWidget::changeEvent(event);
}

void ReadingsDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QList<Row> all = rows(state_);
    const int height = rowHeight();
    const int partsLeft = margin + labelWidth(all);
    QColor markFill = palette().color(QPalette::Highlight);
    markFill.setAlpha(60);

    int top = margin;
    for (const Row &row : all) {
        const QRect rowRect(margin, top, width() - 2 * margin, height);
        painter.setPen(palette().color(QPalette::WindowText));
        drawTextLine(painter, rowRect, Qt::AlignLeft | Qt::AlignVCenter, row.label);

        int left = partsLeft;
        for (const Part &part : row.parts) {
            const int w = partWidth(part);
            const QRect partRect(left, top, w, height);
            if (!written_.isEmpty() && part.control == written_) {
                painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
                painter.setBrush(markFill);
                painter.drawRoundedRect(partRect.adjusted(-4, 1, 4, -1), 4, 4);
                painter.setBrush(Qt::NoBrush);
            }
            painter.setPen(palette().color(QPalette::WindowText));
            if (part.kind == Part::Kind::Box) {
                QStyleOptionFrame frame;
                frame.initFrom(this);
                frame.rect = partRect.adjusted(0, 3, 0, -3);
                frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
                frame.state |= QStyle::State_Sunken;
                style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
                painter.setPen(palette().color(QPalette::Text));
                drawTextLine(painter, frame.rect.adjusted(4, 0, -4, 0),
                             Qt::AlignLeft | Qt::AlignVCenter, part.text);
            } else if (part.kind == Part::Kind::Text) {
                drawTextLine(painter, partRect, Qt::AlignLeft | Qt::AlignVCenter, part.text);
            } else {
                const bool radio = part.kind == Part::Kind::Radio;
                QStyleOptionButton indicator;
                indicator.initFrom(this);
                const int size = indicatorSize(radio);
                painter.drawPixmap(QPoint(left, top + (height - size) / 2),
                                   indicatorPicture(radio, part.on, size));
                drawTextLine(painter, partRect.adjusted(size + indicatorGap, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter, part.text);
            }
            left += w + partGap;
        }
        top += height;
    }
}
