// Runs a script on the real window and prints what each step did.
#pragma once

#include "form/viewstate.h"
#include "replay/script.h"
#include "trace/palette.h"

#include <QList>
#include <QTextStream>
#include <functional>

struct ChainEvent;

class Quiz;
class TVRekord;

struct PlannedStep {
    ScriptStep step;
    QString where; // "argument 2", "line 3": for warnings
};

struct RunOptions {
    bool quiet = false;  // the end state of each step, nothing else
    bool frames = false; // below each step its statement, why, and the runs' frames
    Palette palette;
    // Called with each event's chain once it is printed: heading "2. tick blau".
    std::function<void(int number, const QString &heading, const ChainEvent &event)> onEvent;
};

class ScriptRunner
{
public:
    // The window's current state is the one reset goes back to.
    ScriptRunner(TVRekord &window, QTextStream &out, QTextStream &err, RunOptions options);

    // Asks for a guess before each step that is an event.
    void setQuiz(Quiz *quiz) { quiz_ = quiz; }

    // Every step, then the quiz's score.
    void run(const QList<PlannedStep> &steps);
    // One step at a time, as a script is read; finish() after the last one.
    void runStep(const PlannedStep &planned);
    void finish();

private:
    void warnAboutLongEdit(const PlannedStep &planned);
    void printEndState();

    TVRekord &window_;
    QTextStream &out_;
    QTextStream &err_;
    RunOptions options_;
    ViewState start_;
    Quiz *quiz_ = nullptr;
    qint64 number_ = 0; // of the last step run
};
