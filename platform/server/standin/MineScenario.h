#pragma once
// The stand-in game server's mine: for every player a train gate, a mine building and the mine map the
// train brings (a generated board of soil with walls, chests and monsters), answering every command of
// the mine (7005 to 7019, 9008 to 9012) as the server would. Any command can be set to refuse, with the
// error code it answers.
//
// The server's clock stands still in tests, so the schedule follows the client's requests: a refreshing
// data request (7005 with refresh 1) means the client's clock has passed the time it was waiting for.
// With a map current it has left; with an arrival announced the map comes (the train drives in); with
// nothing announced and the gate repaired the next arrival is announced. A paid request brings a map
// at once.
//
//   "mine": {"gateBuildSince": 0, "mineBuildStart": -1, "ores": ["ore_gold"], "pickaxes": 20,
//            "tutorialStep": 9, "mapCurrent": true, "chests": [[1, 3], [3, 1]]}
//
// "chests" puts the board's chests at those cells instead of the generated board's four.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class MineScenario {
  public:
    struct Chest {
        int x = 0;
        int y = 0;
        std::vector<std::pair<std::string, int>> contents;
        bool opened = false;
    };
    struct Monster {
        int x = 0;
        int y = 0;
        std::string food;
        bool active = false;
    };
    struct Cell {
        int type = 0;
        int done = 0;
        int total = 0;
    };
    // A mine map: the board, its entrance, its monsters and chests.
    struct Board {
        int width = 0;
        int height = 0;
        int entranceX = 0;
        int entranceY = 0;
        std::vector<Cell> cells;  // x outer, y inner
        std::vector<Monster> monsters;
        std::vector<Chest> chests;
        Cell* at(int x, int y);
        const Cell* at(int x, int y) const;
    };
    // What a new player starts with, and the board every map gets.
    struct Defaults {
        long long gateBuildSince = -1;
        long long mineBuildStart = -1;
        std::vector<std::string> ores;
        int pickaxes = 0;
        int tutorialStep = 9;
        bool mapCurrent = false;
        int arrivalDelay = 30;
        int mapDuration = 3600;
        // Pickaxes the answer to each opened chest announces; the map's last chest announces lastChest.
        int chestPickaxes = 5;
        int lastChestPickaxes = 20;
    };
    // One player's mine as the server keeps it.
    struct PlayerMine {
        long long gateBuildSince = -1;
        long long arrival = 0;
        long long departure = 0;
        bool driveIn = false;
        Board board;
        int pickaxes = 0;
        int tutorialStep = 0;
        long long mineBuildStart = -1;
        std::vector<std::string> ores;
        int maps = 0;
        std::vector<std::pair<int, int>> fed;
    };

    // The generated board: 16 x 16 soil inside a wall, open floor at the entrance (1, 1), two monsters
    // and four chests.
    static Board generatedBoard();
    // What each mining tool yields at the mine building.
    static std::vector<std::string> oresOf(const std::string& tool);

    // Reads the "mine" of the farm description ("own" → "mine") into the defaults; a description
    // without it keeps them. False (with the reason) when the file is unusable.
    bool load(const std::string& path, std::string* error = nullptr);
    // Registers the mine commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    Defaults& defaults() { return start; }
    void setBoard(const Board& board);
    // The command answers with this error code and changes nothing (0: answers normally again).
    void refuse(int command, int errorCode = 1);
    // A copy of the player's mine (made from the defaults when the player has none yet).
    PlayerMine mineOf(int userId);
    // Changes a player's mine under the scenario's lock.
    template <class Change>
    void change(int userId, Change&& how) {
        std::lock_guard<std::mutex> lock(mutex);
        how(mineFor(userId));
    }

    // The body of the 7005 answer for a player's mine.
    static Bytes dataBody(const PlayerMine& mine);

  private:
    void onCommand(FrameServer& s, const Request& r);
    PlayerMine& mineFor(int userId);
    void newMap(PlayerMine& mine, long long now);
    // Takes one tool use off the board; the drops it frees are pushed after the answer.
    void useTool(PlayerMine& mine, const std::string& tool, int x, int y, bool ruby,
                 std::vector<Bytes>& drops);

    mutable std::mutex mutex;
    GameServerStandin* server = nullptr;
    Defaults start;
    Board board = generatedBoard();
    std::map<int, PlayerMine> mines;
    std::map<int, int> refusals;
};

}  // namespace standin
