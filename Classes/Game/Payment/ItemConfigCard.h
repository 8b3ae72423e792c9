#pragma once
// One payment-channel button: its id in its screen, the channel type it passes on, the channel's name
// in the hub's switches and its icon.
#include <string>

struct ItemConfigCard {
    ItemConfigCard() = default;
    ItemConfigCard(int buttonId, int typeCard, std::string providerKey, std::string icon)
        : buttonId(buttonId), typeCard(typeCard), providerKey(std::move(providerKey)), icon(std::move(icon)) {}

    int buttonId = 0;
    int typeCard = 0;
    std::string providerKey;
    std::string icon;
};
