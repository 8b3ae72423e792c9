#include "Game/Payment/TableViewGiftReceivePayRubi.h"

void TableViewGiftReceivePayRubi::createWithSize(const eng::Size&, const eng::Size&, BaseGUI*) {}

void TableViewGiftReceivePayRubi::refreshList(const std::vector<ObjectItemGift*>&) {}

void TableViewGiftReceivePayRubi::ccTouchMoved(eng::Touch*, eng::Event*) {}

void TableViewGiftReceivePayRubi::ccTouchEnded(eng::Touch*, eng::Event*) {}
