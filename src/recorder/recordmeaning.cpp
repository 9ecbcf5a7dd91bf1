/*
 * Describes a record's one-byte payload in words for each kind the program writes: its bits, what
 * it means under a given kind, and a PayloadReadings bundle with every reading side by side. Texts
 * go through Qt's translation in the RecordMeaning context.
 */
#include "recorder/recordmeaning.h"

#include "form/menue.h"
#include "form/viewstate.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

struct RecordMeaningWords {
    // Supplies a static tr() under the "RecordMeaning" context without a QObject.
    Q_DECLARE_TR_FUNCTIONS(RecordMeaning)
};

} // namespace

QString kindGloss(std::uint8_t kind)
{
    switch (kind) {
    case vkBits:
        return RecordMeaningWords::tr("written last as a plain byte, read from the bit text");
    case vkBoolean:
        return RecordMeaningWords::tr("written last through the Boolean reading");
    case vkColour:
        return RecordMeaningWords::tr("written last through the enumeration");
    case vkColourSet:
        return RecordMeaningWords::tr("written last through the set of colours");
    default:
        return RecordMeaningWords::tr("no Kind the program writes");
    }
}

QString payloadBits(std::uint8_t payload)
{
    // Base 2, padded to eight digits: 5 becomes "00000101" and then "0000 0101".
    const QString digits = QStringLiteral("%1").arg(payload, 8, 2, QLatin1Char('0'));
    return digits.left(4) + u' ' + digits.mid(4);
}

QString payloadMeaning(std::uint8_t kind, std::uint8_t payload)
{
    switch (kind) {
    case vkBits:
        return RecordMeaningWords::tr("the byte %1").arg(payload);
    case vkBoolean:
        // Any non-zero byte reads as True.
        return payload != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case vkColour:
        // Indices below ColourNames.size() name a colour, the value equal to the size means none,
        // and anything above it is not a colour.
        if (payload < ColourNames.size())
            return colourItemName(payload);
        return payload == ColourNames.size() ? RecordMeaningWords::tr("no colour")
                                             : RecordMeaningWords::tr("not a colour");
    case vkColourSet: {
        if (payload == 0)
            return RecordMeaningWords::tr("the empty set");
        QStringList members;
        // All eight bits are shown; a bit at or above colourCount appears by its number, so bit 7
        // with fewer colours shows as "7".
        for (int i = 0; i < 8; ++i) {
            if (payload & (1u << i))
                members << (i < colourCount ? colourItemName(i) : QString::number(i));
        }
        return QLatin1Char('{') + members.join(QLatin1String(", ")) + QLatin1Char('}');
    }
    default:
        return QString::number(payload);
    }
}

PayloadReadings payloadReadings(std::uint8_t payload)
{
    PayloadReadings readings;
    readings.payload = payload;
    readings.bits = payloadBits(payload);
    readings.boolean = payload != 0;
    // False for the value that means no colour as well as for values beyond it.
    readings.isColour = payload < ColourNames.size();
    readings.members = payload;
    // meanings is indexed by each kind's own value.
    for (const std::uint8_t kind : {vkBits, vkBoolean, vkColour, vkColourSet})
        readings.meanings.at(kind) = payloadMeaning(kind, payload);
    return readings;
}
