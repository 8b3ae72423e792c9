#pragma once
// The ticket kinds of "config/ticketConfig.csv", by numeric id.
#include "Utility/ItemTicket.h"
#include "Utility/TicketKinds.h"

class TicketConfig : public TicketKinds<ItemTicket> {
public:
    // Made and filled on first use; needs the tables loaded.
    static TicketConfig* share();
    void init();
    void destroy();

    static TicketConfig* _ticketConfig;
};
