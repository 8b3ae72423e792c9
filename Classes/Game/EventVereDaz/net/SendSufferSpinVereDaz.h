#pragma once
// Shuffles the prizes of the reward packs (command 22022); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendSufferSpinVereDaz : public VereDazRequest<cmd::kSufferSpinVereDaz> {};
