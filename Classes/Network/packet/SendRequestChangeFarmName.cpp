#include "Network/packet/SendRequestChangeFarmName.h"

SendRequestChangeFarmName::SendRequestChangeFarmName() : CPacket(1000) {
    setCommandId(1016);
    setControllerId(1);
}

void SendRequestChangeFarmName::putData(const std::string& farmName) {
    putString(farmName);
    pack();
}
