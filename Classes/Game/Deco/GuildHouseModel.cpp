#include "Game/Deco/GuildHouseModel.h"

GuildHouseModel::GuildHouseModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
