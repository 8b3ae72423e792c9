#pragma once
// Device report (command 1021): phone number, mail account and device id as the host reports them.
#include <string>

#include "Network/packet/CPacket.h"

class SendDeviceInfo : public CPacket {
  public:
    SendDeviceInfo();
    void putData(const std::string& phoneNumber, const std::string& mailAccount, const std::string& deviceId);
};
