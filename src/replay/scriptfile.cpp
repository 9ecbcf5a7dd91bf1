#include "replay/scriptfile.h"

#include <QCoreApplication>

namespace
{

struct ScriptFileWords {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

ScriptFile refused(ScriptFile file, const QString &error)
{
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

} // namespace

ScriptFile readScriptFile(const QString &fileName, ScriptFileProgress *progress)
{
    ScriptReader reader(fileName);
    ScriptFile result;
    result.name = reader.name();
    if (!reader.openError().isEmpty())
        return refused(result, reader.openError());
    if (reader.size() > maxScriptBytes)
        return refused(result, tooLarge(result.name));
    if (progress)
        progress->size = reader.size();
    for (;;) {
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
        if (result.steps.size() == maxScriptSteps)
            return refused(result,
                           ScriptFileWords::tr("%1: more than %2 steps, the most a script holds")
                               .arg(item.place, QString::number(maxScriptSteps)));
        result.steps << item.line;
    }
}
