// Parsing speed of the CSV reader on a generated 5 MB game table (header row, type row, typed cells,
// quoted cells with separators inside). Beside it the baseline: a scan of the same bytes that only
// counts the separators and line ends.
#include <benchmark/benchmark.h>

#include <string>

#include "Utility/ACSVParser.h"

namespace {

std::string makeTable(size_t bytes) {
    std::string text = "id,name,level,price,time,ratio,requirement,unlock\n";
    text += "string,string,int,int,int,float,string,bool\n";
    for (int i = 0; text.size() < bytes; ++i) {
        text += "product_" + std::to_string(i) + ",\"Jam, berry " + std::to_string(i % 97) + "\"," +
                std::to_string(i % 50) + "," + std::to_string(i * 7 % 100000) + "," +
                std::to_string(i % 86400) + ",0." + std::to_string(i % 1000) +
                ",crop_wheat:3;egg:" + std::to_string(i % 9) + "," + std::to_string(i % 2) + "\n";
    }
    return text;
}

const std::string& table() {
    static const std::string text = makeTable(5 * 1024 * 1024);
    return text;
}

void BM_ParseTable(benchmark::State& state) {
    const std::string& text = table();
    for (auto _ : state) {
        acsvparser::ACSVParser parser;
        parser.SetHeaderRow(0);
        parser.SetTypeRow(1);
        bool ok = parser.ParseString(text, acsvparser::ACSVParser::ENCODING_ANSI);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(parser.GetRowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTable)->MinWarmUpTime(0.2)->MinTime(1)->Unit(benchmark::kMillisecond);

void BM_CountSeparatorsAndLineEnds(benchmark::State& state) {
    const std::string& text = table();
    for (auto _ : state) {
        size_t marks = 0;
        for (char ch : text) marks += (ch == ',') + (ch == '\n');
        benchmark::DoNotOptimize(marks);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CountSeparatorsAndLineEnds)->MinWarmUpTime(0.2)->MinTime(1)->Unit(benchmark::kMillisecond);

}  // namespace
