// The README's table of layers is the truth about the code: every #include of
// a layer's folder in the program and the tools names the includer's own
// layer or one its row lists as used; every layer a row lists stands above it
// in the table (no include runs back up) and is used; and the Qt modules a
// layer includes are those it lists or takes from a layer it uses.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// One row of the README's table as layersOf reads it. Paths holds the Path cell's backquoted
// entries that start with src/ or tools/. The Uses cell is split on commas: entries beginning "Qt
// " go into qt without that prefix, any entry containing "no Qt" sets noQt, and the rest are layer
// names.
struct Layer {
    QString name;
    QStringList paths; // folders ("src/form/") and files ("src/main.cpp")
    QStringList uses;  // layers by name
    QSet<QString> qt;  // the Qt modules listed: "Gui", "Widgets", ...
    // Set by a Uses entry containing "no Qt". layerBreaks then reports the layer if any of its
    // files includes a Qt header at all.
    bool noQt = false;
};

// A file that cannot be opened reads as an empty string. A missing README then yields no layers,
// and a missing source file yields no includes, instead of an error.
QString read(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows of the table whose header begins "| Layer | Path | Library | Uses |".
QList<Layer> layersOf(const QString &readme)
{
    QList<Layer> layers;
    bool inTable = false;
    const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (const QString &line : readme.split(u'\n')) {
        // Only this header line starts the table. Every line before it is skipped by the test
        // below.
        if (line.startsWith(QLatin1String("| Layer | Path | Library | Uses |"))) {
            inTable = true;
            continue;
        }
        if (!inTable || line.startsWith(QLatin1String("|---")))
            continue;
        // The first line after the header that does not begin with '|' ends the table, so a later
        // table in the README is never read.
        if (!line.startsWith(u'|'))
            break;
        // Splitting "| a | b | c | d |" on '|' leaves an empty piece before the first bar. Cells 1
        // to 4 are therefore Layer, Path, Library and Uses, and a row with fewer than five pieces
        // is skipped.
        const QStringList cells = line.split(u'|');
        if (cells.size() < 5)
            continue;
        Layer layer;
        layer.name = cells.at(1).trimmed();
        for (const QRegularExpressionMatch &m : quoted.globalMatch(cells.at(2))) {
            if (m.captured(1).startsWith(QLatin1String("src/")) ||
                m.captured(1).startsWith(QLatin1String("tools/")))
                layer.paths << m.captured(1);
        }
        // Example: "controls, Qt Widgets" gives uses {controls} and qt {Widgets}. "— (no Qt)" only
        // sets noQt, because the containment test comes before the prefix test.
        for (QString use : cells.at(4).split(u',')) {
            use = use.trimmed();
            if (use.contains(QLatin1String("no Qt")))
                layer.noQt = true;
            else if (use.startsWith(QLatin1String("Qt ")))
                layer.qt << use.mid(3);
            else if (!use.isEmpty())
                layer.uses << use;
        }
        layers << layer;
    }
    return layers;
}

// The module of each Qt header, from the folders Qt installs them in.
QString moduleOf(const QString &header, const QString &qtHeaders)
{
    // The first module whose include folder holds a file of that name wins. A header found in none
    // of these five folders yields an empty string, and layerBreaks skips that include.
    static const QStringList modules{"Core", "Gui", "Widgets", "Svg", "Test"};
    for (const QString &module : modules) {
        if (QFile::exists(qtHeaders + QStringLiteral("/Qt") + module + u'/' + header))
            return module;
    }
    return {};
}

// What a listed module lets a layer include besides itself.
QSet<QString> withItsBase(const QString &module)
{
    // Widgets and Svg bring Gui and Core with them; any other module brings only Core. A layer
    // listing Qt Widgets may thus include <QWidget>, <QPainter> and <QString>.
    if (module == QLatin1String("Widgets") || module == QLatin1String("Svg"))
        return {module, QStringLiteral("Gui"), QStringLiteral("Core")};
    return {module, QStringLiteral("Core")};
}

// Where root's code breaks the table of readme, one sentence each.
QStringList layerBreaks(const QString &readme, const QString &root, const QString &qtHeaders)
{
    QStringList breaks;
    const QList<Layer> layers = layersOf(readme);
    // Fewer than two rows counts as a missing or unread table and is reported as the only break.
    if (layers.size() < 2)
        return {QStringLiteral("the README has no table of layers")};
    QHash<QString, qsizetype> rowOf;     // layer name -> its row
    QHash<QString, QString> layerOfRoot; // "form" (as included) -> layer name
    // layerOfRoot keys only on the folder right below src/ or tools/, so "src/form/" maps "form",
    // the name quoted includes begin with. Entries naming a single file map nothing. A folder name
    // repeated in a later row overwrites the earlier one.
    for (qsizetype row = 0; row < layers.size(); ++row) {
        rowOf.insert(layers.at(row).name, row);
        for (const QString &path : layers.at(row).paths) {
            if (path.endsWith(u'/'))
                layerOfRoot.insert(path.section(u'/', 1, 1), layers.at(row).name);
        }
    }
    // The Qt modules each layer may include: its own and those of the layers it uses.
    QHash<QString, QSet<QString>> qtAllowed;
    // Rows are visited top to bottom, so a used layer above this one already has its set built. A
    // use of the same or a lower row adds nothing here; it is reported further down.
    for (const Layer &layer : layers) {
        QSet<QString> allowed;
        for (const QString &module : layer.qt)
            allowed |= withItsBase(module);
        for (const QString &use : layer.uses) {
            if (rowOf.contains(use) && rowOf.value(use) < rowOf.value(layer.name))
                allowed |= qtAllowed.value(use);
        }
        qtAllowed.insert(layer.name, allowed);
    }

    // Matched from the start of the line, so an indented or commented-out include is not seen.
    // Only a first segment of lower-case letters is captured, and a folder no row maps is ignored.
    const QRegularExpression ownInclude(QStringLiteral(R"(^#include "([a-z]+)/[^"]+")"));
    const QRegularExpression qtInclude(QStringLiteral(R"(^#include <(Q[A-Za-z0-9]+)>)"));
    for (const Layer &layer : layers) {
        QStringList files;
        for (const QString &path : layer.paths) {
            if (!path.endsWith(u'/')) {
                files << path;
                continue;
            }
            // Folders are searched recursively for .h and .cpp files. The paths are made relative
            // to root, so messages name files like src/form/menue.cpp.
            QDirIterator it(root + u'/' + path, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << QDir(root).relativeFilePath(it.next());
        }
        QSet<QString> used;
        QSet<QString> qtUsed;
        for (const QString &file : std::as_const(files)) {
            for (const QString &line : read(root + u'/' + file).split(u'\n')) {
                if (const QRegularExpressionMatch m = ownInclude.match(line); m.hasMatch()) {
                    const QString included = layerOfRoot.value(m.captured(1));
                    // Includes within the layer itself, or of a folder no row maps, are neither
                    // recorded nor checked.
                    if (included.isEmpty() || included == layer.name)
                        continue;
                    // Recorded even when the use is not listed. The used set serves only the check
                    // below that every listed use is really included.
                    used << included;
                    if (!layer.uses.contains(included))
                        breaks << QStringLiteral("%1 includes \"%2/…\", but the README's %3 "
                                                 "does not use %4")
                                      .arg(file, m.captured(1), layer.name, included);
                } else if (const QRegularExpressionMatch q = qtInclude.match(line); q.hasMatch()) {
                    const QString module = moduleOf(q.captured(1), qtHeaders);
                    if (module.isEmpty())
                        continue;
                    qtUsed << module;
                    if (!qtAllowed.value(layer.name).contains(module))
                        breaks << QStringLiteral("%1 includes <%2> of Qt %3, which the README's "
                                                 "%4 neither lists nor takes from a layer it uses")
                                      .arg(file, q.captured(1), module, layer.name);
                }
            }
        }
        // For each listed use, only the first break that applies is reported: an unknown name,
        // then a row at or below this one, then no include of it.
        for (const QString &use : layer.uses) {
            if (!rowOf.contains(use))
                breaks << QStringLiteral("%1 uses %2, which the table does not hold")
                              .arg(layer.name, use);
            else if (rowOf.value(use) >= rowOf.value(layer.name))
                breaks << QStringLiteral("%1 uses %2, which stands below it in the table")
                              .arg(layer.name, use);
            else if (!used.contains(use))
                breaks << QStringLiteral("%1 lists %2, but none of its files includes it")
                              .arg(layer.name, use);
        }
        for (const QString &module : layer.qt) {
            if (!qtUsed.contains(module))
                breaks << QStringLiteral("%1 lists Qt %2, but none of its files includes it")
                              .arg(layer.name, module);
        }
        // This test looks only at whether any Qt module was included. Each such include has
        // already been checked against the allowed set above, which stays empty for a no-Qt layer
        // unless a layer it uses brings modules.
        if (layer.noQt && !qtUsed.isEmpty())
            breaks
                << QStringLiteral("%1 uses no Qt by the README, but includes it").arg(layer.name);
    }
    return breaks;
}

} // namespace

// Runs layerBreaks once on the real tree, and once per data row on a small generated tree built to
// show exactly one known break or none.
class LayersTest : public QObject
{
    Q_OBJECT

private slots:
    void theTableHolds();
    void aBreakIsNamed_data();
    void aBreakIsNamed();
};

// SOURCE_ROOT and QT_HEADERS must be defined by the build. Every break found is joined into the
// failure message.
void LayersTest::theTableHolds()
{
    const QString root = QStringLiteral(SOURCE_ROOT);
    const QStringList breaks =
        layerBreaks(read(root + QStringLiteral("/README.md")), root, QStringLiteral(QT_HEADERS));
    QVERIFY2(breaks.isEmpty(), qPrintable(breaks.join(u'\n')));
}

// Each row gives the form row's Uses cell, the text of src/form/menue.cpp, and a fragment the
// single expected break must contain, or an empty string for no break.
void LayersTest::aBreakIsNamed_data()
{
    QTest::addColumn<QString>("uses"); // the form's row
    QTest::addColumn<QString>("code"); // src/form/menue.cpp
    QTest::addColumn<QString>("broken");

    // controls/edit.h is reached through the listed controls. <QWidget> belongs to Widgets, which
    // form takes from controls' Qt Widgets.
    const QString fine = QStringLiteral("#include \"controls/edit.h\"\n#include <QWidget>\n");
    QTest::newRow("as it should be") << "controls" << fine << "";
    // recorder's row is below form's and form does not list it, so the include is the only break.
    // The use checks add nothing, since form lists only controls.
    QTest::newRow("an include back up the table")
        << "controls" << fine + "#include \"recorder/frames.h\"\n"
        << "src/form/menue.cpp includes \"recorder/…\", but the README's form does not use "
           "recorder";
    // Listing recorder makes the include itself acceptable, but recorder stands below form, so the
    // order is the only break.
    QTest::newRow("a use below in the table")
        << "controls, recorder" << fine + "#include \"recorder/frames.h\"\n"
        << "form uses recorder, which stands below it in the table";
    // conversions stands above form, but no file includes transform/, so it is listed and never
    // used.
    QTest::newRow("a use listed, none made")
        << "controls, conversions" << fine << "form lists conversions, but none of its files";
    // <QSvgRenderer> is in Qt's Svg folder, which neither form nor controls lists.
    QTest::newRow("a Qt module nobody lists") << "controls" << fine + "#include <QSvgRenderer>\n"
                                              << "includes <QSvgRenderer> of Qt Svg";
}

// A tree of three layers whose form breaks the table as the row says.
void LayersTest::aBreakIsNamed()
{
    QFETCH(QString, uses);
    QFETCH(QString, code);
    QFETCH(QString, broken);
    // The directory and everything written into it are removed when the row ends.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Creates the parent folders first. It reports success only if the file opened and every byte
    // was written, so a failed write stops the row at its QVERIFY.
    const auto write = [&](const QString &name, const QString &text) {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(name)).path());
        QFile file(root.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    // No includes at all, so conversions uses nothing and its no-Qt entry holds.
    QVERIFY(write(QStringLiteral("src/transform/transform.cpp"), QStringLiteral("int x;\n")));
    // Including <QLineEdit> makes controls use its listed Qt Widgets, so no listed-but-unused
    // break appears.
    QVERIFY(write(QStringLiteral("src/controls/edit.h"), QStringLiteral("#include <QLineEdit>\n")));
    QVERIFY(write(QStringLiteral("src/form/menue.cpp"), code));
    // Only the folder name of an include is looked at, so form/menue.h need not exist for recorder
    // to use form.
    QVERIFY(write(QStringLiteral("src/recorder/frames.h"),
                  QStringLiteral("#include \"form/menue.h\"\n")));
    // Only the form row's Uses cell comes from the data. The Library and last columns are
    // placeholders that layersOf ignores.
    const QString readme = QStringLiteral("| Layer | Path | Library | Uses | What it holds |\n"
                                          "|---|---|---|---|---|\n"
                                          "| conversions | `src/transform/` | t | — (no Qt) | x |\n"
                                          "| controls | `src/controls/` | c | Qt Widgets | x |\n"
                                          "| form | `src/form/` | f | %1 | x |\n"
                                          "| recorder | `src/recorder/` | r | form | x |\n")
                               .arg(uses);
    const QStringList breaks = layerBreaks(readme, root.path(), QStringLiteral(QT_HEADERS));
    // A broken row must give exactly one break, so a row that triggers a second break fails as
    // well.
    if (broken.isEmpty())
        QVERIFY2(breaks.isEmpty(), qPrintable(breaks.join(u'\n')));
    else
        QVERIFY2(breaks.size() == 1 && breaks.first().contains(broken),
                 qPrintable(breaks.join(u'\n')));
}

// No window is opened; the test only reads and writes files.
QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
