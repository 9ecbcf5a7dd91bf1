/*
 * Gives the program's check boxes, radio items and top-level windows accessibility interfaces,
 * chosen by class name. installControlAccessibility registers controlAccessibility as a
 * QAccessible factory once. The factory wraps CheckBox and RadioItem in AccessibleClickable, which
 * names a button from its caption without mnemonics, reports it checkable with its checked and
 * pressed state, and clicks it for its single action.
 */
#include "controls/accessiblecontrols.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <utility>

namespace
{

// The caption as read aloud: a single '&' marks a mnemonic and is dropped,
// "&&" stands for '&'.
QString withoutMnemonic(const QString &caption)
{
    // For example, "Save && &Quit" yields "Save & Quit": the doubled '&' keeps one, the single one
    // is dropped, and so is a lone '&' at the end.
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                text += caption.at(++i);
            continue;
        }
        text += caption.at(i);
    }
    return text;
}

class AccessibleClickable : public QAccessibleWidget
{
public:
    AccessibleClickable(QAbstractButton *button, QAccessible::Role role, QString action)
        : QAccessibleWidget(button, role), action_(std::move(action))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The base class would fall back to the title of the surrounding group.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set for both roles, since a radio item also holds a checked state.
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers no action of its own, only those of the base class.
        if (widget()->isEnabled())
            names << action_;
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Press and toggle are both accepted, whichever one the button announced; either clicks
        // it, and nothing happens while it is disabled.
        if (name != pressAction() && name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (widget()->isEnabled())
            button()->click();
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString action_;
};

// Known by class name only, so the controls, which install this, are not
// included here.
QAccessibleInterface *controlAccessibility(const QString &className, QObject *object)
{
    if (className == u"CheckBox")
        return new AccessibleClickable(static_cast<QAbstractButton *>(object),
                                       QAccessible::CheckBox,
                                       QAccessibleActionInterface::toggleAction());
    // Clicking an item selects it; it never unticks it, so no "toggle" here.
    if (className == u"RadioItem")
        return new AccessibleClickable(static_cast<QAbstractButton *>(object),
                                       QAccessible::RadioButton,
                                       QAccessibleActionInterface::pressAction());
    if (className == u"QWidget") {
        auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    // For any other class, Qt falls back to its other factories and built-in interfaces.
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    // The function-local static makes repeated calls register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(controlAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}
