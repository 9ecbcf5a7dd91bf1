/*
 * Turns the tool's arguments into an Options value with QCommandLineParser, then rejects
 * combinations the tool cannot run. parseOptions declares the options and collects the spellings
 * of those that take a value. eventPositions uses that list to skip their values and give each
 * event its 1-based place on the command line. The fields are filled first, and error is then set
 * by a chain of checks in which the first rule that applies wins. chartSizeOf and markedStep serve
 * both to convert and to validate, so a bad --size or --mark is first defaulted or left unset and
 * then reported.
 */
#include "trace/options.h"

#include "chart/chartexport.h"
#include "util/printabletext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace
{

// Gives the free functions here tr() with the translation context Options.
struct OptionsWords {
    Q_DECLARE_TR_FUNCTIONS(Options)
};

} // namespace

namespace
{

// The 1-based places of the arguments that are no options, in order: every
// argument after "--", and before it those that do not start with "-" and "-"
// itself, leaving out the value that follows an option of valued ("--chart
// blau.svg").
QList<int> eventPositions(const QStringList &arguments, const QStringList &valued)
{
    // Walks the raw arguments in the same order the parser sees them, so the n-th position found
    // belongs to the parser's n-th positional argument.
    QList<int> positions;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Only the first "--" ends the options; a later "--" is itself an event.
        if (!optionsEnded && arg == QLatin1String("--"))
            optionsEnded = true;
        else if (optionsEnded || !arg.startsWith(u'-') || arg == QLatin1String("-"))
            positions << i + 1;
        else if (valued.contains(arg))
            ++i;
    }
    return positions;
}

// Case-insensitive; any other word, including the empty value of an unset option, gives nullopt.
std::optional<ChartSize> chartSizeOf(const QString &value)
{
    if (value.compare(QLatin1String("slide"), Qt::CaseInsensitive) == 0)
        return ChartSize::Slide;
    if (value.compare(QLatin1String("shown"), Qt::CaseInsensitive) == 0)
        return ChartSize::Shown;
    return std::nullopt;
}

// A step to mark: "end", or a whole number from 0; one past any event's last
// step, however large, marks the end as well.
std::optional<int> markedStep(const QString &value)
{
    if (value.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
        return chartMarkEnd;
    // Only ASCII digits pass, so "-1", "+3", " 3" and "3.0" are rejected here.
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!digits)
        return std::nullopt;
    bool ok = false;
    // With only digits left, toInt fails only when the number exceeds int. "4294967296" therefore
    // marks the end instead of being an error.
    const int step = value.toInt(&ok);
    return ok ? step : chartMarkEnd; // too large for a number: past every last step
}

// "--quite" or "-x" as it was written, from the name Qt gives.
QString optionAsWritten(const QString &name)
{
    // A one-letter name gets one dash and a longer one two: "q" gives "-q", "quiet" gives
    // "--quiet".
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

} // namespace

Options parseOptions(const QStringList &arguments)
{
    // Every option is declared with an empty description, because the help comes from usageText
    // rather than from the parser.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption predict(QStringLiteral("predict"));
    const QCommandLineOption explore(QStringLiteral("explore"));
    // A value name makes the option take a value, and that is also what the loop below uses to
    // collect the valued spellings.
    const QCommandLineOption dot(QStringLiteral("dot"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption file({QStringLiteral("f"), QStringLiteral("file")}, QString(),
                                  QStringLiteral("SCRIPT"));
    const QCommandLineOption chart(QStringLiteral("chart"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("SIZE"));
    const QCommandLineOption mark(QStringLiteral("mark"), QString(), QStringLiteral("STEP"));
    const QCommandLineOption frames(QStringLiteral("frames"));
    // The one list feeds both the parser and the valued scan, so an option added here is covered
    // by both.
    const QList<QCommandLineOption> all{help, version, quiet, predict, explore, dot,
                                        file, chart,   size,  mark,    frames};
    parser.addOptions(all);
    // Ends up holding "--dot", "-f", "--file", "--chart", "--size" and "--mark".
    QStringList valued;
    for (const QCommandLineOption &option : all) {
        if (!option.valueName().isEmpty()) {
            for (const QString &name : option.names())
                valued << optionAsWritten(name);
        }
    }

    Options options;
    // Qt takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("varianter-trace")} + arguments)) {
        // A parse failure with no unknown option, such as "--chart" with no value after it, uses
        // the parser's own text. Otherwise the first unknown name is reported in its written form,
        // escaped for the terminal.
        const QStringList unknown = parser.unknownOptionNames();
        options.error = unknown.isEmpty()
                            ? parser.errorText()
                            : OptionsWords::tr("unknown option '%1' (see --help)")
                                  .arg(printableText(optionAsWritten(unknown.first())));
        // On a parse error only error is set; all other fields keep their defaults.
        return options;
    }

    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.quiet = parser.isSet(quiet);
    options.predict = parser.isSet(predict);
    // --dot alone implies --explore, so later rules treat it as exploring.
    options.explore = parser.isSet(explore) || parser.isSet(dot);
    options.frames = parser.isSet(frames);
    options.dotFile = parser.value(dot);
    options.scriptFile = parser.value(file);
    options.chartFile = parser.value(chart);
    // An unknown size falls back to Shown here; the check further down still reports it as an
    // error.
    options.chartSize = chartSizeOf(parser.value(size)).value_or(ChartSize::Shown);
    // chartMark stays unset without --mark. A value that does not parse leaves it set but empty,
    // and the check below reports that.
    if (parser.isSet(mark))
        options.chartMark = markedStep(parser.value(mark));
    const QStringList events = parser.positionalArguments();
    const QList<int> positions = eventPositions(arguments, valued);
    // positions.value(i) gives 0 when no position matches the i-th event.
    for (qsizetype i = 0; i < events.size(); ++i)
        options.events << Options::Event{events.at(i), int(positions.value(i))};

    // Empty file names are rejected before any combination rule runs. names().constLast() gives
    // the long name, so -f "" is reported as --file.
    for (const QCommandLineOption &option : {dot, file, chart}) {
        if (parser.isSet(option) && parser.value(option).isEmpty()) {
            options.error = OptionsWords::tr("--%1 needs a file name, not an empty one")
                                .arg(option.names().constLast());
            return options;
        }
    }
    // The order of these rules decides which single message is shown. For example, --explore with
    // both --chart and an event reports the events rule and never reaches the --chart one.
    if (options.explore && (!options.events.isEmpty() || parser.isSet(file)))
        options.error =
            OptionsWords::tr("--explore starts from the start state and takes no events");
    else if (options.explore && parser.isSet(chart))
        options.error = OptionsWords::tr("--chart goes with events, not with --explore");
    else if (parser.isSet(chart) && !chartFormatOf(options.chartFile))
        options.error =
            OptionsWords::tr("--chart needs a file name ending in .svg or .png, not '%1'")
                .arg(printableText(options.chartFile));
    else if ((parser.isSet(size) || parser.isSet(mark)) && !parser.isSet(chart))
        options.error = OptionsWords::tr("--size and --mark go with --chart");
    else if (parser.isSet(size) && !chartSizeOf(parser.value(size)))
        options.error = OptionsWords::tr("--size is slide or shown, not '%1'")
                            .arg(printableText(parser.value(size)));
    else if (parser.isSet(mark) && !markedStep(parser.value(mark)))
        options.error =
            OptionsWords::tr("--mark needs a step: a whole number from 0, or end; not '%1'")
                .arg(printableText(parser.value(mark)));
    else if (options.frames && (options.explore || options.quiet))
        options.error = OptionsWords::tr("--frames goes with the trace of events, not with "
                                         "--quiet or --explore");
    else if (options.explore && options.predict)
        options.error = OptionsWords::tr("--predict goes with events, not with --explore");
    else if (!options.events.isEmpty() && parser.isSet(file))
        options.error = OptionsWords::tr("give the events as arguments or with --file, not both");
    else if (options.predict && options.events.isEmpty() &&
             (options.scriptFile.isEmpty() || options.scriptFile == QLatin1String("-")))
        options.error =
            OptionsWords::tr("--predict reads the guesses from standard input; give the "
                             "events as arguments or with --file");
    return options;
}

// Returns the whole help as one translatable text, with the usage lines, the events, the options,
// the environment variables and the exit statuses in the order shown.
QString usageText()
{
    // Event, box and item names are the script's words, the same in every language.
    return OptionsWords::tr(
        "Usage: varianter-trace [--quiet] [--predict] EVENT...\n"
        "       varianter-trace [--quiet] [--predict] --file SCRIPT\n"
        "       varianter-trace [--quiet] < SCRIPT\n"
        "       varianter-trace --chart FILE [--size slide|shown] [--mark STEP]\n"
        "                       [--quiet] [--predict] EVENT...\n"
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
        "  --chart FILE    draw the chart of the handler runs of each event, under a\n"
        "                  line that names the event, into FILE: SVG or PNG by its\n"
        "                  extension (.svg, .png). With one event as an argument,\n"
        "                  FILE itself; with more, or with events from a script\n"
        "                  (read as it runs, however many), one file per event,\n"
        "                  numbered as the trace numbers the steps: blau.svg becomes\n"
        "                  blau-1.svg, blau-2.svg, ... (reset draws nothing). Each\n"
        "                  file is replaced once it is complete\n"
        "  --size SIZE     with --chart: slide, a 1920x1080 picture with the chart\n"
        "                  fitted and centred and its labels 24 pixels high or more;\n"
        "                  or shown (the default), the chart as the chain view\n"
        "                  shows it, cropped to it, the PNG at twice that size\n"
        "  --mark STEP     with --chart: mark a step of each event as the chain view\n"
        "                  counts them (\"Step 3 of 31\"; 0 is before the event), or\n"
        "                  end; a step past an event's last marks its end\n"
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
        "  varianter-trace --chart blau.png --size slide --mark end 'tick blau'\n"
        "  varianter-trace --frames 'tick blau'\n"
        "  varianter-trace --explore --quiet --dot states.dot\n"
        "  varianter-trace --dot - | dot -Tpng -o states.png\n"
        "\n"
        "The window is shown on Qt's offscreen platform unless QT_QPA_PLATFORM is set.\n"
        "Colours only when standard output is a terminal and NO_COLOR is not set.\n"
        "QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS from 0.5 to 8 and QT_FONT_DPI\n"
        "from 48 to 768 are taken (smaller text is unreadable); other values are a bad\n"
        "command line.\n"
        "\n"
        "Exit status: 0 on success; 2 for a bad command line, script or guess (unknown\n"
        "event, radio item, box, key or option, missing, empty or extra argument, a\n"
        "line too long, an unreadable script, standard input closed where it is read),\n"
        "with one line on standard error naming the token and its position; 1 when an\n"
        "output (standard output included) cannot be written, the window cannot be\n"
        "created, or a handler fails (the line names the event).\n");
}
