#pragma once
#include <vector>

#include "engine/base/Size.h"
#include "engine/node/Layer.h"

class BaseGUI;
class ObjectItemGift;

// Declared for the received-gifts popup; the payment and purchase promotions feature builds it.
class TableViewGiftReceivePayRubi : public eng::Layer {
public:
    ENG_CREATE_FUNC(TableViewGiftReceivePayRubi)
    void createWithSize(const eng::Size& view, const eng::Size& cell, BaseGUI* ownerScreen);
    // Shows the list (borrowed, not copied) and reloads; item i is filed in the owner as button 1000 + i.
    void refreshList(const std::vector<ObjectItemGift*>& items);
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
};
