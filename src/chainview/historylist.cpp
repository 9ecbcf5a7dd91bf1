#include "chainview/historylist.h"

#include "chainview/onelinedelegate.h"

#include <QHeaderView>
#include <QScrollBar>

HistoryList::HistoryList(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new OneLineDelegate(false, this));
    setTabKeyNavigation(false); // Tab goes on to the next control, as from a list
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It moves with every event: its own background spares painting the
    // widgets behind it again.
    verticalScrollBar()->setAutoFillBackground(true);
}
