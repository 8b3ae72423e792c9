#pragma once
// A request of the weekly feeding event: a 1000-byte packet of controller 1 with the command id; the
// commands without a body send it as it is.
#include "Network/packet/CPacket.h"

template <int Command>
class VereDazRequest : public CPacket {
  public:
    static constexpr int kCommand = Command;
    VereDazRequest() : CPacket(1000) {
        setCommandId(Command);
        setControllerId(1);
    }
    void putData() { pack(); }
};
