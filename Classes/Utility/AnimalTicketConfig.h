#pragma once
// The animal-ticket kinds of "config/animalTicketConfig.csv", by numeric id.
#include "SingletonBase.h"
#include "Utility/ItemAnimalTicket.h"
#include "Utility/TicketKinds.h"

class AnimalTicketConfig : public SingletonBase, public TicketKinds<ItemAnimalTicket> {
  public:
    // Made and filled on first use; needs the tables loaded.
    static AnimalTicketConfig* share();
    void init();
    void destroy() override;

    static AnimalTicketConfig* _animalTicketConfig;
};
