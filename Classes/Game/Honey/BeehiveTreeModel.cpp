#include "Game/Honey/BeehiveTreeModel.h"

BeehiveTreeModel::BeehiveTreeModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
