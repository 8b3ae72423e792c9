/*
 * Builds a guide page from scratch each time it is refreshed: clean drops the old content and
 * updateItem adds either one picture or the combo page. The pictures and labels are children of
 * the node and the label members merely point at them, while the recover button object is held by
 * the page and only its image is a child. That split is why the button is dropped separately,
 * before the children are removed and again on destruction.
 */
#include "Game/EventVereDaz/CTNImageIntro.h"

#include <memory>

#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

// The sprite is made only to be measured and is never added to a parent. If it cannot be made the
// size is empty, and every offset computed from it becomes 0.
Size pageSize() {
    CScaleSprite* page = CScaleSprite::create("bg/bg_view_popup.png");
    return page ? Size(page->getWidth(), page->getHeight()) : Size();
}

LabelBM* line(Node* parent, const std::string& value, FontType font, float x, float y) {
    LabelBM* made = LabelBM::create(value.c_str(), font, -1, TextHAlignment::Left);
    if (!made) return nullptr;
    // The anchor makes x the left edge of the text and y its middle, so lines given the same x
    // start flush whatever their length.
    made->setAnchorPoint(Point(0, 0.5f));
    made->setPos(x, y);
    parent->addChild(made);
    return made;
}

}  // namespace

CTNImageIntro::CTNImageIntro() {
    // The release pool takes over the new page, so its creator has to add it to a parent or retain
    // it, and must not delete it.
    autorelease();
    setContentSize(pageSize());
}

CTNImageIntro::~CTNImageIntro() {
    dropRecoverButton();
}

// Can be called repeatedly: without a button it returns at once.
void CTNImageIntro::dropRecoverButton() {
    if (!recoverButton) return;
    // The image is reached through the button, so it has to be detached before reset gives the
    // button up.
    if (recoverButton->image) recoverButton->image->removeFromParent();
    recoverButton.reset();
}

void CTNImageIntro::refresh(int shown) {
    index = shown;
    clean();
    updateItem(shown);
}

void CTNImageIntro::clean() {
    dropRecoverButton();
    // Both labels are about to go with the children, so the pointers are cleared to keep
    // getComboState from returning a removed label.
    comboNumber = nullptr;
    comboState = nullptr;
    removeAllChildren();
    setContentSize(pageSize());
    initItem();
}

// Page 0 gives intro_2.png and page 3 gives intro_5.png. Other pages give no name, and updateItem
// then adds no picture.
std::string CTNImageIntro::getNameImage(int page) {
    if (page < 0 || page > 3) return "";
    const std::string name = "eventVereDaz/intro_" + std::to_string(page + 2) + ".png";
    return utility ? utility->getFileContentByLocal(name) : name;
}

void CTNImageIntro::addItem(int tag) {
    auto* picture = new Image("eventVereDaz/intro_2.png");
    addChild(picture, 0, tag);
}

void CTNImageIntro::updateItem(int page) {
    if (page == kComboPage) {
        buildComboPage();
        return;
    }
    const std::string name = getNameImage(page);
    if (!name.empty()) addChild(new Image(name));
}

void CTNImageIntro::buildComboPage() {
    VereDazManager* event = VereDazManager::share();
    const float w = getWidth();
    const float h = getHeight();
    // With an offer the state line tells of the old combo and its percentage in red; otherwise it
    // shows the current values in green.
    const bool offer = event->getCanRecoverCombo();

    // The button carries an id of GUIIntroEventVereDaz; the page itself does not handle the press.
    recoverButton = std::make_unique<BaseButton>(GUIIntroEventVereDaz::ID_BUTTON_RECOVER_COMBO,
                                                 new Image("eventVereDaz/btnFeed.png"));
    addChild(recoverButton->image);
    recoverButton->setPosition(0.27f * w, -0.03f * h);
    recoverButton->addBehavior(new BubbleBehavior());
    recoverButton->setText(text("btn_recover_combo"), FONT_OUTLINE_SMALL);
    recoverButton->doActionBubble();

    auto* comboPicture = new Image(this, "eventVereDaz/ImageCombo.png", -0.4f * w, 0.35f * h);
    // This large number is the current combo in both cases, and as a child of the picture it is
    // placed relative to it.
    comboNumber = LabelBM::create(std::to_string(event->getCombo()).c_str(), FONT_OUTLINE_LARGE, -1,
                                  TextHAlignment::Center);
    if (comboNumber) {
        comboNumber->setAnchorPoint(Point(0.5f, 0.5f));
        comboNumber->setPos(0, 0.1f * comboPicture->getHeight());
        comboPicture->addChild(comboNumber);
    }
    line(this, text("text_intro_combo"), FONT_OUTLINE_SMALL, -0.3f * w, 0.4f * h);
    line(this, text("text_description_intro_combo"), FONT_SMALL,
         ConfigBuild::LANGUAGE_VERSION == 0 ? -0.4f * w : -0.47f * w, 0.16f * h);
    line(this, text("text_description_intro_combo2"), FONT_SMALL, -0.4f * w, 0.04f * h);
    line(this, text("text_intro_curent_combo"), FONT_OUTLINE_SMALL, -0.3f * w, -0.07f * h);

    const int combo = offer ? event->getOldCombo() : event->getCombo();
    const int percent = offer ? event->getOldIncreasePercent() : event->getIncreasePercent();
    std::string state = text(offer ? "text_des_curent_combo2" : "text_des_curent_combo");
    if (utility) {
        // With a combo of 7 and a bonus of 14 percent, "@" becomes 7 and "#Num" becomes 14.
        // Without utility the placeholders stay in the text.
        state = utility->replaceString(state, "@", std::to_string(combo));
        state = utility->replaceString(state, "#Num", std::to_string(percent));
    }
    comboState = line(this, state, FONT_OUTLINE_SMALL, -0.26f * w, -0.2f * h);
    if (comboState) {
        comboState->setScale(0.89f);
        comboState->setColor(offer ? Color3B(255, 0, 0) : Color3B(0, 255, 0));
    }
    // The button is made even without an offer and merely hidden, so on this page a non-null
    // getRecoverButton does not mean that a recovery is possible.
    recoverButton->setVisible(offer);
}
