#pragma once
// The reward tier of each rank (command 22018); no body.
#include "Game/EventVereDaz/VereDazRequest.h"

class SendRequestRewardInfo : public VereDazRequest<22018> {};
