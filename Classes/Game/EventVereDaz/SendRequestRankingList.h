#pragma once
// The week's weight ranking (command 22017); no body.
#include "Game/EventVereDaz/VereDazRequest.h"

class SendRequestRankingList : public VereDazRequest<22017> {};
