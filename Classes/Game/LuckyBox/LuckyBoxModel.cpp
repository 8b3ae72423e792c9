#include "Game/LuckyBox/LuckyBoxModel.h"
