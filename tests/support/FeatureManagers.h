#pragma once
// Every feature manager that listens to the dispatcher, made as play makes them when first used, so that
// a reply a test hands the dispatcher reaches what would read it in play.
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"

namespace testsupport {

inline void makeFeatureManagers() {
    GuildMgr::share();
    ChatMgr::share();
    AnimalManager::share();
    SpinCar::share();
    LuckyBoxObject::share();
    ZavaNpcObject::share();
    AutoPlayObject::share();
    VereDazManager::share();
    NoelEventMgr::shared();
    EventHorse2014::share();
    ExchangePaymentObject::share();
    PayRubiObject::share();
    SellOffItemMgr::share();
    FishingObject::share();
    FriendlyManager::share();
    HoneyObjectMgr::shared();
}

}  // namespace testsupport
