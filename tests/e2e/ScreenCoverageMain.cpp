// screen_coverage: every screen the screen manager creates is photographed on show by some
// end-to-end script. It reads what the touch-script cases kept (<build>/e2e/<script>/*.png.nodes),
// so it runs after them.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Screens.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool word(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifier that ends just before `at` (spaces skipped), or "".
std::string wordBefore(const std::string& text, size_t at) {
    while (at > 0 && text[at - 1] == ' ') --at;
    size_t start = at;
    while (start > 0 && word(text[start - 1])) --start;
    return text.substr(start, at - start);
}

// The identifier that starts at `at` (spaces skipped), or "".
std::string wordAt(const std::string& text, size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    size_t end = at;
    while (end < text.size() && word(text[end])) ++end;
    return text.substr(at, end - at);
}

// The classes of the screens GUIMgr::initGUI creates: its members handed to create(...) or assigned
// a Screen::create().
std::set<std::string> createdScreens(const fs::path& guiMgr) {
    const std::string header = read(guiMgr.string() + ".h"), source = read(guiMgr.string() + ".cpp");
    std::map<std::string, std::string> typeOf;  // member "Type* name = nullptr;" -> Type
    for (size_t at = header.find("= nullptr;"); at != std::string::npos;
         at = header.find("= nullptr;", at + 1)) {
        const std::string name = wordBefore(header, at);
        size_t star = at;
        while (star > 0 && header[star - 1] != '*' && header[star - 1] != '\n') --star;
        if (star > 0 && header[star - 1] == '*') typeOf[name] = wordBefore(header, star - 1);
    }
    std::set<std::string> out;
    for (size_t at = source.find("create("); at != std::string::npos; at = source.find("create(", at + 1)) {
        if (at > 0 && (word(source[at - 1]) || source[at - 1] == ':')) {
            // "name = Type::create()"
            size_t eq = source.rfind('=', at);
            if (eq != std::string::npos && source.find('\n', eq) > at) {
                const std::string name = wordBefore(source, eq);
                if (typeOf.count(name)) out.insert(typeOf[name]);
            }
            continue;
        }
        const std::string name = wordAt(source, at + 7);
        if (typeOf.count(name)) out.insert(typeOf[name]);
    }
    return out;
}

// Screens GUIMgr creates that no play of the desktop host can show, and why. Each is still built
// and tested directly; giving it a way in would add what the game does not do.
const std::map<std::string, std::string> kUnreachable = {
    {"CMessageBox",
     "the plain box is never shown itself; the system boxes the scripts photograph are its "
     "subclasses GuiDialog and GUIErrorLoadGame"},
    {"GUIChangeGame",
     "opens only when a social login names another farm, and the desktop host answers no social "
     "login"},
    {"ContextMonster", "nothing in the game opens it: a tap on a mine monster opens the feed screen"},
};

// The threads that read the kept trees: the PROCESSORS of the test in tests/e2e/CMakeLists.txt.
constexpr int kReaders = 4;

}  // namespace

int main(int argc, char** argv) {
    const std::set<std::string> created = createdScreens(fs::path(FARM_SOURCE_DIR) / "Classes/Gui/GUIMgr");
    if (created.empty()) {
        std::cerr << "no screen found in Classes/Gui/GUIMgr.cpp\n";
        return 1;
    }
    std::map<std::string, std::string> photographed;  // screen -> the first screenshot showing it
    // The build's own screenshots, or those of another build given as the one argument.
    const fs::path kept = argc > 1 ? fs::path(argv[1]) : fs::path(FARM_E2E_OUTPUT);
    if (!fs::is_directory(kept)) {
        std::cerr << kept << " holds no screenshots: run the end-to-end scripts first (ctest -R test_e2e)\n";
        return 1;
    }
    std::vector<fs::path> trees;
    for (const auto& entry : fs::recursive_directory_iterator(kept))
        if (entry.path().extension() == ".nodes") trees.push_back(entry.path());
    std::sort(trees.begin(), trees.end());
    // Hundreds of trees of tens of thousands of nodes: read by a few threads (the test counts them as
    // its processors), each tree's screens kept in its place so that the first showing one is named.
    std::vector<std::vector<std::string>> shows(trees.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r)
        readers.emplace_back([&] {
            for (size_t i = next++; i < trees.size(); i = next++)
                shows[i] = e2e::screensOnShow(trees[i].string());
        });
    for (std::thread& reader : readers) reader.join();
    for (size_t i = 0; i < trees.size(); ++i) {
        const std::string png = trees[i].parent_path().filename().string() + "/" + trees[i].stem().string();
        for (const std::string& screen : shows[i]) photographed.emplace(screen, png);
    }
    int missing = 0, unreachable = 0;
    for (const std::string& screen : created) {
        const auto why = kUnreachable.find(screen);
        if (why != kUnreachable.end()) {
            if (photographed.count(screen))
                std::cout << screen << " is photographed now: take it off the unreachable list\n";
            else
                std::cout << "left, not reachable in the desktop host: " << screen << " (" << why->second
                          << ")\n";
            missing += photographed.count(screen) ? 1 : 0;
            ++unreachable;
            continue;
        }
        if (!photographed.count(screen)) {
            std::cout << "not photographed on show by any script: " << screen << "\n";
            ++missing;
        }
    }
    std::cout << created.size() - unreachable - missing << " of " << created.size() - unreachable
              << " reachable screens photographed\n";
    return missing ? 1 : 0;
}
