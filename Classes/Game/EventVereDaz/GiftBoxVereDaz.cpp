#include "Game/EventVereDaz/GiftBoxVereDaz.h"
