#include "Game/Production/Contract.h"

void Contract::init(int, const std::string&) {}

bool Contract::checkFinishContract() const {
    return false;
}

void Contract::setFinishContract() {}
