/*
 * Keeps the selected index of a column of RadioItems and does all the ticking itself. User clicks
 * and arrow keys go through selectFromUser to select; setItemIndex does the same, but first tells
 * the setting listener and afterwards rethrows a handler failure. select unticks the old item,
 * stores the index, ticks the new one, refreshes tab stops and raises Click last. arrangeItems
 * lays the column out again when the items, size or font change.
 */
#include "controls/radiogroup.h"

#include "controls/arrownavigation.h"
#include "controls/handlerfailure.h"
#include "controls/radioitem.h"
#include "controls/settinglistener.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const RadioItem *button : buttons_)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList &texts)
{
    // The old items are deleted before the list is cleared, and their clicked connections go with
    // them.
    qDeleteAll(buttons_);
    buttons_.clear();
    for (const QString &text : texts) {
        auto *button = new RadioItem(text, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { selectFromUser(button); });
        button->show();
        buttons_ << button;
    }
    // The index is kept by position. With 3 new items an index of 4 becomes -1, while index 1
    // stays and ticks the new second item directly, raising no Click.
    if (itemIndex_ >= count())
        itemIndex_ = -1;
    if (RadioItem *selected = item(itemIndex_))
        selected->setChecked(true);
    arrangeItems();
    updateTabStops();
}

RadioItem *RadioGroup::item(int index) const
{
    return index >= 0 && index < count() ? buttons_.at(index) : nullptr;
}

void RadioGroup::setItemIndex(int index, std::source_location where)
{
    if (SettingListener *listener = SettingListener::installed()) [[unlikely]]
        listener->setting(*this, index, where);
    const HandlerFailure::SetterCall call;
    select(index);
    call.rethrowNew();
}

void RadioGroup::select(int index)
{
    // Out-of-range values are clamped: with 3 items, 7 becomes 2 and -5 becomes -1.
    index = std::clamp(index, -1, count() - 1);
    if (index == itemIndex_)
        return;
    if (RadioItem *old = item(itemIndex_))
        old->setChecked(false);
    itemIndex_ = index;
    RadioItem *selected = item(index);
    if (selected)
        selected->setChecked(true);
    updateTabStops();
    // Last: a nested run started here may change the selection again, and
    // nothing after it may overwrite what that run left.
    if (selected)
        HandlerFailure::call([this] { emit Click(); });
}

void RadioGroup::selectFromUser(RadioItem *button)
{
    // A click on the item already selected reaches select with the same index and so raises
    // nothing.
    select(static_cast<int>(buttons_.indexOf(button)));
}

void RadioGroup::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowStep(event);
    RadioItem *next =
        step == 0 ? nullptr
                  : wrappedNeighbour(buttons_, qobject_cast<RadioItem *>(focusWidget()), step);
    if (!next) {
        QGroupBox::keyPressEvent(event);
        return;
    }
    event->accept();
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    selectFromUser(next);
}

void RadioGroup::updateTabStops()
{
    // Only the selected item gets StrongFocus. With index -1 every item has ClickFocus, so Tab
    // skips the whole group.
    for (int i = 0; i < count(); ++i)
        buttons_.at(i)->setFocusPolicy(i == itemIndex_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeItems();
}

void RadioGroup::arrangeItems()
{
    // One column below the caption; the items share the room evenly and are as
    // wide as the group less a small margin on each side.
    if (buttons_.isEmpty())
        return;
    const int captionHeight = QFontMetrics(font()).height();
    const int room = std::max(0, height() - captionHeight - 5);
    const int n = count();
    // With height 100 and a caption 16 high, room is 79. Three items are then 26 high each, and
    // top is 16 + 1 + (79 % 3) / 2 = 17.
    const int itemHeight = room / n;
    const int top = captionHeight + 1 + (room % n) / 2;
    const int left = 8;
    const int itemWidth = std::max(0, width() - 2 * left);
    for (int i = 0; i < n; ++i)
        buttons_.at(i)->setGeometry(left, top + i * itemHeight, itemWidth, itemHeight);
}
