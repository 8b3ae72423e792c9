/*
 * Reads the resolution packs and shared settings of screen.csv once, when share() first makes the
 * instance, and matches one pack to the device's frame when setupScreenScale() is called. That
 * call needs the engine's view to exist; it sets the search paths and content scale and fills in
 * the selected size and ratios that the getters and fileFull() rely on. Until then those keep
 * their initial values.
 */
#include "Utility/ScreenUtils.h"

#include <algorithm>

#include "Utility/ACSVParser.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/io/FileUtils.h"

ScreenUtils* ScreenUtils::instance = nullptr;

ScreenUtils* ScreenUtils::share() {
    if (!instance) {
        instance = new ScreenUtils();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void ScreenUtils::destroy() {
    eng::log("screen ultin");
    ScreenUtils* gone = instance;
    // Cleared before the deletion, so the static pointer never refers to an object being
    // destroyed.
    instance = nullptr;
    delete gone;
}

// The first data row does double duty: it is a pack and also carries the settings shared by all
// packs. After a failed parse the pack list stays empty, which setupScreenScale() handles by using
// the common folder alone.
void ScreenUtils::init() {
    acsvparser::ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    std::string path = eng::FileUtils::getInstance().fullPathForFilename("screen.csv");
    if (!parser.ParseFile(path, acsvparser::ACSVParser::ENCODING_ANSI, true)) {
        eng::log("Failed to parse file!- %s", path.c_str());
        useDefaultDesignSize();
        return;
    }
    unsigned int rows = parser.GetRowCount();
    if (rows > 0) {
        selectScale = parser.GetContentForHeaderAt("selectScale", 0).GetFloat();
        limitZoom = parser.GetContentForHeaderAt("limitZoom", 0).GetFloat();
        designSize = eng::Size(parser.GetContentForHeaderAt("defaultWidth", 0).GetFloat(),
                               parser.GetContentForHeaderAt("defaultHeight", 0).GetFloat());
    }
    // Settled before the loop, because a pack without a usable size borrows the design size.
    // Written as a negation, the test also catches NaN, which fails every comparison.
    if (!(designSize.width > 0 && designSize.height > 0)) useDefaultDesignSize();
    for (unsigned int r = 0; r < rows; ++r) {
        ScreenProperty pack;
        pack.width = static_cast<float>(parser.GetContentForHeaderAt("width", r).GetInt());
        pack.height = static_cast<float>(parser.GetContentForHeaderAt("height", r).GetInt());
        pack.textureRatio = parser.GetContentForHeaderAt("textureRatio", r).GetFloat();
        pack.gamePack = static_cast<float>(parser.GetContentForHeaderAt("gamePack", r).GetInt());
        pack.guiPack = static_cast<float>(parser.GetContentForHeaderAt("guiPack", r).GetInt());
        // choosePack() divides by both sides, so a zero must not enter the list.
        if (pack.width <= 0 || pack.height <= 0) {
            eng::log("screen.csv: pack %u is %gx%g; the design size %gx%g stands in", r, pack.width,
                     pack.height, designSize.width, designSize.height);
            pack.width = designSize.width;
            pack.height = designSize.height;
        }
        packs.push_back(pack);
    }
}

void ScreenUtils::useDefaultDesignSize() {
    eng::log("screen.csv: no design size; the default %gx%g stands in", kDefaultDesignWidth,
             kDefaultDesignHeight);
    designSize = eng::Size(kDefaultDesignWidth, kDefaultDesignHeight);
}

// Relies on the packs running from small to large. A scale of 1 or less means the pack reaches the
// frame's size on at least one axis, and the first such pack ends the search; if none does, the
// last is used.
size_t ScreenUtils::choosePack(float frameWidth, float frameHeight) const {
    auto scaleFor = [&](const ScreenProperty& p) {
        return std::min(frameWidth / p.width, frameHeight / p.height);
    };
    for (size_t i = 0; i < packs.size(); ++i) {
        float s = scaleFor(packs[i]);
        eng::log("scale: %f", s);
        if (1 / s >= 1 || i + 1 == packs.size()) return i;
        float sNext = scaleFor(packs[i + 1]);
        if (1 / sNext > 1) {
            // Blends the two inverse scales by selectScale; above 1 the smaller pack wins,
            // otherwise the larger. A 720x480 frame between packs of 480x320 and 960x640 has
            // inverses 0.667 and 1.333: a selectScale of 0.6 gives 1.067 and the smaller pack, 0.4
            // gives 0.933 and the larger.
            float m = 1 / s + (1 / sNext - 1 / s) * selectScale;
            return m > 1 ? i : i + 1;
        }
    }
    // Reached only with an empty list, as the last pack always returns inside the loop.
    return 0;
}

void ScreenUtils::setupScreenScale() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getGLView();
    if (!view) {
        eng::log("ScreenUtils: no GL view to scale");
        return;
    }
    view->setDesignResolutionSize(designSize.width, designSize.height, eng::ResolutionPolicy::NoBorder);
    eng::Size frame = view->getFrameSize();
    if (packs.empty()) {
        // Nothing to choose from: draw at the design size from the common folder only.
        eng::log("screen.csv has no resolution packs");
        eng::FileUtils::getInstance().setSearchPaths({"common"});
        selectSize = spriteSize = designSize;
        textureRatioValue = 1;
        return;
    }
    const ScreenProperty& pack = packs[choosePack(frame.width, frame.height)];
    int width = static_cast<int>(pack.width), height = static_cast<int>(pack.height);
    eng::FileUtils::getInstance().setSearchPaths({"common", getFolderResource(width, height)});

    selectSize = spriteSize = eng::Size(pack.width, pack.height);
    numGamePack = static_cast<int>(pack.gamePack);
    numGuiPack = static_cast<int>(pack.guiPack);

    float sx = frame.width / designSize.width, sy = frame.height / designSize.height;
    // This is 1 when the frame has the design's proportions and falls as they diverge. A 1280x720
    // frame on a 960x640 design gives 1.125 / 1.333 = 0.844, so a pack 640 high gets a content
    // scale of 1 / 0.844 = 1.185.
    float fit = std::min(sx, sy) / std::max(sx, sy);
    float c = (pack.height / designSize.height) / fit;
    eng::log("ScaleFactor %f", c);
    textureRatioValue = pack.textureRatio / c;
    director->setContentScaleFactor(c);
    guiAniRatioValue = (designSize.height / 480) * fit;
}

std::string ScreenUtils::fileFull(const char* name) {
    eng::Size size = share()->getSelectSize();
    return getFolderResource(static_cast<int>(size.width), static_cast<int>(size.height)) + "/" +
           (name ? name : "");
}

std::string ScreenUtils::getFolderResource(int width, int height) {
    std::string folder = std::to_string(width) + "_" + std::to_string(height);
    if (GameConfig::shared()->isEncryptImage()) folder += "_encrypt";
    return folder;
}
