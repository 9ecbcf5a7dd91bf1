/*
 * Reads and writes the step language described in script.h. parseScriptLine() splits a line into
 * tokens, decoding quoted tokens through readEscape(), checks the command word and its single
 * argument against fixed name lists, and returns either a ScriptStep or an error with a 1-based
 * column. On the writing side, eventWords() reads what the user did off a recorded chain event,
 * and scriptHeading(), scriptEvent() and scriptEnding() frame those words, with the traces below
 * them as comments, into a file the reader takes back. performStep() runs a parsed step on the
 * window and applies the tick and untick conditions. The command words are plain literals and are
 * not translated.
 */
#include "replay/script.h"

#include "form/menue.h"
#include "form/viewstate.h"
#include "recorder/chainevent.h"
#include "recorder/tracelines.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QMutex>
#include <algorithm>

namespace
{

struct ScriptWords {
    Q_DECLARE_TR_FUNCTIONS(Script)
};

// The value of hex digits, or -1 when there are none or one is no hex digit.
int hexValue(QStringView digits)
{
    // An empty run is rejected, so callers can treat -1 as "no escape".
    if (digits.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        // Each digit's value is its position in the digit string, found without regard to case:
        // 'B' gives 11, so "1B" gives 1*16+11 = 27.
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c, 0, Qt::CaseInsensitive);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Inside a quoted word, rest is what follows a backslash: adds the character
// an escape of quotedWords() stands for to text and returns how many
// characters of rest it took; 0 when rest starts with no escape, and the
// backslash is a character of its own.
qsizetype readEscape(QStringView rest, QString *text)
{
    if (rest.isEmpty())
        return 0;
    // rest starts just after the backslash, and its first character picks the escape.
    switch (rest.front().unicode()) {
    case u'"':
    case u'\\':
        *text += rest.front();
        return 1;
    case u'n':
        *text += u'\n';
        return 1;
    case u'r':
        *text += u'\r';
        return 1;
    case u't':
        *text += u'\t';
        return 1;
    case u'x':
        // \x needs exactly two hex digits after the x: "x41" adds U+0041 and takes 3 characters,
        // while "x4" or "x4g" is no escape.
        if (rest.size() < 3 || hexValue(rest.sliced(1, 2)) < 0)
            return 0;
        *text += QChar(hexValue(rest.sliced(1, 2)));
        return 3;
    case u'u': {
        // For "u{202e}" the brace is at index 6, so the digits are rest[2..5], the value is 0x202e
        // and 7 characters are taken; close below 3 means no digit, and close above 8 means more
        // than six digits.
        const qsizetype close = rest.indexOf(u'}');
        if (!rest.startsWith(u"u{") || close < 3 || close > 8)
            return 0;
        const int value = hexValue(rest.sliced(2, close - 2));
        if (value < 0 || value > 0x10ffff)
            return 0;
        // Values above 0xffff need a surrogate pair, which fromUcs4 makes; smaller values fit in
        // one QChar.
        if (const char32_t c = char32_t(value); value > 0xffff)
            *text += QString::fromUcs4(&c, 1);
        else
            *text += QChar(value); // a surrogate on its own, too
        return close + 1;
    }
    // Any other character after the backslash is no escape, and the caller then keeps the
    // backslash as a character of its own.
    default:
        return 0;
    }
}

// One word of a line: its text with quotes removed and escapes decoded, the column of its first
// character (the opening quote when quoted), and whether it was quoted, since a quoted word is
// never taken as a command.
struct Token {
    QString text;
    int column = 0; // 1-based
    bool quoted = false;
};

// Either the tokens of a line or, when error is set, the message and the column it points at; list
// then holds only the tokens before the fault.
struct Tokens {
    QList<Token> list;
    QString error;
    int errorColumn = 0;
};

// Splits at blanks; a double-quoted token may hold blanks and the escapes of
// quotedWords().
Tokens tokenize(QStringView line)
{
    Tokens result;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // The 1-based column of line[index] in characters, counted on from the
    // last index asked for (never a smaller one).
    qsizetype counted = 0;
    int column = 1;
    // columnOf counts only the span since the last index asked for, so all of a line's columns
    // cost one pass; it must be asked with rising indexes, as the scan below does. For 'edit "a
    // b"' the first token is at column 1 and the quoted one at column 6.
    const auto columnOf = [&](qsizetype index) {
        column += int(characterCount(line.sliced(counted, index - counted)));
        counted = index;
        return column;
    };
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token token;
        token.column = columnOf(i);
        // A quote opens a quoted token only at the token's start; inside an unquoted word such as
        // a"b it is an ordinary character.
        if (line[i] == u'"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                // An unknown escape leaves the backslash in the text, and the next character is
                // then read on its own: "\q" gives \q. In "\"" the escape consumes the quote, so
                // that quote does not close the token.
                if (c == u'\\') {
                    if (const qsizetype taken = readEscape(line.sliced(i), &token.text)) {
                        i += taken;
                        continue;
                    }
                }
                token.text += c;
            }
            if (!closed) {
                result.error = ScriptWords::tr("unterminated quote");
                result.errorColumn = token.column;
                return result;
            }
            // A closing quote must end the word: "a"b is an error that points at b.
            if (i < n && !line[i].isSpace()) {
                result.error = ScriptWords::tr("blank expected after the closing quote");
                result.errorColumn = columnOf(i);
                return result;
            }
        } else {
            while (i < n && !line[i].isSpace())
                token.text += line[i++];
        }
        result.list << token;
    }
    return result;
}

// A token as a message shows it: quoted, escaped and shortened.
QString quoted(const QString &s)
{
    return QLatin1Char('\'') + printableText(s) + QLatin1Char('\'');
}

// A ParsedLine with no step and the message; every fault in parseScriptLine() is returned this
// way.
ParsedLine failure(int column, const QString &message)
{
    ParsedLine parsed;
    parsed.error = message;
    parsed.column = column;
    return parsed;
}

// A ParsedLine with its step set and error empty; a step that needs no event, such as Reset, gets
// a default UserEvent.
ParsedLine success(ScriptStep::Action action, const UserEvent &event = {})
{
    ParsedLine parsed;
    parsed.step = ScriptStep{action, event};
    return parsed;
}

// Index of name in names, compared without regard to case; -1 when absent.
int indexIn(const QStringList &names, const QString &name)
{
    // A linear search in which the first match wins, so the order of names decides which index a
    // word gets.
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList colourItems()
{
    QStringList names;
    for (int i = 0; i < colourCount; ++i)
        names << colourItemName(i);
    return names;
}

QStringList booleanItems()
{
    return {booleanItemName(0), booleanItemName(1)};
}

// The colour item names in lower case, as tickWords() and toggleWords() write box names; matching
// stays case-insensitive through indexIn().
QStringList boxNames()
{
    QStringList names;
    for (int i = 0; i < colourCount; ++i)
        names << colourItemName(i).toLower();
    return names;
}

const QStringList &commands()
{
    // This function-local static is built once, on first call, and its order is the order in which
    // error messages list the commands.
    static const QStringList names{QStringLiteral("edit"),   QStringLiteral("click"),
                                   QStringLiteral("tick"),   QStringLiteral("untick"),
                                   QStringLiteral("toggle"), QStringLiteral("key"),
                                   QStringLiteral("reset")};
    return names;
}

// Keys a test event can carry: printable ASCII and the editing, cursor and
// function keys.
bool isSendable(Qt::Key key)
{
    // Qt key codes for printable ASCII equal the character codes, and letters come under their
    // upper-case codes, so these ranges run from space to backquote and from { to ~; the gap
    // between them, 0x61 to 0x7a, holds the lower-case letters.
    if ((key >= Qt::Key_Space && key <= Qt::Key_QuoteLeft) ||
        (key >= Qt::Key_BraceLeft && key <= Qt::Key_AsciiTilde) ||
        (key >= Qt::Key_F1 && key <= Qt::Key_F12))
        return true;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// One key with its modifiers, e.g. "Tab", "Shift+Tab", "Space", "1"; none when
// name is no such key.
std::optional<QKeyCombination> keyNamed(const QString &name)
{
    // QKeySequence fills its table of modifier names on first use without a
    // lock, and a script may be read on a thread of its own.
    static QMutex lock;
    const QMutexLocker locked(&lock);
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // A text that names more than one key, such as "Tab, Tab", gives none, and so does a key that
    // isSendable() refuses.
    if (sequence.count() != 1 || !isSendable(sequence[0].key()))
        return std::nullopt;
    return sequence[0];
}

} // namespace

QString quotedWords(const QString &text)
{
    return quotedEscapedText(text);
}

QString editWords(const QString &text)
{
    return QStringLiteral("edit ") + quotedWords(text);
}

QString tickWords(int ordinal, bool ticked)
{
    return (ticked ? QStringLiteral("tick ") : QStringLiteral("untick ")) +
           colourItemName(ordinal).toLower();
}

QString toggleWords(int ordinal)
{
    return QStringLiteral("toggle ") + colourItemName(ordinal).toLower();
}

QString clickWords(const QString &item)
{
    return QStringLiteral("click ") + item;
}

QString eventWords(const ChainEvent &event)
{
    const auto first =
        std::find_if(event.steps.cbegin(), event.steps.cend(),
                     [](const ChainStep &s) { return s.type == ChainStep::Type::RunBegins; });
    // An event with no run start gives empty words, and scriptEvent() then writes a comment for it
    // instead.
    if (first == event.steps.cend())
        return {};
    // The readings as the user's action left them, before any handler wrote.
    const ViewState &acted = first->state;
    // Handlers not listed here give empty words.
    switch (first->handler) {
    case Handler::EdBitChange:
    case Handler::UpdateViewsFromBits:
        return editWords(acted.text);
    case Handler::RaGrTypeClick:
        return clickWords(colourItemName(acted.colour));
    case Handler::RaGrBooleanClick:
        return clickWords(booleanItemName(acted.boolean));
    case Handler::CkBoxGelbClick:
        // The lowest box whose tick differs between the reading before the event and the one after
        // the action decides: 0b0101 before and 0b0111 after differ in bit 1, which is set after,
        // giving tickWords(1, true). When no bit differs the words stay empty.
        for (int i = 0; i < colourCount; ++i) {
            const auto bit = static_cast<std::uint8_t>(1u << i);
            if ((acted.ticked ^ event.before.ticked) & bit)
                return tickWords(i, acted.ticked & bit);
        }
        break;
    }
    return {};
}

namespace
{

struct SavedFileWords {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

} // namespace

QString scriptHeading(int dropped, int count)
{
    QString text =
        QLatin1String(scriptMarkLine) + QStringLiteral("\n# ") +
        SavedFileWords::tr("Events saved from the chain view of varianter Record, since the "
                           "start or the last reset: they start from the start state, as "
                           "after Reset.") +
        QStringLiteral("\n# ") +
        SavedFileWords::tr("Replay them with: %1; step through them on the window with: %2")
            .arg(QLatin1String("varianter-trace --file FILE"),
                 QLatin1String("varianter --file FILE")) +
        u'\n';
    // For dropped 5 and count 10 this line says events 6 to 15 and that 5 were dropped; with
    // nothing dropped the line is left out.
    if (dropped > 0)
        text += QStringLiteral("# ") +
                SavedFileWords::tr("Only events %1 to %2: the %3 before them were dropped from "
                                   "the chain view, so a replay from the start state may end "
                                   "elsewhere.")
                    .arg(dropped + 1)
                    .arg(dropped + count)
                    .arg(dropped) +
                u'\n';
    return text;
}

QString scriptEvent(int number, const ChainEvent &event)
{
    const QString words = eventWords(event);
    // Each event begins after an empty line. Its words, or a comment when no handler ran, make the
    // one line a replay reads, and every trace line below starts with # so the reader skips it as
    // a comment.
    QString text = QStringLiteral("\n");
    text += words.isEmpty()
                ? QStringLiteral("# ") + SavedFileWords::tr("(event %1 ran no handler)").arg(number)
                : words;
    text += u'\n';
    for (const TraceLine &line : traceLines(event))
        text += QStringLiteral("#") + line.indentation() + line.text() + u'\n';
    return text;
}

QString scriptEnding()
{
    // After the end line the reader allows blank lines only, so nothing but an empty line may
    // follow this text.
    return QStringLiteral("\n") + QLatin1String(scriptEndLine) + u'\n';
}

QString ScriptStep::toString() const
{
    // Tick and Untick are written from the box index alone, while Event uses the UserEvent's own
    // words.
    switch (action) {
    case Action::Event:
        return event.toString();
    case Action::Tick:
        return tickWords(event.index, true);
    case Action::Untick:
        return tickWords(event.index, false);
    case Action::Reset:
        return QStringLiteral("reset");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

bool performStep(TVRekord &window, const ScriptStep &step)
{
    // Reset is left to the caller and reported as not performed.
    if (step.action == ScriptStep::Action::Reset)
        return false;
    // The box is read off the window before acting, so tick on a ticked box and untick on an
    // unticked one change nothing and return false. For other actions this bit is read but not
    // used.
    const bool ticked = captureState(window).ticked & (1u << step.event.index);
    if ((step.action == ScriptStep::Action::Tick && ticked) ||
        (step.action == ScriptStep::Action::Untick && !ticked))
        return false;
    applyEvent(window, step.event);
    return true;
}

ParsedLine parseScriptLine(QStringView line)
{
    // A comment may hold anything, quotes included: a saved trace does.
    if (line.trimmed().startsWith(u'#'))
        return {};
    const Tokens tokens = tokenize(line);
    if (!tokens.error.isEmpty())
        return failure(tokens.errorColumn, tokens.error);
    // A line of blanks has no tokens and, like a comment, gives no step and no error.
    if (tokens.list.isEmpty())
        return {};

    const Token &word = tokens.list.first();
    const QString command = word.text.toLower();
    // A quoted first word is never a command, even "edit" in quotes; the message lists the
    // commands in their fixed order.
    if (word.quoted || !commands().contains(command))
        return failure(word.column, ScriptWords::tr("unknown event %1 (expected one of: %2)")
                                        .arg(quoted(word.text), commands().join(u' ')));

    // reset takes no argument and every other command takes exactly one; surplus words are
    // reported at the first extra word, before any check for a missing argument.
    const qsizetype arguments = command == QLatin1String("reset") ? 0 : 1;
    if (tokens.list.size() > arguments + 1) {
        const Token &extra = tokens.list.at(arguments + 1);
        return failure(extra.column,
                       ScriptWords::tr("unexpected %1 after %2").arg(quoted(extra.text), command));
    }
    if (command == QLatin1String("reset"))
        return success(ScriptStep::Action::Reset);

    if (tokens.list.size() < 2) {
        // A missing argument is reported just past the command word: in "  tick" the word is at
        // column 3, so the error points at column 7.
        const int after = word.column + int(characterCount(word.text));
        QString what;
        if (command == QLatin1String("edit"))
            what = ScriptWords::tr("a text (edit \"\" for an empty box)");
        else if (command == QLatin1String("click"))
            what = ScriptWords::tr("a radio item: %1")
                       .arg((colourItems() + booleanItems()).join(u' '));
        else if (command == QLatin1String("key"))
            what = ScriptWords::tr("a key name such as Tab, Shift+Tab, Space, Up or 1");
        else
            what = ScriptWords::tr("a box: %1").arg(boxNames().join(u' '));
        return failure(after, ScriptWords::tr("missing argument: %1 needs %2").arg(command, what));
    }

    const Token &argument = tokens.list.at(1);
    if (command == QLatin1String("edit")) {
        // An unquoted argument is never empty, so only edit "" gives an empty text.
        QString text = argument.text;
        text.squeeze(); // kept as long as the script: no room to spare
        return success(ScriptStep::Action::Event,
                       UserEvent{.type = UserEvent::Type::Edit, .text = text});
    }

    if (command == QLatin1String("click")) {
        // Colour items are tried before boolean ones, both without regard to case.
        if (const int colour = indexIn(colourItems(), argument.text); colour >= 0)
            return success(ScriptStep::Action::Event,
                           UserEvent{.type = UserEvent::Type::ClickColour, .index = colour});
        if (const int boolean = indexIn(booleanItems(), argument.text); boolean >= 0)
            return success(ScriptStep::Action::Event,
                           UserEvent{.type = UserEvent::Type::ClickBoolean, .index = boolean});
        return failure(
            argument.column,
            ScriptWords::tr("unknown radio item %1 (expected one of: %2)")
                .arg(quoted(argument.text), (colourItems() + booleanItems()).join(u' ')));
    }

    if (command == QLatin1String("key")) {
        const std::optional<QKeyCombination> key = keyNamed(argument.text);
        if (!key)
            return failure(argument.column,
                           ScriptWords::tr("unknown key %1 (one key, e.g. Tab, Shift+Tab, Space, "
                                           "Up, Down, Left, Right, Delete, Backspace, 1, A)")
                               .arg(quoted(argument.text)));
        // The key and its modifiers are stored in the event as plain ints.
        return success(ScriptStep::Action::Event,
                       UserEvent{.type = UserEvent::Type::Key,
                                 .key = int(key->key()),
                                 .modifiers = int(key->keyboardModifiers())});
    }

    const int box = indexIn(boxNames(), argument.text);
    if (box < 0)
        return failure(argument.column, ScriptWords::tr("unknown box %1 (expected one of: %2)")
                                            .arg(quoted(argument.text), boxNames().join(u' ')));
    // tick and untick become conditional steps, and toggle is an unconditional event; all three
    // carry the same toggle of the box.
    const ScriptStep::Action action = command == QLatin1String("tick") ? ScriptStep::Action::Tick
                                      : command == QLatin1String("untick")
                                          ? ScriptStep::Action::Untick
                                          : ScriptStep::Action::Event;
    return success(action, UserEvent{.type = UserEvent::Type::Toggle, .index = box});
}
