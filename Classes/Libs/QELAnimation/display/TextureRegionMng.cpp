#include "Libs/QELAnimation/display/TextureRegionMng.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace qel {

namespace {

// Property-list access: a <dict> holds <key> elements each followed by its value element.
pugi::xml_node dictValue(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node child = dict.child("key"); child; child = child.next_sibling("key")) {
        if (std::strcmp(child.text().get(), key) == 0) return child.next_sibling();
    }
    return pugi::xml_node();
}

float plistFloat(const pugi::xml_node& dict, const char* key) {
    pugi::xml_node value = dictValue(dict, key);
    return value ? static_cast<float>(std::strtod(value.text().get(), nullptr)) : 0.0f;
}

int plistInt(const pugi::xml_node& dict, const char* key) {
    pugi::xml_node value = dictValue(dict, key);
    return value ? std::atoi(value.text().get()) : 0;
}

bool plistBool(const pugi::xml_node& dict, const char* key) {
    pugi::xml_node value = dictValue(dict, key);
    if (!value) return false;
    if (std::strcmp(value.name(), "true") == 0) return true;
    if (std::strcmp(value.name(), "false") == 0) return false;
    const char* text = value.text().get();
    return std::strcmp(text, "true") == 0 || std::atoi(text) != 0;
}

// Brace notation of the property lists: "{a,b}" and "{{x,y},{w,h}}"; missing numbers read as 0.
void braceNumbers(const char* text, float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = 0;
    int n = 0;
    for (const char* p = text; *p && n < count;) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            out[n++] = static_cast<float>(std::strtod(p, &end));
            p = end > p ? end : p + 1;
        } else {
            ++p;
        }
    }
}

Point plistPoint(const pugi::xml_node& dict, const char* key) {
    float v[2];
    braceNumbers(dictValue(dict, key).text().get(), v, 2);
    return Point{v[0], v[1]};
}

Size plistSize(const pugi::xml_node& dict, const char* key) {
    float v[2];
    braceNumbers(dictValue(dict, key).text().get(), v, 2);
    return Size{v[0], v[1]};
}

Rect plistRect(const pugi::xml_node& dict, const char* key) {
    float v[4];
    braceNumbers(dictValue(dict, key).text().get(), v, 4);
    return Rect{v[0], v[1], v[2], v[3]};
}

}  // namespace

bool TextureRegionMng::readTextureConfig(const std::string& plistPath) {
    pugi::xml_document doc;
    if (!doc.load_file(plistPath.c_str())) {
        eng::log("readTextureConfig: cannot read %s", plistPath.c_str());
        return true;
    }
    return readTextureConfig(doc.child("plist").child("dict"));
}

bool TextureRegionMng::readTextureConfig(const pugi::xml_node& root) {
    pugi::xml_node metadata = dictValue(root, "metadata");
    const int format = metadata ? plistInt(metadata, "format") : 0;
    const bool known = format >= 0 && format <= 3;
    if (!known) eng::log("readTextureConfig: unsupported atlas format %d", format);
    pugi::xml_node frames = dictValue(root, "frames");
    if (!frames) return true;
    if (format == 3) eng::log("readTextureConfig: Chua test");
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node entry = key.next_sibling();
        if (!known || !entry || std::strcmp(entry.name(), "dict") != 0) continue;
        std::string name = key.text().get();
        const size_t png = name.find(".png");
        if (png != std::string::npos) name.erase(png, 4);
        Rect rect;
        Point offset;
        Size source;
        bool rotated = false;
        if (format == 0) {
            pugi::xml_node texture = dictValue(root, "texture");
            if (texture) textureSize = Size{plistFloat(texture, "width"), plistFloat(texture, "height")};
            rect = Rect{plistFloat(entry, "x"), plistFloat(entry, "y"), plistFloat(entry, "width"),
                        plistFloat(entry, "height")};
            offset = Point{plistFloat(entry, "offsetX"), plistFloat(entry, "offsetY")};
            source = Size{static_cast<float>(std::abs(plistInt(entry, "originalWidth"))),
                          static_cast<float>(std::abs(plistInt(entry, "originalHeight")))};
            if (source.width == 0 || source.height == 0) {
                eng::log("readTextureConfig: %s has no untrimmed size; its anchor may be off", name.c_str());
            }
        } else if (format == 1 || format == 2) {
            textureSize = plistSize(metadata, "size");
            rect = plistRect(entry, "frame");
            offset = plistPoint(entry, "offset");
            source = plistSize(entry, "sourceSize");
            rotated = format == 2 && plistBool(entry, "rotated");
        } else {
            const Rect texRect = plistRect(entry, "textureRect");
            const Size spriteSize = plistSize(entry, "spriteSize");
            rect = Rect{texRect.x, texRect.y, spriteSize.width, spriteSize.height};
            offset = plistPoint(entry, "spriteOffset");
            source = plistSize(entry, "spriteSourceSize");
            rotated = plistBool(entry, "textureRotated");
        }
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
        auto it = regions.find(entry.first);
        if (it != regions.end())
            it->second.updateAreaRender(entry.second.renderPivot, entry.second.renderSize);
    }
}

SubTexture TextureRegionMng::getTextureRegion(const std::string& name) const {
    const SubTexture* region = findRegion(name);
    return region ? *region : SubTexture();
}

const SubTexture* TextureRegionMng::findRegion(const std::string& name) const {
    auto it = regions.find(name);
    return it == regions.end() ? nullptr : &it->second;
}

}  // namespace qel
