#pragma once
// The picture of a notice: downloaded on demand to the notice's local file, with a "downloading"
// and an error text in its place meanwhile.
#include <string>

#include "engine/node/Node.h"

class LabelBM;
class NoticeContentData;
namespace eng {
class Sprite;
}  // namespace eng

class ImageView : public eng::Node {
  public:
    static ImageView* create();
    bool init() override;

    void setContentData(NoticeContentData* content) { data = content; }
    void downloadImage();
    // The downloader's answer: node is null, result the finished download's record.
    void finishDownload(eng::Node* node, void* result);
    void downloadError();
    void updateImage();
    void setImage(const std::string& frameName);
    void addLbOnImage(LabelBM* label);

    eng::Sprite* getPicture() const { return picture; }
    LabelBM* getErrorLabel() const { return errorLabel; }
    LabelBM* getDownloadingLabel() const { return downloadingLabel; }

  private:
    void removePicture();

    LabelBM* errorLabel = nullptr;
    LabelBM* downloadingLabel = nullptr;
    eng::Sprite* picture = nullptr;
    NoticeContentData* data = nullptr;
};
