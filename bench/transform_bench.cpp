// The conversions between a byte and its bit text.

#include "transform/transform.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

void byteToBitText(benchmark::State &state)
{
    const auto b = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ByteToBitText(b));
}
// No digits to spare, one digit, four, eight.
BENCHMARK(byteToBitText)->Arg(0)->Arg(1)->Arg(13)->Arg(255);

void reverseAndTrim(benchmark::State &state, const std::string &digits)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReverseAndTrim(digits));
}
// What CkBoxGelbClick hands over: four digits, member 0 first.
BENCHMARK_CAPTURE(reverseAndTrim, none_ticked, std::string("0000"));
BENCHMARK_CAPTURE(reverseAndTrim, rot_only, std::string("1000"));
BENCHMARK_CAPTURE(reverseAndTrim, lila_only, std::string("0001"));
BENCHMARK_CAPTURE(reverseAndTrim, all_ticked, std::string("1111"));

void bitTextToByte(benchmark::State &state, const std::string &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BitTextToByte(text));
}
BENCHMARK_CAPTURE(bitTextToByte, empty, std::string());
BENCHMARK_CAPTURE(bitTextToByte, one_digit, std::string("1"));
BENCHMARK_CAPTURE(bitTextToByte, four_digits, std::string("1011"));
BENCHMARK_CAPTURE(bitTextToByte, nine_digits, std::string("101010101"));

} // namespace
