// Conversions between a byte and its bit text.
//
// A bit text is a string of '0' and '1', most significant digit first. These
// routines know nothing of the window; they take their string by value and
// return a new one, so a caller's string is never changed.
#pragma once

#include <cstdint>
#include <string>

// The bit text of b: no leading zeros, "0" for 0.
std::string ByteToBitText(std::uint8_t b);

// s is a digit string written least significant digit first: returns it
// reversed, with leading '0' characters removed ("0" when nothing is left).
// Only '0' is trimmed; any other character ends the trimming.
std::string ReverseAndTrim(std::string s);

// The value of the binary number t modulo 256; "" gives 0. Only the last eight
// digits matter. Every character must be '0' or '1'; any other character is
// read by its lowest bit.
std::uint8_t BitTextToByte(std::string t);
