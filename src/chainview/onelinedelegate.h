// Rows of one line of text, painted from the chart's shared shaping of lines.
// The stock delegate lays each row's text out for line breaking on every
// paint; the tree and the history repaint their rows with every event, and
// their rows are mostly the same few texts again.
#pragma once

#include <QStyledItemDelegate>

class OneLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // focusHighlights: the view's style sheet draws the row with the focus as
    // a selected one, in the highlighted text colour.
    explicit OneLineDelegate(bool focusHighlights, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool focusHighlights_;
};
