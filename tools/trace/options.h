// The command line of varianter-trace.
#pragma once

#include "chart/chartexport.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

struct Options {
    bool help = false;
    bool version = false;
    bool quiet = false;
    bool predict = false;
    bool explore = false;
    bool frames = false; // each step's statement, why, and the frames of the runs
    QString dotFile;     // write the state map here (implies explore)
    QString scriptFile;  // read the script from here ("-": standard input)
    QString chartFile;   // draw the chart of each event into this SVG or PNG file
    ChartSize chartSize = ChartSize::Shown;
    // The step of each event to mark, as the chain view counts them (0 before
    // the event); a step past an event's last marks its end, as chartMarkEnd does.
    std::optional<int> chartMark;
    struct Event {
        QString text;
        int argument = 0; // 1-based position on the command line
    };
    QList<Event> events; // script steps given as arguments

    QString error; // non-empty: the command line is unusable
};

inline constexpr int chartMarkEnd = std::numeric_limits<int>::max();

// arguments without the program name. Options may come anywhere; "--" ends
// them, and "-" on its own is an argument.
Options parseOptions(const QStringList &arguments);

QString usageText();
