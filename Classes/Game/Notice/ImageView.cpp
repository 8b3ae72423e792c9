/*
 * Holds at most one picture and two status labels for the notice set by setContentData. A picture
 * on disk goes straight through updateImage; otherwise downloadImage starts a transfer whose
 * answer comes back to finishDownload, which marks the notice as loaded and then calls
 * updateImage. The notice is a borrowed pointer and may change while a transfer runs, so the
 * answer is matched to it by target path.
 */
#include "Game/Notice/ImageView.h"

#include "Game/Notice/NoticeContentData.h"
#include "Gui/CScaleSprite.h"
#include "Network/download/AsyncDownloadFile.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureCache.h"

using namespace eng;

namespace {

LabelBM* centredLabel(const char* key) {
    LabelBM* label =
        LabelBM::create(CCLocalizedString(key, key).c_str(), FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (label) label->setAnchorPoint(Point(0.5f, 0.5f));
    return label;
}

}  // namespace

// The returned view is autoreleased, so the caller must add it to a parent or retain it to keep
// it.
ImageView* ImageView::create() {
    auto* view = new ImageView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// A label that could not be created stays null and is skipped here, which is why each later use of
// the labels tests for null.
bool ImageView::init() {
    if (!Node::init()) return false;
    errorLabel = centredLabel("download_image_error_txt");
    downloadingLabel = centredLabel("downloading_image_txt");
    for (LabelBM* label : {errorLabel, downloadingLabel}) {
        if (!label) continue;
        label->setPos(0, 0);
        addChild(label);
    }
    return true;
}

// The pointer is cleared along with the removal, as the parent may have held the last reference.
void ImageView::removePicture() {
    if (!picture) return;
    picture->removeFromParent();
    picture = nullptr;
}

void ImageView::downloadImage() {
    if (!data) return;
    // The picture of the notice shown before must not stand in for this one while it downloads.
    removePicture();
    if (errorLabel) errorLabel->setVisible(false);
    if (downloadingLabel) downloadingLabel->setVisible(true);
    AsyncDownloadFile::shared()->downloadFileAsync(data->imageUrl.c_str(), data->imageStore.c_str(), this,
                                                   static_cast<DownloadSelector>(&ImageView::finishDownload));
}

// An answer without a record or request cannot be matched to a notice, so it counts as a failure
// of the current one.
void ImageView::finishDownload(Node*, void* result) {
    auto* info = static_cast<_FileInfo*>(result);
    // A download for a notice shown earlier, failed or not, lands in that notice's file and changes
    // nothing here.
    if (info && info->request && (!data || info->request->targetPath != data->imageStore)) return;
    if (downloadingLabel) downloadingLabel->setVisible(false);
    if (!info || !info->request || info->failed != 0) {
        downloadError();
        return;
    }
    // Must be set before updateImage, which returns early for a notice not marked as loaded.
    data->imageLoaded = true;
    updateImage();
}

void ImageView::downloadError() {
    if (errorLabel) errorLabel->setVisible(true);
}

// The old picture goes first, so nothing remains on display if the notice is missing, not loaded,
// or its file cannot be read.
void ImageView::updateImage() {
    removePicture();
    if (!data || !data->imageLoaded) return;
    eng::log("updateImage %s", data->imageUrl.c_str());
    // The file may have been downloaded again since it was last shown.
    TextureCache::getInstance()->removeTextureForKey(data->imageStore);
    picture = Sprite::create(data->imageStore);
    if (!picture) {
        data->imageLoaded = false;  // the next showing downloads it again
        return;
    }
    picture->setScale(ScreenUtils::imageScale());
    picture->setPosition(0, 0);
    addChild(picture);
    if (errorLabel) errorLabel->setVisible(false);
}

// Shows a bundled picture and leaves the notice's loaded flag untouched, since no download is
// involved. Both status labels are hidden even when the picture is not found.
void ImageView::setImage(const std::string& frameName) {
    removePicture();
    picture = ResMgr::getSprite(frameName.c_str());
    if (picture) {
        picture->setScale(ScreenUtils::imageScale());
        picture->setPosition(0, 0);
        addChild(picture);
    }
    if (errorLabel) errorLabel->setVisible(false);
    if (downloadingLabel) downloadingLabel->setVisible(false);
}

// The position is in the picture's own unscaled space: for a picture of 400 by 300 the label sits
// at 200, 81. As its child the label is scaled and removed with it.
void ImageView::addLbOnImage(LabelBM* label) {
    if (!picture || !label) return;
    const Size size = picture->getContentSize();
    label->setPosition(size.width / 2, 0.27f * size.height);
    picture->addChild(label, 2);
}
