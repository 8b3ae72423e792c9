/*
 * Loads the event's settings from a JSON file on first use and answers from memory afterwards. Two
 * maps keyed by slot number hold the candy needed and the gifts given; a slot with no entry reads
 * as 0 candy and no gifts. After a failed load every slot reads that way, and the file is not
 * tried again because the instance already exists.
 */
#include "Utility/NoelEventConfig.h"

#include <rapidjson/document.h>

#include "Utility/BoundedJson.h"
#include "Utility/ConfigTable.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

NoelEventConfig* NoelEventConfig::share() {
    static NoelEventConfig* instance = nullptr;
    if (!instance) {
        instance = new NoelEventConfig();
        instance->init();
    }
    return instance;
}

void NoelEventConfig::init() {
    // The reader keeps the text up to its last "}"; members of the wrong type are skipped.
    std::string text = Utility::readFileJsonToString(
        eng::FileUtils::getInstance()
            .fullPathForFilename(ScreenUtils::fileCommon("config/event/noel_event.json"))
            .c_str());
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, text) || !doc.IsObject()) {
        eng::log("Failed to parse file!- %s", "config/event/noel_event.json");
        return;
    }
    auto levelIt = doc.FindMember("level");
    if (levelIt != doc.MemberEnd() && levelIt->value.IsInt()) level = levelIt->value.GetInt();
    auto candyIt = doc.FindMember("candy");
    if (candyIt == doc.MemberEnd() || !candyIt->value.IsObject()) return;
    for (const auto& slot : candyIt->value.GetObject()) {
        if (!slot.value.IsObject()) continue;
        int index = textToInt(slot.name.GetString());
        auto count = slot.value.FindMember("candy");
        // A slot whose count is missing or not an integer is kept with 0. Since emplace keeps the
        // first entry, a later name that reads as the same number does not replace it.
        candyBySlot.emplace(
            index, count != slot.value.MemberEnd() && count->value.IsInt() ? count->value.GetInt() : 0);
        std::map<std::string, int> gifts;
        auto gift = slot.value.FindMember("gift");
        if (gift != slot.value.MemberEnd() && gift->value.IsObject()) {
            for (const auto& item : gift->value.GetObject()) {
                // A gift with a non-integer count is left out while the slot's other gifts stay.
                if (item.value.IsInt()) gifts.emplace(item.name.GetString(), item.value.GetInt());
            }
        }
        giftsBySlot.emplace(index, std::move(gifts));
    }
}

std::map<std::string, int> NoelEventConfig::getGiftByIndex(int slot) const {
    auto it = giftsBySlot.find(slot);
    return it == giftsBySlot.end() ? std::map<std::string, int>() : it->second;
}

int NoelEventConfig::getCandyRequireBySlot(int slot) const {
    auto it = candyBySlot.find(slot);
    return it == candyBySlot.end() ? 0 : it->second;
}
