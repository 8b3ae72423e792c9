/*
 * Builds one player row out of a slot frame and fills it from a ranking record. The constructor
 * lays out heart, score and name as children of the frame; the avatar and the rank icon are added
 * on first use and reused after that. The row keeps its own copy of the record and the uncut score
 * text, so both labels can be fitted again whenever the room for them changes.
 */
#include "Game/ChristmasEvent/ItemTopNoel.h"

#include "Game/ChristmasEvent/RankingObject.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "Utility/TextFit.h"

ItemTopNoel::ItemTopNoel(int buttonId) : BaseButton(buttonId, new Image("guiFriend/imgSlotFriend.png")) {
    // The row may be made before its screen's surface holds it.
    frame = image;
    image->registerTouch();
    init();
}

ItemTopNoel::~ItemTopNoel() = default;

void ItemTopNoel::init() {
    const float w = image->getWidth();
    const float h = image->getHeight();
    image->setAnchorPointImage(eng::Point(0, 0));
    heart = new Image("event_noel/icon_heart_noel.png");
    // Places are fractions of the slot, so they follow the picture's size. For a slot of 100 by 80
    // the heart stands at (20, -12) and the name at (50, 88).
    heart->setPos(0.2f * w, -0.15f * h);
    image->addChild(heart);
    scoreLabel = LabelBM::create("0", FONT_OUTLINE_SMALL);
    if (scoreLabel) {
        scoreLabel->setAnchorPoint(eng::Point(0, 0.5f));
        scoreLabel->setPos(scoreX(), -0.15f * h);
        image->addChild(scoreLabel);
    }
    nameLabel = LabelBM::create("Tillora", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (nameLabel) {
        nameLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        nameLabel->setPos(0.5f * w, 1.1f * h);
        image->addChild(nameLabel);
    }
}

// Null clears the record and leaves the labels and avatar as they were. The pointer from getRow
// must not be passed in, as the reset ends that record before it is copied.
void ItemTopNoel::addItem(const RankingObject* shown) {
    row.reset();
    if (!shown) return;
    row = *shown;
    row->name = CStringUtils::clipText(shown->name, CStringUtils::kPlayerNameBytes, "ranking name");
    textfit::fitOrCut(nameLabel, row->name, getNameRoom());
    setTextLbCandy(std::to_string(shown->score));
    creatAvatar(shown->avatar, shown->userId);
}

// Both texts are fitted from the stored originals, not from what the labels show, so a wider room
// can bring back characters cut earlier. The score is refitted too because its room depends on the
// name's.
void ItemTopNoel::setNameRoom(float widths) {
    nameRoom = widths;
    if (row) textfit::fitOrCut(nameLabel, row->name, getNameRoom());
    setTextLbCandy(scoreText);
}

float ItemTopNoel::scoreX() {
    // Right of the heart, a little apart from it.
    return heart ? heart->getPositionX() + heart->getWidth() / 2 + 0.05f * image->getWidth() : 0;
}

// With a slot 100 wide and a heart 20 wide at x 20, the score starts at 20 + 10 + 5 = 35. A name
// room of 1.2 slots then leaves 50 + 60 - 35 = 75, and one of 2.0 slots leaves 115.
float ItemTopNoel::getScoreRoom() {
    // The score ends where the name's room does, short of the next row of a strip.
    return 0.5f * image->getWidth() + getNameRoom() / 2 - scoreX();
}

// The caller's record itself is overwritten, apart from its score. Without a data manager it is
// shown as it came.
void ItemTopNoel::addOwnItem(RankingObject* record) {
    if (!record) return;
    if (dataMgr) {
        UserInfo* me = dataMgr->getMyInfo();
        record->avatar = me->getAvatar();
        record->name = me->getFarmName();
        record->userId = me->getUId();
    }
    addItem(record);
}

void ItemTopNoel::creatAvatar(const std::string& link, int userId) {
    const std::string id = std::to_string(userId);
    if (avatar) {
        avatar->setImage(id.c_str(), link.c_str());
        return;
    }
    avatar = CAvatar::create(id.c_str(), link.c_str());
    if (!avatar) return;
    avatar->setScale(ScreenUtils::imageScale());
    avatar->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Inside the slot frame, which is drawn over it: on the picture's corner it stood half out of the
    // row, over the score of the row before.
    avatar->setPosition(eng::Point(0.5f * image->getWidth(), 0.5f * image->getHeight()));
    image->addChild(avatar, -1);
}

void ItemTopNoel::addIconTop(int rank) {
    // Ranks 1 to 3 have their own picture and every other value shares number 4: rank 7 shows
    // icon_top_4 with "7" written on it.
    const std::string frame =
        "event_noel/icon_top_" + std::to_string(rank < 1 || rank > 3 ? 4 : rank) + ".png";
    if (!rankIcon) {
        rankIcon = new Image(frame);
        rankIcon->setPos(0.311f * image->getWidth(), 0.22f * image->getHeight());
        image->addChild(rankIcon, 2);
    } else {
        // A new picture lets go of the icon's children, the rank label with them.
        rankIcon->setImage(frame);
        rankLabel = nullptr;
    }
    rankLabel = LabelBM::create("", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (rankLabel) {
        rankLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        rankLabel->setPos(0, 0.12f * rankIcon->getHeight());
        rankIcon->addChild(rankLabel);
    }
    setTextLbTop(rank);
}

void ItemTopNoel::setTextLbTop(int rank) {
    if (rankLabel) rankLabel->setText(std::to_string(rank).c_str());
}

void ItemTopNoel::setTextLbCandy(const std::string& text) {
    // The full text is stored before fitting. setNameRoom passes scoreText itself, and assigning a
    // string to itself changes nothing.
    scoreText = text;
    textfit::fitOrCut(scoreLabel, scoreText, getScoreRoom());
}

float ItemTopNoel::getwidth() {
    return image->getWidth();
}

float ItemTopNoel::getheight() {
    return image->getHeight();
}
