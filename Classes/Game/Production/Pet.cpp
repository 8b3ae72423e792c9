#include "Game/Production/Pet.h"
