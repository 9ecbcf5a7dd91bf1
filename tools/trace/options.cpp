#include "options.h"

Options parseOptions(const QStringList &arguments)
{
    Options options;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const int position = i + 1;
        if (optionsEnded || !arg.startsWith(u'-') || arg == QLatin1String("-")) {
            options.events << Options::Event{arg, position};
            continue;
        }
        QString name = arg;
        QString value;
        bool hasValue = false;
        if (const qsizetype eq = arg.indexOf(u'='); arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            hasValue = true;
        }
        const auto takeValue = [&]() -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= arguments.size()) {
                options.error =
                    QStringLiteral("argument %1: missing argument: %2 needs a file name")
                        .arg(position)
                        .arg(name);
                return false;
            }
            value = arguments.at(++i);
            return true;
        };
        const auto noValue = [&]() -> bool {
            if (hasValue)
                options.error =
                    QStringLiteral("argument %1: %2 takes no value").arg(position).arg(name);
            return !hasValue;
        };

        if (name == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            options.help = noValue();
        } else if (name == QLatin1String("--version")) {
            options.version = noValue();
        } else if (name == QLatin1String("-q") || name == QLatin1String("--quiet")) {
            options.quiet = noValue();
        } else if (name == QLatin1String("--predict")) {
            options.predict = noValue();
        } else if (name == QLatin1String("--explore")) {
            options.explore = noValue();
        } else if (name == QLatin1String("--dot")) {
            if (takeValue()) {
                options.dotFile = value;
                options.explore = true;
            }
        } else if (name == QLatin1String("-f") || name == QLatin1String("--file")) {
            if (takeValue())
                options.scriptFile = value;
        } else {
            options.error = QStringLiteral("argument %1: unknown option '%2' (see --help)")
                                .arg(position)
                                .arg(name);
        }
        if (!options.error.isEmpty())
            return options;
    }

    if (options.explore && (!options.events.isEmpty() || !options.scriptFile.isEmpty()))
        options.error = QStringLiteral("--explore starts from the start state and takes no events");
    else if (options.explore && options.predict)
        options.error = QStringLiteral("--predict goes with events, not with --explore");
    else if (!options.events.isEmpty() && !options.scriptFile.isEmpty())
        options.error = QStringLiteral("give the events as arguments or with --file, not both");
    else if (options.predict && options.events.isEmpty() &&
             (options.scriptFile.isEmpty() || options.scriptFile == QLatin1String("-")))
        options.error = QStringLiteral("--predict reads the guesses from standard input; give the "
                                       "events as arguments or with --file");
    return options;
}

QString usageText()
{
    return QStringLiteral(
        R"(Usage: varianter-trace [--quiet] [--predict] EVENT...
       varianter-trace [--quiet] [--predict] --file SCRIPT
       varianter-trace [--quiet] < SCRIPT
       varianter-trace --explore [--quiet] [--dot FILE]

Runs user events on the real varianter Record window, offscreen, and prints
for each event the tree of handler runs it caused: each handler with the text
of EdBit on entry and on exit, each control a handler sets and the value
("no change" when the control holds that value already, so nothing nests),
and ValueRecord's Kind and Payload whenever they changed. Then the end state
(text, Boolean, enumeration, ticked boxes, Kind, Payload) and the counts
(handler runs, deepest nesting).

Events, one per argument, per line of SCRIPT, or per line of standard input:
  edit TEXT       replace the whole text in one change, as a paste does;
                  edit "" empties the box. Quote a text with blanks or
                  quotes ("a b", "say \"hi\""). The box keeps at most four
                  characters: a longer text is cut there, with a warning.
  click ITEM      click a radio item: Rot Gelb Blau Lila False True
  tick BOX        tick a box: rot gelb blau lila. On a ticked box nothing
                  happens (and the trace says so); otherwise a click.
  untick BOX      the same for a box that is ticked
  toggle BOX      click the box, whatever its state
  key NAME        press one key on the focused widget: Tab, Shift+Tab,
                  Space, Up, Down, Left, Right, Delete, Backspace, Home,
                  End, 0, 1, A ... (one key, modifiers joined with +)
  reset           back to the start state (text "0", Rot, False, no box)
Words are matched without regard to case. In a script (SCRIPT or standard
input), blank lines and lines starting with # are skipped.

Options:
  -q, --quiet     print the end state of each step only, one line each
  --predict       before each event, ask what the text will become (read
                  from standard input; an empty line is no guess, "" is the
                  empty text) and give the score at the end
  -f, --file SCRIPT
                  read the events from SCRIPT ("-": standard input)
  --explore       walk every state reachable from the start state under all
                  single events (every edit of up to four characters of 0, 1
                  and x, every click, every box) and print the states and the
                  transitions; with --quiet the states and the summary only
  --dot FILE      with --explore: write the state map as Graphviz DOT to FILE
                  ("-": standard output, instead of the listing); render with
                  dot -Tsvg FILE -o map.svg
  -h, --help      show this text
  --version       show the version

Examples:
  varianter-trace 'edit 0101'
  varianter-trace 'click Blau' 'tick lila' 'key Tab' 'key Space'
  printf 'edit 11\nuntick rot\nreset\nclick True\n' | varianter-trace --quiet
  echo 1 | varianter-trace --predict 'edit 0101'
  varianter-trace --explore --quiet --dot states.dot
  varianter-trace --dot - | dot -Tpng -o states.png

The window is shown on Qt's offscreen platform unless QT_QPA_PLATFORM is set.
Colours only when standard output is a terminal and NO_COLOR is not set.

Exit status: 0 on success; 2 for a bad command line or script (unknown event,
radio item, box or key, missing or extra argument), with one line on standard
error naming the token and its position; 1 when a file cannot be written or
the window cannot be created.
)");
}
