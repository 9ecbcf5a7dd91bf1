#include "chain/wrappedlabel.h"

#include <QEvent>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace
{

// The width the label asks for, in characters.
constexpr int preferredCharacters = 40;
// The widths a layout asks about for one text: the label's own, its group's,
// the splitter's proposals.
constexpr qsizetype keptHeights = 8;

} // namespace

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAutoFillBackground(true);
}

QSize WrappedLabel::sizeHint() const
{
    // Whatever the text: the window's size does not follow each event.
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().averageCharWidth() * preferredCharacters;
    return QSize(width, fontMetrics().height()).grownBy(margins);
}

QSize WrappedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 8 + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

int WrappedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    int height = textHeight(std::max(width - margins.left() - margins.right(), 1));
    // At the width the label has, a shorter text keeps the height of the
    // tallest so far.
    if (width == this->width()) {
        if (tallestWidth_ != width) {
            tallestWidth_ = width;
            tallest_ = 0;
        }
        tallest_ = std::max(tallest_, height);
        height = tallest_;
    }
    return height + margins.top() + margins.bottom();
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measured_ = false;
        tallestWidth_ = -1;
    }
    QLabel::changeEvent(event);
}

void WrappedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Resized by the user: as tall as its text needs there, no more.
    if (tallestWidth_ != width())
        updateGeometry();
}

int WrappedLabel::textHeight(int width) const
{
    if (!measured_ || measuredText_ != text()) {
        measured_ = true;
        measuredText_ = text();
        heights_.clear();
    }
    if (measuredText_.isEmpty())
        return fontMetrics().height();
    for (const Height &known : std::as_const(heights_)) {
        if (known.width == width)
            return known.height;
    }
    QTextLayout layout(measuredText_, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    if (heights_.size() == keptHeights)
        heights_.removeFirst();
    heights_.append({width, int(std::ceil(height))});
    return heights_.constLast().height;
}
