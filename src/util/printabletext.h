// Text from outside (a script's token, a file name, an environment variable)
// as it may appear inside a one-line message on a terminal.
#pragma once

#include <QString>
#include <QStringView>

// text with every character that a terminal would not show as itself made
// visible: "\n", "\t", "\r", "\x1b" for the other control characters, "\u{202e}"
// for invisible format characters and for a surrogate without its partner.
// At most maxCharacters characters of text are shown; a longer text is cut
// there and ends with "…".
QString printableText(QStringView text, qsizetype maxCharacters = 40);

// text whole between double quotes, made printable as above: how the trace,
// the scripts' comments and the chain view quote a text from outside.
QString quotedText(QStringView text);

// The number of characters in text, where a character outside the basic plane
// (a surrogate pair) counts once.
qsizetype characterCount(QStringView text);
