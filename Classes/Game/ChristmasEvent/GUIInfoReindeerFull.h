#pragma once
// The Christmas information screen, in one of three modes set by the event before it is shown: the
// reindeer is full and comes back at the next window (with its countdown), the event is over and candy
// can still be exchanged (with the exchange countdown), or the event is finished (exchange disabled).
#include <memory>
#include <string>

#include "Gui/BaseGUI.h"

class ItemTopNoel;
class RankingObject;

class GUIInfoReindeerFull : public BaseGUI {
  public:
    enum ButtonId { BTN_EXCHANGE = 1, BTN_CLOSE = 2, BTN_RANKING = 3, BTN_GUIDE = 4, BTN_PLAYER = 5 };
    enum LabelId { LB_INFO = 1, LB_WARNING = 2, LB_COUNTDOWN = 3 };

    GUIInfoReindeerFull();
    ~GUIInfoReindeerFull() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void showGui();
    void updateTime();
    void updateTextTime();
    void updateTextScore();
    void setTimeNext(long target) { timeNext = target; }
    long getTimeNext() const { return timeNext; }
    void setTextWarningTime(const std::string& text);
    void setTextInfo(const std::string& text);
    void doFinishEvent();
    void doExchangeCandyFinishEvent();
    void doBackReindeer();

    LabelBM* getCandyLabel() const { return candyLabel; }
    ItemTopNoel* getPlayerRow() const { return playerRow; }

  private:
    LabelBM* candyLabel = nullptr;
    ItemTopNoel* playerRow = nullptr;
    std::unique_ptr<RankingObject> playerRecord;
    long timeNext = 0;
};
