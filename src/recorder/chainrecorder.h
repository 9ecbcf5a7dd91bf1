// Records the chain each user event sets off in the window: every handler run,
// every control a handler sets, every change of ValueRecord, in order, each
// with the readings right after it.
#pragma once

#include "form/handlerobserver.h"
#include "recorder/chainevent.h"

#include <QHash>
#include <cstdint>
#include <functional>

class QObject;
class TVRekord;

class ChainRecorder : public HandlerObserver
{
public:
    using EventSink = std::function<void(const ChainEvent &)>;

    // Records from now on; the window's readings now are where the first event
    // starts. Unless an event was begun by hand, an event is one outermost
    // handler run, from its start to its end, and is handed to onEvent as it
    // ends. onEvent runs inside the run's end, maybe while an exception unwinds
    // it: it should only store or post the event.
    explicit ChainRecorder(const TVRekord &window, EventSink onEvent = {});

    // For a caller that delivers the events itself: every run from here to
    // endEvent() belongs to one event, which may also run no handler at all.
    void beginEvent();
    ChainEvent endEvent();

    // The window was changed without its handlers (a reset): the next event
    // starts from its readings now.
    void resync();

    void entered(Handler handler, const QString &bitText) override;
    void left(Handler handler, const QString &bitText) noexcept override;
    void setting(const Edit &box, const QString &text) override;
    void setting(const RadioGroup &group, int itemIndex) override;
    void setting(const CheckBox &box, bool ticked) override;
    void reached(std::source_location where) noexcept override;
    void local(std::source_location declared, std::source_location where,
               const QString &value) override;
    void recordAssigned(std::source_location where) override;

private:
    void open();
    void close();
    void noteRecordChange(int depth, int line);
    void addRunStep(ChainStep::Type type, Handler handler, const QString &bitText);
    ChainStep &addSetting(const QObject &control, ChainStep::Control type, bool unchanged);
    QString focusName() const;

    const TVRekord &window_;
    StateReader reader_;
    EventSink onEvent_;
    ChainEvent event_;
    bool open_ = false;
    bool begunByHand_ = false;
    int depth_ = 0;
    int line_ = 0;   // of the next run's start or setting
    ViewState last_; // the readings where the next event starts
    QString lastFocus_;
    std::uint8_t shownKind_ = 0; // ValueRecord as the last step saw it
    std::uint8_t shownPayload_ = 0;
    int recordLine_ = 0; // of the last write of ValueRecord not yet a step
    // The locals assigned before it: those after it follow its step.
    qsizetype localsBeforeRecordLine_ = 0;
    // What the source says of a local: its name by the line of its
    // declaration, the names an assignment reads by its line and the name.
    QHash<int, QString> localNames_;
    QHash<QString, QStringList> namesRead_;
    ObserverScope scope_{*this}; // last: installed once everything else is ready
};
