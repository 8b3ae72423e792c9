/*
 * Builds the upgrade popup once and refills it for whichever tree is shown. initGUI creates the
 * widgets, with positions as fractions of the background's size, and leaves the popup hidden.
 * showGui picks between two looks, progress toward the next level or fully upgraded, and then
 * lights stars and slots up to the tree's level. Both upgrade buttons end in the same call to
 * HoneyObjectMgr, which decides on its own whether the upgrade is free or paid. Slots and their
 * pictures lie in two vectors that share one index.
 */
#include "Game/Honey/GuiUpgradeBeehive.h"

#include <algorithm>
#include <cmath>

#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/BeehiveTree_Config.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

namespace {
const char* const kLitStar = "spin_car/icon_star2.png";
const char* const kDarkStar = "spin_car/icon_star3.png";
constexpr float kStarScale = 0.65f;
constexpr float kSlotStarScale = 0.4f;

std::string localised(const char* key) {
    return CCLocalizedString(key, key);
}

const BeehiveTree_Config* treeConfig() {
    return HoneyConfig::shared()->getBeehiveTreeConfig();
}
}  // namespace

void GuiUpgradeBeehive::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    // Kept in the members because visibleContentFull places the text and the stars again long
    // after this method has ended.
    width = background->getWidth();
    height = background->getHeight();
    const float W = width, H = height;

    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    close->setPosition(0.46f * W, 0.36f * H);
    close->addBehavior(new BubbleBehavior());

    if (LabelBM* title = addLabelBM(1, localised("title_upgrade_beehive"), FontType(3), -1))
        title->setPos(0, 0.38f * H);
    // Wrapped on the right half, beside the tree's picture, so that it stays on the background.
    introLabel = addLabelBM(2, localised("text_intro_upgrade_beehive"), FontType(1), 0.5f * W);
    if (introLabel) introLabel->setPos(0.18f * W, 0.24f * H);
    addImage("guiHoney/beehiveTree.png", -0.3f * W, 0.07f * H);

    const std::string upgradeNow = localised("text_btn_upgrade_now");
    upgradeButton = addButton(BTN_UPGRADE, "btn_bg_1.png");
    upgradeButton->setText(upgradeNow, FontType(1));
    upgradeButton->setPosText(0, 0);
    upgradeButton->setPosition(0.2f * W, -0.07f * H);
    upgradeButton->addBehavior(new BubbleBehavior());

    rubyButton = addButton(BTN_UPGRADE_RUBY, "btn_bg_1.png");
    rubyButton->setText(upgradeNow, FontType(1));
    const float b = rubyButton->image->getWidth();
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    const float g = gem->getWidth();
    rubyButton->addIcon(gem, eng::Point(-1.8f * g, 0));
    // With b = 200 and g = 40 the room is 80 - (-72 + 20 + 10) = 122, so a caption 150 wide is
    // drawn at 122 / 150, about 0.81 of its size.
    if (LabelBM* caption = rubyButton->getLabel()) {
        // The caption ends at 0.4 of the button and must not run over the gem on its left: a caption
        // too long for that room is drawn smaller.
        const float room = 0.4f * b - (-1.8f * g + 0.5f * g + 0.05f * b);
        if (caption->getWidth() > room && caption->getWidth() > 0)
            caption->setScale(room / caption->getWidth());
        rubyButton->setPosText(0.4f * b - caption->getWidth() / 2, 0);
    }
    priceLabel = LabelBM::create("00", FontType(1), -1, eng::TextHAlignment::Center);
    if (priceLabel) {
        // Anchored at its right edge, so a longer price grows to the left, away from the gem. With
        // g = 40 that edge lies at -100 and the gem's centre at -72.
        priceLabel->setAnchorPoint(eng::Point(1, 0.5f));
        rubyButton->image->addChild(priceLabel);
        priceLabel->setPos(-1.8f * g - 0.7f * g, 0);
    }
    rubyButton->setPosition(0.2f * W, -0.07f * H);
    rubyButton->addBehavior(new BubbleBehavior());

    bar = new Progressbar("achivements/muc.png", "achivements/slot_muc.png");
    addImage(bar, 3);
    // The bar keeps itself behind its siblings; here its sibling is the opaque background.
    bar->setZOrder(1);
    bar->setPos(0.17f * W, 0.11f * H);
    bar->setPercent(50, false);
    nectarLabel = addLabelBM(4, "0/0", FontType(1), -1);
    if (nectarLabel) nectarLabel->setPos(0.17f * W, 0.06f * H);

    // Emptied together, since enableSlot uses one index for both vectors.
    slots.clear();
    slotPictures.clear();
    if (const BeehiveTree_Config* config = treeConfig()) {
        int i = 0;
        for (const auto& [level, entry] : config->infoLevel) {
            // The button id carries the position in the table, not the level: the first entry gets
            // 100, the second 101. Their x positions are -0.3, -0.005 and 0.29 of the width for
            // the first three.
            BaseButton* slot = createBtnContainer(BTN_SLOT + i, entry);
            // The row of levels stands a little above the frame's band: lower, its slots lay on it.
            slot->setPosition(-0.3f * W + static_cast<float>(i) * 0.295f * W, -0.32f * H);
            ++i;
        }
    }
    for (int i = 0; i < kStars; ++i) {
        stars[i] = addImage(kDarkStar, 10 + i, 0, 0);
        stars[i]->setScale(kStarScale);
    }
    // Gives the text and the stars their places for the not yet full look, so the popup is
    // consistent before its first showGui.
    visibleContentFull(false);
    hide();
}

// Draws one level of the table as a small button: a row of stars on top and the level's beehives
// below. Each picture made here is also put into the list that enableSlot walks, so one left out
// of the list would not change with its slot.
BaseButton* GuiUpgradeBeehive::createBtnContainer(int id, const Info_Level_Beeehive_Tree_Config& entry) {
    BaseButton* slot = addButton(id, "guiHoney/slot_beehive.png");
    slot->addBehavior(new BubbleBehavior());
    Image* image = slot->image;
    const float w = image->getWidth(), h = image->getHeight();
    const int n = entry.beehiveNum;
    std::vector<Image*> pictures;
    float x = -0.35f * w;
    for (int s = 0; s < kStars; ++s) {
        // A level with n beehives lights n - 1 stars: 3 beehives give two lit stars and one dark
        // one.
        auto* star = new Image(image, s < n - 1 ? kLitStar : kDarkStar, x, 0.4f * h);
        star->setScale(kSlotStarScale);
        pictures.push_back(star);
        x += kSlotStarScale * star->getWidth();
    }
    float first = 0, gap = 0;
    // Start and spacing are set by hand for 2, 3 and 4 beehives; more beehives need closer
    // spacing. Any other number starts at the middle with no gap.
    switch (n) {
        case 2:
            first = -0.15f * w;
            gap = 0.1f * w;
            break;
        case 3:
            first = -0.25f * w;
            gap = 0.05f * w;
            break;
        case 4:
            first = -0.3f * w;
            break;
        default:
            break;
    }
    x = first;
    for (int c = 0; c < n; ++c) {
        // Two beehives stand level. From three on, each second one sits 0.08 of the height lower
        // and in front of its neighbours, which lets the pictures overlap in a zigzag.
        const int step = n == 2 ? 0 : c % 2;
        auto* hive =
            new Image(image, "guiHoney/beehive.png", x, -0.1f * h - static_cast<float>(step) * 0.08f * h);
        hive->setZOrder(step);
        pictures.push_back(hive);
        // Half a picture plus the gap: with no gap, as for four beehives, neighbours overlap by
        // half their width.
        x += hive->getWidth() / 2 + gap;
    }
    slots.push_back(slot);
    slotPictures.push_back(pictures);
    return slot;
}

void GuiUpgradeBeehive::layOutStars(float x, float y) {
    for (Image* star : stars) {
        if (!star) continue;
        star->setPos(x, y);
        // The width is multiplied by the scale here, so the stars stand edge to edge at the size
        // they are drawn.
        x += kStarScale * star->getWidth();
    }
}

// Switches text, stars, bar and nectar label between the two looks. Only the full look touches the
// upgrade buttons, by hiding them; for the other look updateData chooses the one to show, so it
// has to run as well.
void GuiUpgradeBeehive::visibleContentFull(bool full) {
    if (introLabel) {
        introLabel->setText(
            localised(full ? "text_full_level_machine" : "text_intro_upgrade_beehive").c_str());
        if (full) {
            introLabel->setPos(0.12f * width, 0.11f * height);
        } else {
            introLabel->setPos(0.18f * width, 0.24f * height);
        }
    }
    if (full) {
        layOutStars(0.07f * width, 0);
    } else if (rubyButton) {
        // A row under the ruby button's left side.
        const float bw = rubyButton->image->getWidth(), bh = rubyButton->image->getHeight();
        layOutStars(0.2f * width - 0.95f * bw, -0.07f * height - 0.12f * bh);
    }
    if (bar) bar->setVisible(!full);
    if (nectarLabel) nectarLabel->setVisible(!full);
    if (full) {
        upgradeButton->setVisible(false);
        rubyButton->setVisible(false);
    }
}

void GuiUpgradeBeehive::showGui(BeehiveTreeObject* shown) {
    tree = shown;
    if (!tree) return;
    show();
    const BeehiveTree_Config* config = treeConfig();
    // The popup speaks of the level to be bought: a tree at level 1 shows the table's entry for
    // level 2.
    const int next = tree->getLevel() + 1;
    const Info_Level_Beeehive_Tree_Config* entry = config ? config->getInfoLevel(next) : nullptr;
    if (entry) {
        visibleContentFull(false);
        // Runs after the look is chosen and shows one of the two buttons, which an earlier full
        // tree may have left hidden.
        updateData(entry);
    } else if (next < 4) {
        // No entry below level 4 means that the table is missing or has a hole, not that the tree
        // is finished, so the popup closes instead of claiming the top level.
        hide();
        return;
    } else {
        // The order matters here: updateData makes one upgrade button visible, and the full look
        // then has to hide it again.
        updateData(config ? config->getInfoLevel(3) : nullptr);
        visibleContentFull(true);
    }
    for (int i = 0; i < kStars; ++i) {
        // At level 2 the stars 0 and 1 are lit and star 2 is dark.
        const bool lit = i < tree->getLevel();
        litStars[i] = lit;
        if (stars[i]) stars[i]->setImage(lit ? kLitStar : kDarkStar);
        // The table may hold fewer levels than there are stars, so a star can be without a slot.
        if (static_cast<size_t>(i) < slots.size()) enableSlot(static_cast<size_t>(i), lit);
    }
}

void GuiUpgradeBeehive::enableSlot(size_t i, bool enabled) {
    slots[i]->setEnable(enabled);
    for (Image* picture : slotPictures[i]) picture->setEnable(enabled);
}

void GuiUpgradeBeehive::updateData(const Info_Level_Beeehive_Tree_Config* entry) {
    updateProgess(entry);
    updateTextGem(entry);
    updateTextNectar(entry);
    // Both buttons stand on the same spot, so exactly one of them is visible after this method.
    const bool free = tree && tree->canUpgrade();
    upgradeButton->setVisible(free);
    rubyButton->setVisible(!free);
}

void GuiUpgradeBeehive::updateProgess(const Info_Level_Beeehive_Tree_Config* entry) {
    // A level that needs no nectar would divide by zero; the bar then keeps what it showed before.
    if (!entry || !tree || !bar || entry->nectarUnlock <= 0) return;
    // 30 of 120 nectar gives 25 percent; 150 of 120 would give 125 and is held at 100.
    const double percent = static_cast<double>(tree->getNectarTotal()) / entry->nectarUnlock * 100.0;
    bar->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)), false);
}

void GuiUpgradeBeehive::updateTextGem(const Info_Level_Beeehive_Tree_Config*) {
    // The price comes from the tree's own calculation; the table entry is not used for it.
    if (priceLabel && tree) priceLabel->setText(std::to_string(tree->getRubyUpgrade()).c_str());
}

void GuiUpgradeBeehive::updateTextNectar(const Info_Level_Beeehive_Tree_Config* entry) {
    if (!entry || !tree || !nectarLabel) return;
    const std::string text = std::to_string(tree->getNectarTotal()) + "/" +
                             std::to_string(entry->nectarUnlock) + " " + localised("nectar_name");
    nectarLabel->setText(text.c_str());
}

void GuiUpgradeBeehive::doUpgadeBeehive() {
    if (tree) HoneyObjectMgr::shared()->doUpgradeBeehiveTree(tree);
}

void GuiUpgradeBeehive::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_UPGRADE_RUBY:
        case BTN_UPGRADE:
            doUpgadeBeehive();
            break;
        // The level slots land here: they are buttons for their look and do nothing when released.
        default:
            break;
    }
}

BaseButton* GuiUpgradeBeehive::getSlot(int i) const {
    // Null for a position past the table's entries, so callers have to check the result.
    return i >= 0 && i < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(i)] : nullptr;
}

bool GuiUpgradeBeehive::isStarLit(int i) const {
    return i >= 0 && i < kStars && litStars[i];
}
