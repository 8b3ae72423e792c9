/*
 * Shows a bush flower's nectar as a bar, a name and a value/maximum text. initGUI builds the
 * widgets and leaves them hidden; initWithModelAction binds the popup to a flower and places it;
 * setTimeOnProgress recomputes bar and text from the flower's object and the config at each call.
 * The bound flower stays in model, which setTimeOnProgress and isModelControlling read. initGUI
 * has to run before a flower is bound, because the bar is used unchecked from then on.
 */
#include "Game/Honey/ProgressBushFlower.h"

#include <algorithm>

#include "Game/GameWorld.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Saturating.h"

namespace {
LabelBM* popupLabel(const char* text) {
    return LabelBM::create(text, FontType(1), -1, eng::TextHAlignment::Center);
}
}  // namespace

void ProgressBushFlower::initGUI() {
    bar = new Progressbar("guiInfo/imageProgressNectar.png", "guiInfo/imageBgExp.png");
    surface->addChild(bar);
    const float barHeight = bar->getHeight();
    // Both label texts are placeholders until a flower is bound.
    nameLabel = popupLabel("2345");
    if (nameLabel) {
        surface->addChild(nameLabel, 2);
        nameLabel->setPos(0, barHeight / 2);
    }
    nectarLabel = popupLabel("0/0");
    if (nectarLabel) {
        surface->addChild(nectarLabel, 2);
        nectarLabel->setPos(0, -barHeight / 2);
    }
    bar->setPercent(100, false);
    hide();
}

void ProgressBushFlower::initWithModelAction(Model* flower) {
    // With null, or a flower in a state other than 1, the popup stays as it was.
    if (!flower || flower->getState() != 1) return;
    bar->setVisible(true);
    setPosByModel(flower);
    // setTimeOnProgress returns early unless the popup is visible and model is set, so both happen
    // before it is called.
    setVisible(true);
    model = flower;
    const std::string key = flower->getTypeId() + "_name";
    if (nameLabel) nameLabel->setText(CCLocalizedString(key.c_str(), key.c_str()).c_str());
    setTimeOnProgress();
    setVisible(true);
}

bool ProgressBushFlower::isModelControlling(const Model* flower) const {
    // Compares ids, not pointers, so another Model instance with the same three ids still matches.
    // False while no flower has been bound.
    return flower && model && flower->getType() == model->getType() &&
           flower->getTypeId() == model->getTypeId() && flower->getAutoId() == model->getAutoId();
}

void ProgressBushFlower::setTimeOnProgress() {
    if (!isVisible() || !model) return;
    const BushFlower_Config* config = HoneyConfig::shared()->getBushFlowerConfig();
    const int maximum = config ? config->nectarMax : 0;
    // Also guards the division below; the bar and text then keep their last values.
    if (maximum <= 0) return;
    const BushFlowerObject* flower = HoneyObjectMgr::shared()->getBushFlower(model->getAutoId());
    // With 7 nectar, 2 bees at work and a maximum of 10, the value is 9 and the bar stands at 90.
    const int value = flower ? sat::add(flower->getCurNectar(), flower->getNumInteracting()) : 0;
    const float ratio = static_cast<float>(value) / static_cast<float>(maximum);
    if (ratio <= 0) {
        setVisible(false);
        return;
    }
    // Only the bar is capped: 12 of 10 fills it, while the text reads 12/10.
    bar->setPercent(std::min(ratio, 1.0f) * 100, false);
    if (nectarLabel) nectarLabel->setText((std::to_string(value) + "/" + std::to_string(maximum)).c_str());
}

void ProgressBushFlower::setPosByModel(Model* flower) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (!flower || !map) return;
    if (surface) surface->setStandingBy(flower->mapKey());
    eng::Point p = map->locationToScreen(flower->getPosition());
    const float width = bar->getWidth();
    const float height = bar->getHeight();
    const float left = bar->getPositionX();
    const float bottom = bar->getPositionY() - height / 2;
    p = VisibleRect::keepOnScreen(p, left, left + width, bottom, bottom + height);
    map->moveViewPointTo(flower->getPosition(), p);
    setPos(p.x, p.y);
}
