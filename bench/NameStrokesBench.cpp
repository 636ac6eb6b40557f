// SPDX-License-Identifier: MIT
// GetNameStrokes over a corpus of realistic names, as GBK bytes and as typed
// (UTF-16, converted on the way), against baselines that only read the same
// bytes or code units, so the figures show what the tables cost.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Gbk.h"
#include "NameStrokes.h"
#include "Press.h"
#include "Verdict.h"
#include "Working.h"

namespace {

// Common surnames and given-name characters.
const char16_t Surnames[] = u"王李张刘陈杨黄赵周吴";
const char16_t GivenChars[] = u"明芳小三四红丽伟军琳";
const char16_t* const LatinParts[] = {u"Tom", u"Li", u"Anna", u" ", u"Lee", u"J."};

// The names as typed.
std::vector<std::u16string> MakeTypedCorpus()
{
    std::mt19937 random(20261215);
    std::vector<std::u16string> names;
    for (int i = 0; i < 4096; ++i) {
        std::u16string name(1, Surnames[random() % 10]);
        const unsigned given = 1 + random() % 3;  // 2 to 4 characters in all
        for (unsigned g = 0; g < given; ++g)
            name += GivenChars[random() % 10];
        if (random() % 5 == 0)  // one name in five mixes in letters or a space
            name.insert(random() % 2 ? 0 : name.size(), LatinParts[random() % 6]);
        names.push_back(std::move(name));
    }
    return names;
}

// The same names as GBK bytes.
std::vector<std::string> MakeCorpus()
{
    std::vector<std::string> names;
    for (const std::u16string& name : MakeTypedCorpus()) {
        const std::string bytes = quolmar::ToGbk(name);
        names.emplace_back(bytes.begin(), bytes.end());  // no spare room: short names stay inside the string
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

std::int64_t CorpusUnits(const std::vector<std::u16string>& names)
{
    return std::accumulate(names.begin(), names.end(), std::int64_t{0},
                           [](std::int64_t sum, const std::u16string& name) { return sum + std::ssize(name); });
}

void BM_GetNameStrokesAsTyped(benchmark::State& state)
{
    const auto names = MakeTypedCorpus();
    for (auto _ : state)
        for (const auto& name : names)
            benchmark::DoNotOptimize(quolmar::GetNameStrokes(name));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * CorpusUnits(names));
}

// Baseline: touch every code unit of every name once, with no table.
void BM_SumUnitsBaseline(benchmark::State& state)
{
    const auto names = MakeTypedCorpus();
    for (auto _ : state)
        for (const auto& name : names) {
            unsigned sum = 0;
            for (char16_t unit : name)
                sum += unit;
            benchmark::DoNotOptimize(sum);
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * CorpusUnits(names));
}

// Two names of 32,767 hanzi, the fields' maximum: the whole verdict as typed.
void BM_GetVerdictFullFields(benchmark::State& state)
{
    const std::u16string name1(32767, u'张'), name2(32767, u'李');
    for (auto _ : state)
        benchmark::DoNotOptimize(quolmar::GetVerdict(name1, name2));
}

// The same names through the whole press (what a shell calls): the verdict,
// its texts and the working, beside the verdict alone above.
void BM_PressFullFields(benchmark::State& state)
{
    const std::u16string name1(32767, u'张'), name2(32767, u'李');
    for (auto _ : state)
        benchmark::DoNotOptimize(quolmar::PressButton(name1, name2));
}

// The working alone, of full fields whose walk is out of step (its pairs
// split characters): the part of a press that explains the verdict.
void BM_GetWorkingFullFields(benchmark::State& state)
{
    const std::u16string name1 = u"a" + std::u16string(32766, u'张'), name2(32767, u'李');
    const quolmar::Verdict verdict = quolmar::GetVerdict(name1, name2);
    for (auto _ : state)
        benchmark::DoNotOptimize(quolmar::GetWorking(name1, name2, verdict));
}

}  // namespace

BENCHMARK(BM_SumBytesBaseline);
BENCHMARK(BM_GetNameStrokes);
BENCHMARK(BM_SumUnitsBaseline);
BENCHMARK(BM_GetNameStrokesAsTyped);
BENCHMARK(BM_GetVerdictFullFields)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressFullFields)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetWorkingFullFields)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
