#pragma once
// The lucky spin car: a daily wheel of prizes that a car brings to the farm for an hour's visit. The
// server owns the game (whether a spin is available, the price of a bought spin, the twelve prizes,
// today's jackpots, when the car comes, what each spin wins); the client keeps its state, drives the
// car, opens the wheel when the car is tapped and applies each result at once.
//
// Replies are applied only when the server accepted the request: a refused spin gives the spin back
// and counts nothing, a refused purchase gives its rubies back.
#include <memory>
#include <string>
#include <vector>

#include "Game/SpinCar/ObjecItemSpin.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RefundBook.h"
#include "Utility/RequestsInFlight.h"
#include "Utility/Saturating.h"

class BaseGUI;
class GUISpinCar;
class ReceiveBuySpinCar;
class ReceiveGetSpinCar;
class ReceiveSpinCar;
class SpinCarModel;

class SpinCar : public SingletonBase, public ListenerNetworkClient {
  public:
    static constexpr int kMinLevel = 8;
    static constexpr int kVisitSeconds = 3600;
    static constexpr int kSpinAchievement = 24;
    static constexpr int kCarNpc = 8;
    static constexpr int kSlotCount = 12;
    static constexpr int kRespinSlot = 5;
    static constexpr int kJackSlot = 11;
    static constexpr int kLitJackpots = 3;
    static constexpr int kPriceMismatchError = 123;

    static SpinCar* share();
    void destroy() override;
    void init();
    void initGui();
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;

    // Asks for the state from level 8 on.
    void doGetDataSpinCar();
    // A tap on the car: on a new local day the state is asked for again and nothing opens.
    void doOpenSpineCar();
    // The wheel was released into a spin.
    void doSpinCar();
    // Buys a spin with rubies; false when the player lacks them (the payment screen opens).
    bool doBuySpinRuby();
    // The wheel has stopped on its result.
    void doDoneSpin();
    void update(float dt);
    // Before another farm is loaded.
    void clean();
    // The own farm shown again: the car back at its stop while its visit runs, out of sight otherwise.
    void showCarOnFarm();
    // The own farm loaded again: a state told on another local day is asked again, since the daily
    // spin and the jackpot count renew at midnight.
    void refreshAfterReload();

    bool canSpinFree() const { return spinFree; }
    int getRubiNeed() const { return rubiNeed; }
    int getNumCurJack() const { return numCurJack; }
    int getGoldJack(int n) const { return sat::mul(n, goldJack); }
    const std::vector<std::string>& getListItemToSpin() const { return listItem; }
    const ObjecItemSpin& getItemSpined() const { return itemSpined; }
    bool isReceivedItemSpin() const { return itemSpined.isValid(); }
    void resetItem() { itemSpined.reset(); }
    // The local day of the game clock differs from the one of the last farm load; the change is
    // consumed.
    bool checkNewDay();
    int getTimeGo() const { return kVisitSeconds; }
    bool isShowed() const { return showed; }
    int getTimeStart() const { return timeStart; }
    bool hasDataSpinCar() const { return hasData; }
    bool isSpinPending() const { return spinPending; }
    SpinCarModel* getCar() const { return spinCarModel; }
    BaseGUI* getGui() const;
    GUISpinCar* getGuiSpinCar() const { return guiSpinCar.get(); }

    void sendGetSpinCar();
    void sendSpinCar(bool flag);
    void sendBuySpinCar();
    void processGetSpinCar(const ReceiveGetSpinCar& reply);
    void processSpinCar(const ReceiveSpinCar& reply);
    void processReceiveBuySpine(const ReceiveBuySpinCar& reply);
    // A visit that starts now, kept in the store.
    void setTimeStartNew();
    // The visit kept in the store.
    void setTimeStartInit();
    // Ends the visit once its hour is over.
    void checkSpinCarShowed();

    // The day of the month, in local time, of a game-clock second.
    static int localDayOf(long long seconds);

  private:
    SpinCar() = default;
    ~SpinCar() override;
    void refused(int command, int error);

    bool spinFree = false;
    int rubiNeed = 0;
    signed char numCurJack = 0;
    int goldJack = 0;
    ObjecItemSpin itemSpined;
    std::vector<std::string> listItem;
    SpinCarModel* spinCarModel = nullptr;
    int timeStart = 0;
    bool showed = false;
    bool hasData = false;
    // The local day of the game clock when the last state reply came.
    int stateDay = 0;
    std::unique_ptr<GUISpinCar> guiSpinCar;
    // A spin is waiting for its result.
    bool spinPending = false;
    RefundBook refunds;
    // The car's data asked for and not answered yet.
    RequestsInFlight dataRequests;

    static SpinCar* instance;
};
