#pragma once
// The event state of the week (command 22013); no body.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendGetEventVereDaz : public VereDazRequest<cmd::kGetEventVereDaz> {};
