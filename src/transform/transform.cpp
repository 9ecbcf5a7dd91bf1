#include "transform/transform.h"

std::string ByteToBitText(std::uint8_t b)
{
    std::string digits; // least significant first
    while (b != 0) {
        digits += (b % 2 == 1) ? '1' : '0';
        b = static_cast<std::uint8_t>(b >> 1);
    }
    return ReverseAndTrim(digits);
}

std::string ReverseAndTrim(std::string s)
{
    std::string result;
    while (!s.empty()) {
        result += s.back();
        s.pop_back();
    }
    while (!result.empty() && result.front() == '0')
        result.erase(0, 1);
    return result.empty() ? std::string("0") : result;
}

std::uint8_t BitTextToByte(std::string t)
{
    std::uint8_t accumulator = 0;
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned digit = static_cast<unsigned char>(t[i]) & 1u;
        const std::size_t exponent = n - 1 - i;
        // Weights of 2^8 and above vanish modulo 256; exact integer powers,
        // never floating-point ones, so no weight comes out one short.
        const unsigned weight = exponent < 8 ? (1u << exponent) : 0u;
        accumulator = static_cast<std::uint8_t>(accumulator + digit * weight);
    }
    return accumulator;
}
