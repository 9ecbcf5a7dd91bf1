// What the value record says: which reading wrote it last, and what its one
// byte means under that Kind.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// "written last through the enumeration", ...
QString kindGloss(std::uint8_t kind);

// The byte as eight binary digits in two groups: "0000 0101".
QString payloadBits(std::uint8_t payload);

// The byte read under kind: "the byte 5", "True", "Blau", "no colour",
// "{Rot, Blau}", "the empty set".
QString payloadMeaning(std::uint8_t kind, std::uint8_t payload);

// The one byte under each Kind.
struct PayloadReadings {
    std::uint8_t payload = 0;
    QString bits;                    // "0000 0101"
    bool boolean = false;            // vkBoolean: anything but 0 reads True
    bool isColour = false;           // vkColour: 0..3 a colour; 4 "no colour", above none
    std::uint8_t members = 0;        // vkColourSet: bit i for colour i
    std::array<QString, 4> meanings; // by Kind, vkBits .. vkColourSet: "the byte 5",
                                     // "True", "no colour", "{Rot, Blau}"
};

PayloadReadings payloadReadings(std::uint8_t payload);
