/*
 * Turns the farm's remaining durations into absolute device times and passes them to the host as
 * local notifications. startNotification() clears the old times, walks the world's models once,
 * offers each gathered time to addNotify(), which drops those not in the future, and ends with
 * showNotify(). The shared instance holds the times between these steps, and isStarted blocks a
 * second run until cancelAll() or reset() lifts it.
 */
#include "CNotification.h"

#include <ctime>
#include <vector>

#include "Game.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/GameWorld.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Machine.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "host/UtilityHelper.h"

namespace {
constexpr int kWaitingForFeedingSlot = 2;
}

CNotification* CNotification::_notification = nullptr;

CNotification* CNotification::shared() {
    if (!_notification) _notification = new CNotification();
    return _notification;
}

void CNotification::purge() {
    delete _notification;
    _notification = nullptr;
}

void CNotification::reset() {
    timeChicken = timeCow = timeSheep = timeVereDaz = timePig = timeCrop = kUnset;
    buildingTimes.clear();
    isStarted = false;
}

long long CNotification::getCurrentTime() const {
    return static_cast<long long>(std::time(nullptr));
}

// kUnset (-1000) lies below any present-day time, so the first call stores its value. With a clock
// at 1000, remains of 60 and then 20 leave 1060: a kind is announced when its last member is
// ready, not its first.
void CNotification::keepLater(long long& field, long long remain) const {
    const long long t = getCurrentTime() + remain;
    if (t > field) field = t;
}

void CNotification::updateTimeChicken(long long remain) {
    keepLater(timeChicken, remain);
}
void CNotification::updateTimeCow(long long remain) {
    keepLater(timeCow, remain);
}
void CNotification::updateTimeSheep(long long remain) {
    keepLater(timeSheep, remain);
}
void CNotification::updateTimePig(long long remain) {
    keepLater(timePig, remain);
}
void CNotification::updateTimeCrop(long long remain) {
    keepLater(timeCrop, remain);
}

// The finished text is the map key, so two machines with the same name share one entry and the
// first in the walk wins. A remain of zero or less is stored too and is dropped later by
// addNotify().
void CNotification::insertBuildingTime(long long remain, std::string typeId) {
    const long long t = getCurrentTime() + remain;
    const std::string name = CCLocalizedString((typeId + "_name").c_str());
    std::string text = CCLocalizedString("text_notification_building_contruction_ready");
    CStringUtils::replace(text, "%NAME%", name);
    buildingTimes.emplace(text, t);  // an existing entry keeps its time
}

void CNotification::gatherFarmTimes() {
    // A copy: nothing here should change the world's list, but the walk must not depend on it.
    const std::vector<Model*> placed = game->world->getNotifyModels();
    for (Model* model : placed) {
        if (!model) continue;
        if (auto* coop = dynamic_cast<Coop*>(model)) {
            const long long remain = coop->getMaxTimeRemainOfAnimal();
            const std::string& kind = coop->getTypeId();
            if (kind == "chicken_habitat")
                updateTimeChicken(remain);
            else if (kind == "cow_habitat")
                updateTimeCow(remain);
            else if (kind == "pig_habitat")
                updateTimePig(remain);
            else if (kind == "sheep_habitat")
                updateTimeSheep(remain);
        } else if (auto* field = dynamic_cast<Farm*>(model)) {
            if (const Contract* crop = field->getContract()) updateTimeCrop(crop->getTimeRemain());
        } else if (auto* machine = dynamic_cast<Machine*>(model)) {
            const long long buildTime = config ? config->getBuildTimeMachine(machine->getTypeId()) : 0;
            // A build time of 3600 with 600 seconds gone leaves a remain of 3000. The result is a
            // duration, so insertBuildingTime() can add it to the device clock although GameClock
            // supplied the subtraction. Without config the build time counts as 0.
            const long long sinceStart = GameClock::now() - machine->getBuiltSince();
            insertBuildingTime(buildTime - sinceStart, machine->getTypeId());
        }
    }
    // The event's time is assigned directly instead of through keepLater(): there is one event,
    // and startNotification() has reset the field just before.
    VereDazManager* event = VereDazManager::share();
    if (event->hasInfoDone() && event->getTypeLb() == kWaitingForFeedingSlot)
        timeVereDaz = getCurrentTime() + event->getTimneToFeed();
}

void CNotification::startNotification() {
    if (isStarted) return;
    reset();
    isStarted = true;
    if (!game || !game->world) return;
    gatherFarmTimes();
    const std::pair<const char*, long long> kinds[] = {
        {"text_notification_all_crop_ready", timeCrop}, {"text_notification_chicken_ready", timeChicken},
        {"text_notification_cow_ready", timeCow},       {"text_notification_pig_ready", timePig},
        {"text_notification_sheep_ready", timeSheep},   {"text_notification_tuan_loc_ready", timeVereDaz}};
    for (const auto& kind : kinds) addNotify(CCLocalizedString(kind.first).c_str(), kind.second);
    for (const auto& building : buildingTimes) addNotify(building.first.c_str(), building.second);
    showNotify();
}

void CNotification::addNotify(const char* text, long long time) {
    // This also filters the kinds that got no time during the walk, since kUnset is negative and
    // so lies in the past.
    if (time <= getCurrentTime()) return;
    host::UtilityHelper::addNotify(text, static_cast<int64_t>(time));
}

void CNotification::showNotify() {
    host::UtilityHelper::showNotify();
}

void CNotification::cancelAll() {
    isStarted = false;
    host::UtilityHelper::cancelAllNotification();
}
