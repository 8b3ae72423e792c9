/*
 * Fills the region map from an atlas property list, whichever of its layouts is used, and then
 * gives the regions their render pivot and size. Names tie the steps together: readTextureConfig
 * stores each region under its name without ".png", and updateAreaDraw looks up the skeleton
 * file's entries under the same key. The list therefore has to be read first, since updateAreaDraw
 * adds no regions.
 */
#include "Libs/QELAnimation/display/TextureRegionMng.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/PlistValue.h"

namespace qel {

namespace {

eng::Point bracePoint(const eng::PlistValue& value) {
    return eng::Point::fromString(value.asString());
}
eng::Size braceSize(const eng::PlistValue& value) {
    return eng::Size::fromString(value.asString());
}
eng::Rect braceRect(const eng::PlistValue& value) {
    return eng::Rect::fromString(value.asString());
}

}  // namespace

bool TextureRegionMng::readTextureConfig(const std::string& plistPath) {
    const std::string path = eng::FileUtils::getInstance().fullPathForFilename(plistPath);
    const eng::PlistValue plist = eng::PlistValue::parseFile(path);
    if (plist.isNull()) eng::log("readTextureConfig: cannot read %s", path.c_str());
    return readTextureConfig(plist);
}

bool TextureRegionMng::readTextureConfig(const eng::PlistValue& root) {
    const eng::PlistValue& metadata = root["metadata"];
    // A list without metadata is taken as format 0, the layout that keeps plain numbers instead of
    // brace strings.
    const int format = root.has("metadata") ? metadata["format"].asInt() : 0;
    const bool known = format >= 0 && format <= 3;
    if (!known) eng::log("readTextureConfig: unsupported atlas format %d", format);
    const eng::PlistValue& frames = root["frames"];
    if (!frames.isDict()) return true;
    if (format == 3) eng::log("readTextureConfig: Chua test");
    for (const auto& item : frames.asDict()) {
        const eng::PlistValue& entry = item.second;
        // With an unknown format every entry is skipped here, so the map stays as it was and the
        // result is still true.
        if (!known || !entry.isDict()) continue;
        std::string name = item.first;
        // Cuts the first ".png" wherever it stands: "arm.png" is stored as "arm", and lookups must
        // use that form.
        const size_t png = name.find(".png");
        if (png != std::string::npos) name.erase(png, 4);
        eng::Rect rect;
        eng::Point offset;
        eng::Size source;
        bool rotated = false;
        if (format == 0) {
            const eng::PlistValue& texture = root["texture"];
            if (texture.isDict())
                textureSize = eng::Size{texture["width"].asFloat(), texture["height"].asFloat()};
            rect = eng::Rect{entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(),
                             entry["height"].asFloat()};
            offset = eng::Point{entry["offsetX"].asFloat(), entry["offsetY"].asFloat()};
            source = eng::Size{static_cast<float>(std::abs(entry["originalWidth"].asInt())),
                               static_cast<float>(std::abs(entry["originalHeight"].asInt()))};
            // Not fatal: updateAreaRender falls back to the region's own size on an axis whose
            // source size is 0.
            if (source.width == 0 || source.height == 0) {
                eng::log("readTextureConfig: %s has no untrimmed size; its anchor may be off", name.c_str());
            }
        } else if (format == 1 || format == 2) {
            textureSize = braceSize(metadata["size"]);
            rect = braceRect(entry["frame"]);
            offset = bracePoint(entry["offset"]);
            source = braceSize(entry["sourceSize"]);
            // Format 1 entries count as unrotated even if they carry the key.
            rotated = format == 2 && entry["rotated"].asBool();
        } else {
            const eng::Rect texRect = braceRect(entry["textureRect"]);
            const eng::Size spriteSize = braceSize(entry["spriteSize"]);
            // Only the origin of textureRect is used; the size comes from spriteSize. This branch
            // leaves textureSize untouched.
            rect = eng::Rect(texRect.origin, spriteSize);
            offset = bracePoint(entry["spriteOffset"]);
            source = braceSize(entry["spriteSourceSize"]);
            rotated = entry["textureRotated"].asBool();
        }
        // The first region under a name wins, so "arm.png" and "arm" in one list give one region,
        // and reading a second list only adds new names.
        if (regions.count(name)) continue;
        SubTexture region;
        region.name = name;
        region.setValue(rect, offset, source, rotated);
        regions.emplace(name, region);
    }
    return true;
}

void TextureRegionMng::updateAreaDraw(const std::map<std::string, SubTexture>& entries) {
    for (const auto& entry : entries) {
        // Entries without a region are ignored, and regions without an entry keep their render
        // values, zero by default.
        auto it = regions.find(entry.first);
        if (it != regions.end())
            it->second.updateAreaRender(entry.second.renderPivot, entry.second.renderSize);
    }
}

SubTexture TextureRegionMng::getTextureRegion(const std::string& name) const {
    const SubTexture* region = findRegion(name);
    // An unknown name yields a default region with an empty name and zero sizes; use findRegion to
    // tell that case apart.
    return region ? *region : SubTexture();
}

const SubTexture* TextureRegionMng::findRegion(const std::string& name) const {
    auto it = regions.find(name);
    // Points into the map: it stays valid while other regions are added, but not once this one is
    // erased.
    return it == regions.end() ? nullptr : &it->second;
}

}  // namespace qel
