/*
 * Builds one guild-list row as a button and refills it in place. The constructor places the parts
 * by shares of the background's size and works out nameRoom; refresh writes a record's values and
 * brings the row back to its resting scale. A null record leaves the row as it was.
 */
#include "Game/Guild/ItemListAllGuild.h"

#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/TextFit.h"

using eng::Point;

namespace {
LabelBM* makeLabel(eng::Node* parent, const char* text, FontType font, float x, float anchorX) {
    LabelBM* l = LabelBM::create(text, font);
    if (!l) return nullptr;
    l->setAnchorPoint(Point(anchorX, 0.5f));
    l->setPos(x, 0);
    parent->addChild(l);
    return l;
}
}  // namespace

ItemListAllGuild::ItemListAllGuild() : BaseButton(0, new Image("bg/img_bg_item_1.png")) {
    const float w = image->getWidth();
    const float h = image->getHeight();
    logo = new Image(image, "guiInfo/iconExp.png", 0, 0);
    logo->setPos(-w / 2 + logo->getWidth() / 2, 0);
    auto* panel = new Image(image, "bg/bg_input_text_1.png", 0, 0);
    panel->setPos(0.48f * w - panel->getWidth() / 2, 0);
    LabelBM* caption = makeLabel(panel, CCLocalizedString("text_require_level_guild").c_str(), FONT_SMALL,
                                 -0.4f * panel->getWidth(), 0);
    levelLabel =
        makeLabel(panel, "1", FONT_SMALL, caption ? caption->getPositionX() + caption->getWidth() : 0, 0);
    nameLabel = makeLabel(image, "name", FONT_SMALL, -w / 3, 0);
    auto* icon = new Image(image, "guiFriend/default_avatar.png", -0.05f * w, 0);
    if (icon->getHeight() > 0) icon->setScale(0.9f * h / icon->getHeight());
    // Half the picture's scaled width and a small gap come off its centre. With w = 600, a scaled
    // picture width of 50 and the name at -200, the room is -30 - 25 - 12 + 200 = 133.
    nameRoom = icon->getPositionX() - 0.5f * icon->getWidth() * icon->getScaleX() - 0.02f * w -
               (nameLabel ? nameLabel->getPositionX() : 0);
    memberLabel = makeLabel(image, "2/2", FONT_OUTLINE_SMALL, 0, 0);
}

void ItemListAllGuild::refresh(const ItemObjectGuild* guild) {
    if (!guild) return;
    // Back to 1 before the new logo is measured, so the previous guild's factor does not carry
    // over.
    logo->setScale(1);
    logo->setImage(guild->getNameAvatar());
    if (logo->getHeight() > 0) logo->setScale(image->getHeight() / logo->getHeight());
    if (memberLabel)
        memberLabel->setText((std::to_string(guild->numMember) + "/" +
                              std::to_string(GuildConfig::share()->getMaxMemByLevel(guild->level)))
                                 .c_str());
    if (levelLabel) levelLabel->setText(std::to_string(guild->levelRequire).c_str());
    textfit::fitOrCut(nameLabel, guild->getNameGuild(), nameRoom);
    // Actions stop before the scale is reset, as a scale action still running would change it
    // again.
    image->stopAllActions();
    image->setScale(1);
}
