#include "replay/userevent.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "controls/radioitem.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/inputevents.h"
#include "replay/script.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>

QString UserEvent::toString() const
{
    switch (type) {
    case Type::Edit:
        return editWords(text);
    case Type::ClickColour:
        return clickWords(colourItemName(index));
    case Type::ClickBoolean:
        return clickWords(booleanItemName(index));
    case Type::Toggle:
        return toggleWords(index);
    case Type::Key:
        if (!text.isEmpty())
            return QStringLiteral("type ") + quotedWords(text);
        return QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString());
    case Type::Paste:
        return QStringLiteral("paste ") + quotedWords(text);
    }
    return {};
}

namespace
{

// Near the indicator, where any style takes a click.
void clickNearIndicator(QWidget *button)
{
    click(button, QPoint(6, button->height() / 2));
}

// The key that types text: a Latin-1 character's is its capital; others have none.
Qt::Key keyTyping(const QString &text)
{
    const char16_t upper = text.size() == 1 ? text.at(0).toUpper().unicode() : 0;
    return upper >= 0x20 && upper <= 0xff ? Qt::Key(upper) : Qt::Key_unknown;
}

// Where a key press goes: the focused widget; while another window is active
// (the chain view performing a script's step) the one that gets the focus back
// when the window is active again; else the window itself.
QWidget *focusedWidget(TVRekord &window)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = window.focusWidget();
    if (!target)
        target = &window;
    return target;
}

} // namespace

void applyEvent(TVRekord &window, const UserEvent &event)
{
    switch (event.type) {
    case UserEvent::Type::Edit:
        window.EdBit()->setFocus(Qt::MouseFocusReason);
        window.EdBit()->selectAll();
        if (event.text.isEmpty())
            pressKey(window.EdBit(), Qt::Key_Delete);
        else
            window.EdBit()->insert(event.text); // what a paste does
        break;
    case UserEvent::Type::ClickColour:
        if (RadioItem *item = window.RaGrType()->item(event.index))
            clickNearIndicator(item);
        break;
    case UserEvent::Type::ClickBoolean:
        if (RadioItem *item = window.RaGrBoolean()->item(event.index))
            clickNearIndicator(item);
        break;
    case UserEvent::Type::Toggle:
        if (QWidget *box = window.ownColourBox(event.index))
            clickNearIndicator(box);
        break;
    case UserEvent::Type::Key:
        if (event.text.isEmpty())
            pressKey(focusedWidget(window), event.key, Qt::KeyboardModifiers(event.modifiers));
        else
            pressKey(focusedWidget(window), keyTyping(event.text),
                     Qt::KeyboardModifiers(event.modifiers), event.text);
        break;
    case UserEvent::Type::Paste:
        QGuiApplication::clipboard()->setText(event.text);
        pressKey(focusedWidget(window), Qt::Key_V, Qt::ControlModifier);
        break;
    }
}
