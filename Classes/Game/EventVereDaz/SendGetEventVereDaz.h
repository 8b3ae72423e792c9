#pragma once
// The event state of the week (command 22013); no body.
#include "Game/EventVereDaz/VereDazRequest.h"

class SendGetEventVereDaz : public VereDazRequest<22013> {};
