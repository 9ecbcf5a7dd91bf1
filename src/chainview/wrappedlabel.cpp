/*
 * A label that wraps words and lays its text out itself in one cached QTextLayout, which laidOut()
 * redoes only when the text or the content width changes. The height comes from a fixed line count
 * (most and least), or else from the tallest layout seen at this width with a minimum number of
 * lines, raised by the tallest of a list of reserved texts. With a fixed count, text that does not
 * fit ends in an ellipsis and shows whole as a tool tip. A Copy action and an accessibility
 * factory make the text available to copy and to screen readers.
 */
#include "chainview/wrappedlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace
{

// The width the label asks for, in characters.
constexpr int preferredCharacters = 40;
// Room around the text for the focus frame.
constexpr int frameRoom = 3;

// What a screen reader is told: static text, named by the text itself, as of
// a QLabel.
class AccessibleWrappedLabel : public QAccessibleWidget
{
public:
    explicit AccessibleWrappedLabel(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins; otherwise the label's current text is the
        // name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const WrappedLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleWrappedLabel(const QString &className, QObject *object)
{
    // Only objects whose class name is WrappedLabel get this interface; returning nullptr lets Qt
    // find another one for every other class.
    if (className == QLatin1String("WrappedLabel") && object && object->isWidgetType())
        return new AccessibleWrappedLabel(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

WrappedLabel::WrappedLabel(QWidget *parent) : QFrame(parent)
{
    // The static initializer installs the factory once per process, when the first label is made.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWrappedLabel);
        return true;
    }();
    Q_UNUSED(installed);
    // Keep the shaped glyphs after breaking the lines, or each paint shapes
    // the whole text again.
    layout_.setCacheEnabled(true);
    setAutoFillBackground(true);
    setContentsMargins(frameRoom, frameRoom, frameRoom, frameRoom);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *copy = new QAction(tr("&Copy"), this);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text_); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void WrappedLabel::setFixedLineCount(int most, int least)
{
    fixedLines_ = std::max(most, 0);
    // A least count that is not positive falls back to most, and it is capped at most: (4, 2)
    // gives 4 and 2, (2, 5) gives 2 and 2, (4, 0) gives 4 and 4.
    leastFixedLines_ = least > 0 ? std::min(least, fixedLines_) : fixedLines_;
    valid_ = false;
    updateGeometry();
    update();
}

void WrappedLabel::reserveRoomFor(const QStringList &texts)
{
    // An equal list keeps the cached height; a new list sets it to -1 so that reservedHeight()
    // measures again.
    if (texts == reserved_)
        return;
    reserved_ = texts;
    reservedHeight_ = -1;
    updateGeometry();
}

int WrappedLabel::reservedHeight() const
{
    if (reserved_.isEmpty())
        return 0;
    // Runs first because a width change there resets reservedHeight_ to -1.
    laidOut(); // measured at the width laid out for
    if (reservedHeight_ >= 0)
        return reservedHeight_;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal tallest = 0;
    // Each text is measured at the same width and wrap mode as the shown text, and the tallest
    // total line height is kept, rounded up.
    for (QString text : reserved_) {
        QTextLayout measured(text.replace(u'\n', QChar::LineSeparator), font());
        measured.setTextOption(option);
        measured.beginLayout();
        qreal height = 0;
        for (QTextLine line = measured.createLine(); line.isValid(); line = measured.createLine()) {
            line.setLineWidth(laidOutWidth_);
            height += line.height();
        }
        measured.endLayout();
        tallest = std::max(tallest, height);
    }
    reservedHeight_ = int(std::ceil(tallest));
    return reservedHeight_;
}

bool WrappedLabel::isCut() const
{
    laidOut();
    // With room for both the current text and the reserved texts, nothing is cut.
    if (!reserved_.isEmpty() && contentsRect().height() >= std::max(height_, reservedHeight()))
        return false;
    // Only a fixed line count can cut the text; without one the label grows instead.
    return fixedLines_ > 0 && layout_.lineCount() > shownLineCount();
}

int WrappedLabel::shownLineCount() const
{
    // The first line needs a full font height and each further line one line spacing, with at
    // least one line counted. With height 14, spacing 16 and contents 50: 1 + 36/16 = 3.
    const int below = contentsRect().height() - fontMetrics().height();
    return std::max(1, 1 + below / fontMetrics().lineSpacing());
}

int WrappedLabel::linesHigh(int lines) const
{
    // The reverse of shownLineCount(): 3 lines at height 14 and spacing 16 need 32 + 14 = 46.
    return fontMetrics().lineSpacing() * (lines - 1) + fontMetrics().height();
}

void WrappedLabel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    valid_ = false;
    // Compared before and after the layout, so that the layouts around are asked again only when
    // this text is taller than any before it at this width.
    const int tallest = tallest_;
    laidOut();
    if (tallest_ != tallest && fixedLines_ == 0)
        updateGeometry();
    if (fixedLines_ > 0)
        setToolTip(isCut() ? text_ : QString());
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QSize WrappedLabel::sizeHint() const
{
    // As wide whatever the text, as high as the tallest text so far needed at
    // the width the label has.
    laidOut();
    const int height =
        fixedLines_ > 0 ? linesHigh(fixedLines_) : std::max(tallest_, linesHigh(minimumLines_));
    return QSize(fontMetrics().averageCharWidth() * preferredCharacters,
                 std::max(height, reservedHeight()))
        .grownBy(contentsMargins());
}

void WrappedLabel::setMinimumLines(int lines)
{
    minimumLines_ = std::max(1, lines);
    updateGeometry();
}

QSize WrappedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // With a fixed count the label may shrink to leastFixedLines_ lines. Without one, the least
    // height is the hint's height, which already includes the margins.
    const int height = std::max(fixedLines_ > 0 ? leastFixedLines_ * fontMetrics().lineSpacing() +
                                                      margins.top() + margins.bottom()
                                                : sizeHint().height(),
                                reservedHeight() + margins.top() + margins.bottom());
    // Eight average characters wide, far below the 40 it asks for, so the width can shrink a lot.
    return {fontMetrics().averageCharWidth() * 8 + margins.left() + margins.right(), height};
}

void WrappedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    laidOut();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (!isCut()) {
        layout_.draw(&painter, contentsRect().topLeft());
    } else {
        // The lines that fit, the last of them ending with "…" where the text goes on.
        const QPointF origin = contentsRect().topLeft();
        // Draws the first shown - 1 lines from the layout. The rest of the text, with newlines
        // made into spaces, then goes on the last line's baseline, elided to the width.
        const int shown = shownLineCount();
        for (int i = 0; i < shown - 1; ++i)
            layout_.lineAt(i).draw(&painter, origin);
        const QTextLine last = layout_.lineAt(shown - 1);
        const QString rest = text_.mid(last.textStart()).replace(u'\n', u' ');
        painter.setFont(font());
        painter.drawText(QPointF(origin.x(), origin.y() + last.y() + last.ascent()),
                         fontMetrics().elidedText(rest, Qt::ElideRight, contentsRect().width()));
    }
}

void WrappedLabel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (fixedLines_ > 0) // fewer or more lines shown whole
        setToolTip(isCut() ? text_ : QString());
    // The height follows the new width: the layouts around are asked again,
    // also where something has measured the label at its new width already.
    if (contentsRect().width() != laidOutWidth_ ||
        (event->oldSize().width() != event->size().width() &&
         (fixedLines_ == 0 || !reserved_.isEmpty())))
        updateGeometry();
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // A change of font or style changes the metrics, so the layout, the tallest height and the
        // reserved height are all measured again.
        valid_ = false;
        laidOutWidth_ = -1; // the tallest so far no longer says anything
        reservedHeight_ = -1;
        updateGeometry();
    }
    QFrame::changeEvent(event);
}

int WrappedLabel::laidOut() const
{
    // A label with no width yet is laid out at width 1.
    const int width = std::max(contentsRect().width(), 1);
    if (valid_ && laidOutWidth_ == width)
        return height_;
    // A new width drops the tallest height and the reserved height, since both were measured at
    // the old width.
    if (laidOutWidth_ != width) {
        tallest_ = 0;
        reservedHeight_ = -1;
    }
    valid_ = true;
    laidOutWidth_ = width;
    QString lines = text_;
    lines.replace(u'\n', QChar::LineSeparator); // a text layout breaks only there
    layout_.setText(lines);
    layout_.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.beginLayout();
    qreal height = 0;
    // Lines stack from the top with no gap between them; their sum, rounded up, is the height, and
    // tallest_ keeps the largest height since the width last changed.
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
