#pragma once
// Feeds the goat (command 22014): a byte, 1 when the food was bought with ruby, then an int32, the hour
// of the day (0-23) of the event week clock.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendFeedVereDaz : public VereDazRequest<cmd::kFeedVereDaz> {
  public:
    void putData() {
        putByte(boughtWithRuby ? 1 : 0);
        putInt(hourOfDay);
        pack();
    }

    bool boughtWithRuby = false;
    int hourOfDay = 0;
};
