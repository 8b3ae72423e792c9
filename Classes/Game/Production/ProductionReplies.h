#pragma once
// The producing objects' replies: their part of the farm-load chain (fields, coops, animals,
// machines, fruit trees, pets), each applying its part and asking for the next until the machines
// complete the load, and the answers about placing, building, feeding and grouping them on the map.
#include "Network/ReplyTable.h"

const ReplyTable& productionReplies();
