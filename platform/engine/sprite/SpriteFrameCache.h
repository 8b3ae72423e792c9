#pragma once
// Sprite frames by name, fed from frame-list property lists (formats 0 to 3). Names are the list's
// keys as they stand, ".png" included. A missing name answers null and is logged once.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class PlistValue;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture is the list's metadata "textureFileName", else the list's name with ".png", both
    // next to the list. False (and a log line) when the list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The texture by file name (through the texture cache) or as an object.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Adds the frames of an already read list; returns how many.
    size_t addSpriteFramesWithDictionary(const PlistValue& list, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    SpriteFrame* spriteFrameByName(const std::string& name);
    // Whether the name is there, without the missing-frame log line: for code that only probes.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::vector<std::string> frameNames() const;

  private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    std::map<std::string, SpriteFrame*> frames_;
    std::set<std::string> reportedMissing_;
};

}  // namespace eng
