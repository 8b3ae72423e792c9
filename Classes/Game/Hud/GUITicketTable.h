#pragma once
// Lists every ticket kind with the player's count of each and buys one ticket of a kind for its
// ruby price; the ticket itself arrives with the purchase's success reply.
#include <map>

#include "Gui/BaseGUI.h"

struct ItemTicket;

class GUITicketTable : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int LABEL_TITLE = 1;
    static constexpr int LABEL_DETAIL = 2;
    // Widget ids of the ticket at list position k (from 1).
    static constexpr int BTN_TICKET_BASE = 10;
    static constexpr int LABEL_COUNT_BASE = 100;
    static constexpr int BTN_BUY_BASE = 100;

    ~GUITicketTable() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    // Shows the own player's count of every ticket.
    void refresh();
    void addTicket();
    BaseButton* addItemTicket(const ItemTicket& ticket, int k, float x, float y);
    void onTouchBtnAddTicket(int id, eng::Touch* touch);

    LabelBM* getCountLabel(int ticketId) const;

  private:
    std::map<int, int> ticketButtons;
    std::map<int, LabelBM*> countLabels;
    std::map<int, int> buyButtons;
};
