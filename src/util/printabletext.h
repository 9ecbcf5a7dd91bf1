// Text from outside (a script's token, a file name, an environment variable)
// as it may appear inside a one-line message on a terminal.
#pragma once

#include <QString>
#include <QStringView>

// text with every character that a terminal would not show as itself, or that
// would look like another, made visible: "\n", "\t", "\r", "\x1b" for the other
// control characters, "\u{202e}" for invisible format characters, for spaces
// other than the plain one (no-break, zero-width, ideographic ...) and blank
// letters, for noncharacters (U+FFFE, U+FFFF, U+10FFFF ...), for a surrogate
// without its partner, and for a combining mark with no character shown before
// it to sit on (at the start, or after an escape).
// At most maxCharacters characters of text are shown; a longer text is cut
// there and ends with "…".
QString printableText(QStringView text, qsizetype maxCharacters = 40);

// text whole as printableText() shows it, with the characters XML 1.0 does not
// allow at all (U+FFFE, U+FFFF, besides the control characters and surrogates
// printableText() escapes already) escaped the same way: safe inside any XML
// file, and the same for the eye as the event list.
QString xmlSafeText(QStringView text);
// A text someone typed, as every list and sentence shows it: \ and " escaped,
// the rest as printableText() shows it, whole. The escapes read back to text
// (the escapes of the script language, replay/script).
QString escapedText(QStringView text);
// The same in double quotes: "1\n0".
QString quotedEscapedText(QStringView text);
// text whole between double quotes, made printable as above, \ and " as they
// are: how the trace lines have always quoted a text from outside.
QString quotedText(QStringView text);

// A file name as messages show it: escaped, and cut when very long.
QString shownFileName(const QString &fileName);

// The number of characters in text, where a character outside the basic plane
// (a surrogate pair) counts once.
qsizetype characterCount(QStringView text);
