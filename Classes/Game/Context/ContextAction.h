#pragma once
// Action codes of the context windows' items: what dragging an item over the map does. The windows put
// them in `itemContext::action`; `ContextMgr::processDoAction` acts on them, except the codes that a
// window handles itself (the lobster racket, the machine slot, the fishing-boat tools).

namespace action {
constexpr int kHarvest = 2001;
constexpr int kFeedAnimals = 2002;
constexpr int kCutDeadTree = 2003;
constexpr int kPickFruit = 2004;
constexpr int kSow = 2005;
constexpr int kChopForest = 2006;
constexpr int kCallPets = 2007;
constexpr int kFeedPets = 2008;
constexpr int kLobsterRacket = 2009;
constexpr int kReviveTree = 2010;
constexpr int kRotate = 3000;
// Both store the held decoration.
constexpr int kStore = 3001;
constexpr int kStoreDeco = 3002;
constexpr int kCutBushFlower = 3600;
constexpr int kCollectNectar = 3601;
constexpr int kMachineSlot = 4002;
constexpr int kMining = 4003;
constexpr int kFishingBoatTool = 4004;
// No window offers it; an item with it shows the count badge.
constexpr int kCountedTool = 4005;
}  // namespace action
