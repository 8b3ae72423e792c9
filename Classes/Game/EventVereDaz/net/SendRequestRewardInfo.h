#pragma once
// The reward tier of each rank (command 22018); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestRewardInfo : public VereDazRequest<cmd::kRewardInfo> {};
