/*
 * Writes the question number ahead of the answer; pack() comes last, when the body is complete.
 */
#include "Game/RoadShop/net/SendAnswerForgetPass.h"

#include "Network/packet/CommandId.h"

SendAnswerForgetPass::SendAnswerForgetPass() : CPacket(1000) {
    setCommandId(cmd::kAnswerForgetPass);
    setControllerId(1);
}

void SendAnswerForgetPass::putData(char question, const std::string& answer) {
    putByte(question);
    putString(answer);
    pack();
}
