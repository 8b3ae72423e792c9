#pragma once
// Shuffles the prizes of the reward packs (command 22022); no body.
#include "Game/EventVereDaz/VereDazRequest.h"

class SendSufferSpinVereDaz : public VereDazRequest<22022> {};
