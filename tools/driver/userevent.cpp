/*
 * Builds UserEvent values, renders them as script lines and performs them on the window through
 * Qt's test input, so that each event runs the same handlers a real user's would. Edits work on
 * EdBit directly, clicks land near the indicator of a radio item or check box, and key presses go
 * to the focused widget.
 */
#include "userevent.h"

#include "controls/radioitem.h"
#include "menue.h"
#include "viewstate.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

UserEvent UserEvent::edit(const QString &text)
{
    UserEvent e;
    e.type = Type::Edit;
    e.text = text;
    return e;
}

UserEvent UserEvent::clickColour(int index)
{
    UserEvent e;
    e.type = Type::ClickColour;
    e.index = index;
    return e;
}

UserEvent UserEvent::clickBoolean(int index)
{
    UserEvent e;
    e.type = Type::ClickBoolean;
    e.index = index;
    return e;
}

UserEvent UserEvent::toggle(int ordinal)
{
    UserEvent e;
    e.type = Type::Toggle;
    e.index = ordinal;
    return e;
}

UserEvent UserEvent::keyPress(int key, int modifiers)
{
    UserEvent e;
    e.type = Type::Key;
    e.key = key;
    e.modifiers = modifiers;
    return e;
}

QString UserEvent::toString() const
{
    switch (type) {
    case Type::Edit:
        return QStringLiteral("edit \"%1\"").arg(text);
    case Type::ClickColour:
        return QStringLiteral("click %1").arg(colourItemName(index));
    case Type::ClickBoolean:
        return QStringLiteral("click %1").arg(booleanItemName(index));
    case Type::Toggle:
        // Toggles name the colour in lower case, as in "toggle gelb".
        return QStringLiteral("toggle %1").arg(colourItemName(index).toLower());
    case Type::Key:
        // QKeySequence takes the key and its modifiers OR-ed into one int.
        return QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString());
    }
    return {};
}

namespace
{

// Near the indicator, where any style takes a click.
void clickNearIndicator(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QWidget *colourBox(TVRekord &window, int ordinal)
{
    // Looks the box up by name: "CkBox" followed by the colour's item name, as in CkBoxBlau.
    return window.findComponent(QStringLiteral("CkBox") + colourItemName(ordinal));
}

} // namespace

void applyEvent(TVRekord &window, const UserEvent &event)
{
    switch (event.type) {
    case UserEvent::Type::Edit:
        window.EdBit->setFocus(Qt::MouseFocusReason);
        // Selecting everything first makes the insert below replace the whole text in one change,
        // rather than add to it.
        window.EdBit->selectAll();
        if (event.text.isEmpty())
            QTest::keyClick(window.EdBit, Qt::Key_Delete);
        else
            window.EdBit->insert(event.text); // what a paste does
        break;
    case UserEvent::Type::ClickColour:
        // An index with no item leaves the event without effect.
        if (RadioItem *item = window.RaGrType->item(event.index))
            clickNearIndicator(item);
        break;
    case UserEvent::Type::ClickBoolean:
        if (RadioItem *item = window.RaGrBoolean->item(event.index))
            clickNearIndicator(item);
        break;
    case UserEvent::Type::Toggle:
        if (QWidget *box = colourBox(window, event.index))
            clickNearIndicator(box);
        break;
    case UserEvent::Type::Key: {
        // A key goes to the focused widget only while that widget belongs to this window;
        // otherwise it goes to the window itself.
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != &window)
            target = &window;
        QTest::keyClick(target, Qt::Key(event.key), Qt::KeyboardModifiers(event.modifiers));
        break;
    }
    }
}

QList<UserEvent> allSingleEvents(QChar other)
{
    QList<UserEvent> events;
    const QString alphabet = QStringLiteral("01") + other;
    QList<QString> texts{QString()};
    // The empty edit comes first, then 3, 9, 27 and 81 texts of lengths 1 to 4, for 121 edits in
    // all.
    events << UserEvent::edit(QString());
    for (int length = 1; length <= 4; ++length) {
        QList<QString> longer;
        for (const QString &prefix : texts) {
            for (const QChar c : alphabet)
                longer << prefix + c;
        }
        texts = longer;
        for (const QString &text : texts)
            events << UserEvent::edit(text);
    }
    for (int i = 0; i < 4; ++i)
        events << UserEvent::clickColour(i);
    for (int i = 0; i < 2; ++i)
        events << UserEvent::clickBoolean(i);
    for (int i = 0; i < 4; ++i)
        events << UserEvent::toggle(i);
    return events;
}
