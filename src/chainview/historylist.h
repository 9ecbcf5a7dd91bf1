// The list of events in the chain view: one column of rows of one height,
// shown as a plain list. A table, not a QListView: a list view lays out every
// row again for each row added, a table's rows are sections of a fixed height,
// so a new row costs the same after ten thousand as after ten.
#pragma once

#include <QTableView>

class HistoryList : public QTableView
{
    Q_OBJECT

public:
    explicit HistoryList(QWidget *parent = nullptr);
};
