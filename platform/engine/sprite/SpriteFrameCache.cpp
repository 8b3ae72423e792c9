/*
 * Turns frame lists into SpriteFrame objects and hands them out by name. The file overloads find
 * the list and its texture, then meet in addSpriteFramesWithDictionary, which passes entries
 * through readFrame and stores the results with addSpriteFrame. The map holds one reference for
 * each entry, dropped when the entry is replaced or removed. Nothing here is locked, so calls have
 * to stay on one thread.
 */
#include "engine/sprite/SpriteFrameCache.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Engine.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/PlistValue.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace eng {
namespace {

constexpr const char* kTag = "frames";

SpriteFrameCache*& instance() {
    static SpriteFrameCache* cache = nullptr;
    return cache;
}

std::string folderOf(const std::string& path) {
    // Keeps the slash, so the result can go straight before a file name: "ui/hud.plist" gives
    // "ui/", and a bare name gives an empty string.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

PlistValue readList(const std::string& plist) {
    return PlistValue::parseFile(FileUtils::getInstance().fullPathForFilename(plist));
}

// One frame of the list in the list's format; false for an entry it cannot place.
bool readFrame(const PlistValue& entry, int format, Texture2D* texture, SpriteFrame*& out) {
    Rect rect;
    Point offset;
    Size original;
    bool rotated = false;
    switch (format) {
        case 0:
            rect = Rect(entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(),
                        entry["height"].asFloat());
            offset = Point(entry["offsetX"].asFloat(), entry["offsetY"].asFloat());
            original = Size(static_cast<float>(std::abs(entry["originalWidth"].asInt())),
                            static_cast<float>(std::abs(entry["originalHeight"].asInt())));
            break;
        case 1:
        case 2:
            rect = Rect::fromString(entry["frame"].asString());
            offset = Point::fromString(entry["offset"].asString());
            original = Size::fromString(entry["sourceSize"].asString());
            // Format 1 shares this layout, but its entries are never taken as turned, whatever a
            // "rotated" key says.
            rotated = format == 2 && entry["rotated"].asBool();
            break;
        case 3: {
            Rect textureRect = Rect::fromString(entry["textureRect"].asString());
            // The place comes from textureRect but the size from spriteSize; the size inside
            // textureRect is not used.
            rect = Rect(textureRect.origin, Size::fromString(entry["spriteSize"].asString()));
            offset = Point::fromString(entry["spriteOffset"].asString());
            original = Size::fromString(entry["spriteSourceSize"].asString());
            rotated = entry["textureRotated"].asBool();
            break;
        }
        default:
            return false;
    }
    // Written as a negated test so that a NaN width or height, which fails any comparison, is
    // refused along with a negative one. A size of zero passes.
    if (!(rect.size.width >= 0 && rect.size.height >= 0 && std::isfinite(rect.origin.x) &&
          std::isfinite(rect.origin.y))) {
        return false;
    }
    // Untrimmed pictures may omit their source size.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    out = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
    return true;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) {
        instance() = new SpriteFrameCache();
        Engine::addPurgeHook([] { SpriteFrameCache::destroyInstance(); });
    }
    return instance();
}

void SpriteFrameCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    PlistValue list = readList(plist);
    if (!list.isDict()) return false;
    std::string textureName = list["metadata"]["textureFileName"].asString();
    std::string folder = folderOf(plist);
    if (textureName.empty()) {
        textureName = plist;
        size_t dot = textureName.find_last_of('.');
        // A dot starts an extension only when no slash follows it: "ui/hud.plist" becomes
        // "ui/hud.png", while "v1.2/hud" keeps its folder whole and becomes "v1.2/hud.png".
        if (dot != std::string::npos && textureName.find('/', dot) == std::string::npos)
            textureName.erase(dot);
        textureName += ".png";
    } else {
        // The folder is added in this branch only; the name built above starts from plist and
        // carries it already.
        textureName = folder + textureName;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        logLevel(LogLevel::Error, kTag, "no texture %s for %s", textureName.c_str(), plist.c_str());
        return false;
    }
    addSpriteFramesWithDictionary(list, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFileName);
    if (!texture) {
        logLevel(LogLevel::Error, kTag, "no texture %s for %s", textureFileName.c_str(), plist.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) return false;
    PlistValue list = readList(plist);
    if (!list.isDict()) return false;
    addSpriteFramesWithDictionary(list, texture);
    return true;
}

size_t SpriteFrameCache::addSpriteFramesWithDictionary(const PlistValue& list, Texture2D* texture) {
    int format = list["metadata"]["format"].asInt();
    if (format < 0 || format > 3) {
        logLevel(LogLevel::Error, kTag, "frame list format %d is not read", format);
        return 0;
    }
    size_t added = 0;
    for (const auto& entry : list["frames"].asDict()) {
        SpriteFrame* frame = nullptr;
        if (!entry.second.isDict() || !readFrame(entry.second, format, texture, frame)) {
            // One bad entry does not stop the list: the rest are still added, and the returned
            // count leaves this one out.
            logLevel(LogLevel::Warn, kTag, "frame %s skipped: unreadable entry", entry.first.c_str());
            continue;
        }
        addSpriteFrame(frame, entry.first);
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Only a frame without a name takes this one, so a frame stored under a second name keeps
    // reporting its first.
    if (frame->getName().empty()) frame->setName(name);
    // Retained before the old entry is released: when the same frame is added again under its
    // name, releasing first could destroy it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    // The caller gets the cache's pointer without a reference of its own, and must retain the
    // frame to keep it past a removal or replacement.
    if (it != frames_.end()) return it->second;
    // insert reports true only for a name not yet in the set, so repeated lookups do not flood the
    // log. Removing frames leaves the set alone: a name once reported, then added and removed
    // again, stays quiet.
    if (reportedMissing_.insert(name).second) logLevel(LogLevel::Warn, kTag, "no frame %s", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& f : frames_) f.second->release();
    frames_.clear();
}

std::vector<std::string> SpriteFrameCache::frameNames() const {
    std::vector<std::string> out;
    for (const auto& f : frames_) out.push_back(f.first);
    return out;
}

}  // namespace eng
