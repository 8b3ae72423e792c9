#include "Game/Hud/InputBox.h"

#include "engine/node/Node.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using namespace eng;

namespace InputBox {

EditBox* create(const Size& size, int maxLength, EditBoxDelegate* delegate) {
    EditBox* box = EditBox::create(size, Scale9Sprite::createWithSpriteFrameName("bgBox.png"));
    if (!box) return nullptr;
    box->setFontColor(Color3B(72, 38, 0));
    box->setMaxLength(maxLength);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setDelegate(delegate);
    return box;
}

EditBox* createInRect(Node* parent, const Rect& rect, int maxLength, EditBoxDelegate* delegate) {
    EditBox* box = create(rect.size, maxLength, delegate);
    if (!box || !parent) return box;
    box->setAnchorPoint(Point(0, 0));
    box->setPosition(rect.origin);
    box->setPlaceHolder("");
    parent->addChild(box, 1);
    return box;
}

int countCharacters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace InputBox
