#include "trace/options.h"

#include "chart/chartexport.h"
#include "util/printabletext.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Options)
};

} // namespace

namespace
{

// The 1-based places of the arguments that are no options, in order: every
// argument after "--", and before it those that do not start with "-" and "-"
// itself. Only a command line with events is asked, and there no option takes
// a value.
QList<int> eventPositions(const QStringList &arguments)
{
    QList<int> positions;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (!optionsEnded && arg == QLatin1String("--"))
            optionsEnded = true;
        else if (optionsEnded || !arg.startsWith(u'-') || arg == QLatin1String("-"))
            positions << i + 1;
    }
    return positions;
}

// "--quite" or "-x" as it was written, from the name Qt gives.
QString optionAsWritten(const QString &name)
{
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

} // namespace

Options parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption predict(QStringLiteral("predict"));
    const QCommandLineOption explore(QStringLiteral("explore"));
    const QCommandLineOption dot(QStringLiteral("dot"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption file({QStringLiteral("f"), QStringLiteral("file")}, QString(),
                                  QStringLiteral("SCRIPT"));
    const QCommandLineOption chart(QStringLiteral("chart"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption frames(QStringLiteral("frames"));
    parser.addOptions({help, version, quiet, predict, explore, dot, file, chart, frames});

    Options options;
    // Qt takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("varianter-trace")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        options.error = unknown.isEmpty()
                            ? parser.errorText()
                            : Words::tr("unknown option '%1' (see --help)")
                                  .arg(printableText(optionAsWritten(unknown.first())));
        return options;
    }

    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.quiet = parser.isSet(quiet);
    options.predict = parser.isSet(predict);
    options.explore = parser.isSet(explore) || parser.isSet(dot);
    options.frames = parser.isSet(frames);
    options.dotFile = parser.value(dot);
    options.scriptFile = parser.value(file);
    options.chartFile = parser.value(chart);
    const QStringList events = parser.positionalArguments();
    const QList<int> positions = eventPositions(arguments);
    for (qsizetype i = 0; i < events.size(); ++i)
        options.events << Options::Event{events.at(i), int(positions.value(i))};

    for (const QCommandLineOption &option : {dot, file, chart}) {
        if (parser.isSet(option) && parser.value(option).isEmpty()) {
            options.error = Words::tr("--%1 needs a file name, not an empty one")
                                .arg(option.names().constLast());
            return options;
        }
    }
    if (options.explore && (!options.events.isEmpty() || parser.isSet(file)))
        options.error = Words::tr("--explore starts from the start state and takes no events");
    else if (options.explore && parser.isSet(chart))
        options.error = Words::tr("--chart goes with events, not with --explore");
    else if (parser.isSet(chart) && !chartFormatOf(options.chartFile))
        options.error = Words::tr("--chart needs a file name ending in .svg or .png, not '%1'")
                            .arg(printableText(options.chartFile));
    else if (options.frames && (options.explore || options.quiet))
        options.error = Words::tr("--frames goes with the trace of events, not with --quiet or "
                                  "--explore");
    else if (options.explore && options.predict)
        options.error = Words::tr("--predict goes with events, not with --explore");
    else if (!options.events.isEmpty() && parser.isSet(file))
        options.error = Words::tr("give the events as arguments or with --file, not both");
    else if (options.predict && options.events.isEmpty() &&
             (options.scriptFile.isEmpty() || options.scriptFile == QLatin1String("-")))
        options.error = Words::tr("--predict reads the guesses from standard input; give the "
                                  "events as arguments or with --file");
    return options;
}

QString usageText()
{
    // Event, box and item names are the script's words, the same in every language.
    return Words::tr(
        "Usage: varianter-trace [--quiet] [--predict] EVENT...\n"
        "       varianter-trace [--quiet] [--predict] --file SCRIPT\n"
        "       varianter-trace [--quiet] < SCRIPT\n"
        "       varianter-trace --chart FILE [--quiet] [--predict] EVENT...\n"
        "       varianter-trace --frames [--predict] EVENT...\n"
        "       varianter-trace --explore [--quiet] [--dot FILE]\n"
        "\n"
        "Runs user events on the real varianter Record window, offscreen, and prints\n"
        "for each event the tree of handler runs it caused: each handler with the text\n"
        "of EdBit on entry and on exit, each control a handler sets and the value\n"
        "(\"no change\" when the control holds that value already, so nothing nests),\n"
        "and ValueRecord's Kind and Payload whenever they changed. Then the end state\n"
        "(text, Boolean, enumeration, ticked boxes, Kind, Payload) and the counts\n"
        "(handler runs, deepest nesting).\n"
        "\n"
        "Events, one per argument, per line of SCRIPT, or per line of standard input:\n"
        "  edit TEXT       replace the whole text in one change, as a paste does;\n"
        "                  edit \"\" empties the box. Quote a text with blanks or\n"
        "                  quotes (\"a b\", \"say \\\"hi\\\"\"). The box keeps at most four\n"
        "                  characters: a longer text is cut there, with a warning.\n"
        "  click ITEM      click a radio item: Rot Gelb Blau Lila False True\n"
        "  tick BOX        tick a box: rot gelb blau lila. On a ticked box nothing\n"
        "                  happens (and the trace says so); otherwise a click.\n"
        "  untick BOX      the same for a box that is ticked\n"
        "  toggle BOX      click the box, whatever its state\n"
        "  key NAME        press one key on the focused widget: Tab, Shift+Tab,\n"
        "                  Space, Up, Down, Left, Right, Delete, Backspace, Home,\n"
        "                  End, 0, 1, A ... (one key, modifiers joined with +)\n"
        "  reset           back to the start state (text \"0\", Rot, False, no box)\n"
        "Words are matched without regard to case. In a script (SCRIPT or standard\n"
        "input), blank lines and lines starting with # are skipped. A line, an\n"
        "argument or a guess may be 64 KiB (65536 bytes) long at most.\n"
        "\n"
        "Options:\n"
        "  -q, --quiet     print the end state of each step only, one line each\n"
        "  --predict       before each event, ask what the text will become (read\n"
        "                  from standard input; an empty line is no guess, \"\" is the\n"
        "                  empty text) and give the score at the end\n"
        "  --chart FILE    draw the chart of the handler runs of each event, with its\n"
        "                  trace beside it, into FILE: SVG or PNG by its extension\n"
        "                  (.svg, .png). With one event in the script, FILE itself;\n"
        "                  with more, one file per event, numbered as the trace\n"
        "                  numbers the steps: blau.svg becomes blau-1.svg,\n"
        "                  blau-2.svg, ... (reset draws nothing). Each file is\n"
        "                  replaced once it is complete\n"
        "  --frames        below each step: the line of the handlers' source that made\n"
        "                  it (src/form/menue.cpp), why it did what it did, and the\n"
        "                  handler runs active then, innermost first (#0), each with\n"
        "                  the line it stands at and its local variables; a local\n"
        "                  copied from a reading that has changed since is marked as\n"
        "                  an old copy\n"
        "  -f, --file SCRIPT\n"
        "                  read the events from SCRIPT (\"-\": standard input)\n"
        "  --explore       walk every state reachable from the start state under all\n"
        "                  single events (every edit of up to four characters of 0, 1\n"
        "                  and x, every click, every box) and print the states and the\n"
        "                  transitions; with --quiet the states and the summary only\n"
        "  --dot FILE      with --explore: write the state map as Graphviz DOT to FILE\n"
        "                  (\"-\": standard output, instead of the listing); render with\n"
        "                  dot -Tsvg FILE -o map.svg. A regular file is replaced once\n"
        "                  the map is complete; a device, a FIFO or /dev/stdout is\n"
        "                  written into as it is\n"
        "  -h, --help      show this text\n"
        "  --version       show the version\n"
        "\n"
        "Examples:\n"
        "  varianter-trace 'edit 0101'\n"
        "  varianter-trace 'click Blau' 'tick lila' 'key Tab' 'key Space'\n"
        "  printf 'edit 11\\nuntick rot\\nreset\\nclick True\\n' | varianter-trace --quiet\n"
        "  echo 1 | varianter-trace --predict 'edit 0101'\n"
        "  varianter-trace --chart blau.svg 'tick blau'\n"
        "  varianter-trace --frames 'tick blau'\n"
        "  varianter-trace --explore --quiet --dot states.dot\n"
        "  varianter-trace --dot - | dot -Tpng -o states.png\n"
        "\n"
        "The window is shown on Qt's offscreen platform unless QT_QPA_PLATFORM is set.\n"
        "Colours only when standard output is a terminal and NO_COLOR is not set.\n"
        "QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS from 0.25 to 8 and QT_FONT_DPI\n"
        "from 24 to 768 are taken; other values are a bad command line.\n"
        "\n"
        "Exit status: 0 on success; 2 for a bad command line, script or guess (unknown\n"
        "event, radio item, box, key or option, missing, empty or extra argument, a\n"
        "line too long, an unreadable script, standard input closed where it is read),\n"
        "with one line on standard error naming the token and its position; 1 when an\n"
        "output (standard output included) cannot be written, the window cannot be\n"
        "created, or a handler fails (the line names the event).\n");
}
