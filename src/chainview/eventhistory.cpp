/*
 * Packs each recorded chain event into small fixed records in three deques (events, steps,
 * locals), with every text interned once in a pool, and rebuilds a row as a ChainEvent only when
 * asked. Events address their steps and locals by absolute counts since the last reset.
 * stepsDropped_ and localsDropped_ turn those counts into deque offsets after dropOldest() erases
 * the front. take() and restore() move the whole store out and back, each inside a model reset.
 */
#include "chainview/eventhistory.h"

#include "replay/script.h"

#include <algorithm>

EventHistory::EventHistory(QObject *parent, int limit, int block)
    : QAbstractListModel(parent), limit_(limit), block_(std::clamp(block, 1, limit))
{
    // A field added to Step or Local that grows them past the sizes the header states fails the
    // build here.
    static_assert(sizeof(Step) <= 20);
    static_assert(sizeof(Local) <= 4);
}

void EventHistory::append(const ChainEvent &event)
{
    // At the limit the oldest block goes first: with 10000 and 1000, the 10001st append leaves
    // 9000 rows, then adds one.
    if (size() >= limit_)
        dropOldest(block_);
    Event packed{};
    // Absolute position (steps dropped plus steps held), so it stays valid while the front of
    // steps_ is erased.
    packed.firstStep = stepsDropped_ + steps_.size();
    packed.stepCount = static_cast<std::uint32_t>(event.steps.size());
    packed.firstLocal = localsDropped_ + locals_.size();
    packed.beforeText = intern(event.before.text);
    packed.afterText = intern(event.after.text);
    packed.focusBefore = intern(event.focusBefore);
    packed.focusAfter = intern(event.focusAfter);
    packed.words = intern(eventWords(event));
    packed.before = pack(event.before);
    packed.after = pack(event.after);
    packed.totals = event.totals;
    for (const ChainStep &step : event.steps) {
        // Only a Setting step names a control; controls are listed by first appearance and the
        // step keeps the position.
        qsizetype control = 0;
        if (step.type == ChainStep::Type::Setting) {
            control = controls_.indexOf(step.control);
            if (control < 0) {
                control = controls_.size();
                controls_ << step.control;
            }
        }
        steps_.push_back(Step{
            .text = intern(step.text),
            .stateText = intern(step.state.text),
            .value = static_cast<std::int16_t>(step.value),
            .line = static_cast<std::uint16_t>(step.line),
            .depth = static_cast<std::uint8_t>(step.depth),
            .type = static_cast<std::uint8_t>(step.type),
            .controlType = static_cast<std::uint8_t>(step.controlType),
            .unchanged = step.unchanged,
            .handler = static_cast<std::uint8_t>(step.handler),
            .control = static_cast<std::uint8_t>(control),
            .state = pack(step.state),
        });
    }
    // Kept so that an event whose locals do not fit can be rolled back to none.
    const std::size_t localsBefore = locals_.size();
    for (const LocalAssignment &local : event.locals) {
        const Place place{local.name, local.from, local.line};
        qsizetype index = places_.indexOf(place);
        if (index < 0) {
            index = places_.size();
            places_ << place;
        }
        // Each distinct value is stored once; the hash finds its index without searching the list.
        auto value = localValueIndex_.constFind(local.value);
        if (value == localValueIndex_.cend()) {
            value = localValueIndex_.insert(local.value,
                                            static_cast<std::uint32_t>(localValues_.size()));
            localValues_ << local.value;
        }
        // A value index, step, depth or place too large for Local's 12, 10, 5 or 5 bits (step
        // 1024, say) erases this event's locals already pushed and stops. The places and values
        // just listed stay.
        if (value.value() >= 1u << 12 || local.step >= 1 << 10 || local.depth >= 1 << 5 ||
            index >= 1 << 5) {
            locals_.resize(localsBefore);
            break;
        }
        locals_.push_back(Local{
            .value = value.value(),
            .step = static_cast<std::uint32_t>(local.step),
            .depth = static_cast<std::uint32_t>(local.depth),
            .place = static_cast<std::uint32_t>(index),
        });
    }
    // Zero after a rollback, so event() rebuilds no locals for it.
    packed.localCount = static_cast<std::uint32_t>(locals_.size() - localsBefore);
    const int row = size();
    beginInsertRows({}, row, row);
    events_.push_back(packed);
    endInsertRows();
}

void EventHistory::clear()
{
    // controls_, places_ and localValues_ only grow and are kept, so the indices in Steps and
    // Locals handed back by restore() still hold.
    beginResetModel();
    events_.clear();
    steps_.clear();
    locals_.clear();
    // Counts restart, so event numbers begin again at 1 and step positions at 0.
    dropped_ = 0;
    stepsDropped_ = 0;
    localsDropped_ = 0;
    // Texts are kept until then: only as many as differ, bounded by the bit
    // box's four characters in the window.
    pool_.clear();
    poolIndex_.clear();
    endResetModel();
}

EventHistory::Contents EventHistory::take()
{
    // std::exchange leaves each member empty, as clear() does. lastInterned_ stays, but intern()
    // checks it against the pool's size and text before use.
    beginResetModel();
    Contents contents{std::exchange(dropped_, 0),       std::exchange(stepsDropped_, 0),
                      std::exchange(localsDropped_, 0), std::exchange(events_, {}),
                      std::exchange(steps_, {}),        std::exchange(locals_, {}),
                      std::exchange(pool_, {}),         std::exchange(poolIndex_, {})};
    endResetModel();
    return contents;
}

void EventHistory::restore(Contents contents)
{
    beginResetModel();
    // Anything appended since take() is replaced, not merged.
    dropped_ = contents.dropped;
    stepsDropped_ = contents.stepsDropped;
    localsDropped_ = contents.localsDropped;
    events_ = std::move(contents.events);
    steps_ = std::move(contents.steps);
    locals_ = std::move(contents.locals);
    pool_ = std::move(contents.pool);
    poolIndex_ = std::move(contents.poolIndex);
    endResetModel();
}

void EventHistory::dropOldest(int count)
{
    // Clamped to the rows held; zero or less changes nothing and signals no removal.
    count = std::min(count, size());
    if (count <= 0)
        return;
    beginRemoveRows({}, 0, count - 1);
    // Kept steps begin where the last dropped event's steps end. Example: stepsDropped_ 500, and a
    // last event with firstStep 900 and 20 steps: 420 steps are erased and stepsDropped_ becomes
    // 920.
    const Event &last = events_.at(static_cast<std::size_t>(count - 1));
    const std::uint64_t keptFrom = last.firstStep + last.stepCount;
    steps_.erase(steps_.begin(),
                 steps_.begin() + static_cast<std::ptrdiff_t>(keptFrom - stepsDropped_));
    stepsDropped_ = keptFrom;
    const std::uint64_t localsKeptFrom = last.firstLocal + last.localCount;
    locals_.erase(locals_.begin(),
                  locals_.begin() + static_cast<std::ptrdiff_t>(localsKeptFrom - localsDropped_));
    localsDropped_ = localsKeptFrom;
    events_.erase(events_.begin(), events_.begin() + count);
    // Later rows keep their numbers in heading().
    dropped_ += count;
    endRemoveRows();
}

ChainEvent EventHistory::event(int row) const
{
    ChainEvent event;
    // A row out of range gives an empty event.
    if (row < 0 || row >= size())
        return event;
    const Event &packed = events_.at(static_cast<std::size_t>(row));
    event.before = unpack(packed.before, packed.beforeText);
    event.after = unpack(packed.after, packed.afterText);
    event.focusBefore = pool_.at(packed.focusBefore);
    event.focusAfter = pool_.at(packed.focusAfter);
    event.totals = packed.totals;
    event.steps.reserve(packed.stepCount);
    // Absolute position less the dropped count is the offset in steps_.
    const auto first =
        steps_.begin() + static_cast<std::ptrdiff_t>(packed.firstStep - stepsDropped_);
    for (auto it = first; it != first + packed.stepCount; ++it) {
        ChainStep step;
        step.type = static_cast<ChainStep::Type>(it->type);
        step.depth = it->depth;
        step.handler = static_cast<Handler>(it->handler);
        step.controlType = static_cast<ChainStep::Control>(it->controlType);
        // Other step types stored control 0, which controls_ need not hold.
        if (step.type == ChainStep::Type::Setting)
            step.control = controls_.at(it->control);
        step.text = pool_.at(it->text);
        step.value = it->value;
        step.unchanged = it->unchanged;
        step.line = it->line;
        step.state = unpack(it->state, it->stateText);
        event.steps.append(std::move(step));
    }
    event.locals.reserve(packed.localCount);
    const auto firstLocal =
        locals_.begin() + static_cast<std::ptrdiff_t>(packed.firstLocal - localsDropped_);
    for (auto it = firstLocal; it != firstLocal + packed.localCount; ++it) {
        // Name, origin and line come from the shared place, and the value from the value list.
        const Place &place = places_.at(it->place);
        event.locals.append(LocalAssignment{.step = static_cast<int>(it->step),
                                            .depth = static_cast<int>(it->depth),
                                            .name = place.name,
                                            .value = localValues_.at(it->value),
                                            .from = place.from,
                                            .line = place.line});
    }
    return event;
}

QString EventHistory::words(int row) const
{
    if (row < 0 || row >= size())
        return {};
    return pool_.at(events_.at(static_cast<std::size_t>(row)).words);
}

QString eventHeading(int number, const QString &words)
{
    return QStringLiteral("%1. %2").arg(QString::number(number), words);
}

int EventHistory::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant EventHistory::data(const QModelIndex &index, int role) const
{
    // Only the display text of column 0 is given; other roles are empty.
    if (role != Qt::DisplayRole || index.parent().isValid() || index.column() != 0)
        return {};
    return heading(index.row());
}

QString EventHistory::heading(int row) const
{
    // Numbered from the first event since the reset: with 1000 dropped, row 0 reads "1001. …".
    return eventHeading(dropped_ + row + 1, words(row));
}

std::uint32_t EventHistory::intern(const QString &text)
{
    // The steps of an event mostly repeat the text of the step before.
    if (lastInterned_ < pool_.size() && pool_.at(lastInterned_) == text)
        return lastInterned_;
    // Otherwise an earlier copy is found through the hash, or the text is appended and indexed.
    // Either way lastInterned_ keeps the index for the next call.
    const auto found = poolIndex_.constFind(text);
    if (found != poolIndex_.cend()) {
        lastInterned_ = found.value();
    } else {
        lastInterned_ = static_cast<std::uint32_t>(pool_.size());
        pool_ << text;
        poolIndex_.insert(text, lastInterned_);
    }
    return lastInterned_;
}

EventHistory::Readings EventHistory::pack(const ViewState &state)
{
    // Item indices of groups of four items or fewer, -1 for none.
    return {static_cast<std::int8_t>(state.boolean), static_cast<std::int8_t>(state.colour),
            state.ticked, state.kind, state.payload};
}

ViewState EventHistory::unpack(const Readings &readings, std::uint32_t text) const
{
    return {pool_.at(text),  readings.boolean, readings.colour,
            readings.ticked, readings.kind,    readings.payload};
}
