/*
 * Makes a screen's channel buttons in list order and places them from left to right over two rows,
 * recording each channel under its button id.
 */
#include "Game/Payment/ItemConfigCard.h"

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"

std::vector<BaseButton*> placeChannelButtons(BaseGUI& screen, const std::vector<ItemConfigCard>& channels,
                                             float width, float height,
                                             std::map<int, ItemConfigCard>& filed) {
    std::vector<BaseButton*> made;
    float x = -0.2f * width;
    float y = 0.1f * height;
    for (const ItemConfigCard& channel : channels) {
        if (filed.count(channel.buttonId)) continue;
        filed[channel.buttonId] = channel;
        BaseButton* button = screen.addButton(channel.buttonId, "payment_gem/bgSlotBagExchange.png");
        // A channel without a button stays filed but takes no place and is not returned.
        if (!button) continue;
        // Counts the buttons made, not the channels read, so skipped channels leave no gap. The
        // break comes once, before the third button.
        if (made.size() == 2) {
            x = -0.2f * width;
            y -= button->image->getHeight();
        }
        button->setPosition(x, y);
        new Image(button->image, channel.icon, 0, 0);
        button->addBehavior(new BubbleBehavior());
        made.push_back(button);
        x += button->image->getWidth();
    }
    return made;
}
