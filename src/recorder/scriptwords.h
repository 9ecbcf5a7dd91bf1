// Events in the words of varianter-trace's scripts, the same in every language,
// so that what the chain view saves the trace tool replays.
#pragma once

#include "recorder/chainevent.h"

#include <QList>
#include <QString>

// text in double quotes, with \ and " escaped: how a script writes a text.
QString quotedWords(const QString &text);
// edit "0101"; edit "" for the empty box.
QString editWords(const QString &text);
// tick blau, untick rot: ordinal is the colour's.
QString tickWords(int ordinal, bool ticked);
// toggle blau: ordinal is the colour's.
QString toggleWords(int ordinal);
// click Gelb, click True: item is the radio item's caption.
QString clickWords(const QString &item);

// What the user did, read off the event's outermost run and the readings
// before it: an edit leaves its text in the box, a click selects its item, a
// tick changes one box. Empty when no handler ran.
QString eventWords(const ChainEvent &event);

// Events as a script that varianter-trace --file replays: one line of script
// words an event, its trace below it as comment lines.
QString scriptText(const QList<ChainEvent> &events);
