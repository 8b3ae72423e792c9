/*
 * Hangs a label on the button's image and keeps a plain pointer to it. Text set before onAdd or
 * after clear is dropped.
 */
#include "Gui/TextNumBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"

void TextNumBehavior::onAdd(BaseButton* button) {
    Image* image = button->image;
    if (!image) return;
    label = LabelBM::create("1/1", FontType(1), -1, eng::TextHAlignment::Center);
    if (!label) return;
    image->addChild(label);
    label->setPos(image->getWidth() / 2, -image->getHeight() / 2);
}

void TextNumBehavior::setText(const std::string& text) {
    if (label) label->setText(text.c_str());
}

void TextNumBehavior::clear() {
    if (label) label->removeFromParentAndCleanup(true);
    // Cleared so that setText cannot reach the removed label.
    label = nullptr;
}
