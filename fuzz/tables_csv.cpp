// Any bytes as a game data table file: the store reads it into a table or an empty one, never past a
// row's cells, and its queries over the result answer without failing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Utility/Config.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("fuzz_tables_csv_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "config");
        eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
        eng::FileUtils::getInstance().setResourceRoot(dir.string());
        return dir;
    }();
    const std::string path = (root / "config" / "machineConfig.csv").string();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    Config store;
    auto table = store.readConfigBase("config/machineConfig.csv");
    store.loadCommonItemConfig();
    for (const auto& entry : *table) {
        store.getProductContextMachine(entry.first, 10);
        store.getProductAtLevel(entry.first, 10);
        store.getPriceMachine(entry.first, 3);
        store.calcultateGemExpandSlotMachine(entry.first, 4);
    }
    std::remove(path.c_str());
    return 0;
}
