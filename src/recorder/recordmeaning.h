// What the value record says: which reading wrote it last, and what its one
// byte means under that Kind.
#pragma once

#include <QString>
#include <cstdint>

// "written last through the enumeration", ...
QString kindGloss(std::uint8_t kind);

// The byte as eight binary digits in two groups: "0000 0101".
QString payloadBits(std::uint8_t payload);

// The byte read under kind: "the byte 5", "True", "Blau", "no colour",
// "{Rot, Blau}", "the empty set".
QString payloadMeaning(std::uint8_t kind, std::uint8_t payload);
