/*
 * Generates the soak's random user events, plays them on a real window one at a time with handler
 * runs counted, judges each result, and cuts a failing sequence short. EventSource draws every
 * choice from one seeded mt19937_64, so a seed and an event count give the same events again.
 * Session owns the window and a RunCounter. step resets the counter, applies the event, processes
 * pending events and hands the outcome to a Check. replay and transcript build a new Session, and
 * shrink replays every candidate that way, so each starts on a new window with an empty clipboard.
 */
#include "soak.h"

#include "form/menue.h"
#include "support/testwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <array>
#include <unistd.h>

namespace
{

using Type = UserEvent::Type;

// Characters a user may type or paste besides the bits. Sequences of two UTF-16
// units are one character outside the basic plane.
const std::array<const char16_t *, 9> asciiOthers{u"2", u"9", u"a", u"Z", u"x",
                                                  u" ", u"-", u"+", u"~"};
const std::array<const char16_t *, 6> controls{u"\t", u"\n", u"\r", u"\x07", u"\x1b", u"\x7f"};
const std::array<const char16_t *, 10> nonAscii{
    u"\u00e4",     u"\u00df",    u"\u00b9", u"\u0661", // ä ß ¹ and ARABIC-INDIC ONE, a digit
    u"\u20ac",     u"\u4e2d",    u"\u00a0", u"\ufeff", // € 中, a no-break space, a BOM
    u"\U0001F600", u"\U0001D7D9"};                     // an emoji, MATHEMATICAL DOUBLE-STRUCK ONE

struct KeyChoice {
    int key;
    int modifiers;
};
// Ctrl+Z appears twice, so undo is drawn twice as often as any other single entry; each entry gets
// 1 in 18 of these draws.
const std::array<KeyChoice, 18> keys{{
    {Qt::Key_Tab, 0},
    {Qt::Key_Tab, Qt::ShiftModifier},
    {Qt::Key_Left, 0},
    {Qt::Key_Right, 0},
    {Qt::Key_Up, 0},
    {Qt::Key_Down, 0},
    {Qt::Key_Space, 0},
    {Qt::Key_Backspace, 0},
    {Qt::Key_Delete, 0},
    {Qt::Key_Home, 0},
    {Qt::Key_End, 0},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Z, Qt::ControlModifier}, // undo
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, // redo
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Return, 0},
}};

// Not QString::fromUtf16(), which takes a leading U+FEFF for a byte order mark.
QString fromUtf16(const char16_t *s)
{
    return QStringView(s).toString();
}

template <std::size_t N> QString pick(const std::array<const char16_t *, N> &from, int at)
{
    // at must lie in 0 .. N-1; every caller draws it with below(N).
    return fromUtf16(from[static_cast<std::size_t>(at)]);
}

} // namespace

EventSource::EventSource(std::uint64_t seed) : random_(seed) {}

int EventSource::below(int n)
{
    // n must be positive, since zero would divide by zero.
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

QString EventSource::randomCharacter()
{
    // Out of 100: 0 to 54 gives a bit (55%, split evenly between 0 and 1), 55 to 71 other ASCII
    // (17%), 72 to 81 a control character (10%), and 82 to 99 a character outside ASCII (18%).
    const int r = below(100);
    if (r < 55)
        return below(2) ? QStringLiteral("1") : QStringLiteral("0");
    if (r < 72)
        return pick(asciiOthers, below(int(asciiOthers.size())));
    if (r < 82)
        return pick(controls, below(int(controls.size())));
    return pick(nonAscii, below(int(nonAscii.size())));
}

QString EventSource::randomText()
{
    const int r = below(100);
    // r from 0 to 7 gives an empty text (8%), 8 to 69 one to four characters, and 70 to 99 five to
    // nine. A character outside the basic plane adds two UTF-16 units.
    const int length = r < 8 ? 0 : r < 70 ? 1 + below(4) : 5 + below(5);
    QString text;
    for (int i = 0; i < length; ++i)
        text += randomCharacter();
    return text;
}

UserEvent EventSource::next()
{
    // Shares out of 100: typed character 25, named key 17, paste 12, edit 10, colour click 10 (one
    // of four), boolean click 8 (one of two), toggle 18 (one of four).
    const int r = below(100);
    if (r < 25)
        return {.type = Type::Key, .text = randomCharacter()};
    if (r < 42) {
        const KeyChoice &k = keys[static_cast<std::size_t>(below(int(keys.size())))];
        return {.type = Type::Key, .key = k.key, .modifiers = k.modifiers};
    }
    if (r < 54)
        return {.type = Type::Paste, .text = randomText()};
    if (r < 64)
        return {.type = Type::Edit, .text = randomText()};
    if (r < 74)
        return {.type = Type::ClickColour, .index = below(4)};
    if (r < 82)
        return {.type = Type::ClickBoolean, .index = below(2)};
    return {.type = Type::Toggle, .index = below(4)};
}

QString soakViolation(const EventOutcome &outcome)
{
    // The bounds are checked before the start-state exemption, so they hold even before any
    // handler has run. When several are exceeded, this order decides which message is returned.
    if (outcome.maxActiveChanges > boundActiveChanges)
        return QStringLiteral("%1 runs of EdBitChange active at once")
            .arg(outcome.maxActiveChanges);
    if (outcome.maxActive > boundActiveRuns)
        return QStringLiteral("%1 handler runs active at once").arg(outcome.maxActive);
    if (outcome.runs > boundRunsPerEvent)
        return QStringLiteral("%1 handler runs for one event").arg(outcome.runs);
    // Until some handler has run, the readings are not checked against the invariant.
    if (!outcome.handlersStarted)
        return {};
    const QString wrong = invariantViolation(outcome.state);
    return wrong.isEmpty() ? QString()
                           : wrong + QStringLiteral(" (") + outcome.state.toString() + u')';
}

Session::Session()
{
    // Cleared so that a paste never sees text left on the clipboard by an earlier session.
    QGuiApplication::clipboard()->clear();
    window_ = openWindow();
    if (!window_)
        qFatal("the window did not become active");
}

Session::~Session() = default;

QString Session::step(const UserEvent &event, const Check &check)
{
    // Reset before each event, so the runs and maxima describe this event alone.
    counter_.reset();
    applyEvent(*window_, event);
    // Lets queued work caused by the event, including painting, finish before the counts and the
    // state are read.
    QCoreApplication::processEvents();
    EventOutcome outcome;
    outcome.runs = counter_.totalRuns();
    outcome.maxActive = counter_.maxActive();
    outcome.maxActiveChanges = counter_.maxActiveChanges();
    // Once any event has run a handler, this stays true for the rest of the session.
    handlersStarted_ = handlersStarted_ || outcome.runs > 0;
    outcome.handlersStarted = handlersStarted_;
    outcome.state = captureState(*window_);
    return check(outcome);
}

std::optional<Failure> replay(const QList<UserEvent> &events, const Check &check)
{
    Session session;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const QString wrong = session.step(events.at(i), check);
        if (!wrong.isEmpty())
            return Failure{i, wrong};
    }
    return std::nullopt;
}

QList<UserEvent> shrink(QList<UserEvent> events, const Check &check, int budget)
{
    // A candidate that fails is cut after its failing event.
    const auto fails = [&](const QList<UserEvent> &candidate) {
        // Every candidate costs one unit of budget, so the loops below stop once it reaches zero.
        --budget;
        const std::optional<Failure> failure = replay(candidate, check);
        // Gives the length up to and including the failing event, e.g. a failure at index 2 gives
        // 3, so later events are dropped.
        return failure ? std::optional<qsizetype>(failure->index + 1) : std::nullopt;
    };

    // Most faults need only the last few events; trying them first spares
    // replaying a long session many times over.
    for (qsizetype length = 1; length < events.size() && budget > 0; length *= 2) {
        // Tails of length 1, 2, 4 and so on, each shorter than the whole, are tried. The first
        // that fails, cut after its failing event, replaces events.
        const QList<UserEvent> tail = events.last(length);
        if (const auto end = fails(tail)) {
            events = tail.first(*end);
            break;
        }
    }
    // The sequence, or the tail found above, is replayed once more. If it passes on a new window,
    // the input is returned unchanged. A budget already spent skips this step.
    if (budget > 0) {
        if (const auto end = fails(events))
            events.resize(*end);
        else
            return events; // does not fail on a fresh window: leave it whole
    }

    // Remove ever smaller runs of events while the rest still fails.
    for (qsizetype chunk = std::max<qsizetype>(events.size() / 2, 1); budget > 0; chunk /= 2) {
        // Chunk sizes start at half the list and halve, e.g. 10 events try chunks of 5, 2 and then
        // 1.
        bool removed = false;
        // start moves on only when a removal fails, so after a success the same position is tried
        // on the shorter list. At least one event is always kept.
        for (qsizetype start = 0; start < events.size() && events.size() > 1 && budget > 0;) {
            QList<UserEvent> candidate = events;
            candidate.remove(start, std::min(chunk, events.size() - start));
            if (const auto end = fails(candidate)) {
                events = candidate.first(std::min(*end, candidate.size()));
                removed = true;
            } else {
                start += chunk;
            }
        }
        // Ends after a pass of single-event chunks removes nothing. After a pass that removed
        // something, chunk becomes 2 so the halving returns to 1 for another pass.
        if (chunk == 1 && !removed)
            break;
        if (chunk == 1)
            chunk = 2; // single events once more, until none can go
    }
    return events;
}

QString describe(const UserEvent &event)
{
    QString line;
    for (const QChar c : event.toString()) {
        if (c.isPrint() && c != QChar(0xfeff))
            line += c;
        else
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return line;
}

QString describe(const QList<UserEvent> &events)
{
    QString lines;
    for (const UserEvent &event : events)
        lines += describe(event) + u'\n';
    return lines;
}

QString transcript(const QList<UserEvent> &events, const Check &check)
{
    QString lines;
    Session session;
    for (const UserEvent &event : events) {
        EventOutcome seen;
        // Wraps the check to keep the outcome for the line, while passing its verdict on
        // unchanged.
        const QString wrong = session.step(event, [&](const EventOutcome &outcome) {
            seen = outcome;
            return check(outcome);
        });
        lines += QStringLiteral("%1\n    -> %2, %3 handler runs, %4 active at most%5\n")
                     .arg(describe(event), seen.state.toString())
                     .arg(seen.runs)
                     .arg(seen.maxActive)
                     .arg(wrong.isEmpty() ? QString() : QStringLiteral(": ") + wrong);
    }
    return lines;
}

qint64 residentBytes()
{
    // Read from /proc/self/statm. A file that cannot be read, or has fewer than two fields, gives
    // -1.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    // The second field counts resident pages, so 300 pages of 4096 bytes give 1228800 bytes.
    return fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE);
}
