/*
 * Gives the guild's panels their visibility switch and their helpers for placing buttons and
 * texts. Buttons are registered by id through addButton, while labels go straight onto the
 * surface. A caption is measured only after its text is set.
 */
#include "Game/Guild/GuildTabPanel.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"

GuildTabPanel::GuildTabPanel(float width, float height) : widthTab(width), heightTab(height) {
    layerIndex = 3;
}

void GuildTabPanel::setVisible(bool visible) {
    if (!surface) return;
    // An action stopped halfway could leave the surface at an in-between size, so the scale is
    // reset as well.
    surface->stopAllActions();
    surface->setScale(1.0f);
    surface->setVisible(visible);
}

BaseButton* GuildTabPanel::addPanelButton(int id, const char* frame, float x, float y,
                                          const char* captionKey) {
    BaseButton* button = addButton(id, frame);
    button->setPosition(x, y);
    button->addBehavior(new BubbleBehavior());
    if (captionKey) {
        button->setText(CCLocalizedString(captionKey, captionKey), FONT_OUTLINE_SMALL);
        fitCaption(button);
    }
    return button;
}

void GuildTabPanel::fitCaption(BaseButton* button, float share) {
    LabelBM* caption = button ? button->getLabel() : nullptr;
    if (!caption || !button->getImage()) return;
    // A caption longer than its button (a translation, a long word) shrinks to fit rather than spill.
    const float room = share * button->getImage()->getWidth();
    const float width = caption->getContentSize().width;
    // With an image 200 wide and a share of 0.9 the room is 180, so a caption 240 wide gets scale
    // 0.75.
    caption->setScale(width > room && width > 0 ? room / width : 1.0f);
}

LabelBM* GuildTabPanel::addText(const std::string& text, FontType font, float x, float y, float anchorX) {
    LabelBM* label = LabelBM::create(text.c_str(), font);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Point(anchorX, 0.5f));
    label->setPos(x, y);
    if (surface) surface->addChild(label);
    return label;
}
