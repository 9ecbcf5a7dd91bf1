/*
 * Records which control settings the program's handlers make for one user event and plays that
 * same input and those settings back on the stock window. recordWrites registers a WriteRecorder
 * for the length of one applyEvent, so the list comes out in the order the handlers made the
 * settings. To replay a case, showState first puts the stock window in the start state, then
 * applyUserInput adds the user's part, then replayWrites adds the handlers' part.
 */
#include "eventreplay.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "form/handlerobserver.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/userevent.h"
#include "stockwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace
{

// Collects the settings in call order. runsActive_ counts handler runs that have been entered and
// not yet left, so nested runs keep it above zero.
class WriteRecorder : public HandlerObserver
{
public:
    explicit WriteRecorder(const TVRekord &window) : window_(window)
    {
        // The user's own selecting (an edit selects the text first) is not a
        // handler's.
        selection_ = QObject::connect(window.EdBit(), &QLineEdit::selectionChanged, [this] {
            const QLineEdit &bits = *window_.EdBit();
            // The empty-text check matters because an empty selection of an empty box would always
            // equal its text.
            if (runsActive_ > 0 && !bits.text().isEmpty() && bits.selectedText() == bits.text())
                writes.append({.control = ControlWrite::Control::SelectAllBits, .text = {}});
        });
    }
    // The lambda captures this, so it must not fire after the recorder is gone.
    ~WriteRecorder() override { QObject::disconnect(selection_); }

    void entered(Handler, const QString &) override { ++runsActive_; }
    void left(Handler, const QString &) noexcept override { --runsActive_; }

    void setting(const Edit &, const QString &text) override
    {
        writes.append({.control = ControlWrite::Control::Bits, .text = text});
    }
    void setting(const RadioGroup &group, int itemIndex) override
    {
        // The group is matched by address: RaGrType is Colour, and every other radio group is
        // recorded as Boolean.
        writes.append({.control = &group == window_.RaGrType() ? ControlWrite::Control::Colour
                                                               : ControlWrite::Control::Boolean,
                       .text = {},
                       .value = itemIndex});
    }
    void setting(const CheckBox &box, bool ticked) override
    {
        // The bool becomes 1 or 0, and the box is stored as its colour ordinal from StateReader,
        // not as a pointer.
        writes.append({.control = ControlWrite::Control::Box,
                       .text = {},
                       .value = ticked,
                       .box = boxes_.colourOrdinal(box)});
    }

    QList<ControlWrite> writes;

private:
    const TVRekord &window_;
    // This is declared after window_, so it is built from an already bound reference.
    const StateReader boxes_{window_};
    int runsActive_ = 0;
    QMetaObject::Connection selection_;
};

// Selects item index (-1: none) of a group of auto-exclusive radio buttons.
void select(const QList<QRadioButton *> &buttons, int index)
{
    // Any index outside the list, -1 included, clears the group instead.
    if (index >= 0 && index < buttons.size()) {
        buttons.at(index)->setChecked(true); // unchecks the others
        return;
    }
    for (QRadioButton *button : buttons) {
        if (button->isChecked()) {
            // The checked button of an exclusive group cannot be unchecked otherwise.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
}

void clickNearIndicator(QWidget *button)
{
    // The click lands 6 px from the left edge at half the height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

QList<ControlWrite> recordWrites(TVRekord &window, const UserEvent &event)
{
    WriteRecorder recorder(window);
    // Declared after the recorder, so the scope ends before the recorder is destroyed.
    const ObserverScope scope(recorder);
    applyEvent(window, event);
    return recorder.writes;
}

void showState(StockWindow &window, const ViewState &state)
{
    window.bits->setText(state.text);
    select(window.colours, state.colour);
    select(window.booleans, state.boolean);
    // Bit i of ticked drives box i; for example, 0b101 ticks boxes 0 and 2 and unticks the rest.
    for (qsizetype i = 0; i < window.boxes.size(); ++i)
        window.boxes.at(i)->setChecked(state.ticked & (1u << i));
}

bool applyUserInput(StockWindow &window, const UserEvent &event)
{
    switch (event.type) {
    case UserEvent::Type::Edit:
        window.bits->setFocus(Qt::MouseFocusReason);
        window.bits->selectAll();
        // An empty edit clears the selected text with a Delete key press rather than inserting
        // nothing.
        if (event.text.isEmpty())
            QTest::keyClick(window.bits, Qt::Key_Delete);
        else
            window.bits->insert(event.text);
        return true;
    case UserEvent::Type::ClickColour:
        clickNearIndicator(window.colours.at(event.index));
        return true;
    case UserEvent::Type::ClickBoolean:
        clickNearIndicator(window.booleans.at(event.index));
        return true;
    case UserEvent::Type::Toggle:
        clickNearIndicator(window.boxes.at(event.index));
        return true;
    case UserEvent::Type::Key:
    // Returning false for these makes events_bench mark the case as not replayable.
    case UserEvent::Type::Paste:
        break;
    }
    return false;
}

void replayWrites(StockWindow &window, const QList<ControlWrite> &writes)
{
    for (const ControlWrite &write : writes) {
        switch (write.control) {
        case ControlWrite::Control::Bits:
            window.bits->setText(write.text);
            break;
        case ControlWrite::Control::SelectAllBits:
            window.bits->selectAll();
            break;
        case ControlWrite::Control::Colour:
            select(window.colours, write.value);
            break;
        case ControlWrite::Control::Boolean:
            select(window.booleans, write.value);
            break;
        case ControlWrite::Control::Box:
            // Any nonzero value ticks the box.
            window.boxes.at(write.box)->setChecked(write.value != 0);
            break;
        }
    }
}
