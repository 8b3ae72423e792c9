#pragma once
// The game's own tables as the stand-in game server reads them from the app package the client is
// given (its folder "common/config"): the server prices, rewards and times what the player does by the
// same rows the client shows. Read apart from the client's readers, so that a fault in one cannot hide
// in the other. A table that cannot be read is empty (and said once on the standard error): its
// queries answer 0 or "".
#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace standin {

class PackageTables {
  public:
    using Row = std::map<std::string, std::string>;
    struct Table {
        std::vector<std::string> keys;  // in the file's order
        std::map<std::string, Row> rows;
    };

    // The app package's folder (e.g. assets/); without one, $FARM_ASSETS, else "assets".
    explicit PackageTables(std::string packageFolder = "");

    // A table "config/<name>.csv" (or a path below "config/" such as "ext/part"); rows keyed by their
    // first cell, the first of a repeated key kept.
    const Table& table(const std::string& name) const;
    const Row* row(const std::string& name, const std::string& key) const;
    std::string text(const std::string& name, const std::string& key, const std::string& column) const;
    int number(const std::string& name, const std::string& key, const std::string& column) const;
    // A JSON file below "config/" (e.g. "action_free_ruby_tut.json"); a null value when unreadable.
    const rapidjson::Value& json(const std::string& file) const;

    // "a:1;b:2" as an ordered map, entries without a count or with an empty id left out.
    static std::map<std::string, int> items(const std::string& cell);

    // The item's type by the word before its first "_": good 1, food 2, crop 3, product 4, ore 5,
    // metal 6, fruit 7, tool 8, jewel 9, toolfish 10, seafood 11; -1 for any other.
    static int itemType(const std::string& id);
    static bool inSilo(const std::string& id);
    static bool isTicket(const std::string& id);
    static bool isAnimalTicket(const std::string& id);
    // A decoration or a fence of the decoration tables.
    bool isDecoration(const std::string& id) const;

    // The rubies the client asks for the whole count of an item (an item bought outright).
    int rubiesToBuy(const std::string& id, int count) const;
    // The experience the levels ask: need(k) takes a player from level k-1 to level k.
    int expToReach(int level) const;
    int maxLevel() const;
    // The rewards of reaching a level.
    std::map<std::string, int> levelBonus(int level) const;

  private:
    struct Json {
        rapidjson::Document doc;
    };
    std::string folder;
    mutable std::mutex mutex;
    mutable std::map<std::string, std::unique_ptr<Table>> tables;
    mutable std::map<std::string, std::unique_ptr<Json>> jsons;
};

}  // namespace standin
