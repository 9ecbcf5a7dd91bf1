#include "chainview/wrappedlabel.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace
{

// The width the label asks for, in characters.
constexpr int preferredCharacters = 40;

} // namespace

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    auto *copy = new QAction(tr("&Copy"), this);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QSize WrappedLabel::sizeHint() const
{
    // As wide whatever the text, as high as the tallest text so far needed at
    // the width the label has.
    const QMargins margins = contentsMargins();
    laidOut();
    return QSize(fontMetrics().averageCharWidth() * preferredCharacters,
                 std::max(tallest_, fontMetrics().height()))
        .grownBy(margins);
}

QSize WrappedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 8 + margins.left() + margins.right(),
            sizeHint().height()};
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    laidOut();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout_.draw(&painter, contentsRect().topLeft());
}

void WrappedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (contentsRect().width() != laidOutWidth_)
        updateGeometry(); // the height follows the new width
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        valid_ = false;
    QLabel::changeEvent(event);
}

int WrappedLabel::laidOut() const
{
    const int width = std::max(contentsRect().width(), 1);
    if (valid_ && laidOutText_ == text() && laidOutWidth_ == width)
        return height_;
    if (laidOutWidth_ != width || !valid_)
        tallest_ = 0;
    valid_ = true;
    laidOutText_ = text();
    laidOutWidth_ = width;
    QString lines = laidOutText_;
    lines.replace(u'\n', QChar::LineSeparator); // a text layout breaks only there
    layout_.setText(lines);
    layout_.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
    }
    layout_.endLayout();
    height_ = int(std::ceil(height));
    tallest_ = std::max(tallest_, height_);
    return height_;
}
