/*
 * Builds the event lists the driver feeds the window: every single edit, click and toggle, and a
 * cycling run of edits that each change the text.
 */
#include "driver/eventsets.h"

#include "form/menue.h"

#include <iterator>

QList<UserEvent> allSingleEvents(QChar other)
{
    QList<UserEvent> events;
    const QString alphabet = QStringLiteral("01") + other;
    QList<QString> texts{QString()};
    events << UserEvent{.type = UserEvent::Type::Edit};
    // Each pass extends every text of the previous length by each alphabet character, giving 3, 9,
    // 27 and 81 texts; with the empty edit that makes 121 edits.
    for (int length = 1; length <= 4; ++length) {
        QList<QString> longer;
        for (const QString &prefix : texts) {
            for (const QChar c : alphabet)
                longer << prefix + c;
        }
        texts = longer;
        for (const QString &text : texts)
            events << UserEvent{.type = UserEvent::Type::Edit, .text = text};
    }
    for (int i = 0; i < colourCount; ++i)
        events << UserEvent{.type = UserEvent::Type::ClickColour, .index = i};
    for (int i = 0; i < 2; ++i)
        events << UserEvent{.type = UserEvent::Type::ClickBoolean, .index = i};
    for (int i = 0; i < colourCount; ++i)
        events << UserEvent{.type = UserEvent::Type::Toggle, .index = i};
    return events;
}

UserEvent lessonEdit(const QString &currentText, int i)
{
    static const char *const texts[] = {"1", "10", "0101", "11", "100", "0", "1a0", "111"};
    constexpr int count = int(std::size(texts));
    // Starts at i modulo the count and steps on past the text already shown: i = 9 tries "10"
    // first, and takes "0101" if the text is "10".
    for (int k = 0; k < count; ++k) {
        const QString text = QString::fromLatin1(texts[(i + k) % count]);
        if (text != currentText)
            return {.type = UserEvent::Type::Edit, .text = text};
    }
    return {};
}
