// Events in the words of varianter-trace's scripts, the same in every language,
// so that what the chain view saves the trace tool replays.
#pragma once

#include "recorder/chainevent.h"

#include <QString>
#include <QStringView>

// text in double quotes, as a script writes a text: \ and " escaped, and every
// character a terminal would not show as itself in the form of
// printableText(): \n, \r, \t, \x1b, \u{202e}.
QString quotedWords(const QString &text);
// The other way, inside a quoted word: rest is what follows a backslash. Adds
// the character an escape above stands for to text and returns how many
// characters of rest it took; 0 when rest starts with no escape, and the
// backslash is a character of its own.
qsizetype readEscape(QStringView rest, QString *text);
// edit "0101"; edit "" for the empty box.
QString editWords(const QString &text);
// The other way, inside a quoted word: rest is what follows a backslash. Adds
// the character an escape above stands for to text and returns how many
// characters of rest it took; 0 when rest starts with no escape, and the
// backslash is a character of its own.
qsizetype readEscape(QStringView rest, QString *text);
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

// Events as a script that varianter-trace --file replays: the comment lines
// above the events, then one line of script words an event with its trace
// below it as comment lines.
// dropped: how many events before the first of count were no longer kept,
// so the script says it holds only these.
QString scriptHeading(int dropped, int count);
// One event, numbered since the start or the last reset.
QString scriptEvent(int number, const ChainEvent &event);
