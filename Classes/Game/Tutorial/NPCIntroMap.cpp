#include "Game/Tutorial/NPCIntroMap.h"

NPCIntroMap::NPCIntroMap(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
