#pragma once
// Local notifications: when the player leaves, the moments the farm needs them again (all crops ripe,
// each kind of animal house done, each building finished, the weekly event's next feeding slot) are
// handed to the host as absolute device times; coming back cancels them.
//
// Times are whole seconds in 64 bits: a 32-bit float would round present-day times to 128 s.
#include <map>
#include <string>

class CNotification {
  public:
    static constexpr long long kUnset = -1000;

    static CNotification* shared();
    static void purge();

    void reset();
    // t = now + remain; each time keeps the later of its value and t.
    void updateTimeChicken(long long remain);
    void updateTimeCow(long long remain);
    void updateTimeSheep(long long remain);
    void updateTimePig(long long remain);
    void updateTimeCrop(long long remain);
    // The notification of a building under construction; of several with the same name the first counts.
    void insertBuildingTime(long long remain, std::string typeId);
    void startNotification();
    // The device clock, whole seconds since 1970.
    long long getCurrentTime() const;
    // Hands one notification to the host when its time is in the future.
    void addNotify(const char* text, long long time);
    void showNotify();
    void cancelAll();

    long long timeChicken = kUnset;
    long long timeCow = kUnset;
    long long timeSheep = kUnset;
    long long timeVereDaz = kUnset;
    long long timePig = kUnset;
    long long timeCrop = kUnset;
    // Notification text of a building -> its finishing time.
    std::map<std::string, long long> buildingTimes;
    bool isStarted = false;

  private:
    void keepLater(long long& field, long long remain) const;
    void gatherFarmTimes();

    static CNotification* _notification;
};
