// The tables, the player state, the settings and the helpers reach the features only through the
// hooks a Game wires; a hook left unset would silently drop a refresh, a price or a stored item.
#include <gtest/gtest.h>

#include "Game.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"

namespace {

TEST(LayerHooks, EveryGameWiresEveryHook) {
    Config::features = {};
    DataMgr::hooks = {};
    Inventory::hooks = {};
    GameConfig::hooks = {};
    Utility::showMaintenance = nullptr;
    Utility* shared = utility;
    {
        Game session;
        const Config::FeatureHooks& t = Config::features;
        const DataMgr::Hooks& p = DataMgr::hooks;
        const std::pair<const char*, bool> wired[] = {
            {"readFeatureTables", bool(t.readFeatureTables)},
            {"forgetTables", bool(t.forgetTables)},
            {"countOnFarm", bool(t.countOnFarm)},
            {"petsOnFarm", bool(t.petsOnFarm)},
            {"featurePrice", bool(t.featurePrice)},
            {"lobsterPool", bool(t.lobsterPool)},
            {"rubyForTime", bool(t.rubyForTime)},
            {"freeInTutorial", bool(t.freeInTutorial)},
            {"levelUp", bool(p.levelUp)},
            {"goldChanged", bool(p.goldChanged)},
            {"expChanged", bool(p.expChanged)},
            {"ticketsChanged", bool(p.ticketsChanged)},
            {"animalTicketsChanged", bool(p.animalTicketsChanged)},
            {"storageChanged", bool(p.storageChanged)},
            {"missingItemsBought", bool(p.missingItemsBought)},
            {"shownPlayerChanged", bool(p.shownPlayerChanged)},
            {"ownInfoApplied", bool(p.ownInfoApplied)},
            {"openPayment", bool(p.openPayment)},
            {"addPickaxe", bool(p.addPickaxe)},
            {"pickaxeCount", bool(p.pickaxeCount)},
            {"isDeco", bool(p.isDeco)},
            {"addDeco", bool(p.addDeco)},
            {"hasDecoEffect", bool(p.hasDecoEffect)},
            {"cropGrowing", bool(Inventory::hooks.cropGrowing)},
            {"showLastItem", bool(Inventory::hooks.showLastItem)},
            {"clearAvatarCache", bool(GameConfig::hooks.clearAvatarCache)},
            {"refreshOwnAvatar", bool(GameConfig::hooks.refreshOwnAvatar)},
            {"showMaintenance", bool(Utility::showMaintenance)},
        };
        for (const auto& [name, set] : wired) EXPECT_TRUE(set) << name;
    }
    // The session owned the helpers it made; the program's own stay.
    utility = shared;
}

}  // namespace
