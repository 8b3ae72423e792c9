#pragma once
// The reward packs with their choices and received marks (command 22020); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendGetSpinVereDazInfo : public VereDazRequest<cmd::kGetSpinVereDazInfo> {};
