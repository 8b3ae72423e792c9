#pragma once
// The text boxes of the popups: an edit box on "bgBox.png" in the popups' brown type, with the
// keyboard's done key, and the character count its buttons are enabled by.
#include <string>

#include "engine/base/Rect.h"

namespace eng {
class EditBox;
class EditBoxDelegate;
class Node;
}  // namespace eng

namespace InputBox {

eng::EditBox* create(const eng::Size& size, int maxLength, eng::EditBoxDelegate* delegate);
// A box filling a rectangle of a parent node (its lower-left corner at the rectangle's origin),
// above the parent's picture, with no placeholder.
eng::EditBox* createInRect(eng::Node* parent, const eng::Rect& rect, int maxLength,
                           eng::EditBoxDelegate* delegate);
// Writes the box's text (or its placeholder) smaller where it would run out of the box at the popups'
// size; call it whenever the text changes.
void fitText(eng::EditBox* box);
// UTF-8 characters: the bytes that are not continuation bytes.
int countCharacters(const std::string& text);

}  // namespace InputBox
