/*
 * Lays out one list row from fractions of its size and refills it from a notice. create builds all
 * the parts once, and update may then run many times as the table reuses the row for other
 * notices.
 */
#include "Game/Notice/ItemNotice.h"

#include "Game/Notice/NoticeData.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"

using namespace eng;

namespace {
// Compared with the notice's type to choose between the gift and the mail icon.
constexpr int kGiftNotice = 1;
}  // namespace

ItemNotice* ItemNotice::create(int position, float w, float h) {
    auto* row = new ItemNotice();
    row->init();
    row->initItem(position, w, h);
    row->autorelease();
    return row;
}

void ItemNotice::initItem(int at, float width, float height) {
    position = at;
    w = width;
    h = height;
    // The text is a placeholder that stays until the first update.
    titleLabel = LabelBM::create("tile", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (titleLabel) {
        titleLabel->setAnchorPoint(Point(0, 0.5f));
        titleLabel->setPos(-0.34f * w, 0.14f * h);
        addChild(titleLabel);
    }
    dateLabel = LabelBM::create("date", FONT_SMALL, 0.7f * w, TextHAlignment::Center);
    if (dateLabel) {
        dateLabel->setAnchorPoint(Point(0, 0));
        dateLabel->setPos(-0.33f * w, -0.47f * h);
        addChild(dateLabel);
    }
    // The mail and gift icons share one spot, so update must show exactly one of them.
    mailIcon = new Image(this, "gui_notice/mail_icon.png", -0.413f * w, 0.02f * h);
    giftIcon = new Image(this, "gui_notice/gift_icon.png", -0.413f * w, 0.02f * h);
    newIcon = new Image(this, "gui_notice/new_icon.png", 0.32f * w, 0.02f * h);
    newIcon->setRotation(-10);
}

// Sets every part each time, because a reused row still shows its former notice. A null notice
// leaves the row unchanged.
void ItemNotice::update(const NoticeData* notice) {
    if (!notice) return;
    if (titleLabel) titleLabel->setText(notice->title.c_str());
    if (dateLabel) dateLabel->setText(notice->date.c_str());
    giftIcon->setVisible(notice->type == kGiftNotice);
    mailIcon->setVisible(notice->type != kGiftNotice);
    newIcon->setVisible(notice->isNew);
}
