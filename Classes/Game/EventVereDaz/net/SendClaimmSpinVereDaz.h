#pragma once
// Claims the chosen prizes of the open packs (command 22023); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendClaimmSpinVereDaz : public VereDazRequest<cmd::kClaimSpinVereDaz> {};
