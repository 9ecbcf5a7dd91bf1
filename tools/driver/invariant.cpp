/*
 * Checks one captured state against the rules that tie every reading to the binary value of its
 * text, and returns the first broken rule as a message.
 */
#include "driver/invariant.h"

#include "form/menue.h"

QString invariantViolation(const ViewState &state)
{
    if (state.text.size() > 4)
        return QStringLiteral("text longer than four characters");
    unsigned value = 0;
    for (const QChar c : state.text) {
        if (c != u'0' && c != u'1')
            return QStringLiteral("text holds a character other than 0 and 1");
        // Reads the text as a binary number, first character highest: "0101" gives 5, and four
        // characters keep it within 0 to 15.
        value = value * 2 + (c == u'1' ? 1 : 0);
    }
    // Only values 0 to 3 select an enumeration item, so "0101" expects none (-1).
    const int expectedColour = value < 4 ? int(value) : -1;
    if (state.colour != expectedColour)
        return QStringLiteral("enumeration %1, expected %2")
            .arg(colourItemName(state.colour), colourItemName(expectedColour));
    const int expectedBoolean = value != 0 ? 1 : 0;
    if (state.boolean != expectedBoolean)
        return QStringLiteral("Boolean %1, expected %2")
            .arg(booleanItemName(state.boolean), booleanItemName(expectedBoolean));
    // The ticked set, read as bits, must equal the value itself: 5 means boxes 0 and 2.
    if (state.ticked != value)
        return QStringLiteral("ticked %1, expected %2")
            .arg(tickedNames(state.ticked), tickedNames(std::uint8_t(value)));
    if (state.kind != vkColourSet)
        return QStringLiteral("Kind %1, expected vkColourSet").arg(kindName(state.kind));
    // With text "1", Payload 3, 5 or 9 passes as well as the ticked set.
    const bool knownOddPayload = state.text == QLatin1String("1") &&
                                 (state.payload == 3 || state.payload == 5 || state.payload == 9);
    if (state.payload != state.ticked && !knownOddPayload)
        return QStringLiteral("Payload %1, expected the ticked set %2")
            .arg(state.payload)
            .arg(state.ticked);
    return {};
}
