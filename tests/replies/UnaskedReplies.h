#pragma once
// Answers with nothing in flight, on the loaded own farm come to rest (GameState.h): every reply of the
// catalogue but the pushes, as a success with bodies that name what the farm holds (the numbers 0 and
// 1, every index of the farm's lists, the times now and a day on, each counted id) given one after
// another with no refusal between them, then as a refusal with a body and as its header alone; answers
// that set up what the next one names come first, in the order a server sends them: the data a
// feature loads, then every other answer of its commands. Played in the home market
// (UnaskedRepliesTest.cpp) and in market one (UnaskedMarketOneTest.cpp).
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "replies/GameState.h"
#include "replies/ReplyFixture.h"

namespace replies {

// The catalogue's replies by the thousands of their command, each group on a farm of its own and the
// groups side by side.
inline std::string unaskedGroupOf(const Reply& reply) {
    return std::to_string(reply.command / 1000 * 1000) + "s";
}

inline std::vector<std::string> unaskedGroups() {
    std::vector<std::string> all;
    for (const Reply& reply : replies::catalogue())
        if (!reply.pushed && std::find(all.begin(), all.end(), unaskedGroupOf(reply)) == all.end())
            all.push_back(unaskedGroupOf(reply));
    return all;
}

// The answers a feature loads its state with: after one of them, unasked, the feature's other answers
// find what they name.
inline bool loadsData(const Reply& reply) {
    static const std::vector<int> data = {cmd::kGetDataOrderBoat,      cmd::kGetOrderNpc,
                                          cmd::kGetTruckData,          cmd::kGetShopData,
                                          cmd::kGetDataMine,           cmd::kGetDataMineMap,
                                          cmd::kGetLuckyBox,           cmd::kGetDataZava,
                                          cmd::kGetDataAutoPlay,       cmd::kGetFishingData,
                                          cmd::kBeehiveTreeData,       cmd::kGetEventVereDaz,
                                          cmd::kGetSpinVereDazInfo,    cmd::kGetSpinCar,
                                          cmd::kGetMyNoelEventInfo,    cmd::kGetNoelEventStatics,
                                          cmd::kGetDataHorse,          cmd::kGetEventAnimalData,
                                          cmd::kGetDataGuild,          cmd::kGetGuild,
                                          cmd::kGetShopGuild,          cmd::kGetDataNewspaperAds,
                                          cmd::kGetInfoPackageSellOff, cmd::kGetDataPayRubi,
                                          cmd::kGetListNotice,         cmd::kGetAchievementData};
    return std::find(data.begin(), data.end(), reply.command) != data.end();
}

struct UnaskedBody {
    std::string what;
    standin::Bytes bytes;
};

class UnaskedReplies : public replies::ReplyFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    // The largest list of the loaded farm that a reply names by index: crates, order slots, lobster
    // slots, boat berths, pet trays, weekly packs, zoo animals, beehives.
    int listSize() const {
        size_t most = 2;
        OrderBoatMgr* boat = npcOrderMgr->getOrderBoatMgr();
        most = std::max(most, boat->getCrates().size());
        for (int kind : {NpcOrderMgr::kVisitor, NpcOrderMgr::kBoard})
            if (NpcOrderMgr::SlotMap* slots = npcOrderMgr->getOrderMap(kind))
                for (const auto& [slot, order] : *slots) most = std::max(most, static_cast<size_t>(slot + 1));
        most = std::max(most, static_cast<size_t>(FishingObject::share()->getLobsterPool()->getLevel()));
        for (int berth = 0; berth < 10; ++berth)
            if (FishingObject::share()->getBoatFishing()->getBoatObject(berth))
                most = std::max(most, static_cast<size_t>(berth + 1));
        for (Model* house : game->world->getPetHouses())
            if (auto* pets = dynamic_cast<PetCoop*>(house)) most = std::max(most, pets->getTrays().size());
        most = std::max(most, VereDazManager::share()->getPackList().size());
        most = std::max(most, AnimalManager::share()->getAnimalList().size());
        for (const auto& [id, tree] : HoneyObjectMgr::shared()->getTrees())
            most = std::max(most, tree->getBeehiveList().size());
        return static_cast<int>(most);
    }

    std::vector<UnaskedBody> successes(const Reply& reply, int indices) const {
        std::vector<UnaskedBody> out;
        auto add = [&](const std::string& what, long long number, std::optional<long long> wide,
                       const std::string& text) {
            out.push_back({what, body(reply, number, text, wide)});
        };
        for (int i = 0; i < indices; ++i)
            add("every number " + std::to_string(i), i, std::nullopt, "crop_wheat");
        const long long now = game->getCurrentTime();
        for (long long at : {now, now + 86400})
            for (int i : {0, 1})
                add("time " + std::to_string(at) + " index " + std::to_string(i), i, at, "crop_wheat");
        for (const std::string& id : replies::countedIds()) add("naming " + id, 3, std::nullopt, id);
        return out;
    }

    // The reply given unasked; a change of the state is listed.
    void check(const Reply& reply, int inMarket, int error, const standin::Bytes& bytes,
               const std::string& what, std::vector<std::string>& found) {
        const State before = replies::state();
        ++given;
        ConfigBuild::LANGUAGE_VERSION = inMarket;
        deliver(reply, error, bytes);
        // What the reply made the game ask is answered before the next reply comes.
        frames(2);
        if (sentSinceSettled() || !game->farmLoaded)
            rest();
        else
            asked = server.requests().size();
        ConfigBuild::LANGUAGE_VERSION = 0;
        const std::string moved = replies::changes(before, replies::state());
        if (!moved.empty())
            found.push_back(std::to_string(reply.command) + " \"" + reply.shape + "\" " + what + ":" + moved);
    }
    // As each success in turn, then refused with a body and as its header alone.
    void tryUnasked(const Reply& reply, int inMarket, int indices, std::vector<std::string>& found) {
        for (const UnaskedBody& success : successes(reply, indices))
            check(reply, inMarket, 0, success.bytes, "success, " + success.what, found);
        check(reply, inMarket, 5, body(reply, 3, "gold"), "refusal", found);
        check(reply, inMarket, 5, {}, "refusal as its header alone", found);
    }

    std::vector<std::string> unaskedChanges(int inMarket) {
        const int indices = listSize();
        std::vector<std::string> found;
        std::vector<const Reply*> order;
        for (const Reply& reply : replies::catalogue()) {
            if (reply.pushed || unaskedGroupOf(reply) != GetParam()) continue;
            // Market 1 differs from the home market only where a reader is of one market.
            if (inMarket != 0 && reply.market < 0) continue;
            order.push_back(&reply);
        }
        std::stable_partition(order.begin(), order.end(), [](const Reply* r) { return loadsData(*r); });
        // A feature's data as a server sends it, then every other answer of the group on what it set.
        for (const Reply* data : order) {
            if (!loadsData(*data)) break;
            check(*data, inMarket, 0, body(*data, 1, "crop_wheat"), "success, every number 1", found);
            for (const Reply* next : order)
                if (next != data && !loadsData(*next)) tryUnasked(*next, inMarket, indices, found);
        }
        for (const Reply* reply : order)
            if (!loadsData(*reply)) tryUnasked(*reply, inMarket, indices, found);
        std::cout << given << " unasked answers given, of " << order.size() << " replies\n";
        RecordProperty("given", given);
        return found;
    }
    int given = 0;
};

}  // namespace replies
