#pragma once
// A placed decoration. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class DecoItem : public Model {};
