/*
 * Shows a player's picture and shares the work of fetching it among the avatars that want the same
 * one. An avatar starts on the default frame, then takes its texture from the cache, from the file
 * on disk or from a download, in that order. While a file is under way an AvatarFile stands for it
 * in a map keyed by path, and later avatars join its waiting list instead of starting again. When
 * it ends, finish hands the texture to those still wanting that path.
 */
#include "Gui/CAvatar.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "Network/download/AsyncDownloadFile.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

using namespace eng;

const char* default_avatar = "guiFriend/default_avatar.png";

namespace {

const char* const kZavaMarker = "@NPCPIPI";
const char* const kCharacterMarker = "@NPC";
const char* const kZavaFrame = "guiFriend/zava_avatar.png";
const char* const kCharacterFrame = "guiFriend/vozoz_avatar.png";
constexpr size_t kMaxUserIdLength = 64;

// The id becomes part of a file name, so slashes, dots and the like are refused. Null and empty
// ids fail too; 64 characters pass and 65 do not.
bool isPlainUserId(const char* userId) {
    if (!userId) return false;
    size_t n = std::strlen(userId);
    if (n == 0 || n > kMaxUserIdLength) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = userId[i];
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

bool contains(const char* text, const char* marker) {
    return text && std::strstr(text, marker) != nullptr;
}

void deleteFile(const std::string& path) {
    if (!FileUtils::getInstance().isFileExist(path)) return;
    if (std::remove(path.c_str()) == 0) {
        log("File was successfully deleted");
    } else {
        log("Error during the deletion: %d", errno);
    }
}

// The state of one cache file while it is downloaded or loaded into a texture, with the avatars
// waiting for it. The downloader and the texture cache keep it alive until they answer; an answer
// that never comes (a file that does not decode) ends it in the destructor, as a failure.
class AvatarFile : public Ref {
  public:
    // The pointer is borrowed. An entry stays in the map from the constructor until finish, so it
    // covers both the download and the load that follows.
    static AvatarFile* find(const std::string& path) {
        auto it = active().find(path);
        return it == active().end() ? nullptr : it->second;
    }

    // Downloads the picture into the file, then loads it.
    static void download(const std::string& path, const char* url, CAvatar* first) {
        auto* file = new AvatarFile(path, first);
        // The creation reference is held across this call and dropped afterwards, so an answer
        // given before the call returns still finds a live object.
        AsyncDownloadFile::shared()->downloadFileAsync(
            url, path.c_str(), file, static_cast<DownloadSelector>(&AvatarFile::onDownloaded));
        file->release();
    }

    static void load(const std::string& path, CAvatar* first) {
        auto* file = new AvatarFile(path, first);
        file->startLoading();
        file->release();
    }

    // Holds a reference to the avatar, which therefore survives the wait even when its screen lets
    // go of it. One that asks twice is listed once.
    void wait(CAvatar* avatar) {
        for (CAvatar* waiting : avatars) {
            if (waiting == avatar) return;
        }
        avatars.emplace_back(avatar);
    }

    ~AvatarFile() override {
        if (finished) return;
        deleteFile(path);
        // Besides letting the waiting avatars go, this takes the path out of the map, which would
        // otherwise keep a pointer to a deleted object.
        finish(nullptr);
    }

  private:
    AvatarFile(std::string file, CAvatar* first) : path(std::move(file)) {
        // This would replace an entry of the same path, so callers try find first and come here
        // when it returns null.
        active()[path] = this;
        wait(first);
    }

    static std::map<std::string, AvatarFile*>& active() {
        static std::map<std::string, AvatarFile*> files;
        return files;
    }

    void startLoading() { TextureCache::getInstance()->addImageAsync(path, this, &AvatarFile::onLoaded); }

    void onDownloaded(Node* node, void* data) {
        auto* info = static_cast<_FileInfo*>(data);
        if (info && info->request && info->failed == 0) {
            // The same object goes on to the load with its waiting list intact, so avatars that
            // joined during the download need not ask again.
            startLoading();
            return;
        }
        // A failed transfer must leave no empty or partial file that a later request would decode.
        deleteFile(path);
        finish(nullptr);
    }

    void onLoaded(Texture2D* texture) { finish(texture); }

    // Runs once, whichever of an answer or the destructor comes first. The map entry goes and the
    // list is swapped out before an avatar is touched, so a new request for the path starts its
    // own entry.
    void finish(Texture2D* texture) {
        if (finished) return;
        finished = true;
        active().erase(path);
        std::vector<RefPtr<CAvatar>> waiting;
        waiting.swap(avatars);
        for (RefPtr<CAvatar>& avatar : waiting) {
            // An avatar may have been given another player meanwhile: if it waited for player 7
            // and setImage has since moved it to player 8, its path differs and the picture of 7
            // is dropped.
            if (texture && avatar->getCachePath() == path) avatar->checkAndSetTexture(texture);
            avatar = nullptr;
        }
    }

    std::string path;
    std::vector<RefPtr<CAvatar>> avatars;
    bool finished = false;
};

}  // namespace

CAvatar* CAvatar::create(const char* userId, const char* url) {
    std::string path = filePathFromUrl(userId, url);
    auto* avatar = new CAvatar();
    // A character avatar returns with an empty cachePath, so updateImage does nothing on it. When
    // the character's frame is not loaded, creation goes on with the default picture.
    if (SpriteFrame* character = characterFrame(url)) {
        if (avatar->initWithSpriteFrame(character)) {
            avatar->autorelease();
            return avatar;
        }
    }
    if (!avatar->initWithSpriteFrameName(default_avatar)) {
        delete avatar;
        return nullptr;
    }
    avatar->autorelease();
    avatar->cachePath = path;
    // Only an avatar that exists asks for its picture, so no download can call back into an
    // object whose creation failed.
    if (path.empty()) return avatar;
    // The file may exist while its download is still writing it; updateImage looks for work under
    // way before it loads.
    if (FileUtils::getInstance().isFileExist(path)) {
        avatar->updateImage();
    } else if (url && *url) {
        avatar->startDownload(url);
    }
    return avatar;
}

CAvatar* CAvatar::create(Texture2D* texture) {
    auto* avatar = new CAvatar();
    if (!avatar->initWithTexture(texture)) {
        delete avatar;
        return nullptr;
    }
    avatar->autorelease();
    return avatar;
}

CAvatar* CAvatar::createWithSpriteFrame(const char* frameName) {
    if (!SpriteFrameCache::getInstance()->spriteFrameByName(frameName ? frameName : "")) return nullptr;
    auto* avatar = new CAvatar();
    if (!avatar->initWithSpriteFrameName(frameName)) {
        delete avatar;
        return nullptr;
    }
    avatar->autorelease();
    return avatar;
}

CAvatar::~CAvatar() = default;

SpriteFrame* CAvatar::characterFrame(const char* url) {
    // The longer marker is tested first, because a URL holding it holds the shorter one as well
    // and would otherwise get kCharacterFrame.
    const char* frame = contains(url, kZavaMarker)        ? kZavaFrame
                        : contains(url, kCharacterMarker) ? kCharacterFrame
                                                          : nullptr;
    return frame ? SpriteFrameCache::getInstance()->spriteFrameByName(frame) : nullptr;
}

void CAvatar::setImage(const char* userId, const char* url) {
    // A character marker shows the built-in picture; a missing one keeps the current picture.
    if (contains(url, kCharacterMarker)) {
        if (SpriteFrame* character = characterFrame(url)) setDisplayFrame(character);
        return;
    }
    // The default comes first so that the former player's picture does not stay while the new one
    // is fetched, or when the new id has no cache file.
    setToDefault();
    cachePath = filePathFromUrl(userId, url);
    if (cachePath.empty()) return;
    if (FileUtils::getInstance().isFileExist(cachePath)) {
        updateImage();
    } else if (url && *url) {
        startDownload(url);
    }
}

// The url plays no part in the name: player 42 has "_avatar_fb_42..jpg" whatever the address, so a
// changed address still finds the stored picture.
std::string CAvatar::filePathFromUrl(const char* userId, const char* url) {
    if (!isPlainUserId(userId)) return "";
    // The stored name keeps its historical form, "<writable>_avatar_fb_<id>..jpg", so that files of
    // earlier runs are found.
    return FileUtils::getInstance().getWritablePath() + "_avatar_fb_" + userId + "." + ".jpg";
}

bool CAvatar::isExitsAvatarCache(const char* userId) {
    std::string path = filePathFromUrl(userId, "");
    return !path.empty() && FileUtils::getInstance().isFileExist(path);
}

bool CAvatar::isLoading(const char* userId) {
    std::string path = filePathFromUrl(userId, "");
    return !path.empty() && AvatarFile::find(path) != nullptr;
}

void CAvatar::setToDefault() {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(default_avatar)) {
        setDisplayFrame(frame);
    }
}

// When the file is already under way this avatar joins it, and its own url is not used.
void CAvatar::startDownload(const char* url) {
    if (AvatarFile* file = AvatarFile::find(cachePath)) {
        file->wait(this);
        return;
    }
    AvatarFile::download(cachePath, url, this);
}

void CAvatar::updateImage() {
    if (cachePath.empty()) return;
    // A texture in memory is used at once. The test for work under way must precede the load, or a
    // second AvatarFile would take over the path's entry.
    if (Texture2D* texture = TextureCache::getInstance()->textureForKey(cachePath)) {
        checkAndSetTexture(texture);
        return;
    }
    // A download or a load of this file under way serves this avatar too when it ends.
    if (AvatarFile* file = AvatarFile::find(cachePath)) {
        file->wait(this);
        return;
    }
    AvatarFile::load(cachePath, this);
}

// A null or empty texture leaves the current picture in place.
void CAvatar::checkAndSetTexture(Texture2D* texture) {
    if (!texture) return;
    Size size = texture->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    setTexture(texture);
    // The rectangle takes in the whole texture, while the size passed along is the one the sprite
    // already had.
    setTextureRect(Rect(0, 0, size.width, size.height), false, getContentSize());
}
