// A single-line edit box with the event semantics the window's handlers rely on.
#pragma once

#include <QLineEdit>
#include <source_location>
#include <string>

// Change() is raised synchronously for every change of the text, by the user
// (typing, paste, cut, undo, Delete) or by the program; setting the text that is
// already there raises nothing. A handler may set the text again from inside
// Change(); that nested run ends before the outer setter returns. The text
// argument of QLineEdit::textChanged is stale in an outer run once a nested run
// has changed the text, so handlers read text(), never a signal argument.
//
// Entering the box other than by a mouse click selects its whole text. Alt with
// a character key types nothing: such a key is meant for the window.
//
// An exception from a handler of Change() does not pass through Qt: setText()
// throws it when it returns (see handlerfailure.h).
class Edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit Edit(QWidget *parent = nullptr);

    // QLineEdit::setText(), which the handlers call on an Edit, and then throws
    // what a handler it ran threw. The setting listener hears of it first,
    // with the caller's place in the source.
    void setText(const QString &text, std::source_location where = std::source_location::current());
    // The same for a text of single-byte characters, as the conversions make
    // them.
    void setText(const std::string &text,
                 std::source_location where = std::source_location::current());

signals:
    void Change();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
