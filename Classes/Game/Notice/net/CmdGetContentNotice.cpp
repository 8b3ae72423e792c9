#include "Game/Notice/net/CmdGetContentNotice.h"

#include <string>

#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMinGiftBytes = 2 + 4;

// The picture address names the resolution pack it wants in place of the mark: "<w>_<h>".
void fillScreenSize(std::string& url) {
    const size_t at = url.find(CmdGetContentNotice::kScreenMark);
    if (at == std::string::npos) return;
    const eng::Size size = ScreenUtils::share()->getSpriteSize();
    const std::string pack =
        std::to_string(static_cast<int>(size.width)) + "_" + std::to_string(static_cast<int>(size.height));
    url.replace(at, std::char_traits<char>::length(CmdGetContentNotice::kScreenMark), pack);
}

}  // namespace

void CmdGetContentNotice::readData() {
    parseHeader();
    content = std::make_unique<NoticeContentData>();
    content->index = getInt();
    content->type = getByte();
    content->received = getByte() != 0;
    content->imageUrl = getString();
    fillScreenSize(content->imageUrl);
    content->title = getString();
    content->text = getString();
    const int gifts = boundedCount(getShort(), kMinGiftBytes);
    for (int i = 0; i < gifts; ++i) {
        auto gift = std::make_unique<GiftNotice>();
        gift->setProductId(getString());
        gift->count = getInt();
        // A gift goes to storage and names its picture: an unusable id or a count below one is none.
        if (!keepItemId(gift->getProductId(), "notice gift")) continue;
        if (gift->count < 1) {
            eng::log("reply %d: notice gift %s with a count of %d, left out", getCommandId(),
                     gift->getProductId().c_str(), gift->count);
            continue;
        }
        content->gifts.push_back(std::move(gift));
    }
    content->link = getString();
    content->buttonText = getString();
    content->appLink = getString();
    content->updateImageStore();
    content->packageName = getString();
}
