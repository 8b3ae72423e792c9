#pragma once
// One payment-channel button: its id in its screen, the channel type it passes on, the channel's name
// in the hub's switches and its icon.
#include <map>
#include <string>
#include <vector>

class BaseButton;
class BaseGUI;

struct ItemConfigCard {
    ItemConfigCard() = default;
    ItemConfigCard(int buttonId, int typeCard, std::string providerKey, std::string icon)
        : buttonId(buttonId),
          typeCard(typeCard),
          providerKey(std::move(providerKey)),
          icon(std::move(icon)) {}

    int buttonId = 0;
    int typeCard = 0;
    std::string providerKey;
    std::string icon;
};

// The channel buttons of a screen, filed by id in the screen and in `filed`: the slot picture with
// the channel's icon, two to a row from (-0.2 W, 0.1 H) of the screen's W x H, the rest one button
// lower. A channel already filed is skipped. Returns the buttons made, in order.
std::vector<BaseButton*> placeChannelButtons(BaseGUI& screen, const std::vector<ItemConfigCard>& channels,
                                             float width, float height, std::map<int, ItemConfigCard>& filed);
