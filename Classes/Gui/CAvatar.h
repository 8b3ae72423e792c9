#pragma once
// A player's picture. It is downloaded once into a file of the writable folder and shown from the
// texture cache afterwards; until it is there the sprite shows the default avatar. Two URL markers
// stand for the game's own characters, which have built-in pictures.
//
// Every cache file has one process-wide state: downloading, loading into a texture, or loaded. Any
// number of avatars may wait on a state; they are all served when it ends, and a failure leaves
// no file behind, so the next request for that user starts afresh.
#include <string>

#include "engine/sprite/Sprite.h"

namespace eng {
class SpriteFrame;
class Texture2D;
}  // namespace eng

extern const char* default_avatar;

class CAvatar : public eng::Sprite {
  public:
    static CAvatar* create(const char* userId, const char* url);
    static CAvatar* create(eng::Texture2D* texture);
    static CAvatar* createWithSpriteFrame(const char* frameName);
    ~CAvatar() override;

    void setImage(const char* userId, const char* url);
    // The cache file of the user; empty when the id is not a plain player id (letters, digits,
    // '_' and '-', at most 64 of them), which then has no cache file and is never downloaded.
    static std::string filePathFromUrl(const char* userId, const char* url);
    static bool isExitsAvatarCache(const char* userId);
    // Whether the user's picture is being downloaded or loaded now.
    static bool isLoading(const char* userId);
    void setToDefault();

    void updateImage();
    void checkAndSetTexture(eng::Texture2D* texture);

    const std::string& getCachePath() const { return cachePath; }

  private:
    // The built-in picture a character marker in the URL stands for, when its frame is loaded.
    static eng::SpriteFrame* characterFrame(const char* url);
    void startDownload(const char* url);

    std::string cachePath;
};
