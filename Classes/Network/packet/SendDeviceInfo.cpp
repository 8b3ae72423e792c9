#include "Network/packet/SendDeviceInfo.h"

SendDeviceInfo::SendDeviceInfo() : CPacket(1000) {
    setCommandId(1021);
    setControllerId(1);
}

void SendDeviceInfo::putData(const std::string& phoneNumber, const std::string& mailAccount,
                             const std::string& deviceId) {
    putString(phoneNumber);
    putString(mailAccount);
    putString(deviceId);
    pack();
}
