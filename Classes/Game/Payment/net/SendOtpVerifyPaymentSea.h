#pragma once
// The one-time code of a carrier-billing payment (command 1070): the code typed by the player, the
// transaction id, the OTP context text of the carrier's answer and the channel type.
#include <string>

#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendOtpVerifyPaymentSea : public CPacket {
  public:
    SendOtpVerifyPaymentSea() : CPacket(20000) {
        setCommandId(cmd::kOtpVerifyPaymentSea);
        setControllerId(1);
    }
    void putData(const std::string& otp, const std::string& transactionId, const std::string& context,
                 int type) {
        putString(otp);
        putString(transactionId);
        putString(context);
        putInt(type);
        pack();
    }
};
