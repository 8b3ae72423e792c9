/*
 * Builds the search request; putData passes the text on without trimming or checking it.
 */
#include "Game/Guild/net/SendSearchGuild.h"

#include "Network/packet/CommandId.h"

SendSearchGuild::SendSearchGuild() : CPacket(2048) {
    setCommandId(cmd::kSearchGuild);
    setControllerId(1);
}

void SendSearchGuild::putData(const std::string& text) {
    putString(text);
    pack();
}
