/*
 * Reads a whole script file into a list of steps, or refuses it with one message. readScriptFile()
 * sets the shown name and then runs readInto() inside a try, so running out of memory, or any
 * other exception, becomes a refusal instead of leaving the call. readInto() takes every line from
 * ScriptReader, checks the byte and step bounds, reports progress and honours cancellation between
 * lines. Every refusal goes through refused(), which empties the steps.
 */
#include "replay/scriptfile.h"

#include "util/filewriter.h"

#include <QCoreApplication>
#include <exception>
#include <new>

namespace
{

struct ScriptFileWords {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

ScriptFile refused(ScriptFile file, const QString &error)
{
    // The steps are cleared and squeezed, which gives back their memory, so a refused file holds
    // only its name and its message.
    file.steps.clear();
    file.steps.squeeze();
    file.error = error;
    return file;
}

QString tooLarge(const QString &name)
{
    return ScriptFileWords::tr("%1: more than %2 bytes, the most a script file holds")
        .arg(name, QString::number(maxScriptBytes));
}

// readScriptFile() into result, which may throw.
ScriptFile readInto(ScriptFile &result, const QString &fileName, ScriptFileProgress *progress)
{
    ScriptReader reader(fileName);
    result.name = reader.name();
    if (!reader.openError().isEmpty())
        return refused(result, reader.openError());
    // size() is -1 for a pipe, FIFO or terminal. That value passes this check and leaves
    // progress->size unknown, so such input is bounded by the check after each line instead.
    if (reader.size() > maxScriptBytes)
        return refused(result, tooLarge(result.name));
    if (progress)
        progress->size = reader.size();
    for (;;) {
        // nextLine() is used rather than next() because it also returns for comment and blank
        // lines, so progress and cancellation are checked after every line.
        const ScriptReader::Item item = reader.nextLine();
        if (reader.bytesRead() > maxScriptBytes) // a file that grew, or a FIFO
            return refused(result, tooLarge(result.name));
        if (progress) {
            progress->read = reader.bytesRead();
            if (progress->cancelled)
                return refused(result,
                               ScriptFileWords::tr("%1: reading cancelled").arg(result.name));
        }
        switch (item.kind) {
        case ScriptReader::Item::Kind::End:
            if (result.steps.isEmpty())
                return refused(result,
                               ScriptFileWords::tr("%1: no step in this script").arg(result.name));
            result.steps.squeeze();
            return result;
        case ScriptReader::Item::Kind::Error:
            return refused(result, item.error);
        case ScriptReader::Item::Kind::None:
            continue;
        case ScriptReader::Item::Kind::Step:
            break;
        }
        // The check comes before the append, so a file with exactly maxScriptSteps steps is taken,
        // and the next step is refused at its own place.
        if (result.steps.size() == maxScriptSteps)
            return refused(result,
                           ScriptFileWords::tr("%1: more than %2 steps, the most a script holds")
                               .arg(item.place, QString::number(maxScriptSteps)));
        result.steps << item.line;
    }
}

} // namespace

ScriptFile readScriptFile(const QString &fileName, ScriptFileProgress *progress)
{
    ScriptFile result;
    // The name is set before the try, so the messages in the catches below can show it even if
    // readInto() stopped early.
    result.name = shownFileName(fileName);
    // Memory that runs out is the script's refusal, not the program's end:
    // the steps read so far are let go before the message is made.
    QString failure;
    try {
        return readInto(result, fileName, progress);
    } catch (const std::bad_alloc &) {
        result.steps = {};
        failure = ScriptFileWords::tr("%1: not enough memory to read this script").arg(result.name);
    } catch (const std::exception &exception) {
        result.steps = {};
        failure = ScriptFileWords::tr("%1: cannot be read: %2")
                      .arg(result.name, QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        result.steps = {};
        failure = ScriptFileWords::tr("%1: cannot be read").arg(result.name);
    }
    return refused(result, failure);
}
