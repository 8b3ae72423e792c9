#pragma once
// A new food for the next feeding (command 22015); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestChangeVereDazFood : public VereDazRequest<cmd::kChangeVereDazFood> {};
