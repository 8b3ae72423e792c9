/*
 * The constructor keeps the three texts and sets the command and controller ids; putData then
 * writes the texts in the order the server reads them, with pack as the last step.
 */
#include "Game/Payment/net/SendBuyItemOnGoogle.h"

#include <utility>

#include "Network/packet/CommandId.h"

SendBuyItemOnGoogle::SendBuyItemOnGoogle(std::string purchaseData, std::string signature,
                                         std::string storeType)
    : CPacket(20000),
      purchaseData(std::move(purchaseData)),
      signature(std::move(signature)),
      storeType(std::move(storeType)) {
    setCommandId(cmd::kBuyItemOnGoogle);
    setControllerId(1);
}

void SendBuyItemOnGoogle::putData() {
    putString(purchaseData);
    putString(signature);
    putString(storeType);
    pack();
}
