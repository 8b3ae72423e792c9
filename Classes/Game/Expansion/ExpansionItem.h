#pragma once
// The on-screen form of a locked land part: one tinted tile sprite per tile of the part, drawn by the
// expansion manager's tile batch, the highlight of a touch selection, the test of whether the part
// touches open land, and the unlock effect.
#include <string>
#include <vector>

#include "Gui/ZSprite.h"
#include "engine/base/RefPtr.h"

namespace eng {
class SpriteBatchNode;
}
class PartExpansion;

class ExpansionItem {
  public:
    ExpansionItem() = default;
    ~ExpansionItem();
    ExpansionItem(const ExpansionItem&) = delete;
    ExpansionItem& operator=(const ExpansionItem&) = delete;

    // Takes the part from the expansion manager and puts a sprite on each of its tiles.
    void initData(const std::string& partName, eng::SpriteBatchNode* batch);
    void onSelect();
    void unSelect();
    // Takes the tile sprites off the map.
    void remove();
    // Whether some lane tile of the part lies on open land inside the map window.
    bool isConnectWithLane() const;
    void playEffectUnlock();

    const std::vector<eng::RefPtr<ZSprite>>& getTileSprites() const { return tileSprites; }

  private:
    void setLook(int opacity, int red, int green, int blue);

    const PartExpansion* part = nullptr;
    std::vector<eng::RefPtr<ZSprite>> tileSprites;
};
