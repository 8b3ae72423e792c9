/*
 * Lists the feedback categories as buttons and turns the chosen one into a mail draft. initGUI
 * builds the panel and the table once; each show tries to load the categories if that has not
 * succeeded yet and then reloads the table, which asks this object for its cells. A button's tag
 * is the index of its category, and onSelectItem goes from that tag to the category, the mail body
 * and the mail composer. Tags and the category list must therefore stay in step.
 */
#include "Game/Setting/GuiFeedBack.h"

#include "CDialog.h"
#include "DeviceInfo.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Gui/CButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TableSetup.h"
#include "Utility/ACSVParser.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

namespace {

std::string localized(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}

// Without an account in slot 0 the id is empty, and its placeholder simply vanishes from the mail.
std::string facebookId() {
    UserSocialBase* account = SocialMgr::shared()->getUserSocial(0);
    return account ? account->userId : std::string();
}

}  // namespace

// The table refers back to this object as data source and delegate. Both links are cut here so
// that a table that lives longer does not call into a destroyed screen.
GuiFeedBack::~GuiFeedBack() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

// Child positions are relative to the panel's centre at (0, 0). If the panel picture cannot be
// loaded, width and height stay 0 and the sizes derived from them are 0 too.
void GuiFeedBack::initGUI() {
    CScaleSprite* panel = CScaleSprite::create("bg_common_popup.png");
    if (panel) {
        panel->setAnchorPoint(Point(0.5f, 0.5f));
        panel->setPosition(0, 0);
        surface->addChild(panel);
        width = panel->getWidth();
        height = panel->getHeight();
    }
    tableWidth = width;
    if (CScaleSprite* inner = CScaleSprite::create("bg/bg_view_popup.png")) {
        inner->setAnchorPoint(Point(0.5f, 0.5f));
        inner->setPosition(0, -0.1f * height);
        surface->addChild(inner);
    }
    // Needs the panel's width and height and the table width, so it comes after they are set.
    createScroll();

    closeButton = CButton::create("guiSetting/btn_close.png", "", FONT_LARGE);
    if (closeButton) {
        closeButton->addTargetWithActionForControlEvents(this, &GuiFeedBack::onSelectClose,
                                                         Control::EventTouchUpInside);
        closeButton->setPosition(0.4f * width, 0.4f * height);
        surface->addChild(closeButton);
    }

    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    hide();
}

void GuiFeedBack::createScroll() {
    // This sprite is only measured, to give the rows the height of the picture their buttons use;
    // it is not added to the screen.
    CScaleSprite* slot = CScaleSprite::create("gui_notice/slot.png");
    rowSize = Size(tableWidth, slot ? slot->getHeight() : 0);
    // With a panel 1000 high the table is 680 high and stands at y -438; starting at -width / 2
    // with the full width centres it across the panel.
    tableView = TableSetup(Size(width, 0.68f * height))
                    .ownTouches()
                    .at(Point(-width / 2, -0.438f * height))
                    .create(this, this, surface);
}

// The table is reloaded on every opening, after loadConfig, so that its row count matches the
// list. If the read failed the list is empty, and the next opening tries again.
void GuiFeedBack::show() {
    BaseGUI::show();
    loadConfig();
    if (tableView) tableView->reloadData();
}

bool GuiFeedBack::onTouchBegan(Touch*, Event*) {
    return isVisible();
}

void GuiFeedBack::loadConfig() {
    if (loaded) return;
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(TABLE_FILE);
    acsvparser::ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    // The parser reads a missing file as an empty table; that is a failure to retry, not a load.
    if (!files.isFileExist(path) || !parser.ParseFile(path, acsvparser::ACSVParser::ENCODING_ANSI, false)) {
        eng::log("Failed to parse file!- %s", path.c_str());
        return;
    }
    categories.clear();
    // Set as soon as the file has parsed, so a valid file without any category also counts as
    // loaded and is not read again.
    loaded = true;
    for (unsigned r = 0; r < parser.GetRowCount(); ++r) {
        if (parser.GetColumnCount(r) == 0) continue;  // an empty line holds no category
        auto data = std::make_unique<FeedBackData>();
        data->title = parser.GetContentForHeaderAt("title", r).GetString();
        data->mailHeader = parser.GetContentForHeaderAt("mail_header", r).GetString();
        data->mailContent = parser.GetContentForHeaderAt("mail_content", r).GetString();
        data->category = parser.GetContentForHeaderAt("category", r).GetString();
        categories.push_back(std::move(data));
    }
}

FeedBackData* GuiFeedBack::getFeedBackData(unsigned index) {
    // A caller has to handle null as well, since the assertion may be compiled out.
    if (index >= categories.size()) {
        ENG_ASSERT(false, "GuiFeedBack::getFeedBackData out of bounce");
        return nullptr;
    }
    return categories[index].get();
}

TableViewCell* GuiFeedBack::tableCellAtIndex(TableView* table, unsigned idx) {
    // Tests the index itself instead of calling getFeedBackData, so that an index past the end
    // gives a blank button and no assertion.
    FeedBackData* data = idx < categories.size() ? categories[idx].get() : nullptr;
    const std::string text = data ? localized(data->title) : std::string();
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        const auto& children = cell->getChildren();
        // A reused cell still holds the button of its former row. Tag and title must both be
        // rewritten: a cell that served row 0 and now serves row 7 would otherwise open category
        // 0. The handler was connected when the button was made and is kept.
        if (CButton* button = children.empty() ? nullptr : dynamic_cast<CButton*>(children.back())) {
            button->setHighlighted(false);
            button->setTag(static_cast<int>(idx));
            button->setTitleForState(&text, Control::StateNormal);
        }
    } else {
        cell = TableViewCell::create();
        if (CButton* button = CButton::create("gui_notice/slot.png", text.c_str(), FONT_OUTLINE_SMALL)) {
            button->addTargetWithActionForControlEvents(this, &GuiFeedBack::onSelectItem,
                                                        Control::EventTouchUpInside);
            button->setTag(static_cast<int>(idx));
            button->setPosition(rowSize.width / 2, rowSize.height / 2);
            cell->addChild(button);
        }
    }
    cell->setTag(static_cast<int>(idx));
    return cell;
}

void GuiFeedBack::onSelectItem(Ref* sender, unsigned) {
    auto* button = dynamic_cast<CButton*>(sender);
    // A lift after a drag scrolled the list, not a choice.
    if (!button || button->getTouchMoved() || button->getTag() < 0) return;
    FeedBackData* data = getFeedBackData(static_cast<unsigned>(button->getTag()));
    if (!data) return;
    // The category stays valid after hiding, because the list is owned by this object and kept
    // between openings.
    hide();
    const std::string body = buildMailBody(*data);
    const std::string subject = localized(data->mailHeader);
    CDialog::shared()->sendMail(ConfigBuild::MAIL_FEEDBACK.c_str(), subject.c_str(), body.c_str());
}

void GuiFeedBack::onSelectClose(Ref*, unsigned) {
    hide();
}

// The user id is 0 in the mail when there is no data manager. The device and account lines come
// from one localized template, whose placeholders are filled in the order of the table below.
std::string GuiFeedBack::buildMailBody(const FeedBackData& category) {
    std::string info = localized("mail_content_info") + "\n";
    const int uid = dataMgr ? dataMgr->getMyInfo()->getUId() : 0;
    const std::pair<const char*, std::string> fields[] = {
        {"@GAME@", "Tillora"},
        {"@VERSION_CODE@", getVersionCode()},
        {"@CATEGORY@", category.category},
        {"@DEVICE_TYPE@", getDeviceModel()},
        {"@OS_VERSION@", getOSVersion()},
        {"@PLATFORM@", getPlatformName()},
        {"@AVAIL_MEMORY@", std::to_string(getAvailableMemory())},
        {"@FB_ID@", facebookId()},
        {"@GAME_CENTER_ID@", SocialMgr::shared()->getGameCenterId()},
        {"@GAME_ID@", std::to_string(uid)},
        {"@EMAIL_EMAIL@", getMailAccount()},
    };
    for (const auto& field : fields) replaceFirst(info, field.first, field.second);
    return localized(category.mailContent) + "\n" + info;
}

void GuiFeedBack::replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    // For example "v@VERSION_CODE@" with the value "12" becomes "v12"; a template that lacks the
    // placeholder is left as it is.
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}
