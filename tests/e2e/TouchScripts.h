#pragma once
// The fixture of the end-to-end touch scripts: each case plays one script of tests/e2e/scripts
// through the desktop host against the stand-in servers, as `scripts/run --touch FILE` does, and
// checks what the game server saw and what the screens showed. Every screenshot a script takes goes
// through the screen check; screenshots and their node trees are kept under the build folder's e2e/.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Network/packet/CommandId.h"
#include "Programs.h"
#include "Screens.h"

namespace e2e {

namespace fs = std::filesystem;

class TouchScripts : public ::testing::Test {
  protected:
    // Plays the script to its end; the requests the game server saw. `flags` go to the stand-ins;
    // `paced` runs the frames at the clock's pace, for scripts that wait out game time the stand-in
    // server measures in real time; `market` picks the host's build (Market::Home for what only the
    // home market opens); `hostFlags` go to the host after the fixture's own (e.g. seasonLayout()).
    std::vector<Request> play(const std::string& script, const std::vector<std::string>& flags = {},
                              bool paced = false, Market market = Market::Build,
                              const std::vector<std::string>& hostFlags = {}) {
        for (int attempt = 1;; ++attempt) {
            // Each play starts as a fresh install: no stored account, pictures or logs of a play before.
            forgetEarlierRuns();
            Standins standins;
            EXPECT_TRUE(standins.start("requests.log", flags));
            std::vector<std::string> args = {"--config-port", std::to_string(standins.configPort()),
                                             "--touch",       std::string(FARM_E2E_SCRIPTS) + "/" + script,
                                             "--log",         "host.log"};
            if (paced) args.push_back("--realtime");
            args.insert(args.end(), hostFlags.begin(), hostFlags.end());
            // LeakSanitizer's own tracer now and then dies while it stops the host's threads at
            // exit ("Tracer caught signal"): the leak check did not run, which says nothing of the
            // game, so the play runs once more, and a third time without the leak check when the
            // tracer died twice: the play itself is still checked whole.
            std::vector<std::string> env;
            if (attempt == 3) env.push_back(std::string("LSAN_OPTIONS=detect_leaks=0"));
            const int code = runHost(args, env, std::chrono::seconds(600), market);
            if (code != 0 && attempt < 3 &&
                readFile("host.out").find("Tracer caught signal") != std::string::npos)
                continue;
            checkPlay(script, code);
            return standins.stop();
        }
    }
    // What a play of the script left: its exit code, its log (the script's own failure first), every
    // picture it asked for in the package, each screenshot through the screen check; the screenshots
    // and logs are kept under the build folder's e2e/<script>/.
    void checkPlay(const std::string& script, int code) {
        const std::string log = readFile("host.log");
        // Sanitizer reports go to the host's standard output, not to its log. The script's own
        // failure comes first: a long log is cut where CI shows it.
        EXPECT_EQ(code, 0) << script << " failed: " << scriptFailure(log) << "\nits log:\n"
                           << tail(log) << "\nits output:\n"
                           << tail(readFile("host.out"));
        // Every picture a screen or the map asks for is in the package.
        for (size_t at = log.find("no frame "); at != std::string::npos; at = log.find("no frame ", at + 1))
            ADD_FAILURE() << script << ": " << log.substr(at, log.find('\n', at) - at);
        // The whole-program run plays every script a second time, beside the cases: it checks its
        // screens but keeps none, so that the kept ones are never written by two plays at once.
        const char* keep = std::getenv("FARM_E2E_KEEP");
        const bool keeping = !keep || std::string(keep) != "0";
        const std::string kept = std::string(FARM_E2E_OUTPUT) + "/" +
                                 (keptAs.empty() ? script.substr(0, script.find('.')) : keptAs);
        if (keeping) fs::create_directories(kept);
        for (const auto& entry : fs::directory_iterator(".")) {
            if (entry.path().extension() == ".png") {
                // Every screen the script visits is drawn whole: text in its box, pictures of their
                // own, the map seen.
                static const std::set<std::string> labelled = labelledFrames();
                for (const std::string& fault : screenFaults(entry.path().string(), labelled))
                    ADD_FAILURE() << script << ", " << entry.path().filename().string() << ": " << fault;
            }
            if (keeping && (entry.path().extension() == ".png" || entry.path().extension() == ".nodes"))
                fs::copy_file(entry.path(), kept + "/" + entry.path().filename().string(),
                              fs::copy_options::overwrite_existing);
        }
        // The logs of a kept play stay beside its pictures, to be read after a failure.
        if (keeping)
            for (const char* file : {"host.log", "host.out", "requests.log", Standins::kErrorFile})
                if (fs::exists(file))
                    fs::copy_file(file, kept + "/" + file, fs::copy_options::overwrite_existing);
    }
    // The folder under the build's e2e/ that keeps the next play's pictures (the script's name when
    // empty): one script played in several set-ups keeps each play apart.
    std::string keptAs;
    // The host's flags for the season's map layout, which places the Christmas reindeer and the
    // festive horse beside the shipped layout's buildings.
    static std::vector<std::string> seasonLayout() {
        return {"--layout", std::string(FARM_TEST_ASSETS) + "/standin/season_layout.csv"};
    }
    // The host's line that says which script line failed and why; empty if there is none.
    static std::string scriptFailure(const std::string& log) {
        const size_t at = log.rfind("touch script ");
        if (at == std::string::npos) return "";
        return log.substr(at, log.find('\n', at) - at);
    }
    static std::string tail(const std::string& text) {
        return text.size() > 6000 ? text.substr(text.size() - 6000) : text;
    }
    static int count(const std::vector<Request>& requests, int command) {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const Request& r) { return r.command == command; }));
    }
    static bool has(const std::vector<Request>& requests, int command) {
        return std::any_of(requests.begin(), requests.end(),
                           [&](const Request& r) { return r.command == command; });
    }
    // The first request of the command from `from` on whose body holds the bytes; requests.size() if none.
    static size_t find(const std::vector<Request>& requests, int command, const std::string& bytes,
                       size_t from = 0) {
        for (size_t i = from; i < requests.size(); ++i)
            if (requests[i].command == command &&
                std::search(requests[i].body.begin(), requests[i].body.end(), bytes.begin(), bytes.end(),
                            [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }) !=
                    requests[i].body.end())
                return i;
        return requests.size();
    }
    // An int as the protocol writes it (big-endian), to look for in a body.
    static std::string wireInt(int v) {
        return std::string{static_cast<char>((v >> 24) & 255), static_cast<char>((v >> 16) & 255),
                           static_cast<char>((v >> 8) & 255), static_cast<char>(v & 255)};
    }
    // The fields a sowing request names: short n, n seed ids (short length, bytes), short n, n ints.
    static std::vector<int> sownFieldsOf(const Request& r) {
        const std::vector<unsigned char>& b = r.body;
        size_t at = 0;
        auto u16 = [&]() {
            const int v = at + 2 <= b.size() ? (b[at] << 8) | b[at + 1] : 0;
            at += 2;
            return v;
        };
        for (int n = u16(); n > 0; --n) at += static_cast<size_t>(u16());
        std::vector<int> fields;
        for (int n = u16(); n > 0 && at + 4 <= b.size(); --n, at += 4)
            fields.push_back((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
        return fields;
    }
    // The texts shown inside the first shown screen of that class, in drawing order.
    static std::vector<std::string> shownTexts(const std::string& nodesFile, const std::string& screen) {
        const std::vector<ShownNode> nodes = readNodes(nodesFile);
        std::vector<std::string> texts;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].line.find(" screen=" + screen) == std::string::npos || !shown(nodes, i)) continue;
            for (size_t k = i + 1; k < nodes.size() && nodes[k].depth > nodes[i].depth; ++k) {
                const size_t at = nodes[k].line.find(" text=\"");
                if (at == std::string::npos || !shown(nodes, k)) continue;
                const size_t from = at + 7;
                texts.push_back(nodes[k].line.substr(from, nodes[k].line.find('"', from) - from));
            }
            break;
        }
        return texts;
    }
    static bool shows(const std::string& nodesFile, const std::string& screen, const std::string& text) {
        const std::vector<std::string> texts = shownTexts(nodesFile, screen);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // How many shown screens of that class the node tree of a screenshot holds.
    static int shownScreens(const std::string& nodesFile, const std::string& screen) {
        const std::vector<ShownNode> nodes = readNodes(nodesFile);
        int n = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].line.find(" screen=" + screen) != std::string::npos && shown(nodes, i)) ++n;
        return n;
    }
    // What a play of new_player.touch showed beside the tutorial, one line a screen: each step's
    // picture shows the HUD, the map's hold arrow and what that step opened, nothing else, and every
    // screen the log shows up to the tutorial's end is the tutorial's own or one its steps open.
    static std::vector<std::string> foreignTutorialScreens() {
        static const std::set<std::string> always = {"GUIGoldInfo", "GUIExpInfo", "GUIMain", "MoveGUI"};
        // The picture of each step with the screen it opened.
        static const std::vector<std::pair<const char*, const char*>> steps = {
            {"first-screen.png", "GUITutorial"},
            {"sow.png", ""},
            {"seeds.png", "ContextFarm"},
            {"level-2.png", "GUIUpLevel"},
            {"feed.png", ""},
            {"coop.png", "ContextCoop"},
            {"speed-up.png", "ContextProgressbar"},
            {"level-3.png", "GUIUpLevel"},
            {"bake.png", ""},
            {"bakery.png", "ContextMachine"},
            {"level-4.png", "GUIUpLevel"},
            {"truck.png", ""},
            {"hint-away.png", ""},
            {"board.png", "GUIOrderTable"},
            {"board-note.png", "GUIOrderTable"},
            {"demonstration.png", "GUITutorial"},
            {"farewell.png", "GUITutorial"}};
        std::vector<std::string> foreign;
        std::set<std::string> opened = {"TooltipGUI"};  // the bakery's product, held while dragged
        for (const auto& [picture, step] : steps) {
            if (*step) opened.insert(step);
            const std::string nodes = std::string(picture) + ".nodes";
            // The screens on show: surfaces, and the screens drawn as nodes of their own class.
            std::set<std::string> surfaces;
            for (const ShownNode& n : readNodes(nodes))
                if (n.type == "RenderingSurface") {
                    const size_t at = n.line.find(" screen=");
                    surfaces.insert(n.line.substr(at + 8, n.line.find(' ', at + 8) - at - 8));
                }
            for (const std::string& screen : screensOnShow(nodes))
                if ((surfaces.count(screen) || screen.rfind("GUI", 0) == 0) && !always.count(screen) &&
                    screen != step)
                    foreign.push_back(std::string(picture) + " shows " + screen);
        }
        const std::string log = readFile("host.log");
        const size_t end = log.find("tutorial: finished");
        if (end == std::string::npos) foreign.push_back("the tutorial did not finish");
        for (size_t at = log.find("[gui] show "); at < end; at = log.find("[gui] show ", at + 1)) {
            const std::string line = log.substr(at, log.find('\n', at) - at);
            if (!opened.count(line.substr(11))) foreign.push_back("the log: " + line);
        }
        return foreign;
    }
};

}  // namespace e2e
