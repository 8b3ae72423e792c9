/*
 * Builds the login request for controller 1, writing its six fields in a fixed order.
 */
#include "Network/packet/CmdSendLogin.h"

#include "Network/packet/CommandId.h"

CmdSendLogin::CmdSendLogin() : CPacket(1000) {
    setCommandId(cmd::kLogin);
    setControllerId(1);
}

void CmdSendLogin::putData(int userId, const std::string& sign, int storeType, int clientVersion,
                           int subProductId, const char* refCode) {
    putInt(userId);
    putString(sign);
    // The store type goes out as one byte here, so only its low 8 bits can travel.
    putByte(storeType);
    putInt(clientVersion);
    putInt(subProductId);
    // A null refCode is sent as an empty text, so the field is still present.
    putString(refCode ? refCode : "");
    pack();
}
