#pragma once
// The ticket kinds of "config/ticketConfig.csv", by numeric id.
#include "SingletonBase.h"
#include "Utility/ItemTicket.h"
#include "Utility/TicketKinds.h"

class TicketConfig : public SingletonBase, public TicketKinds<ItemTicket> {
  public:
    // Made and filled on first use; needs the tables loaded.
    static TicketConfig* share();
    void init();
    void destroy() override;

    static TicketConfig* _ticketConfig;
};
