// SPDX-License-Identifier: MIT
// GetNameStrokes over a corpus of realistic names, against a baseline that only
// reads the same bytes, so the figure shows what the table lookups cost.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "NameStrokes.h"

namespace {

// GBK bytes of common surnames and given-name characters.
const char* const Surnames[] = {"\xCD\xF5", "\xC0\xEE", "\xD5\xC5", "\xC1\xF5", "\xB3\xC2",
                                "\xD1\xEE", "\xBB\xC6", "\xD5\xD4", "\xD6\xDC", "\xCE\xE2"};
const char* const GivenChars[] = {"\xC3\xF7", "\xB7\xBC", "\xD0\xA1", "\xC8\xFD", "\xCB\xC4",
                                  "\xBA\xEC", "\xC0\xF6", "\xCE\xB0", "\xBE\xFC", "\xC1\xD5"};
const char* const LatinParts[] = {"Tom", "Li", "Anna", " ", "Lee", "J."};

std::vector<std::string> MakeCorpus()
{
    std::mt19937 random(20261215);
    std::vector<std::string> names;
    for (int i = 0; i < 4096; ++i) {
        std::string name = Surnames[random() % 10];
        const unsigned given = 1 + random() % 3;  // 2 to 4 characters in all
        for (unsigned g = 0; g < given; ++g)
            name += GivenChars[random() % 10];
        if (random() % 5 == 0)  // one name in five mixes in letters or a space
            name.insert(random() % 2 ? 0 : name.size(), LatinParts[random() % 6]);
        names.push_back(std::move(name));
    }
    return names;
}

std::int64_t CorpusBytes(const std::vector<std::string>& names)
{
    return std::accumulate(names.begin(), names.end(), std::int64_t{0},
                           [](std::int64_t sum, const std::string& name) { return sum + std::ssize(name); });
}

void BM_GetNameStrokes(benchmark::State& state)
{
    const auto names = MakeCorpus();
    for (auto _ : state)
        for (const auto& name : names)
            benchmark::DoNotOptimize(quolmar::GetNameStrokes(name));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * CorpusBytes(names));
}

// Baseline: touch every byte of every name once, with no table.
void BM_SumBytesBaseline(benchmark::State& state)
{
    const auto names = MakeCorpus();
    for (auto _ : state)
        for (const auto& name : names) {
            unsigned sum = 0;
            for (unsigned char byte : name)
                sum += byte;
            benchmark::DoNotOptimize(sum);
        }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * CorpusBytes(names));
}

}  // namespace

BENCHMARK(BM_SumBytesBaseline);
BENCHMARK(BM_GetNameStrokes);
BENCHMARK_MAIN();
