#include "Network/packet/SendAnswerForgetPass.h"

SendAnswerForgetPass::SendAnswerForgetPass() : CPacket(1000) {
    setCommandId(1065);
    setControllerId(1);
}

void SendAnswerForgetPass::putData(char question, const std::string& answer) {
    putByte(question);
    putString(answer);
    pack();
}
