#pragma once
// The animal-ticket kinds of "config/animalTicketConfig.csv", by numeric id.
#include "Utility/ItemAnimalTicket.h"
#include "Utility/TicketKinds.h"

class AnimalTicketConfig : public TicketKinds<ItemAnimalTicket> {
public:
    // Made and filled on first use; needs the tables loaded.
    static AnimalTicketConfig* share();
    void init();
    void destroy();

    static AnimalTicketConfig* _animalTicketConfig;
};
