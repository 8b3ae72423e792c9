#include "Game/Deco/MailBoxModel.h"

MailBoxModel::MailBoxModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void MailBoxModel::updateWhenSwitchHouse() {}
