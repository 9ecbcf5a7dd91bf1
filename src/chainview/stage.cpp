#include "chainview/stage.h"

#include "chainview/chartview.h"
#include "chainview/steppingcontrols.h"

#include <QBoxLayout>
#include <QEvent>
#include <algorithm>

namespace
{

// Width to height of a typical event's chart ("tick blau": 3.5).
constexpr double chartAspect = 3.5;

constexpr Stage::Arrangement arrangements[] = {Stage::Arrangement::ChartBeside,
                                               Stage::Arrangement::ChartAbove,
                                               Stage::Arrangement::ChartAboveNarrow};

} // namespace

Stage::Stage(QWidget *chart, ChartView *view, QWidget *stepping, SteppingControls *steps,
             QWidget *parent)
    : QWidget(parent), chart_(chart), view_(view), stepping_(stepping), steps_(steps),
      layout_(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(chart_, 1);
    layout_->addWidget(stepping_);
    connect(view_, &ChartView::pictureChanged, this, &Stage::fitChartSide);
    connect(view_, &ChartView::zoomed, this, &Stage::fitChartSide);
}

void Stage::fitChartSide()
{
    const int around = chart_->minimumSizeHint().height() - view_->minimumSizeHint().height();
    const bool above = arrangement_ != Arrangement::ChartBeside && view_->fitted();
    chart_->setMaximumHeight(
        above ? std::max(chart_->minimumSizeHint().height(), view_->fittedHeight(width()) + around)
              : QWIDGETSIZE_MAX);
}

void Stage::arrange(Arrangement arrangement)
{
    arrangement_ = arrangement;
    layout_->setDirection(arrangement == Arrangement::ChartBeside ? QBoxLayout::LeftToRight
                                                                  : QBoxLayout::TopToBottom);
    steps_->arrange(arrangement == Arrangement::ChartAbove);
    fitChartSide();
}

QSize Stage::steppingSize(Arrangement arrangement) const
{
    // What stands with the stepping (the guess while it waits) is as high in
    // every arrangement.
    const int above = stepping_->minimumSizeHint().height() - steps_->minimumSizeHint().height();
    const QSize steps = steps_->leastSize(arrangement == Arrangement::ChartAbove);
    return {std::max(steps.width(), stepping_->minimumSizeHint().width()), steps.height() + above};
}

QSize Stage::leastSize(Arrangement arrangement) const
{
    const QSize chart = chart_->minimumSizeHint();
    const QSize stepping = steppingSize(arrangement);
    const int spacing = layout_->spacing();
    if (arrangement == Arrangement::ChartBeside)
        return {chart.width() + spacing + stepping.width(),
                std::max(chart.height(), stepping.height())};
    return {std::max(chart.width(), stepping.width()),
            chart.height() + spacing + stepping.height()};
}

QSize Stage::minimumSizeHint() const
{
    QSize least = leastSize(Arrangement::ChartBeside);
    for (const Arrangement arrangement : arrangements)
        least = least.boundedTo(leastSize(arrangement));
    return least;
}

int Stage::leastHeight(int width) const
{
    int least = QWIDGETSIZE_MAX;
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
    const Arrangement fitting = best(size());
    if (fitting != arrangement_)
        arrange(fitting);
    else
        fitChartSide();
}
