#pragma once
// The week's weight ranking (command 22017); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestRankingList : public VereDazRequest<cmd::kRankingList> {};
