// Long random sessions on the real window: the readings stay in step and the
// handlers' nesting stays within its bounds after every user event.
//
// VARIANTER_SOAK_EVENTS sets the length of the session, VARIANTER_SOAK_SEED
// replays the session a failure reported.

#include "form/menue.h"
#include "soak.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <optional>
#include <random>

namespace
{

qint64 environmentNumber(const char *name, qint64 otherwise)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : otherwise;
}

std::uint64_t sessionSeed()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("VARIANTER_SOAK_SEED").toULongLong(&ok);
    if (ok)
        return seed;
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

QList<UserEvent> firstEvents(std::uint64_t seed, qsizetype count)
{
    EventSource source(seed);
    QList<UserEvent> events;
    events.reserve(count);
    while (events.size() < count)
        events << source.next();
    return events;
}

double mebibytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void checkRejectsWhatIsWrong_data();
    void checkRejectsWhatIsWrong();
    void randomSession();
    void shrinkLeavesWhatTheFaultNeeds();
};

Q_DECLARE_METATYPE(EventOutcome)

// The soak can only find what its check rejects.
void SoakTest::checkRejectsWhatIsWrong_data()
{
    QTest::addColumn<EventOutcome>("outcome");
    QTest::addColumn<bool>("rejected");

    EventOutcome good;
    good.state = ViewState{QStringLiteral("101"), 1, -1, 0b0101, vkColourSet, 0b0101};
    good.runs = 31;
    good.maxActive = 16;
    good.maxActiveChanges = 6;
    good.handlersStarted = true;
    QTest::newRow("in step, nesting at its bounds") << good << false;

    EventOutcome o = good;
    o.runs = 32;
    QTest::newRow("32 runs for one event") << o << true;
    o = good;
    o.maxActive = 17;
    QTest::newRow("17 runs active") << o << true;
    o = good;
    o.maxActiveChanges = 7;
    QTest::newRow("7 EdBitChange runs active") << o << true;
    o = good;
    o.state.ticked = 0b0001;
    QTest::newRow("boxes out of step") << o << true;

    EventOutcome start;
    start.state = ViewState{QStringLiteral("0"), 0, 0, 0, vkBits, 0};
    QTest::newRow("start state before any handler") << start << false;
    start.handlersStarted = true;
    QTest::newRow("Kind vkBits once a handler has run") << start << true;
    start.handlersStarted = false;
    start.runs = 32;
    QTest::newRow("bounds hold before any handler too") << start << true;
}

void SoakTest::checkRejectsWhatIsWrong()
{
    QFETCH(EventOutcome, outcome);
    QFETCH(bool, rejected);
    const QString verdict = soakViolation(outcome);
    QVERIFY2(verdict.isEmpty() != rejected, qPrintable(verdict));
}

void SoakTest::randomSession()
{
    const qint64 count = environmentNumber("VARIANTER_SOAK_EVENTS", 100000);
    const std::uint64_t seed = sessionSeed();
    qInfo("%lld events, seed %llu", count, static_cast<unsigned long long>(seed));

    Session session;
    EventSource source(seed);
    // Memory grows at first while caches fill; after the warm-up it must not.
    const qint64 warmUp = std::min<qint64>(count / 10, 20000);
    const qint64 rssStart = residentBytes();
    qint64 rssWarm = rssStart;
    QStringList rssTenths; // after each tenth of the session
    QElapsedTimer clock;
    clock.start();
    for (qint64 i = 0; i < count; ++i) {
        if (i == warmUp)
            rssWarm = residentBytes();
        if (i > 0 && i % std::max<qint64>(count / 10, 1) == 0)
            rssTenths << QString::number(mebibytes(residentBytes()), 'f', 1);
        const QString wrong = session.step(source.next(), soakViolation);
        if (wrong.isEmpty())
            continue;

        const QList<UserEvent> shortest = shrink(firstEvents(seed, i + 1), soakViolation);
        QFAIL(qPrintable(QStringLiteral("event %1 of seed %2: %3\n"
                                        "Again: VARIANTER_SOAK_SEED=%2 VARIANTER_SOAK_EVENTS=%4\n"
                                        "Shortest failing sequence found, from a fresh window:\n%5")
                             .arg(i)
                             .arg(seed)
                             .arg(wrong)
                             .arg(i + 1)
                             .arg(transcript(shortest, soakViolation))));
    }
    const qint64 rssEnd = residentBytes();
    qInfo("%lld events in %.1f s (%.1f us each); RSS at start %.1f MiB, after %lld events "
          "%.1f MiB, at the end %.1f MiB",
          count, double(clock.elapsed()) / 1000.0,
          double(clock.nsecsElapsed()) / 1000.0 / double(count), mebibytes(rssStart), warmUp,
          mebibytes(rssWarm), mebibytes(rssEnd));
    qInfo("RSS after each tenth of the session, MiB: %s", qPrintable(rssTenths.join(u' ')));
    // The address sanitizer holds freed memory back, so there the figures say
    // nothing about the program; nor do they in a session too short to warm up.
#if !defined(__SANITIZE_ADDRESS__)
    if (warmUp >= 2000)
        QVERIFY2(rssEnd - rssWarm < 1024 * 1024,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up")
                                .arg((rssEnd - rssWarm) / 1024)));
#endif
}

// A made-up fault, the rot and lila boxes ticked together, stands in for a
// real one: the shrunk sequence must still fail on a fresh window and be as
// short as the fault allows (one edit, or two clicks).
void SoakTest::shrinkLeavesWhatTheFaultNeeds()
{
    const Check rotAndLila = [](const EventOutcome &outcome) {
        return (outcome.state.ticked & 0b1001) == 0b1001 ? QStringLiteral("rot and lila")
                                                         : QString();
    };
    EventSource source(7);
    QList<UserEvent> events;
    std::optional<Failure> failure;
    // The session's window stays open while the fresh windows replay.
    Session session;
    while (!failure && events.size() < 10000) {
        events << source.next();
        const QString wrong = session.step(events.last(), rotAndLila);
        if (!wrong.isEmpty())
            failure = Failure{events.size() - 1, wrong};
    }
    QVERIFY2(failure, "the stand-in fault never happened");
    QVERIFY2(failure->index >= 3, "the stand-in fault happened too soon to need shrinking");

    const QList<UserEvent> shortest = shrink(events, rotAndLila);
    QVERIFY2(replay(shortest, rotAndLila), qPrintable(describe(shortest)));
    QVERIFY2(shortest.size() <= 2, qPrintable(describe(shortest)));
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
