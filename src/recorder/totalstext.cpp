/*
 * Formats RunTotals as three lines, each count beside the bound the handlers keep per event: runs
 * by handler and in all, the deepest nesting of all runs, and EdBitChange runs active at once.
 */
#include "recorder/totalstext.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(TotalsText)
};

} // namespace

QString totalsText(const RunTotals &totals)
{
    QStringList byHandler;
    // Every handler is listed here, even one with zero runs, unlike runsText.
    for (const Handler h : allHandlers)
        byHandler << QStringLiteral("%1 %2").arg(QLatin1String(handlerName(h))).arg(totals.runs(h));
    return Words::tr("Handler runs: %1 in all (at most %2 per event): %3")
               .arg(totals.totalRuns())
               .arg(boundRunsPerEvent)
               .arg(byHandler.join(QStringLiteral(", "))) +
           u'\n' +
           Words::tr("Deepest nesting: %1 runs active at once (at most %2)")
               .arg(totals.maxActive())
               .arg(boundActiveRuns) +
           u'\n' +
           Words::tr("EdBitChange runs active at once: %1 (at most %2)")
               .arg(totals.maxActiveChanges())
               .arg(boundActiveChanges);
}
