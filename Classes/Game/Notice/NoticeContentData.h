#pragma once
// The full content of one notice, as the server sends it, with the local state of its picture.
#include <memory>
#include <string>
#include <vector>

#include "Game/Notice/GiftNotice.h"

class NoticeContentData {
  public:
    // The picture's local file: the writable folder followed by "_notice_" and the index. Also empties
    // the package name, which the reader fills afterwards.
    void updateImageStore();

    int index = 0;
    int type = 0;
    bool received = false;
    std::string imageUrl;
    std::string title;
    std::string text;
    std::string link;
    std::string appLink;
    std::string buttonText;
    bool imageLoaded = false;
    std::vector<std::unique_ptr<GiftNotice>> gifts;
    std::string imageStore;
    std::string packageName;
};
