// The runs active at one step of an event, as a debugger shows its call
// stack: each run's handler, the statement it stands at and its local
// variables as they are then, taken from what the recorder heard. Data only,
// for the chain view's panes and varianter-trace alike.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/handlersource.h"

#include <QList>
#include <QString>

struct FrameLocal {
    QString name;  // "t"
    QString value; // as a C++ literal: "\"0001\"", "'0'", "4"
    CopiedFrom from = CopiedFrom::Nothing;
    QString readingThen; // what it was copied from held when it was assigned
    QString readingNow;  // and holds at the step
    // The reading has changed since the copy was taken and no longer shows
    // the local's value: the handler goes on with an old copy.
    bool stale = false;
    int line = 0; // where it was last assigned
};

struct Frame {
    int begins = 0; // the index of the run's RunBegins step
    Handler handler{};
    QString label; // as runLabel() names it: "CkBoxGelbClick (for CkBoxBlau)"
    // The statement it stands at: for the innermost run the one that made
    // the step, for an outer run the write or call that set off the run
    // inside it.
    SourceSpan statement;
    QList<FrameLocal> locals; // in the order first assigned, each as last assigned
};

// The runs active at steps[step], innermost first; none outside every run.
QList<Frame> framesAt(const ChainEvent &event, int step,
                      const HandlerSource &source = HandlerSource::builtIn());

// The statement that made steps[step], from the line the recorder heard.
SourceSpan statementOfStep(const ChainEvent &event, int step,
                           const HandlerSource &source = HandlerSource::builtIn());

// What a local was copied from, as the trace and the window name it: "EdBit",
// "RaGrBoolean", "RaGrType", "the set of ticked boxes"; empty for nothing.
QString copiedFromName(CopiedFrom from);
// "an old copy of EdBit", "an old copy of the set of ticked boxes": one text a
// reading, since a language may bend the name after "copy of".
QString oldCopyOf(CopiedFrom from);
// That reading in state: "\"101\"", "True", "Gelb", "rot,blau".
QString readingOf(CopiedFrom from, const ViewState &state);

// A local as the frames show it: "t = \"0001\"", with a note where it is an
// old copy: "t = \"0001\" (an old copy of EdBit: \"1\" then, \"101\" now)".
QString frameLocalText(const FrameLocal &local);
// "UpdateViewsFromBits at line 195".
QString frameHeading(const Frame &frame);
// The heading and the locals on one line.
QString frameText(const Frame &frame);
