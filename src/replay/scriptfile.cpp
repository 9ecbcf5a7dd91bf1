#include "replay/scriptfile.h"

#include "replay/linereader.h"
#include "util/fileopening.h"
#include "util/filewriter.h"

#include <QCoreApplication>
#include <QFile>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

ScriptFile refused(ScriptFile file, const QString &error)
{
    file.steps.clear();
    file.error = error;
    return file;
}

} // namespace

ScriptFile readScriptFile(const QString &fileName)
{
    ScriptFile result;
    result.name = shownFileName(fileName);
    QFile file;
    // A FIFO with no program at its other end is waited for only so long.
    if (const QString reason = openForReading(file, fileName); !reason.isEmpty())
        return refused(result, LineReader::cannotRead(result.name, reason));
    LineReader reader(file, result.name);
    QString text;
    for (qint64 number = 1;; ++number) {
        const QString place = result.name + QLatin1Char(':') + QString::number(number);
        switch (reader.read(&text)) {
        case LineReader::Result::End:
            if (result.steps.isEmpty())
                return refused(result, Words::tr("%1: no step in this script").arg(result.name));
            return result;
        case LineReader::Result::TooLong:
            return refused(result, LineReader::tooLongMessage(place));
        case LineReader::Result::Failed:
            return refused(result, reader.failureMessage());
        case LineReader::Result::Line:
            break;
        }
        const ParsedLine parsed = parseScriptLine(text);
        if (!parsed.error.isEmpty())
            return refused(result, QStringLiteral("%1:%2: %3")
                                       .arg(place, QString::number(parsed.column), parsed.error));
        if (!parsed.step)
            continue;
        if (result.steps.size() == maxScriptSteps)
            return refused(result, Words::tr("%1: more than %2 steps, the most a script holds")
                                       .arg(place, QString::number(maxScriptSteps)));
        result.steps << ScriptLine{number, *parsed.step};
    }
}
