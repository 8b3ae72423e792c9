/*
 * Draws one shop row that can be refilled with another item at any time. The constructor creates
 * the fixed labels, icons and the item button; refresh empties the row, keeps the new entry and
 * hands it to updateItem, which works out prices, owned count, level lock and whether the item can
 * be touched. The steps depend on their order, since later ones hide or switch what earlier ones
 * showed. The entry is held by plain pointer and its price is written back, so it must stay alive
 * while the row shows it.
 */
#include "Game/Shop/CTNItemShop.h"

#include <algorithm>
#include <memory>

#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/GameWorld.h"
#include "Gui/BaseButton.h"
#include "Gui/EmergeBehavior.h"
#include "Utility/AnimalTicketConfig.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/TicketConfig.h"
#include "Utility/Utility.h"
#include "Utility/itemShop.h"

using namespace eng;

namespace {

std::string dotted(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

std::string localized(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}

// Tickets listed with a price of 0 do not count: prices of 2, 0 and 1 give 2.
int ticketsPriced(const itemShop& entry) {
    int n = 0;
    for (const auto& ticket : entry.tickets)
        if (ticket.second > 0) ++n;
    return n;
}

}  // namespace

CTNItemShop::CTNItemShop() : Image("guiShop/imgSlotShop.png") {
    // The size is taken from the background picture before initItem places the children in
    // proportion to the row.
    rowSize = Size(getWidth(), getHeight());
    setContentSize(rowSize);
    initItem();
}

CTNItemShop::~CTNItemShop() = default;

LabelBM* CTNItemShop::makeLabel(const std::string& text, int font, float width, const Point& anchor, float x,
                                float y) {
    LabelBM* label =
        LabelBM::create(text.c_str(), static_cast<FontType>(font), width, TextHAlignment::Center);
    // Callers keep the null, which is why the labels are tested before use throughout this class.
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPos(x, y);
    addChild(label);
    return label;
}

void CTNItemShop::initItem() {
    const Point centre(0.5f, 0.5f);
    // The name's line on top, the description under it and the price along the bottom share the
    // column left of the item's picture.
    nameLabel = makeLabel("", FONT_OUTLINE_SMALL, -1, centre, textCentre(), 0.35f * h());
    detailLabel = makeLabel("", FONT_SMALL, textWidth(), Point(0.5f, 1), textCentre(), 0);
    goldIcon = new Image(this, "guiShop/imageIconGoldShop.png", 0, 0);
    goldIcon->setPos(0, -h() / 2 + 0.5f * goldIcon->getHeight());
    // Anchored at its right edge, so a longer price grows to the left, away from the icon.
    goldLabel = makeLabel("", FONT_OUTLINE_SMALL, -1, Point(1, 0.5f), -0.6f * goldIcon->getWidth(),
                          goldIcon->getPositionY());
    rubyIcon = new Image(this, "payment_gem/icon_gem_small.png", 0, 0);
    rubyIcon->setPos(0, -h() / 2 + 0.7f * rubyIcon->getHeight());
    rubyLabel = makeLabel("", FONT_OUTLINE_SMALL, -1, Point(1, 0.5f), -0.6f * rubyIcon->getWidth(),
                          rubyIcon->getPositionY());
    storeTitleLabel =
        makeLabel(localized("text_store_item_shop"), FONT_SMALL, -1, centre, -0.2f * w(), -0.3f * h());
    storeCountLabel = makeLabel("0", FONT_OUTLINE_SMALL, -1, Point(1, 0.5f), 0.1f * w(), -0.3f * h());

    Image* icon = new Image(this, "guiShop/imageIconGoldShop.png", 0, 0);
    icon->setPos(0.45f * w() - icon->getWidth(), -0.4f * h() + icon->getHeight());
    itemButton = std::make_unique<BaseButton>(0, icon);
    itemButton->addBehavior(new EmergeBehavior());
    // The mark is a child of the item's picture and is found again by its tag, so no separate
    // pointer to it is kept.
    Image* mark = new Image(icon, "guiShop/iconNewItemShop.png", 0, 0.3f * h());
    mark->setTag(kNewMarkTag);
    mark->setZOrder(10);
    // The row starts empty; prices, counts and the new mark stay hidden until something shows
    // them.
    clean();
}

void CTNItemShop::fitTexts() {
    if (!nameLabel || !detailLabel) return;
    // The owned count stands at the picture's top left, reaching into the text column beside the
    // name: the name, centred in the column, ends a word's gap short of it, so that the two never read
    // as one ("Chicken habitat1/1"), and the description starts under it.
    const bool counted = countLabel && countLabel->isVisible();
    float nameWidth = textWidth();
    if (counted) {
        const float countLeft = countLabel->getPositionX() - 0.5f * countLabel->getWidth();
        // The name is centred, so its width is twice the distance from the centre to the gap
        // before the count. With the centre at -50, the count's left edge at 60 and a gap of 10,
        // that is 2 * (60 - 10 + 50) = 200.
        nameWidth = std::min(nameWidth, 2 * (countLeft - kNameCountGap * w() - textCentre()));
    }
    // A count that reaches past the column's centre would give a zero or negative width; 1 is the
    // least that is passed on.
    fitInto(nameLabel, std::max(nameWidth, 1.0f), 0.3f * h());
    // Y grows upwards, so the lower of the two bottoms wins. In a row 200 high, a name 40 high
    // ends at 70 - 20 = 50 and a count 30 high at 60 - 15 = 45, so the description starts at 45.
    float top = 0.35f * h() - 0.5f * nameLabel->getHeight();
    if (counted) top = std::min(top, countLabel->getPositionY() - 0.5f * countLabel->getHeight());
    // The description ends above the price icons, the taller of which stands highest.
    float bottom = -0.5f * h();
    // Hidden icons are counted too, so the space for the description does not depend on which
    // currency the item uses.
    for (Image* icon : {goldIcon, rubyIcon})
        if (icon) bottom = std::max(bottom, icon->getPositionY() + 0.5f * icon->getHeight());
    detailLabel->setPos(textCentre(), top);
    fitInto(detailLabel, textWidth(), top - bottom);
}

void CTNItemShop::fitInto(LabelBM* label, float width, float height) {
    label->fitInto(width, height);
}

Node* CTNItemShop::getNewMark() {
    return itemButton ? itemButton->image->getChildByTag(kNewMarkTag) : nullptr;
}

// Ticket icons and labels are hidden but kept in their maps, ready for the next item with the same
// ticket. `touchable` is not reset here, so canTouchItem checks the entry as well.
void CTNItemShop::clean() {
    for (Node* node : std::initializer_list<Node*>{goldLabel, goldIcon, rubyIcon, rubyLabel, storeTitleLabel,
                                                   storeCountLabel, countLabel})
        if (node) node->setVisible(false);
    for (auto& ticket : ticketIcons) ticket.second->setVisible(false);
    for (auto& ticket : ticketLabels) ticket.second->setVisible(false);
    invisibleNewNotify();
    entry = nullptr;
}

void CTNItemShop::refresh(itemShop* shown) {
    clean();
    entry = shown;
    // A null item leaves the row emptied.
    if (!entry) return;
    if (nameLabel) nameLabel->setText(localized(entry->name).c_str());
    if (detailLabel) detailLabel->setText(localized(entry->detail).c_str());
    itemButton->useDefaultTouch();
    // Decorations get their picture from DecoMgr by type id. Other items swap the texture, and the
    // scale is put back to 1 in case the row's former item left another one.
    if (entry->type == modelCode(ModelKind::Deco)) {
        DecoMgr::shared()->createIconShopFromTypeId(itemButton.get(), entry->id);
    } else {
        itemButton->image->replaceTexture(entry->icon);
        itemButton->image->setScale(1.0f);
    }
    itemButton->itemId = entry->id;
    if (entry->max >= 0) {
        // Made on first need and then reused; a negative max means no limit and shows no count.
        // The position comes from the item's picture, so the picture is set first.
        if (!countLabel) {
            Image* icon = itemButton->image;
            countLabel = makeLabel("", FONT_OUTLINE_SMALL, -1, Point(0.5f, 0.5f),
                                   icon->getPositionX() - 0.3f * icon->getWidth(), 0.3f * h());
        }
        if (countLabel) countLabel->setVisible(true);
    }
    updateItem(entry);
}

void CTNItemShop::updateItem(itemShop* shown) {
    if (!shown) return;
    visiblePrice(shown);
    const int price = config ? config->getPriceItem(shown->type, shown->id) : 0;
    shown->price = price;
    if (price > 0 && goldLabel) goldLabel->setText(dotted(price).c_str());
    GameWorld* world = game ? game->world : nullptr;
    const std::optional<ModelKind> kind = modelKindFromCode(shown->type);
    // Counts as 0 when there is no world or the type code matches no known kind.
    const int owned = world && kind ? world->getNumModelByType(*kind, shown->id) : 0;
    if (shown->max >= 0 && countLabel) {
        countLabel->setText((dotted(owned) + "/" + dotted(shown->max)).c_str());
        // Greyed for now and lit again at the end of this method if there is room: "2/5" ends up
        // lit, "5/5" stays grey.
        countLabel->setEnable(false);
    }
    const int level = dataMgr ? dataMgr->getCurrentInfo()->getLevel() : 0;
    // A player exactly at the item's level is not locked out. For a lower one the description
    // gives way to the unlock text, with its "@" replaced by the level.
    if (level < shown->level) {
        itemButton->setEnable(false);
        if (detailLabel) {
            detailLabel->setEnable(false);
            const std::string unlock = utility ? utility->replaceString(localized("Text_unlock_at"), "@",
                                                                        std::to_string(shown->level))
                                               : std::string();
            detailLabel->setText(unlock.c_str());
        }
    } else {
        if (detailLabel) {
            // Put back on each update, because an earlier one may have left the unlock text here
            // when the player's level was lower.
            detailLabel->setText(localized(shown->detail).c_str());
            detailLabel->setEnable(true);
        }
        itemButton->setEnable(true);
    }
    // Both texts are final from here on, and fitting depends on their size and on whether the
    // count is visible.
    fitTexts();
    if (shown->type == modelCode(ModelKind::Animal)) enableItemPetByNumCoop(shown);
    // Must come after visiblePrice, since it hides the prices shown there when the player has the
    // decoration in store.
    if (shown->type == modelCode(ModelKind::Deco)) refreshStore(shown);
    // A locked row, or an animal without its coop, stays grey and cannot be dragged either.
    const bool room = owned < shown->max || shown->max < 0;
    // With a max of 5, owning 5 leaves no room; a max of -1 always has room and a max of 0 never
    // has.
    itemButton->touchable = room && itemButton->isEnable();
    if (room && countLabel) countLabel->setEnable(true);
}

// Only shows what has a price above 0 and hides nothing, so it relies on clean having emptied the
// row before a new item.
void CTNItemShop::visiblePrice(itemShop* shown) {
    if (shown->ruby > 0) {
        rubyIcon->setVisible(true);
        if (rubyLabel) {
            rubyLabel->setVisible(true);
            rubyLabel->setText(dotted(shown->ruby).c_str());
        }
    }
    if (shown->price > 0) {
        goldIcon->setVisible(true);
        if (goldLabel) {
            goldLabel->setVisible(true);
            goldLabel->setText(dotted(shown->price).c_str());
        }
    }
    // The number of priced entries in `tickets` decides where both ticket rows start: at the row's
    // centre for up to two, otherwise at their own side.
    const bool fewTickets = ticketsPriced(*shown) <= 2;
    layTickets(shown->tickets, false, fewTickets);
    layTickets(shown->animalTickets, true, fewTickets);
}

// Plain tickets run to the right and animal tickets to the left. In a row 400 wide, a plain ticket
// at x -180 with an icon 60 wide has its count at -180 + 33 = -147 and the next icon at -147 + 80
// = -67. An animal ticket at 56 has its count at 56 - 30 = 26 and the next icon at 26 - 46 = -20.
void CTNItemShop::layTickets(const std::map<std::string, int>& prices, bool animal, bool fromCentre) {
    const float s = (animal ? 0.05f : 0.1f) * w();
    float x = fromCentre ? 0 : (animal ? 0.14f : -0.45f) * w();
    const float y = animal ? -0.35f * h() + 0.02f * h() : -0.35f * h();
    for (const auto& [ticket, count] : prices) {
        if (count <= 0) continue;
        // A reference into the map: the first use of a ticket adds a null slot, and the icon
        // created below is stored through it for later refreshes.
        Image*& icon = ticketIcons[ticket];
        if (!icon) {
            const std::string picture =
                animal ? AnimalTicketConfig::share()->getImageName(AnimalTicketConfig::share()->getId(ticket))
                       : TicketConfig::share()->getImageName(TicketConfig::share()->getId(ticket));
            icon = new Image(this, picture, 0, 0);
            icon->setScale(0.5f);
            icon->setScaleRoot(0.5f);
            if (animal) icon->setAnchorPointImage(Point(0.5f, 0.35f));
        }
        LabelBM*& label = ticketLabels[ticket];
        // The animal count ends at its position, left of the icon; the plain count begins at its
        // position, right of the icon.
        if (!label) label = makeLabel("", FONT_OUTLINE_SMALL, -1, Point(animal ? 1.0f : 0.0f, 0.5f), 0, 0);
        icon->setPos(x, y);
        icon->setVisible(true);
        if (!label) continue;
        const float labelX = animal ? x - 1.5f * s : x + 0.55f * icon->getWidth();
        label->setPos(labelX, y);
        label->setText(dotted(count).c_str());
        label->setVisible(true);
        x = animal ? labelX - 2.3f * s : labelX + 2 * s;
    }
}

void CTNItemShop::refreshStore(itemShop* shown) {
    const int held = DecoMgr::shared()->getCountOfItemInStore(shown->id);
    // With none in store the prices stay; with one or more, the stock count takes the place of
    // every price, tickets included.
    if (held < 1) return;
    if (storeCountLabel) {
        storeCountLabel->setText(std::to_string(held).c_str());
        storeCountLabel->setVisible(true);
    }
    if (storeTitleLabel) storeTitleLabel->setVisible(true);
    for (Node* node : std::initializer_list<Node*>{goldLabel, goldIcon, rubyIcon, rubyLabel})
        if (node) node->setVisible(false);
    for (auto& ticket : ticketIcons) ticket.second->setVisible(false);
    for (auto& ticket : ticketLabels) ticket.second->setVisible(false);
}

void CTNItemShop::enableItemPetByNumCoop(itemShop* shown) {
    if (!config) return;
    GameWorld* world = game ? game->world : nullptr;
    for (const std::string& coop : config->getAllCoopList()) {
        // Coops for other animals are skipped. If no coop in the list houses this animal, the
        // button stays as the level check left it; without a world a matching coop counts as not
        // built.
        if (config->getTypeAnimalByCoop(coop) != shown->id) continue;
        if (!world || world->getNumModelByType(ModelKind::Coop, coop) < 1)
            itemButton->setDisable();
        else
            itemButton->setEnable(true);
    }
}

bool CTNItemShop::canTouchItem() {
    // An emptied row answers false even if the button still has the `touchable` value of its
    // former item.
    return entry && itemButton && itemButton->touchable;
}

void CTNItemShop::visibleNewNotify() {
    if (Node* mark = getNewMark()) mark->setVisible(true);
}

void CTNItemShop::invisibleNewNotify() {
    if (Node* mark = getNewMark()) mark->setVisible(false);
}

void CTNItemShop::refreshDeco() {
    // refresh clears `entry` first, but the pointer is passed by value, so the same item is filled
    // in again.
    if (entry) refresh(entry);
}

bool CTNItemShop::useAnimalTicket() {
    // An empty row needs no ticket.
    return entry && entry->needAnimalTicket();
}
