#pragma once
// Buys the broken combo back (command 22016); no body.
#include "Game/EventVereDaz/VereDazRequest.h"

class SendRequestRecoverCombo : public VereDazRequest<22016> {};
