// The events since the start or the last reset, as the list the chain view
// shows ("12. edit \"0101\""). Kept compact for a whole school day: each step
// is a few bytes, each text is stored once for the whole history, and an event
// is rebuilt as the recorder handed it out only when it is shown, copied or
// saved. Past a bound the oldest events are dropped, a block at a time, so that
// neither the memory nor the work per event grows without end.
#pragma once

#include "recorder/chainevent.h"

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <cstdint>
#include <deque>

// An event's heading, as the list, the trace and the chart show it:
// "12. edit \"0101\"".
QString eventHeading(int number, const QString &words);

class EventHistory : public QAbstractListModel
{
    Q_OBJECT

public:
    // Kept at most; the event after that drops the oldest block.
    static constexpr int defaultLimit = 10000;
    static constexpr int defaultBlock = 1000;

    explicit EventHistory(QObject *parent = nullptr, int limit = defaultLimit,
                          int block = defaultBlock);

    void append(const ChainEvent &event);
    void clear();

    // What the history holds, taken out whole (leaving it as clear() does)
    // and put back as it was: Reset and its undo.
    struct Contents;
    Contents take();
    void restore(Contents contents);

    int size() const { return static_cast<int>(events_.size()); }
    // Events dropped since the start or the last reset; row 0 holds event
    // number dropped() + 1.
    int dropped() const { return dropped_; }
    ChainEvent event(int row) const;
    // In varianter-trace's script words; empty when no handler ran.
    QString words(int row) const;
    // Its number and words, as the list shows it: "12. edit \"0101\"".
    QString heading(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // A ViewState less its text, which is kept in the pool.
    struct Readings {
        std::int8_t boolean;
        std::int8_t colour;
        std::uint8_t ticked;
        std::uint8_t kind;
        std::uint8_t payload;
    };
    // 20 bytes. Item indices and ticks fit 16 bits, the handlers' nesting is
    // bounded far below 256, and the window's controls are far fewer than 256.
    struct Step {
        std::uint32_t text;      // pool
        std::uint32_t stateText; // pool
        std::int16_t value;
        std::uint16_t line;
        std::uint8_t depth;
        std::uint8_t type : 2;
        std::uint8_t controlType : 2;
        std::uint8_t unchanged : 1;
        std::uint8_t handler : 3;
        std::uint8_t control; // controls_
        Readings state;
    };
    // 4 bytes: a local's name, line and reading come from the short list of
    // places the handlers assign their locals, its value from the short list
    // of values they hold (bit texts of four digits, bytes, digits). The
    // handlers stay far within these bounds (31 runs of an event, 16 nested);
    // an event whose locals do not fit keeps none.
    struct Local {
        std::uint32_t value : 12; // localValues_
        std::uint32_t step : 10;  // counted from the event's first step
        std::uint32_t depth : 5;
        std::uint32_t place : 5; // places_
    };
    struct Place {
        QString name;
        CopiedFrom from;
        int line;
        bool operator==(const Place &) const = default;
    };
    struct Event {
        std::uint64_t firstStep; // counted from the start or the last reset
        std::uint32_t stepCount;
        std::uint64_t firstLocal; // likewise
        std::uint32_t localCount;
        std::uint32_t beforeText;
        std::uint32_t afterText;
        std::uint32_t focusBefore;
        std::uint32_t focusAfter;
        std::uint32_t words;
        Readings before;
        Readings after;
        RunTotals totals;
    };

public:
    struct Contents {
        int dropped = 0;
        std::uint64_t stepsDropped = 0;
        std::uint64_t localsDropped = 0;
        std::deque<Event> events;
        std::deque<Step> steps;
        std::deque<Local> locals;
        QStringList pool;
        QHash<QString, std::uint32_t> poolIndex;
    };

private:
    std::uint32_t intern(const QString &text);
    static Readings pack(const ViewState &state);
    ViewState unpack(const Readings &readings, std::uint32_t text) const;
    void dropOldest(int count);

    int limit_;
    int block_;
    int dropped_ = 0;
    std::uint64_t stepsDropped_ = 0;
    std::uint64_t localsDropped_ = 0;
    std::deque<Event> events_;
    std::deque<Step> steps_;
    std::deque<Local> locals_;
    QStringList pool_; // every text once: bit texts, captions, focus names, words
    QHash<QString, std::uint32_t> poolIndex_;
    std::uint32_t lastInterned_ = 0;
    QStringList controls_;
    QList<Place> places_;
    QStringList localValues_;
    QHash<QString, std::uint32_t> localValueIndex_;
};
