#pragma once
// Claims last week's ranking reward and starts the new week (command 22019); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestClaimReward : public VereDazRequest<cmd::kClaimReward> {};
