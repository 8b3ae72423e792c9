#include "Game/Newspaper/NewspaperMng.h"

void NewspaperMng::purge() {}
