/*
 * Adjusts Fusion's drawing in two places. For plain group boxes, subControlRect computes the
 * frame, caption and contents rectangles, and drawComplexControl uses them to paint an etched
 * frame clipped around the caption, then the caption. Check-box, radio and line-edit outlines are
 * redrawn through drawWithPalette with the palette that paletteForOutlines returns. Anything else
 * passes unchanged to QProxyStyle. useFormStyle puts the style over a Fusion base.
 */
#include "controls/formstyle.h"

#include "controls/outlinecontrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace
{

// Room between the frame's left edge and the caption, and around the caption.
constexpr int captionIndent = 8;
constexpr int captionPadding = 2;

// Only a group-box option without a check-box sub-control passes; a checkable group box or any
// other option gives nullptr and is left wholly to the base style.
const QStyleOptionGroupBox *plainGroupBox(const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

} // namespace

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl subControl, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QFontMetrics &metrics = box->fontMetrics;
    const bool captioned = !box->text.isEmpty();
    const int captionHeight = captioned ? metrics.height() : 0;
    // The frame starts half a caption height down, so its top edge runs through the caption's
    // middle: a font 16 pixels high moves it down 8. Without a caption the frame keeps the full
    // rectangle.
    const QRect frame = box->rect.adjusted(0, captionHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxLabel: {
        if (!captioned)
            return {};
        const int width = metrics.horizontalAdvance(box->text) + 2 * captionPadding;
        // The width is capped so the caption never passes the right indent: a 200-wide box with
        // text 300 wide gives min(304, 184) = 184.
        return QRect(box->rect.left() + captionIndent, box->rect.top(),
                     qMin(width, box->rect.width() - 2 * captionIndent), captionHeight);
    }
    case SC_GroupBoxContents:
        // Contents start below the whole caption, or 2 pixels down when there is no caption, and
        // are inset 2 on the other sides.
        return box->rect.adjusted(2, qMax(captionHeight, 2), -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    // Empty when there is no caption, which both turns off the clipping and skips the text.
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        // save and restore keep the clip region from reaching the caption text drawn afterwards.
        painter->save();
        // The frame's top edge stops on either side of the caption.
        if (!label.isEmpty())
            painter->setClipRegion(QRegion(box->rect).subtracted(label));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                       box->palette, true, 1, 0);
        painter->restore();
    }
    if ((box->subControls & SC_GroupBoxLabel) && !label.isEmpty()) {
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        // When the style hint says not to underline shortcuts, the mnemonic marker is hidden
        // rather than shown.
        if (!styleHint(SH_UnderlineShortcut, option, widget))
            flags |= Qt::TextHideMnemonic;
        drawItemText(painter, label, flags, box->palette, box->state & State_Enabled, box->text,
                     QPalette::WindowText);
    }
}

// Draws element with a copy of option, of its own type, that has palette;
// false when option is not an Option.
template <typename Option>
bool FormStyle::drawWithPalette(PrimitiveElement element, const QStyleOption *option,
                                const QPalette &palette, QPainter *painter,
                                const QWidget *widget) const
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed)
        return false;
    Option copy(*typed);
    copy.palette = palette;
    QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    return true;
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
    case PE_FrameLineEdit: {
        // Fusion derives these outlines from the window colour alone.
        const QPalette outlines = paletteForOutlines(option->palette);
        // A light palette comes back unchanged and skips the copy. An option of neither type makes
        // both calls return false and falls through to the base drawing with its own palette.
        if (outlines != option->palette &&
            (drawWithPalette<QStyleOptionButton>(element, option, outlines, painter, widget) ||
             drawWithPalette<QStyleOptionFrame>(element, option, outlines, painter, widget)))
            return;
        break;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void useFormStyle()
{
    QStyle *current = QApplication::style();
    // Returns early when FormStyle is already installed, so repeated calls never stack a second
    // proxy, and when the style is not Fusion. The base is a new Fusion instance made from the
    // name, because setStyle replaces current.
    if (qobject_cast<FormStyle *>(current) || current->name() != QLatin1String("fusion"))
        return;
    QApplication::setStyle(new FormStyle(QStyleFactory::create(current->name())));
}
