// A framed group of radio items in one column, with an item index and a Click event.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <source_location>

class RadioItem;

// itemIndex() is the selected item, -1 for none.
//
// setItemIndex(k) limits k to -1..count-1; when k is the current index nothing
// happens. Otherwise the old item is unticked (silently), the index becomes k,
// and for k >= 0 item k is ticked and Click() is raised; a handler of Click()
// sees the new index and may set it again, nested. -1 raises nothing. An
// exception from a handler of Click() does not pass through Qt: setItemIndex()
// throws it when it returns (see handlerfailure.h).
//
// A user click on the selected item raises nothing; on another item it selects
// that item as setItemIndex() does. The arrow keys move the focus round the
// items, wrapping, and select the item that receives it. Only the selected item
// is a tab stop, so Tab passes over a group with no selection.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList items() const;
    // Replaces the items; the selection is kept when it is still in range.
    void setItems(const QStringList &items);

    int itemIndex() const { return itemIndex_; }
    // The setting listener hears of it first, with the caller's place in the
    // source.
    void setItemIndex(int index, std::source_location where = std::source_location::current());

    int count() const { return static_cast<int>(buttons_.size()); }
    RadioItem *item(int index) const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The arrow keys the focused item leaves to its group.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // setItemIndex() without throwing, for a user's choice, which comes from Qt.
    void select(int index);
    void selectFromUser(RadioItem *button);
    void updateTabStops();
    void arrangeItems();

    QList<RadioItem *> buttons_;
    int itemIndex_ = -1;
};
