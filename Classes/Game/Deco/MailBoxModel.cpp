#include "Game/Deco/MailBoxModel.h"

#include "GALogSender.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/Notice/NoticeMgr.h"
#include "Gui/GUIMgr.h"
#include "Utility/Config.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

MailBoxModel::MailBoxModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void MailBoxModel::updateMailBox() {
    const char* name = NoticeMgr::shared()->hasNewMail() ? kNewMail : kPlain;
    if (shownSprite == name) return;
    shownSprite = name;
    const ConfigMapSprite* row = config ? config->getConfigSprite(name) : nullptr;
    if (row) setImageAnchor(eng::Point(row->offset.x, row->offset.y));
    setImage(row ? row->path.c_str() : name);
}

void MailBoxModel::notifyHasNewNotice() {
    if (isNotifying()) return;
    eng::Action* pulse = eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5f, 0.8f), eng::ScaleTo::create(0.5f, 1.0f)}));
    pulse->setTag(kMarkerTag);
    runAction(pulse);
}

bool MailBoxModel::isNotifying() const {
    return getActionByTag(kMarkerTag) != nullptr;
}

void MailBoxModel::stopNotify() {
    stopActionByTag(kMarkerTag);
    setScale(1.0f);
}

void MailBoxModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    stopNotify();
    if (guiMgr && guiMgr->listNotice) guiMgr->listNotice->show();
    GALogSender::share()->sendDesignEvent("GAME_MODEL", "mail_box", "open_mail", 1, "AREA_LEVEL_", 0, 0);
}

void MailBoxModel::updateWhenSwitchHouse() {
    updateMailBox();
}
