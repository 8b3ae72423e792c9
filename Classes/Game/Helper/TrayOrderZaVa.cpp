#include "Game/Helper/TrayOrderZaVa.h"

TrayOrderZaVa::TrayOrderZaVa(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
