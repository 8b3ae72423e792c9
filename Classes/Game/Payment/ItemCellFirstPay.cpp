/*
 * Takes the button built by the level-up row, replaces its behaviours and rewrites its amount as a
 * bonus. The base call must come first, since it fills the slot whose label is then changed.
 */
#include "Game/Payment/ItemCellFirstPay.h"

#include <string>

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/ScrollBehavior.h"
#include "Gui/SlotUpBehavior.h"
#include "Utility/ItemUpLevel.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

BaseButton* ItemCellFirstPay::addBtn(const ItemUpLevel* item, eng::ScrollView* scrollView) {
    BaseButton* button = ItemCellUpLevel::addBtn(item, scrollView);
    if (!button) return nullptr;
    button->removeAllBehavior();
    button->addBehavior(new BubbleBehavior());
    auto* scroll = new ScrollBehavior();
    scroll->addSrollView(scrollView);
    button->addBehavior(scroll);
    button->addBehavior(new SlotUpBehavior());

    // A count below 1 leaves the label empty; a "ruby" item with 20 reads "+20%".
    std::string amount;
    if (item->count >= 1) {
        amount = "+" + (utility ? utility->pointNumber(item->count) : std::to_string(item->count));
        if (item->id == "ruby") amount += "%";
    }
    // getFilled already counts the new slot, so the first button, with getFilled at 1, uses label
    // 0.
    getLabels()[static_cast<size_t>(getFilled()) - 1]->setText(amount.c_str());
    return button;
}
