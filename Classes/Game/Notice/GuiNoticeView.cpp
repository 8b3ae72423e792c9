/*
 * Shows one notice in a popup whose widgets are built and measured once by initGUI, which must run
 * before the first show. show keeps a plain pointer to the content, hands the same pointer to the
 * picture view, then lays out gifts before text, because the gifts decide how much height the text
 * gets. The action button branches on the content's type, and processGetItemBonus plays the reward
 * effects from the gift labels once a claim has succeeded. The content is not owned here, so it
 * must stay alive while the popup can still use it.
 */
#include "Game/Notice/GuiNoticeView.h"

#include <algorithm>
#include <cctype>

#include "CDialog.h"
#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Friend/SmsMgr.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Notice/GiftNotice.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/Notice/ImageView.h"
#include "Game/Notice/NoticeContentData.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Network/GameClock.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {

// These are compared with the notice's type. The four payment values must stay consecutive and in
// this order, since doActionCommon turns them into array indexes and treats everything from
// kGoldSms up as gold.
enum NoticeAction {
    kNoAction = 0,
    kClaim = 1,
    kNormalLink = 2,
    kFacebookLink = 3,
    kRubySms = 4,
    kRubyCard = 5,
    kGoldSms = 6,
    kGoldCard = 7,
    kPromoteApp = 8,
};

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

void sendClickEvent(const std::string& label) {
    GALogSender::share()->sendDesignEvent("GAME_MODEL", "mail_box", "click_btn_in_mail", label, 1,
                                          "AREA_LEVEL_", 0, 0);
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// The in-app form of a social page: the social app's own scheme or a web address.
bool isAppLink(const std::string& url) {
    return GuiNoticeView::isWebLink(url) || startsWithNoCase(url, "fb://");
}

// A decoration shows its shop icon; any other gift its item icon.
std::string iconOf(const GiftNotice& gift) {
    return DecoMgr::shared()->isDeco(gift.productId) ? GUIReiceiveGift::getIconName(gift.productId)
                                                     : gift.getIcon();
}

void openLink(const std::string& url) {
    if (!GuiNoticeView::isWebLink(url)) {
        eng::log("notice link refused: not a web address");
        return;
    }
    CDialog::shared()->openLink(url.c_str());
}

}  // namespace

bool GuiNoticeView::isWebLink(const std::string& url) {
    return startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
}

GuiNoticeView::~GuiNoticeView() {
    giftLabels.clear();
    background = nullptr;
}

void GuiNoticeView::initGUI() {
    background = addImage("bg_common_popup.png", 0, 0);
    width = background ? background->getWidth() : 0;
    height = background ? background->getHeight() : 0;
    popup = ResMgr::getSprite("bg/bg_view_popup.png");
    if (popup) {
        popup->setAnchorPoint(Point(0.5f, 0.5f));
        popup->setPosition(0, -0.1f * height);
        surface->addChild(popup);
        contentWidth = 0.9f * popup->getContentSize().width;
        contentHeight = 0.9f * popup->getContentSize().height;
    }
    // This icon and the sample label below are created for their sizes alone. The icon's height
    // later becomes the strip kept free for gifts, and the label's width the spacing between them.
    if (CScaleSprite* icon = CScaleSprite::create("product/icon_product_default.png"))
        iconHeight = icon->getHeight();
    if (CItemLabel* sample =
            CItemLabel::create(10, FONT_OUTLINE_SMALL, "product/icon_product_default.png", false))
        giftWidth = sample->getContentSize().width;
    // A label of no width fits any number on a row.
    const int perRow =
        static_cast<int>(giftWidth) > 0 ? static_cast<int>(contentWidth) / static_cast<int>(giftWidth) : 0;
    // At least one gift per row, also when the content is narrower than a label. A content width
    // of 500 and a label width of 120 give 500 / 120 = 4.
    giftsPerRow = std::max(perRow, 1);

    titleLabel =
        LabelBM::create(text("text_notice_title").c_str(), FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
    if (titleLabel) {
        titleLabel->setAnchorPoint(Point(0.5f, 0.5f));
        titleLabel->setPos(0, 0.35f * height);
        surface->addChild(titleLabel);
    }
    // The picture view and the scroll view take their position and size from height, contentWidth
    // and contentHeight, so they are made only after the background and popup are measured.
    initDowloadNotice();
    creatScroll();
    if (BaseButton* close = addButton(kClose, "guiSetting/btn_close.png")) {
        close->setPosition(0.4f * width, 0.4f * height);
        close->addBehavior(new BubbleBehavior());
    }
    actionButton = addButton(kAction, "btn_bg.png");
    if (actionButton) {
        actionButton->setPosition(0, -0.46f * height);
        actionButton->addBehavior(new BubbleBehavior());
        actionButton->setText("", FONT_OUTLINE_SMALL);
        // The button lies above the gift labels, and these above the picture, by their z values
        // 1004, 1003 and 1001.
        actionButton->image->setZOrder(kActionZ);
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    hide();
}

// A second call keeps the existing view, so the surface holds a single picture view.
void GuiNoticeView::initDowloadNotice() {
    if (imageView) return;
    imageView = ImageView::create();
    if (!imageView) return;
    imageView->setPosition(0, -0.1f * height);
    surface->addChild(imageView, kPictureZ);
}

// Does nothing when the scroll view exists. The size given here is provisional: updateText shrinks
// the view when gifts need room.
void GuiNoticeView::creatScroll() {
    if (textScroll) return;
    textScroll = ScrollView::create(Size(contentWidth, contentHeight));
    if (!textScroll) return;
    textScroll->setDirection(ScrollView::Direction::Vertical);
    scrollContainer = textScroll->getContainer();
    textLabel = LabelBM::create("", FONT_LARGE, contentWidth, TextHAlignment::Left);
    if (textLabel && scrollContainer) {
        textLabel->setAnchorPoint(Point(0.5f, 0.5f));
        scrollContainer->addChild(textLabel);
    }
    surface->addChild(textScroll);
}

// The pointers are borrowed from the content's gifts and hold only as long as that list is left
// unchanged.
std::vector<GiftNotice*> GuiNoticeView::giftList() const {
    std::vector<GiftNotice*> gifts;
    if (content)
        for (const auto& gift : content->gifts) gifts.push_back(gift.get());
    return gifts;
}

// A null notice leaves the popup as it was. Otherwise every widget is set anew, since the same
// ones served the notice shown before.
void GuiNoticeView::show(NoticeContentData* shown) {
    if (!shown) return;
    if (guiMgr && guiMgr->listNotice) guiMgr->listNotice->hide();
    if (imageView) {
        // Hidden up front so that a notice without a picture does not keep the previous one; the
        // branches below turn it on again.
        imageView->setVisible(false);
        imageView->setContentData(shown);
    }
    // Set before the calls to updateListBonus and updateText, which read content and not the
    // parameter.
    content = shown;
    if (titleLabel) titleLabel->setText(shown->title.c_str());
    if (actionButton) {
        actionButton->setVisible(!shown->buttonText.empty());
        if (!shown->buttonText.empty()) actionButton->setText(shown->buttonText, FONT_OUTLINE_SMALL);
        actionButton->setEnable(true);
    }
    // This type uses a bundled picture with a countdown line and ignores the notice's own image
    // address.
    if (shown->type == kRubyCard && imageView) {
        Utility local;
        imageView->setImage(local.getFileContentByLocal("payment_gem/khuyen_mai.png"));
        imageView->setVisible(true);
        ExchangePaymentObject* payment = ExchangePaymentObject::share();
        const long long now = GameClock::now();
        // With an event end of 5000 and a clock of 1400, 3600 is left and the remaining time is
        // shown. At zero or below, or when no event is on, the expired text is used.
        const long long left = payment->getTimeEvent() - now;
        const std::string line =
            left > 0 && payment->getEvent()
                ? text("text_remain_time_event") + "\n " + local.convertToStringTime2(static_cast<int>(left))
                : text("text_expired_time_event");
        // The label is attached to the picture, so setImage has to come first. It also goes away
        // with that picture, so showing the notice again does not stack up countdown lines.
        if (LabelBM* label = LabelBM::create(line.c_str(), FONT_LARGE, -1, TextHAlignment::Center))
            imageView->addLbOnImage(label);
    } else if (!shown->imageUrl.empty() && imageView) {
        // A picture already fetched is read from its local file; otherwise the download starts and
        // the picture appears when it ends.
        if (shown->imageLoaded)
            imageView->updateImage();
        else
            imageView->downloadImage();
        imageView->setVisible(true);
    }
    // Has to precede updateText, which reads hasGifts to size the text area.
    updateListBonus();
    updateText();
    // Comes after updateListBonus, which also sets the button's text and enabled state and would
    // overwrite these. Until the promoted app is found installed the button invites to get it;
    // after that it shows the notice's own text.
    if (shown->type == kPromoteApp && actionButton) {
        if (shown->received) {
            actionButton->setEnable(false);
        } else {
            actionButton->setEnable(true);
            const bool installed = !shown->packageName.empty() && SmsMgr::hadPackageInfo(shown->packageName);
            actionButton->setText(installed ? shown->buttonText : text("text_btn_promote_apps"),
                                  FONT_OUTLINE_SMALL);
        }
    }
    BaseGUI::show();
}

// Without gifts the labels are hidden but kept, and the next notice with gifts reuses them.
void GuiNoticeView::updateListBonus() {
    if (!content || content->gifts.empty()) {
        for (CItemLabel* label : giftLabels) label->setVisible(false);
        hasGifts = false;
        return;
    }
    if (actionButton) {
        actionButton->setEnable(!content->received);
        actionButton->setText(content->buttonText, FONT_OUTLINE_SMALL);
    }
    hasGifts = true;
    update(giftList());
    // Counted from the labels and not from the gifts, because a label that could not be created is
    // missing from the list.
    const int n = static_cast<int>(giftLabels.size());
    const float y = -0.4f * height + iconHeight / 2;
    // When the gifts outnumber a row they are shrunk to fit. With room for 4, 5 gifts and a
    // content width of 500, the scale is 4 / 5 = 0.8 and the step 100, giving centres from -200 to
    // 200. Two gifts 120 wide keep full size at -60 and 60, so the row is centred either way.
    const bool crowded = giftsPerRow < n;
    const float scale = crowded ? static_cast<float>(giftsPerRow) / n : 1.0f;
    const float step = crowded ? contentWidth / n : giftWidth;
    for (int i = 0; i < n; ++i) {
        CItemLabel* label = giftLabels[static_cast<size_t>(i)];
        label->setVisible(true);
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setScale(scale);
        label->setPosition(step / 2 - n * step / 2 + i * step, y);
    }
}

// Existing labels are refilled and missing ones appended, then the surplus is dropped from the
// end. Each surplus label must leave its parent too, as popping the reference alone would keep it
// on screen.
void GuiNoticeView::update(const std::vector<GiftNotice*>& gifts) {
    for (size_t i = 0; i < gifts.size(); ++i) update(gifts[i], static_cast<int>(i));
    while (giftLabels.size() > gifts.size()) {
        giftLabels.back()->removeFromParent();
        giftLabels.pop_back();
    }
}

// A position equal to the label count appends one label; a larger one is refused so the list has
// no gaps. If a label cannot be created, the gifts after it are therefore skipped as well.
void GuiNoticeView::update(const GiftNotice* gift, int position) {
    if (!gift || position < 0 || position > static_cast<int>(giftLabels.size())) return;
    if (position == static_cast<int>(giftLabels.size())) {
        CItemLabel* made =
            CItemLabel::create(gift->count, FONT_OUTLINE_SMALL, gift->getIcon().c_str(), false);
        if (!made) return;
        giftLabels.emplace_back(made);
        surface->addChild(made, kGiftZ);
    }
    CItemLabel* label = giftLabels[static_cast<size_t>(position)];
    // Set even on a label just made, because that one was created with the plain item icon, which
    // is not the one iconOf picks for a decoration.
    label->setIconItem(iconOf(*gift).c_str());
    label->setNumItem(gift->count);
}

// Fits the text into what the gifts leave free. With a content height of 400, a 60 high gift strip
// and the popup at -50, the view is 340 high and starts at -50 + 30 - 170 = -190. Its top is then
// 150, the same as without gifts, so only the bottom edge moves up.
void GuiNoticeView::updateText() {
    if (!textLabel || !textScroll) return;
    if (!content || content->text.empty()) {
        textLabel->setVisible(false);
        return;
    }
    const float b = hasGifts ? iconHeight : 0;
    const float viewHeight = contentHeight - b;
    const float popupY = popup ? popup->getPositionY() : 0;
    textScroll->setViewSize(Size(contentWidth, viewHeight));
    textScroll->setPosition(-contentWidth / 2, popupY + b / 2 - viewHeight / 2);
    textScroll->setVisible(true);
    textLabel->setVisible(true);
    textLabel->setText(content->text.c_str());
    // The scrolled content is at least as tall as the view. A text 100 high in a view of 340 gets
    // a content height of 340 and is centred at 170; a taller text sets the height itself and
    // scrolls.
    Size size(textLabel->getWidth(), std::max(textLabel->getHeight(), viewHeight));
    textScroll->setContentSize(size);
    textLabel->setPosition(size.width / 2, size.height / 2);
}

// Brings back the list that show had hidden. Without a list the popup just closes.
void GuiNoticeView::backToList() {
    if (guiMgr && guiMgr->listNotice) guiMgr->listNotice->showWithoutAnimation();
    hide();
}

void GuiNoticeView::onButtonRelease(int id, Touch*) {
    if (id == kClose) backToList();
    if (id == kAction) doActionCommon();
}

// Runs the effect of the action button. A type outside the known values does nothing, and the
// popup stays open.
void GuiNoticeView::doActionCommon() {
    if (!content) return;
    const int type = content->type;
    const std::string decimal = std::to_string(type);
    ExchangePaymentObject* payment = ExchangePaymentObject::share();
    switch (type) {
        case kNoAction:
            sendClickEvent("no_action:" + decimal);
            backToList();
            break;
        case kClaim:
            NoticeMgr::shared()->requestReceiveGift(content->index);
            break;
        case kNormalLink:
            sendClickEvent("normal_link:" + decimal);
            eng::log("OPEN_NORMAL_LINK");
            openLink(content->link);
            break;
        case kFacebookLink:
            sendClickEvent("facebook_link:" + decimal);
            eng::log("OPEN_FACEBOOKLINK");
            // The two links are treated differently: a bad web address cancels the action, while a
            // bad app link is just replaced by an empty string and the web address is still passed
            // on.
            if (!isWebLink(content->link)) {
                eng::log("notice link refused: not a web address");
                break;
            }
            CDialog::shared()->openFacebookLink(content->link.c_str(),
                                                isAppLink(content->appLink) ? content->appLink.c_str() : "");
            break;
        case kRubySms:
        case kRubyCard:
        case kGoldSms:
        case kGoldCard: {
            static const char* const kPrefixes[] = {
                "guiRubi_sms:", "guiRubi_card:", "guiGold_sms:", "guiGold_card:"};
            static const char* const kLogs[] = {"OPEN_GUI_RUBY_SMS", "OPEN_GUI_RUBY_CARD",
                                                "OPEN_GUI_GOLD_SMS", "OPEN_GUI_GOLD_CARD"};
            // Index into both tables. Type 6 gives 6 - 4 = 2, so the event is "guiGold_sms:6" and
            // the payment screen is opened with true for SMS and true for gold.
            const int at = type - kRubySms;
            sendClickEvent(kPrefixes[at] + decimal);
            eng::log("%s", kLogs[at]);
            hide();
            payment->showGuiPayment(type == kRubySms || type == kGoldSms, type >= kGoldSms, false);
            break;
        }
        case kPromoteApp:
            eng::log("OPEN_GUI_PROMOTION_APPS");
            hide();
            doPromotionApps(content);
            break;
        default:
            break;
    }
}

// Works in two visits. While the app is not installed the tap opens its link; once it is, the next
// tap requests the gift. A notice already received or without a package name does neither.
void GuiNoticeView::doPromotionApps(NoticeContentData* promoted) {
    if (!promoted || promoted->received || promoted->packageName.empty()) return;
    if (!SmsMgr::hadPackageInfo(promoted->packageName)) {
        openLink(promoted->link);
        sendClickEvent("promote:" + std::to_string(promoted->type));
        return;
    }
    NoticeMgr::shared()->requestReceiveGift(promoted->index);
}

// The popup must still hold the claimed notice, as the effects pair its gifts with the labels by
// position.
void GuiNoticeView::processGetItemBonus(bool success) {
    if (!success || !content) return;
    // The gifts are granted now, so the button is disabled against a second claim while the popup
    // stays open.
    if (actionButton) actionButton->setEnable(false);
    // Both sizes limit the loop, since there may be fewer labels than gifts.
    for (size_t i = 0; i < giftLabels.size() && i < content->gifts.size(); ++i) {
        const GiftNotice& gift = *content->gifts[i];
        CItemLabel* label = giftLabels[i];
        // A label's position is relative to its parent, while the effects start from a point in
        // world space.
        const Point from = label->getParent() ? label->getParent()->convertToWorldSpace(label->getPosition())
                                              : label->getPosition();
        if (!effMgr) continue;
        // A decoration is animated as a single sprite of its shop icon and its count is not
        // passed; other gifts hand their id and count to the harvest effect.
        if (DecoMgr::shared()->isDeco(gift.productId)) {
            if (CScaleSprite* icon = CScaleSprite::create(iconOf(gift).c_str()))
                effMgr->playEffectStoreItem(from, icon);
        } else {
            effMgr->addEffHarvest(from, gift.productId, gift.count, 0, nullptr, 0);
        }
    }
}
