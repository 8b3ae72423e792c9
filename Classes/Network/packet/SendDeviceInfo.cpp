#include "Network/packet/SendDeviceInfo.h"

#include "Network/packet/CommandId.h"

SendDeviceInfo::SendDeviceInfo() : CPacket(1000) {
    setCommandId(cmd::kDeviceInfo);
    setControllerId(1);
}

void SendDeviceInfo::putData(const std::string& phoneNumber, const std::string& mailAccount,
                             const std::string& deviceId) {
    putString(phoneNumber);
    putString(mailAccount);
    putString(deviceId);
    pack();
}
