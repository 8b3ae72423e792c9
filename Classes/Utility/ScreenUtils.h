#pragma once
// Picks the resolution pack of "screen.csv" that suits the device's screen, sets the engine's design
// resolution, content scale factor and search paths ("common", then the pack folder), and answers
// the scale values and pack counts, and paths inside the chosen pack.
#include <string>
#include <vector>

#include "SingletonBase.h"
#include "Utility/ScreenProperty.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

class ScreenUtils : public eng::Ref, public SingletonBase {
  public:
    // The design resolution the package's pictures are drawn for; it stands in for a size that
    // screen.csv lacks or gives as 0, which would scale the map by 0 or by infinity.
    static constexpr float kDefaultDesignWidth = 960;
    static constexpr float kDefaultDesignHeight = 640;

    static ScreenUtils* share();

    void setupScreenScale();

    virtual eng::Size getDesignResolutionSize() const { return designSize; }
    virtual eng::Size getSelectSize() const { return selectSize; }
    virtual eng::Size getSpriteSize() const { return spriteSize; }
    void destroy() override;

    // `name` inside the chosen pack folder.
    static std::string fileFull(const char* name);
    // `name` unchanged: common files are found through the search path "common".
    static std::string fileCommon(const char* name) { return name ? name : ""; }
    // "<width>_<height>", with "_encrypt" when images are scrambled.
    static std::string getFolderResource(int width, int height);

    float textureRatio() const { return textureRatioValue; }
    float guiAniRatio() const { return guiAniRatioValue; }
    static float defaultScale() { return 1.0f; }
    static float imageScale() { return 1.0f; }
    int getNumGamePack() const { return numGamePack; }
    int getNumGuiPack() const { return numGuiPack; }

  private:
    ScreenUtils() = default;
    void init();
    void useDefaultDesignSize();
    // Index of the pack for a frame of that size: the first pack the screen does not exceed, with
    // selectScale deciding between two neighbours that bracket the screen.
    size_t choosePack(float frameWidth, float frameHeight) const;

    eng::Size designSize;
    eng::Size selectSize;
    eng::Size spriteSize;
    std::vector<ScreenProperty> packs;
    float selectScale = 0;
    float limitZoom = 0;
    float textureRatioValue = 0;
    float guiAniRatioValue = 1;
    int numGamePack = 0;
    int numGuiPack = 0;

    static ScreenUtils* instance;
};
