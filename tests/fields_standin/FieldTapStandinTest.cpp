// The fields of the stand-in server's farm under the finger: a tap through the touch dispatch on the
// middle of a field's picture selects that field, not the one behind it.
#include <vector>

#include "Game/Context/ContextMgr.h"
#include "Game/Production/Farm.h"
#include "support/PlayerSession.h"

namespace {

class FieldTaps : public farmtest::PlayerSession {
  protected:
    std::vector<Farm*> fields() {
        std::vector<Farm*> out;
        for (Model* model : game->world->getModels())
            if (auto* field = dynamic_cast<Farm*>(model); field && field->isVisible()) out.push_back(field);
        return out;
    }
    // The middle of the field's ground picture, where a player aims.
    eng::Point pictureCentre(Farm* field) {
        MapLayer* map = game->world->getMapLayer();
        map->moveViewPointToCenter(field->getPosition());
        frames(90);
        const eng::Node* picture = field->getImageModel();
        const eng::Size size = picture->getContentSize();
        const eng::Point anchor = picture->getAnchorPoint();
        const eng::Point middle = field->getPosition() + picture->getPosition() +
                                  eng::Point((0.5f - anchor.x) * size.width, (0.5f - anchor.y) * size.height);
        return map->locationToScreen(middle) + eng::Director::getInstance()->getVisibleOrigin();
    }
};

TEST_F(FieldTaps, ATapOnTheMiddleOfAFieldsPictureSelectsThatField) {
    ASSERT_TRUE(loadOwnFarm());
    const std::vector<Farm*> all = fields();
    ASSERT_GE(all.size(), 4u) << "the stand-in farm's fields lie side by side";
    for (Farm* field : all) {
        ASSERT_NE(field->getImageModel(), nullptr);
        tapAt(pictureCentre(field));
        EXPECT_EQ(game->world->getCurForcusModel(), field) << "field " << field->getAutoId();
        guiMgr->contextMgr->hideAll();
        frames(5);
    }
}

}  // namespace
