// A script's steps performed on the main window one at a time, for a lesson
// prepared beforehand: Open script reads a script such as Save writes, whole
// and on a thread of its own (ScriptReading), and when every line of it is
// good it becomes the pending script from its first step on; Next performs
// its next step as the user would, and the event is recorded and shown as any
// other. A line under the buttons says what comes next.
#pragma once

#include "replay/scriptfile.h"

#include <QObject>
#include <optional>

class QGroupBox;
class QPushButton;
class QWidget;
class ScriptReading;
class TVRekord;
class WrappedLabel;
struct ScriptStep;

class ScriptStepper : public QObject
{
    Q_OBJECT

public:
    // The group of its buttons and line is made as a child of view, for the
    // view to place; the steps are performed on main.
    ScriptStepper(QWidget &view, TVRekord &main);
    ~ScriptStepper() override;

    QGroupBox *group() const { return group_; }
    QPushButton *openButton() const { return open_; }
    QPushButton *nextButton() const { return next_; }
    // The line that says which step Next performs.
    WrappedLabel *line() const { return line_; }

    // Reads fileName with readScriptFile(), the window responsive meanwhile
    // and a read that takes a moment shown with Cancel. When every line of it
    // is good its steps are the pending script, in place of the one before;
    // otherwise a message box says why, and nothing has changed. Neither the
    // main window nor the history changes here: Next performs the steps.
    void open(const QString &fileName);
    // Asks for a script with the file dialog and opens it.
    void openFile();
    // A script read cleanly already (--file reads it before any window opens)
    // is the pending script.
    void setScript(ScriptFile script);
    // The step Next performs, by its index in the pending script; the
    // script's size once every step is done, -1 without a script.
    qsizetype nextStep() const;
    // Performs the pending script's next step on the main window, as the user
    // would.
    void performNext();
    // A step on the main window as the user would do it there, the main
    // window active meanwhile (the drawing of the readings acts so too);
    // whether its event was performed (a tick of a ticked box is not).
    bool performInMainWindow(const ScriptStep &step);

signals:
    // A reset step: the view's Reset brings back the start and begins the
    // history anew, as varianter-trace's reset does.
    void resetRequested();

private:
    // The Next button and the line about the pending script.
    void showScript();

    QWidget &view_;
    TVRekord &main_;
    QGroupBox *group_;
    QPushButton *open_;
    QPushButton *next_;
    WrappedLabel *line_;
    ScriptReading *reading_ = nullptr; // made on the first Open script
    std::optional<ScriptFile> script_; // the pending script
    qsizetype nextStep_ = 0;           // its step that Next performs
    QString lastStepNote_;             // why the step before did nothing
};
