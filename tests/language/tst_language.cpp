// German and English. The programs speak the user's language (LANG, LC_ALL,
// LANGUAGE), LANG=C gives English; Qt's own texts such as the edit box's
// context menu follow it; the form's texts and the trace tool's script words
// stay as they are in every language.

#include "chainview/chainview.h"
#include "chainview/exportchartdialog.h"
#include "controls/edit.h"
#include "form/menue.h"
#include "recorder/handlersource.h"
#include "shell/translations.h"
#include "support/testwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace
{

// The environment of a user whose language settings are exactly settings
// ("LANG=de_DE.UTF-8", ...).
QProcessEnvironment userEnvironment(const QStringList &settings)
{
    // Starting from the test process's own environment keeps everything else (PATH, display and
    // the like), but all four language variables are dropped first, so only the given settings
    // decide the language. Each setting is split at its first '=': "LANG=de_DE.UTF-8" becomes LANG
    // with the value de_DE.UTF-8.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

// An empty string means the file could not be opened. The caller treats an empty golden as missing
// and reports its path.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every text the window shows, in the order of its widgets.
QStringList windowTexts(const QWidget &window)
{
    // The title comes first, then each descendant in the order findChildren returns them.
    // QCheckBox and QRadioButton are caught by the QAbstractButton branch. A widget counts under
    // its first matching branch only, and widgets of any other type add nothing.
    QStringList texts{window.windowTitle()};
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            texts << box->title();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts << edit->text();
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            // A tab bar adds one text per tab, all in tab order.
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
    }
    return texts;
}

// The line of the handlers' source where the shared box handler writes its
// digits into the bit box: where it stands while the run inside it goes on.
int lineOfBitTextWrite()
{
    // The search is an exact match of the trimmed line within the body of CkBoxGelbClick. The
    // expected frame text is therefore tied to wherever that statement sits in the built-in
    // source, not to a fixed number.
    const HandlerSource &source = HandlerSource::builtIn();
    const SourceSpan body = source.body(Handler::CkBoxGelbClick);
    for (int line = body.first; line <= body.last; ++line) {
        if (source.line(line).trimmed() ==
            QLatin1String("EdBit()->setText(ReverseAndTrim(digits));"))
            return line;
    }
    // No matching line yields 0, and the expected "Zeile %1" in the --frames row then reads "Zeile
    // 0".
    return 0;
}

void removeTranslations()
{
    // Each translator that is a child of the application object is uninstalled before it is
    // deleted, so the application never holds a pointer to a deleted translator.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

// Each slot with a _data twin runs once per row of that table. The other slots run once.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test function and after every data row. Each row therefore
    // starts with no translators left from the one before.
    void cleanup() { removeTranslations(); }
    void traceFollowsTheLocale_data();
    void traceFollowsTheLocale();
    void commandLineFollowsTheLocale_data();
    void commandLineFollowsTheLocale();
    void chainViewFollowsTheLocale_data();
    void chainViewFollowsTheLocale();
    void contextMenuFollowsTheLocale_data();
    void contextMenuFollowsTheLocale();
    void formTextsStayInEveryLanguage();
};

// Each row pairs a set of language variables with the golden file the trace output must equal
// exactly.
void LanguageTest::traceFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("golden");

    // The macro is joined with the file name by literal concatenation, so it must expand to a
    // string literal.
    const QString english = QStringLiteral(ENGLISH_GOLDEN_DIR "/edit-0101.golden");
    const QString german = QStringLiteral(GOLDEN_DIR "/edit-0101.de.golden");
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << english;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << german;
    QTest::newRow("LANG=de_AT.UTF-8") << QStringList{"LANG=de_AT.UTF-8"} << german;
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << english;
    // LC_ALL outranks LANG, so C wins even though LANG asks for German.
    QTest::newRow("LC_ALL=C beats LANG=de")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C"} << english;
    // As in GNU programs: LANGUAGE chooses among languages, but not for C.
    QTest::newRow("LANG=C with LANGUAGE=de") << QStringList{"LANG=C", "LANGUAGE=de"} << english;
    // With a real English locale, LANGUAGE=de is honoured and the output is German.
    QTest::newRow("LANG=en_US with LANGUAGE=de")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << german;
}

// The chain of edit 0101 in both languages: the handlers' words follow the
// locale; the event, the end state and the names stay in the script's words,
// so a line can still be pasted into a script.
void LanguageTest::traceFollowsTheLocale()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, golden);

    // The whole script "edit 0101" is one argument, even though it contains a space.
    QProcess trace;
    trace.setProcessEnvironment(userEnvironment(settings));
    trace.start(QStringLiteral(TRACE_EXECUTABLE), {QStringLiteral("edit 0101")});
    // waitForFinished returns false both when the 60 s run out and when the program never starts.
    QVERIFY(trace.waitForFinished(60000));
    // Nothing of the tool's own; Qt's warnings (XDG_RUNTIME_DIR unset, for
    // one) are passed on as they come.
    const QString err = QString::fromUtf8(trace.readAllStandardError());
    // Any message the tool prefixes with its own name fails the row, and stderr is printed with
    // the failure.
    QVERIFY2(!err.contains(QLatin1String("varianter-trace:")), qPrintable(err));
    QCOMPARE(trace.exitCode(), 0);
    const QString expected = readFile(golden);
    // An empty golden is refused here. Otherwise an unreadable file would only surface as an
    // unhelpful mismatch against empty text.
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    // All of standard output must equal the golden byte for byte after UTF-8 decoding.
    QCOMPARE(QString::fromUtf8(trace.readAllStandardOutput()), expected);
}

// Each row names the program, the language variables, the arguments, the expected exit status and
// lines that must appear in order.
void LanguageTest::commandLineFollowsTheLocale_data()
{
    // The --frames row fills its "Zeile %1" with lineOfBitTextWrite, so the expected frame #5
    // follows the handler source instead of a fixed number.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // lines the output holds, in this order

    const QString varianter = QStringLiteral(VARIANTER_EXECUTABLE);
    const QString trace = QStringLiteral(TRACE_EXECUTABLE);
    const QStringList c{"LANG=C"};
    const QStringList german{"LANG=de_DE.UTF-8"};
    // varianter: the parser's own words come from Qt's catalogue, the options'
    // from ours.
    QTest::newRow("varianter --help, C")
        << varianter << c << QStringList{"--help"} << 0
        << QStringList{
               "Usage: ", "Options:", "  -h, --help         Displays help on commandline options.",
               "  --zoom <factor>    Show everything <factor> times as large, for a",
               "  -f, --file <file>  Open the chain view with the script <file> (as its Save"};
    QTest::newRow("varianter --help, German")
        << varianter << german << QStringList{"--help"} << 0
        << QStringList{
               "Aufruf: ", "Optionen:",
               "  -h, --help          Zeigt Hilfe zu den Kommandozeilenoptionen an.",
               "  --zoom <faktor>     Alles <faktor>-mal so groß zeigen, für einen Beamer:",
               "  -f, --file <datei>  Die Kettenansicht mit dem Skript <datei> öffnen (wie ihr"};
    // After the options, as varianter-trace's help: examples, exit statuses, manual pages.
    QTest::newRow("varianter --help ends with examples, C")
        << varianter << c << QStringList{"--help"} << 0
        << QStringList{
               "Examples:", "  varianter --zoom 2 --explain  twice as large, for a projector",
               "Exit status: 0 when the window has been closed (also on SIGTERM, SIGINT",
               "The manual: man varianter; the trace tool's: man varianter-trace."};
    QTest::newRow("varianter --help ends with examples, German")
        << varianter << german << QStringList{"--help"} << 0
        << QStringList{
               "Beispiele:", "  varianter --zoom 2 --explain  doppelt so groß, für einen Beamer",
               "Rückgabewert: 0, wenn das Fenster geschlossen wurde (auch bei SIGTERM,",
               "Das Handbuch: man varianter; das des Ablaufwerkzeugs: man "
               "varianter-trace."};
    // 5 lies above the top of the 1 to 4 range, so the run is refused with status 2.
    QTest::newRow("varianter bad zoom, C")
        << varianter << c << QStringList{"--zoom", "5"} << 2
        << QStringList{"varianter: --zoom '5' is refused: the factor is a number from 1 to 4 "
                       "in steps of 0.25"};
    QTest::newRow("varianter bad zoom, German")
        << varianter << german << QStringList{"--zoom", "5"} << 2
        << QStringList{"varianter: --zoom '5' wird abgelehnt: der Faktor ist eine Zahl von 1 "
                       "bis 4 in Schritten von 0.25"};
    // An unknown option ends with status 1, unlike the refused zoom's 2.
    QTest::newRow("varianter unknown option, German")
        << varianter << german << QStringList{"--bogus"} << 1
        << QStringList{"varianter: Unbekannte Option 'bogus'."};
    // varianter-trace: the script's words stay as they are in the help.
    QTest::newRow("varianter-trace --help, C")
        << trace << c << QStringList{"--help"} << 0
        << QStringList{"Usage: varianter-trace [--quiet] [--predict] EVENT...",
                       "  edit TEXT       replace the whole text in one change, as a paste does;",
                       "Options:"};
    QTest::newRow("varianter-trace --help, German")
        << trace << german << QStringList{"--help"} << 0
        << QStringList{"Aufruf: varianter-trace [--quiet] [--predict] EREIGNIS...",
                       "  edit TEXT       den ganzen Text in einer Änderung ersetzen, wie "
                       "Einfügen es",
                       "Optionen:"};
    // The frames and why in German; the code and the names stay as they are.
    QTest::newRow("varianter-trace --frames, German")
        << trace << german << QStringList{"--frames", "tick blau"} << 0
        << QStringList{"              setzt CkBoxBlau auf nicht angehakt",
                       "                warum: UpdateViewsFromBits setzt CkBoxBlau auf nicht "
                       "angehakt, weil c == '0' wahr ist: c ist '0', t ist \"0001\", i ist 2. t "
                       "ist eine alte Kopie von EdBit, genommen, als dort \"1\" stand; jetzt "
                       "zeigt EdBit \"101\", aber t enthält noch \"0001\".",
                       "                #0 UpdateViewsFromBits in Zeile ",
                       QStringLiteral("                #5 CkBoxGelbClick (für CkBoxBlau) in "
                                      "Zeile %1: digits = \"0010\" (eine alte Kopie der "
                                      "angehakten Kästchen: damals blau, jetzt rot)")
                           .arg(lineOfBitTextWrite())};
    // Column 7 is the first character of "Grün" in "click Grün": "click " takes columns 1 to 6.
    QTest::newRow("varianter-trace bad script, C")
        << trace << c << QStringList{"edit 1", "click Grün"} << 2
        << QStringList{"varianter-trace: argument 2, column 7: unknown radio item 'Grün' "
                       "(expected one of: Rot Gelb Blau Lila False True)"};
    QTest::newRow("varianter-trace bad script, German")
        << trace << german << QStringList{"edit 1", "click Grün"} << 2
        << QStringList{"varianter-trace: Argument 2, Spalte 7: unbekanntes Optionsfeld 'Grün' "
                       "(erwartet eines von: Rot Gelb Blau Lila False True)"};
}

// The programs' help and messages; none of these opens a window.
void LanguageTest::commandLineFollowsTheLocale()
{
    QFETCH(QString, program);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);

    QProcess process;
    process.setProcessEnvironment(userEnvironment(settings));
    process.start(program, arguments);
    // The rows only print help or an error, so 10 s is enough.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), exitCode);
    // Stdout is placed before stderr. Lines expected from stderr must therefore come after any
    // expected from stdout.
    const QString output =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    // Each expected line is searched from the end of the previous match, so the table's order is
    // enforced.
    qsizetype from = 0;
    for (const QString &line : lines) {
        const qsizetype at = output.indexOf(line, from);
        // A match must begin the output or directly follow a newline. An expected entry is thus a
        // line prefix: "Usage: " matches the whole usage line.
        QVERIFY2(at >= 0 && (at == 0 || output.at(at - 1) == u'\n'),
                 qPrintable(QStringLiteral("no line '%1' in:\n%2").arg(line, output)));
        from = at + line.size();
    }
}

// Titles are compared exactly, including the em dash.
void LanguageTest::chainViewFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("exportTitle");

    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << "Kette der Ereignisse — varianter Record"
                            << "Diagramm exportieren";
    QTest::newRow("C") << QLocale::c() << "Chain of events — varianter Record"
                       << "Export the chart";
}

void LanguageTest::chainViewFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    QFETCH(QString, exportTitle);

    // Both Qt's and the program's catalogues for the locale are installed before any widget is
    // built, so the texts are translated as they are created.
    installTranslations(locale, {QStringLiteral(TRANSLATIONS_DIR)});
    const auto window = openWindow();
    QVERIFY(window);
    // The view is built from the opened window, and the export dialog is built standalone with a
    // fixed size.
    const ChainView view(*window);
    QCOMPARE(view.windowTitle(), title);
    const ExportChartDialog exportDialog(QSize(800, 300));
    QCOMPARE(exportDialog.windowTitle(), exportTitle);

    // Each access key once in each window, so that no slip hits Reset.
    for (const QWidget *shown : std::initializer_list<const QWidget *>{&view, &exportDialog}) {
        QStringList keys;
        for (const QString &text : windowTexts(*shown)) {
            // QKeySequence::mnemonic gives the Alt+letter key of a text containing '&'. Texts
            // without one add nothing.
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty())
                keys << key.toString();
        }
        // The minimum (12 for the view, 6 for the dialog) keeps the check from passing on its own
        // when a catalogue drops the '&' markers.
        QVERIFY(keys.size() >= (shown == &view ? 12 : 6));
        QStringList unique = keys;
        unique.removeDuplicates();
        // On a clash, the message lists every key found, duplicates included.
        QVERIFY2(keys.size() == unique.size(), qPrintable(keys.join(u' ')));
    }
}

void LanguageTest::contextMenuFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("entries");

    // The entries keep Qt's '&' markers, since the menu texts are compared as Qt sets them.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"&Rückgängig", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                                           "Alles auswählen"};
    QTest::newRow("C") << QLocale::c()
                       << QStringList{"&Undo", "Cu&t", "&Copy", "&Paste", "Select All"};
}

// The menu that a right click on the bit box opens.
void LanguageTest::contextMenuFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, entries);

    // Only Qt's catalogue is loaded (no program directories), because the standard context menu's
    // texts come from Qt.
    installTranslations(locale, {});
    const auto window = openWindow();
    QVERIFY(window);
    // createStandardContextMenu hands ownership of the menu to the caller, so the unique_ptr
    // deletes it at the end of the test.
    const std::unique_ptr<QMenu> menu(window->EdBit()->createStandardContextMenu());
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown << action->text().section(u'\t', 0, 0); // without the shortcut
    for (const QString &entry : entries)
        QVERIFY2(shown.contains(entry), qPrintable(shown.join(u'|')));
}

// The program's fixed texts, with the program's and Qt's German installed.
void LanguageTest::formTextsStayInEveryLanguage()
{
    // The first snapshot is taken with no translator installed, since cleanup removed those of
    // earlier tests.
    const QStringList english = windowTexts(*openWindow());
    installTranslations(QLocale(QLocale::German, QLocale::Germany),
                        {QStringLiteral(TRANSLATIONS_DIR)});
    // A count of 2 confirms both catalogues actually loaded, so the equality below cannot hold
    // just because nothing was installed.
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), 2);
    QCOMPARE(windowTexts(*openWindow()), english);
    // The form's own texts are German, so this German title appears even in the snapshot taken
    // with no translation.
    QVERIFY(
        english.contains(QStringLiteral("Bit-Darstellung von Boolean / Aufzählungstyp / Menge")));
}

// QTEST_MAIN creates the application object the translators are installed on and runs the private
// slots in declaration order.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
