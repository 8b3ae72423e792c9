#include "Game/Helper/ZavaNpcModel.h"
