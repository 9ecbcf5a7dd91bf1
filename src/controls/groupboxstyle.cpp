/*
 * Replaces Fusion's geometry and painting for group boxes without a check box. subControlRect
 * computes the frame, caption and contents rectangles from the caption's font metrics.
 * drawComplexControl paints an etched frame clipped around the caption rectangle, then the caption
 * itself. Other controls and sub-controls go to the base style. useClassicGroupBoxes installs the
 * style over a Fusion application style.
 */
#include "groupboxstyle.h"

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

// Gives nullptr for a checkable group box or an option of another type, which the base style then
// handles whole.
const QStyleOptionGroupBox *plainGroupBox(const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

} // namespace

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                    SubControl subControl, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QFontMetrics &metrics = box->fontMetrics;
    const bool captioned = !box->text.isEmpty();
    const int captionHeight = captioned ? metrics.height() : 0;
    // A caption 14 pixels high moves the frame's top down 7, so the top edge passes through the
    // caption's middle.
    const QRect frame = box->rect.adjusted(0, captionHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxLabel: {
        if (!captioned)
            return {};
        const int width = metrics.horizontalAdvance(box->text) + 2 * captionPadding;
        // The caption stops short of the right indent: a box 100 pixels wide allows at most 84
        // pixels of caption.
        return QRect(box->rect.left() + captionIndent, box->rect.top(),
                     qMin(width, box->rect.width() - 2 * captionIndent), captionHeight);
    }
    case SC_GroupBoxContents:
        // Contents start below the caption, or 2 pixels down when there is none.
        return box->rect.adjusted(2, qMax(captionHeight, 2), -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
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
        if (!styleHint(SH_UnderlineShortcut, option, widget))
            flags |= Qt::TextHideMnemonic;
        drawItemText(painter, label, flags, box->palette, box->state & State_Enabled, box->text,
                     QPalette::WindowText);
    }
}

void useClassicGroupBoxes()
{
    QStyle *current = QApplication::style();
    // Returns early when the style is already installed, so a second proxy is never stacked, and
    // when the style is not Fusion; the base is a fresh Fusion instance.
    if (qobject_cast<GroupBoxStyle *>(current) || current->name() != QLatin1String("fusion"))
        return;
    QApplication::setStyle(new GroupBoxStyle(QStyleFactory::create(current->name())));
}
