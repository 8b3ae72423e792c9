#pragma once
// Buys the broken combo back (command 22016); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendRequestRecoverCombo : public VereDazRequest<cmd::kRecoverCombo> {};
