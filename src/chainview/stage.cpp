/*
 * Lays out the chart side and the stepping side in one of three arrangements, and picks again
 * through best() on every resize and layout request. best() keeps the arrangement whose parts fit
 * and whose chart is drawn highest. Present mode takes the stepping's drawing into the chart's row
 * and sets the layout to top to bottom. leaveFor() and setGone() then hide parts, from the least
 * important up, until the height fits. An event filter on the stepping keeps the lent drawing
 * shown or hidden along with it.
 */
#include "chainview/stage.h"

#include "chainview/chartview.h"
#include "chainview/readingsdrawing.h"
#include "chainview/steppingcontrols.h"

#include <QBoxLayout>
#include <QEvent>
#include <algorithm>

namespace
{

// Width to height of a typical event's chart ("tick blau": 3.5).
constexpr double chartAspect = 3.5;

// These are the arrangements best(), minimumSizeHint() and leastHeight() try. When best() finds
// two charts of equal height, it keeps the one tried first.
constexpr Stage::Arrangement arrangements[] = {Stage::Arrangement::ChartBeside,
                                               Stage::Arrangement::ChartAbove,
                                               Stage::Arrangement::ChartAboveNarrow};

} // namespace

Stage::Stage(QWidget *chart, ChartView *view, QWidget *stepping, SteppingControls *steps,
             QWidget *parent)
    : QWidget(parent), chart_(chart), view_(view), stepping_(stepping), steps_(steps),
      layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)), row_(new QHBoxLayout)
{
    layout_->setContentsMargins(0, 0, 0, 0);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->addWidget(chart_, 1);
    layout_->addLayout(row_, 1);
    layout_->addWidget(stepping_);
    connect(view_, &ChartView::pictureChanged, this, &Stage::fitChartSide);
    steps_->installEventFilter(this);
    connect(view_, &ChartView::zoomed, this, &Stage::fitChartSide);
}

// Presenting, the chart side has no height cap, so it takes whatever the row gives it.
void Stage::fitChartSide()
{
    if (presenting_) {
        chart_->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // around is the part of the chart side's least height that is not the view itself, such as the
    // guess and its frame.
    const int around = chart_->minimumSizeHint().height() - view_->minimumSizeHint().height();
    const bool above = arrangement_ != Arrangement::ChartBeside && view_->fitted();
    // The cap is the view's fitted height at this width plus around, and never below the chart
    // side's own least height.
    chart_->setMaximumHeight(
        above ? std::max(chart_->minimumSizeHint().height(), view_->fittedHeight(width()) + around)
              : QWIDGETSIZE_MAX);
}

void Stage::arrange(Arrangement arrangement)
{
    arrangement_ = arrangement;
    layout_->setDirection(arrangement == Arrangement::ChartBeside ? QBoxLayout::LeftToRight
                                                                  : QBoxLayout::TopToBottom);
    // Only ChartAbove puts the stepping's parts side by side.
    steps_->arrange(arrangement == Arrangement::ChartAbove);
    fitChartSide();
}

QSize Stage::steppingSize(Arrangement arrangement) const
{
    // What stands with the stepping (the guess while it waits) is as high in
    // every arrangement.
    const int above = stepping_->minimumSizeHint().height() - steps_->minimumSizeHint().height();
    const QSize steps = steps_->leastSize(arrangement == Arrangement::ChartAbove);
    // The side is as wide as the wider of the steps and the stepping side.
    return {std::max(steps.width(), stepping_->minimumSizeHint().width()), steps.height() + above};
}

QSize Stage::leastSize(Arrangement arrangement) const
{
    const QSize chart = chart_->minimumSizeHint();
    const QSize stepping = steppingSize(arrangement);
    const int spacing = layout_->spacing();
    // Beside, the widths add up with one spacing between them and the taller side sets the height;
    // above, the heights add up and the wider side sets the width.
    if (arrangement == Arrangement::ChartBeside)
        return {chart.width() + spacing + stepping.width(),
                std::max(chart.height(), stepping.height())};
    return {std::max(chart.width(), stepping.width()),
            chart.height() + spacing + stepping.height()};
}

void Stage::present(bool on)
{
    if (on == presenting_)
        return;
    presenting_ = on;
    // The drawing is taken before lending, because the off branch needs it to remove it from row_.
    ReadingsDrawing *drawing = &steps_->drawing();
    // Presenting, the stepping is no higher than it asks: the chart takes
    // the room left.
    stepping_->setSizePolicy(QSizePolicy::Preferred,
                             on ? QSizePolicy::Maximum : QSizePolicy::Preferred);
    if (on) {
        // The drawing goes into the chart's row, aligned to the top.
        row_->addWidget(steps_->lendDrawing(), 0, Qt::AlignTop);
        showDrawing();
        steps_->arrange(false);
        layout_->setDirection(QBoxLayout::TopToBottom);
        fitChartSide();
        // Since presenting_ is already true, fitChartSide() lifts the cap, and leaveFor() fits the
        // parts to the current height.
        leaveFor(height());
    } else {
        // The picture and every part come back before the drawing is returned, so the normal
        // arrangement is measured with all of them.
        showPicture(true);
        setGone(0);
        row_->removeWidget(drawing);
        steps_->takeBackDrawing();
        arrange(best(size()));
    }
    updateGeometry();
}

void Stage::showDrawing()
{
    // Lent, it goes with the picture, and with the stepping it belongs to
    // (hidden while a guess is pending).
    if (steps_->drawingLent())
        steps_->drawing().setVisible(pictureShown_ && !steps_->isHidden());
    else
        steps_->drawing().show();
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == steps_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        showDrawing();
    return QWidget::eventFilter(watched, event);
}

void Stage::showPicture(bool shown)
{
    pictureShown_ = shown;
    chart_->setVisible(shown);
    showDrawing();
    // Without the picture no row is left to take the room: the stepping does.
    layout_->setStretchFactor(row_, shown ? 1 : 0);
    if (presenting_)
        leaveFor(height());
    updateGeometry();
}

QSize Stage::presentingSize(int gone) const
{
    const ReadingsDrawing &drawing = steps_->drawing();
    if (!pictureShown_)
        return steps_->leastSizeWithoutDrawing(gone < 1, gone < 2, gone < 3);
    // With the picture, gone 2 leaves the drawing's Readings rows and gone 3 only its Groups.
    const auto rows = gone >= 3   ? ReadingsDrawing::Rows::Groups
                      : gone >= 2 ? ReadingsDrawing::Rows::Readings
                                  : ReadingsDrawing::Rows::All;
    // With the picture shown, the buttons' row and the caption always stay, and only the speed row
    // can leave the stepping.
    const QSize stepping = steps_->leastSizeWithoutDrawing(gone < 1, true, true);
    const QSize chart = chart_->minimumSizeHint();
    const int spacing = layout_->spacing();
    return {
        std::max(chart.width() + row_->spacing() + drawing.sizeHint().width(), stepping.width()),
        std::max(chart.height(), drawing.heightOf(rows)) + spacing + stepping.height()};
}

void Stage::leaveFor(int height)
{
    int gone = 0;
    // The loop stops at mostGone even when the height still does not fit. For example, if sizes
    // for gone 0 and 1 exceed the height and gone 2 fits, gone is 2.
    while (gone < mostGone && presentingSize(gone).height() > height)
        ++gone;
    setGone(gone);
}

void Stage::setGone(int gone)
{
    gone_ = gone;
    steps_->showSpeedRow(gone < 1);
    // With the picture, the buttons' row and caption never leave; gone instead trims the drawing's
    // rows below.
    steps_->showButtonRow(pictureShown_ || gone < 2);
    steps_->showCaption(pictureShown_ || gone < 3);
    steps_->drawing().setRows(!pictureShown_ || gone < 2 ? ReadingsDrawing::Rows::All
                              : gone < 3                 ? ReadingsDrawing::Rows::Readings
                                                         : ReadingsDrawing::Rows::Groups);
}

QSize Stage::minimumSizeHint() const
{
    if (presenting_)
        return presentingSize(mostGone);
    // boundedTo takes the least width and the least height separately, so the two may come from
    // different arrangements.
    QSize least = leastSize(Arrangement::ChartBeside);
    for (const Arrangement arrangement : arrangements)
        least = least.boundedTo(leastSize(arrangement));
    return least;
}

int Stage::leastHeight(int width) const
{
    // Presenting, the code and the frames come below the picture only where
    // the stage keeps all its parts; without it, whatever leaves.
    if (presenting_)
        return presentingSize(pictureShown_ ? 0 : mostGone).height();
    int least = QWIDGETSIZE_MAX;
    // Only arrangements no wider than width count. If none fits, the fallback is the overall
    // minimum height.
    for (const Arrangement arrangement : arrangements) {
        const QSize size = leastSize(arrangement);
        if (size.width() <= width)
            least = std::min(least, size.height());
    }
    return least < QWIDGETSIZE_MAX ? least : minimumSizeHint().height();
}

QSize Stage::chartRoom(Arrangement arrangement, QSize size) const
{
    const QSize stepping = steppingSize(arrangement);
    const int spacing = layout_->spacing();
    if (arrangement == Arrangement::ChartBeside)
        return {size.width() - spacing - stepping.width(), size.height()};
    return {size.width(), size.height() - spacing - stepping.height()};
}

Stage::Arrangement Stage::best(QSize size) const
{
    Arrangement chosen = arrangement_;
    double largest = -1;
    for (const Arrangement arrangement : arrangements) {
        const QSize least = leastSize(arrangement);
        if (least.width() > size.width() || least.height() > size.height())
            continue;
        // As high as the chart is drawn: the charts of most events are about
        // chartAspect times as wide as high.
        const QSize room = chartRoom(arrangement, size);
        // The chart's height is limited by its room's width over chartAspect and by its room's
        // height. For example, at 800x600 with a stepping side 300 wide, 200 high and spacing 6:
        // ChartBeside gives min(494/3.5, 600) ≈ 141, and ChartAbove gives min(800/3.5, 394) ≈ 229,
        // so ChartAbove wins.
        const double height = std::min(room.width() / chartAspect, double(room.height()));
        if (height > largest) {
            largest = height;
            chosen = arrangement;
        }
    }
    return chosen;
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rearrange();
}

bool Stage::event(QEvent *event)
{
    // A part asks for more room (a longer text): the arrangement may no
    // longer fit.
    if (event->type() == QEvent::LayoutRequest)
        rearrange();
    return QWidget::event(event);
}

void Stage::rearrange()
{
    if (presenting_) {
        leaveFor(height());
        return;
    }
    const Arrangement fitting = best(size());
    // When the arrangement stays, the chart's cap is still refitted, because the fitted height
    // depends on the width.
    if (fitting != arrangement_)
        arrange(fitting);
    else
        fitChartSide();
}
