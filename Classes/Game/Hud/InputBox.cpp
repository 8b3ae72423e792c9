/*
 * Creates the popups' edit boxes in one shared style and shrinks their type to fit. fitText
 * measures with a separate label, so font name and base size are shared constants: if box and
 * label differed, the measured width would be wrong.
 */
#include "Game/Hud/InputBox.h"

#include <algorithm>

#include "engine/label/LabelTTF.h"
#include "engine/node/Node.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using namespace eng;

namespace InputBox {

namespace {
constexpr const char* kFont = "Arial";
constexpr int kFontSize = 20;
// Smaller than this a text is hard to read.
constexpr int kSmallestFontSize = 10;

float widthAt(const std::string& text, int size) {
    // A label that cannot be made counts as width 0, which fitText takes as a text that fits.
    LabelTTF* measure = LabelTTF::create(text, kFont, static_cast<float>(size));
    return measure ? measure->getContentSize().width : 0.0f;
}
}  // namespace

EditBox* create(const Size& size, int maxLength, EditBoxDelegate* delegate) {
    EditBox* box = EditBox::create(size, Scale9Sprite::createWithSpriteFrameName("bgBox.png"));
    if (!box) return nullptr;
    box->setFontName(kFont);
    box->setFontSize(kFontSize);
    box->setFontColor(Color3B(72, 38, 0));
    box->setMaxLength(maxLength);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setDelegate(delegate);
    return box;
}

EditBox* createInRect(Node* parent, const Rect& rect, int maxLength, EditBoxDelegate* delegate) {
    EditBox* box = create(rect.size, maxLength, delegate);
    // Without a parent the box is returned unplaced, for the caller to attach.
    if (!box || !parent) return box;
    box->setAnchorPoint(Point(0, 0));
    box->setPosition(rect.origin);
    box->setPlaceHolder("");
    parent->addChild(box, 1);
    return box;
}

void fitText(EditBox* box) {
    if (!box) return;
    // The text starts a fifth of the box's height in from its left edge; as much room is left at the right.
    const Size size = box->getContentSize();
    // A box of 200 by 40 leaves 200 - 16 = 184 for the text.
    const float room = size.width - 0.4f * size.height;
    const std::string text = box->getDisplayedText();
    int fontSize = kFontSize;
    const float full = widthAt(text, fontSize);
    if (full > room && full > 0) {
        // Width grows roughly with size, so the first guess is proportional: 230 wide in a room of
        // 184 gives 20 * 184 / 230 = 16. The loop then steps down while the real measure is still
        // too wide, but not below the smallest size.
        fontSize = std::max(kSmallestFontSize, static_cast<int>(kFontSize * room / full));
        while (fontSize > kSmallestFontSize && widthAt(text, fontSize) > room) --fontSize;
    }
    // Also set when nothing was shrunk, so the type grows back after text is deleted.
    box->setFontSize(fontSize);
}

int countCharacters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace InputBox
