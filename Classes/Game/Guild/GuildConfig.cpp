/*
 * Loads the guild settings from one JSON file into plain integers and serves them through a lazily
 * made singleton. share() reads the file on first use, and later calls return the same numbers.
 * Each value goes through required, which logs and yields 0 for anything that is not an integer,
 * so a damaged file leaves zeros and not a crash.
 */
#include "Game/Guild/GuildConfig.h"

#include <rapidjson/document.h>

#include "Utility/BoundedJson.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

GuildConfig* GuildConfig::instance = nullptr;

namespace {

constexpr const char* kFile = "config/clan.json";

using rapidjson::Value;

// Yields a null value, not an error, for a missing key or a parent that is no object, so lookups
// can be chained. The null value is static because a reference to it is returned. The IsObject
// test comes first since FindMember may only be called on an object.
const Value& memberOf(const Value& object, const char* key) {
    static const Value none;
    if (!object.IsObject()) return none;
    auto it = object.FindMember(key);
    return it != object.MemberEnd() ? it->value : none;
}

// The settings have no fallback values: a missing or non-integer member is reported and reads as 0.
int required(const Value& object, const char* key) {
    const Value& value = memberOf(object, key);
    if (value.IsInt()) return value.GetInt();
    eng::log("%s: member %s is missing or not an integer", kFile, key);
    return 0;
}

}  // namespace

GuildConfig* GuildConfig::share() {
    if (!instance) {
        instance = new GuildConfig();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void GuildConfig::destroy() {
    // Clearing the pointer lets the next share() build a new instance and read the file again.
    delete instance;
    instance = nullptr;
}

void GuildConfig::init() {
    const std::string text = Utility::readFileJsonToString(kFile);
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, text) || !doc.IsObject()) {
        eng::log("Failed to parse file!- %s", kFile);
        // An unreadable file becomes an empty object, so the reads below still run, log each
        // missing member and give 0.
        doc.SetObject();
    }
    priceCreateGuild = required(doc, "goldCreateClan");
    timeExpRequest = required(doc, "timeExpiredRequest");
    timeExpriredShop = required(doc, "clanTradeTimeExpired");
    slotShopMaxUser = required(doc, "clanTradeSlotPerMember");
    slotShopMaxGuild = required(doc, "initClanTradeSize");
    priceEditInfo = required(doc, "goldEditClan");
    const Value& unlock = memberOf(doc, "unlock");
    levelUnlock = required(unlock, "level");
    priceUnlock = required(unlock, "gold");
    timeUnlock = required(unlock, "time");
    rubyQuickTime = required(unlock, "ruby");
    // Makes a repeated init replace the table; otherwise it would grow to six entries.
    maxMemberByLevel.clear();
    const Value& levels = memberOf(doc, "level");
    for (const char* level : {"1", "2", "3"})
        maxMemberByLevel.push_back(required(memberOf(levels, level), "max"));
}

int GuildConfig::getRubyQuickTime(long) const {
    return rubyQuickTime;
}

int GuildConfig::getMaxMemByLevel(int level) const {
    // Levels count from 1 and the table from 0: level 3 reads entry 2, while 0 and 4 give the
    // default. A level missing from the file still has its entry and returns 0, not the default.
    if (level < 1 || level > static_cast<int>(maxMemberByLevel.size())) return kDefaultMaxMember;
    return maxMemberByLevel[level - 1];
}
