// Start-up cost of the game data tables: loading the shipped set, and a generated set ten times larger
// (every table row and sprite record repeated ten times under new keys).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Utility/Config.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// The environment variable, when set, replaces the assets folder fixed at build time; "/common" is
// added in both cases.
std::string shippedRoot() {
    const char* env = std::getenv("FARM_ASSETS");
    return std::string(env ? env : FARM_SOURCE_DIR "/assets") + "/common";
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each data row again under "<key>_<copy>"; header and type rows once.
std::string repeatRows(const std::string& csv, int copies) {
    std::istringstream in(csv);
    std::string line, out;
    for (int n = 0; std::getline(in, line); ++n) {
        // Counted by line position, so the first two lines pass through once whatever they hold,
        // as do empty lines.
        if (n < 2 || line.empty()) {
            out += line + "\n";
            continue;
        }
        // The key is the text before the first comma, or the whole line if there is none. With
        // three copies "wheat,5" becomes "wheat,5", "wheat_1,5" and "wheat_2,5", so the original
        // key survives. A row with an empty key is repeated unchanged.
        size_t comma = line.find(',');
        std::string key = line.substr(0, comma), rest = comma == std::string::npos ? "" : line.substr(comma);
        for (int copy = 0; copy < copies; ++copy) {
            out += (copy == 0 || key.empty() ? key : key + "_" + std::to_string(copy)) + rest + "\n";
        }
    }
    return out;
}

// The sprite list's records again under new names.
std::string repeatSprites(const std::string& json, int copies) {
    // The outermost brackets bound the record list, so arrays nested inside records stay whole.
    size_t open = json.find('['), close = json.rfind(']');
    std::string records = json.substr(open + 1, close - open - 1), all;
    for (int copy = 0; copy < copies; ++copy) {
        std::string renamed = records;
        for (size_t at = renamed.find("\"Name\": \""); at != std::string::npos;
             at = renamed.find("\"Name\": \"", at + 1)) {
            // The search text is nine characters long, so at + 9 is where the value starts and the
            // next quote ends it. "crop" in copy 2 becomes "crop_2"; unlike the table rows, copy 0
            // is renamed too, to "crop_0". The insertion lies after at, so the search can go on
            // from there.
            size_t end = renamed.find('"', at + 9);
            renamed.insert(end, "_" + std::to_string(copy));
        }
        all += (copy ? "," : "") + renamed;
    }
    return json.substr(0, open + 1) + all + json.substr(close);
}

// Generates the tree once per process, on first use. The process id in the folder name keeps
// simultaneous runs apart. Files other than tables and the sprite list are copied unchanged.
const std::string& tenfoldRoot() {
    static const std::string root = [] {
        fs::path dir = fs::temp_directory_path() / ("farm_tables_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir / "config");
        for (const auto& entry : fs::recursive_directory_iterator(shippedRoot() + "/config")) {
            if (!entry.is_regular_file()) continue;
            // The path relative to config is kept, so subfolders come out the same; they must be
            // created first because ofstream does not make directories.
            fs::path target = dir / "config" / fs::relative(entry.path(), shippedRoot() + "/config");
            fs::create_directories(target.parent_path());
            std::string text = readAll(entry.path());
            if (entry.path().extension() == ".csv") text = repeatRows(text, 10);
            if (entry.path().filename() == "spritesMap.json") text = repeatSprites(text, 10);
            // The temporary stream closes at the end of this statement, so the file is complete
            // before anything loads it.
            std::ofstream(target, std::ios::binary) << text;
        }
        return dir.string();
    }();
    return root;
}

void loadAll(benchmark::State& state, const std::string& root) {
    // An empty sink keeps the cost of writing log lines out of the timing; it is taken off again
    // after the loop.
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    eng::FileUtils::getInstance().setResourceRoot(root);
    eng::FileUtils::getInstance().setSearchPaths({});
    size_t rows = 0;
    for (auto _ : state) {
        // A new Config for each iteration keeps one load from building on the last; its
        // construction and destruction are timed as well.
        Config store;
        store.readAllConfig();
        // Assigned, not added up, so the counter reports the rows of one load however many
        // iterations run.
        rows = store.getLevelTable().size() + store.getMachineTable().size() + store.getProductTable().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["levels+machines+products"] = static_cast<double>(rows);
    eng::setLogSink(nullptr);
}

void BM_LoadShippedTables(benchmark::State& state) {
    loadAll(state, shippedRoot());
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

void BM_LoadTenfoldTables(benchmark::State& state) {
    // The argument is evaluated before loadAll starts, so generating the files stays outside the
    // timed loop.
    loadAll(state, tenfoldRoot());
}
BENCHMARK(BM_LoadTenfoldTables)->Unit(benchmark::kMillisecond);

}  // namespace
