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
    // focusHighlights: the row with the focus is drawn as a selected one, in a
    // frame of the text colour, so that it shows in light and dark palettes
    // alike (the style draws no focus mark on a selected row).
    explicit OneLineDelegate(bool focusHighlights, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A row of several lines (text broken with "\n") as high as its lines.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A row too long for its room shows whole as its tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    int oneLineHigh(const QStyleOptionViewItem &item) const;

    bool focusHighlights_;
};
