#include "chainview/chartarea.h"

#include "chainview/chartview.h"
#include "chainview/stepcursor.h"

#include <QScrollBar>

ChartArea::ChartArea(QWidget *parent) : QScrollArea(parent), chart_(new ChartView(this))
{
    setWidget(chart_);
    setWidgetResizable(true); // fitted, the chart is the room's size
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the chart takes the keys
    // Its scroll bars move with every event: their own background spares
    // painting the stage behind them again.
    horizontalScrollBar()->setAutoFillBackground(true);
    verticalScrollBar()->setAutoFillBackground(true);
    // Once the chart has its new size.
    connect(chart_, &ChartView::zoomed, this, &ChartArea::showCurrentStep, Qt::QueuedConnection);
}

void ChartArea::follow(const StepCursor &cursor)
{
    connect(&cursor, &StepCursor::moved, this, [this, &cursor] {
        chart_->setCurrentStep(cursor.stepIndex());
        showCurrentStep();
    });
}

void ChartArea::zoomIn()
{
    chart_->zoomBy(1.25);
}

void ChartArea::zoomOut()
{
    chart_->zoomBy(1 / 1.25);
}

void ChartArea::fit()
{
    chart_->fit();
}

void ChartArea::showCurrentStep()
{
    if (chart_->fitted())
        return;
    const int column = chart_->layout().columnAtOrBefore(chart_->currentStep());
    if (column < 0) {
        horizontalScrollBar()->setValue(0);
        return;
    }
    const QRect shown = chart_->columnRect(column).toAlignedRect();
    // A column on either side, so that the reader sees where it comes from.
    ensureVisible(shown.center().x(), shown.center().y(), shown.width() * 3 / 2 + 1,
                  shown.height() / 2 + 1);
}

QSize ChartArea::minimumSizeHint() const
{
    // The chart's least room, also while it scrolls.
    const int line = fontMetrics().height();
    return {12 * line, 5 * line};
}
