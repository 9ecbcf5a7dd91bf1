/*
 * Builds six labelled rows of parts (the bit box, radio items, check boxes and text) from a
 * ViewState with rows(), lays out a prefix of them with placed(), and paints, hit-tests and moves
 * the focus from that one layout, so the drawing and the input agree on where each part is.
 * focused_ counts only the parts that take input, in reading order, and focusPart() clamps it
 * whenever the rows shown change. Clicks and keys reach it only after setActing(true), and each
 * becomes a UserEvent sent through acted() rather than applied here. Style indicators are drawn
 * once into a four-slot pixmap cache, which is emptied on palette or style changes.
 */
#include "chainview/readingsdrawing.h"

#include "chainview/focusring.h"
#include "chart/textline.h"
#include "form/menue.h"
#include "recorder/recordmeaning.h"
#include "util/printabletext.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace
{

// Kept on every side: sizeHint and heightOf add it twice.
constexpr int margin = 6;
constexpr int indicatorGap = 4; // between an indicator and its text
constexpr int partGap = 14;     // between the items of a row
// The bit box is six '0' digits wide plus 8 pixels, whatever its text, so typing never resizes the
// drawing.
constexpr int boxWidthInDigits = 6;

} // namespace

ReadingsDrawing::ReadingsDrawing(QWidget *parent) : QWidget(parent)
{
    // It starts only showing: the mouse reaches the widgets behind it until setActing(true) clears
    // this.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Readings"));
    // The height is fixed to heightOf(shownRows_), through sizeHint.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Redrawn after every event: its own background spares painting the
    // widgets behind it again.
    setAutoFillBackground(true);
    // A default state with nothing written, so the accessible description exists before the first
    // reading arrives.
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

// Always six rows in this order; callers keep a prefix with mid(), so Rows 6, 4 and 3 cut after
// Payload, after the check boxes, or after the colours.
QList<ReadingsDrawing::Row> ReadingsDrawing::rows(const ViewState &state)
{
    QList<Row> result;
    // Escaped as every list shows a typed text: the box may hold anything pasted.
    result << Row{EdBitName, {Part{Part::Kind::Box, escapedText(state.text), false, EdBitName, 0}}};
    Row boolean{RaGrBooleanName, {}};
    for (int i = 0; i < 2; ++i)
        boolean.parts << Part{Part::Kind::Radio, booleanItemName(i), state.boolean == i,
                              RaGrBooleanName, i};
    result << boolean;
    Row colour{RaGrTypeName, {}};
    for (int i = 0; i < colourCount; ++i)
        colour.parts << Part{Part::Kind::Radio, colourItemName(i), state.colour == i, RaGrTypeName,
                             i};
    result << colour;
    // Each check box names its own control, colourBoxName(i), so a write marks only that box, not
    // the whole row.
    Row set{QStringLiteral("CkBox…"), {}};
    for (int i = 0; i < colourCount; ++i)
        set.parts << Part{Part::Kind::Check, colourItemName(i).toLower(),
                          bool(state.ticked & colourBit(i)), colourBoxName(i), i};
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
    // For example, with a font 30 pixels high, 30 * 4 / 5 = 24, so an indicator the style makes 13
    // pixels wide is drawn 24 wide.
    return std::max(styled, fontMetrics().height() * 4 / 5);
}

int ReadingsDrawing::rowHeight() const
{
    const int indicator = std::max(indicatorSize(true), indicatorSize(false));
    // The taller of a line of text plus 6 and the larger indicator, plus 6: a 20 pixel font with
    // 13 pixel indicators gives max(13, 26) + 6 = 32.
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
    QList<Row> all = rows(widest).mid(0, int(shownRows_));
    all += rows(state_).mid(0, int(shownRows_));
    int widestRow = 0;
    for (const Row &row : all) {
        int width = 0;
        for (const Part &part : row.parts)
            width += partWidth(part) + partGap;
        widestRow = std::max(widestRow, width);
    }
    return {2 * margin + labelWidth(all) + widestRow, heightOf(shownRows_)};
}

int ReadingsDrawing::heightOf(Rows rows) const
{
    // For example, Rows::Readings with 32 pixel rows: 2 * 6 + 32 * 4 = 140.
    return 2 * margin + rowHeight() * int(rows);
}

void ReadingsDrawing::setRows(Rows rows)
{
    // The same rows again change nothing and do not emit bitBoxEntered through focusPart().
    if (rows == shownRows_)
        return;
    shownRows_ = rows;
    focusPart(focused_); // still on a part that is drawn
    // sizeHint depends on shownRows_, so the layout must ask again.
    updateGeometry();
    update();
}

void ReadingsDrawing::setActing(bool acting)
{
    acting_ = acting;
    setAttribute(Qt::WA_TransparentForMouseEvents, !acting);
    setFocusPolicy(acting ? Qt::StrongFocus : Qt::NoFocus);
    // Passes the focus on, since a widget that no longer acts sends every key to QWidget and has
    // NoFocus.
    if (!acting && hasFocus())
        focusNextChild();
    update();
}

QList<ReadingsDrawing::Placed> ReadingsDrawing::placed() const
{
    // The same prefix as paintEvent and sizeHint use, so hit-testing matches what is drawn.
    const QList<Row> all = rows(state_).mid(0, int(shownRows_));
    const int height = rowHeight();
    const int partsLeft = margin + labelWidth(all);
    QList<Placed> result;
    int top = margin;
    for (int row = 0; row < all.size(); ++row) {
        int left = partsLeft;
        for (const Part &part : all.at(row).parts) {
            const int w = partWidth(part);
            // The row index is kept for Up and Down, and so that Left and Right stop at a row's
            // ends.
            result << Placed{part, QRect(left, top, w, height), row};
            left += w + partGap;
        }
        top += height;
    }
    return result;
}

QRect ReadingsDrawing::partRect(const QString &control, int index) const
{
    // Rebuilds the layout on each call; returns an empty QRect for a part that is not drawn, such
    // as a check box under Rows::Groups.
    for (const Placed &at : placed()) {
        if (at.part.control == control && at.part.index == index)
            return at.rect;
    }
    return {};
}

std::optional<UserEvent> ReadingsDrawing::clickOn(const Part &part)
{
    // A check box toggles by its index; a radio item picks its event by the group it belongs to;
    // the box and text ask for nothing.
    if (part.kind == Part::Kind::Check)
        return UserEvent{.type = UserEvent::Type::Toggle, .index = part.index};
    if (part.kind == Part::Kind::Radio)
        return UserEvent{.type = part.control == RaGrBooleanName ? UserEvent::Type::ClickBoolean
                                                                 : UserEvent::Type::ClickColour,
                         .index = part.index};
    return std::nullopt;
}

namespace
{

// The parts that take a click or keys, in reading order.
template <typename Placed> QList<Placed> takingInput(const QList<Placed> &all)
{
    QList<Placed> taking;
    for (const Placed &at : all) {
        // decltype reaches the Kind enum through the template parameter.
        if (at.part.kind != decltype(at.part.kind)::Text)
            taking << at;
    }
    return taking;
}

} // namespace

void ReadingsDrawing::focusPart(int index)
{
    const int count = int(takingInput(placed()).size());
    const int before = focused_;
    // With no part taking input, max(0, -1) keeps it at 0; with ten such parts, index 12 becomes
    // 9.
    focused_ = std::clamp(index, 0, std::max(0, count - 1));
    // Only a move onto the box from another part while focused emits here; focusInEvent covers the
    // focus arriving.
    if (hasFocus() && focused_ == 0 && before != 0)
        emit bitBoxEntered();
    update();
}

void ReadingsDrawing::mousePressEvent(QMouseEvent *event)
{
    // Other buttons, and any click while only showing, go to QWidget.
    if (!acting_ || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QList<Placed> taking = takingInput(placed());
    for (int i = 0; i < taking.size(); ++i) {
        if (!taking.at(i).rect.contains(event->position().toPoint()))
            continue;
        const bool entering = hasFocus() && focused_ != i; // else the focus arriving asks
        focused_ = i; // before the focus arrives, which asks for the box's keys
        setFocus(Qt::MouseFocusReason);
        // A click on the box asks for nothing. If the focus is already here, entering the box
        // emits here; otherwise focusInEvent emits, because focused_ is already 0.
        if (const std::optional<UserEvent> click = clickOn(taking.at(i).part))
            emit acted(*click);
        else if (entering)
            emit bitBoxEntered();
        update();
        // The first part whose rect holds the point takes the click.
        return;
    }
}

void ReadingsDrawing::keyPressEvent(QKeyEvent *event)
{
    if (!acting_)
        return QWidget::keyPressEvent(event);
    const QList<Placed> taking = takingInput(placed());
    if (taking.isEmpty())
        return QWidget::keyPressEvent(event);
    // Clamped in case the rows shrank since focused_ was set.
    const Placed &at = taking.at(std::clamp(focused_, 0, int(taking.size()) - 1));
    // The part in the row above or below, as near across as there is.
    const auto inRow = [&](int row) {
        int found = -1;
        for (int i = 0; i < taking.size(); ++i) {
            if (taking.at(i).row != row)
                continue;
            if (found < 0 ||
                std::abs(taking.at(i).rect.center().x() - at.rect.center().x()) <
                    std::abs(taking.at(found).rect.center().x() - at.rect.center().x()))
                found = i;
        }
        // It is -1 where the row has no part that takes input, as above the box or in the
        // text-only value record rows.
        return found;
    };
    const bool box = at.part.kind == Part::Kind::Box;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int next = focused_ + (event->key() == Qt::Key_Left ? -1 : 1);
        // At either end of a row nothing happens: the focus does not wrap into the next row.
        if (next >= 0 && next < taking.size() && taking.at(next).row == at.row)
            focusPart(next);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (const int next = inRow(at.row + (event->key() == Qt::Key_Up ? -1 : 1)); next >= 0)
            focusPart(next);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Away from the box these keys are swallowed.
        if (box)
            emit acted(UserEvent{.type = UserEvent::Type::Key, .key = event->key()});
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On the box, Space goes on as typed text; Return's text is not printable, so it reaches
        // QWidget.
        if (!box) {
            if (const std::optional<UserEvent> click = clickOn(at.part))
                emit acted(*click);
            return;
        }
        break;
    default:
        break;
    }
    // Text typed goes to the bit box, as in the main window once it has the keys.
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return QWidget::keyPressEvent(event);
    if (!box)
        focusPart(0);
    emit acted(UserEvent{.type = UserEvent::Type::Key, .text = text});
}

void ReadingsDrawing::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Entered, not the window active again after a key went to the main
    // window: the box's text stays as the keys before it left it.
    if (focused_ == 0 && event->reason() != Qt::ActiveWindowFocusReason)
        emit bitBoxEntered();
    update();
}

void ReadingsDrawing::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

const QPixmap &ReadingsDrawing::indicatorPicture(bool radio, bool on, int size) const
{
    const qreal ratio = devicePixelRatioF();
    // Slots: check box off 0, on 1; radio item off 2, on 3.
    QPixmap &picture = indicators_[int(radio) * 2 + int(on)];
    // Redrawn when the size or the device pixel ratio changes, for example on another screen.
    if (picture.isNull() || picture.deviceIndependentSize() != QSizeF(size, size) ||
        picture.devicePixelRatio() != ratio) {
        // In device pixels: size 16 at ratio 2 gives 32 by 32.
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
    const QList<Row> all = rows(state_).mid(0, int(shownRows_));
    const int height = rowHeight();
    QColor markFill = palette().color(QPalette::Highlight);
    markFill.setAlpha(60);

    int top = margin;
    for (const Row &row : all) {
        const QRect rowRect(margin, top, width() - 2 * margin, height);
        painter.setPen(palette().color(QPalette::WindowText));
        drawTextLine(painter, rowRect, Qt::AlignLeft | Qt::AlignVCenter, row.label);
        top += height;
    }
    const QList<Placed> parts = placed();
    int taking = 0;
    for (const Placed &at : parts) {
        const Part &part = at.part;
        const QRect &partRect = at.rect;
        const int left = partRect.left();
        // Every part of the written control is marked: both boolean items for RaGrBoolean, and
        // both value record rows for ValueRecord.
        if (!written_.isEmpty() && part.control == written_) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(markFill);
            // It reaches 4 pixels past each side, which stays within the 14 pixel partGap.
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
            frame.state &= ~QStyle::State_HasFocus; // the part's own ring below
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
            painter.setPen(palette().color(QPalette::Text));
            drawTextLine(painter, frame.rect.adjusted(4, 0, -4, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, part.text);
        } else if (part.kind == Part::Kind::Text) {
            drawTextLine(painter, partRect, Qt::AlignLeft | Qt::AlignVCenter, part.text);
        } else {
            const bool radio = part.kind == Part::Kind::Radio;
            const int size = indicatorSize(radio);
            // Centred vertically in the row.
            painter.drawPixmap(QPoint(left, partRect.top() + (height - size) / 2),
                               indicatorPicture(radio, part.on, size));
            drawTextLine(painter, partRect.adjusted(size + indicatorGap, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, part.text);
        }
        if (part.kind == Part::Kind::Text)
            continue;
        // taking counts in takingInput's order, so it matches focused_ without building that list
        // again.
        if (acting_ && hasFocus() && taking == focused_) {
            // The part with the keys, as the view's focus ring marks a widget.
            const int ring = focusRingWidth(*this);
            painter.setPen(QPen(focusRingColour(palette()), ring));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(
                QRectF(partRect).adjusted(-ring / 2.0 - 2, ring / 2.0, ring / 2.0 + 2, -ring / 2.0),
                4, 4);
        }
        ++taking;
    }
}
