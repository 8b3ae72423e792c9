/*
 * Plays a map of spent items as a chain, one icon at a time. pLayEff() takes the first entry out
 * and shows it, and when its action ends callBackFly() removes the icon and calls pLayEff() again
 * until the map is empty. Each running closure holds a reference to the list, which keeps it alive
 * between items without an outside owner.
 */
#include "Effect/EffUseItemList.h"

#include <functional>

#include "Effect/EffUseItem.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "LayerMgr.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/RefPtr.h"

namespace {
MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}
}  // namespace

void EffUseItemList::createEff(const eng::Point& point, const std::map<std::string, int>& items,
                               EffectListener* listener, int layer) {
    point_ = point;
    items_ = items;
    layer_ = layer;
    listener_ = listener;
    // Icons for layers 0 and 1 become children of the map layer, so the screen point must be
    // converted into that layer's coordinates. Higher layers take the point unchanged.
    if ((layer == 0 || layer == 1) && mapLayer()) point_ = mapLayer()->screenToLocation(point);
    pLayEff();
}

void EffUseItemList::pLayEff() {
    if (items_.empty()) return;
    const auto first = items_.begin();
    // Copied before the erase, which destroys the entry that first points to. Erasing before
    // showing also makes the chain end, since callBackFly() may come straight back here when a
    // picture is missing.
    const std::string item = first->first;
    const int count = first->second;
    items_.erase(first);
    createEff(item, count);
}

void EffUseItemList::createEff(const std::string& itemId, int count) {
    eng::Node* parent = nullptr;
    if (layer_ >= 2) {
        parent = layerMgr ? layerMgr->getLayerByIndex(layer_) : nullptr;
    } else {
        parent = mapLayer();
    }
    eng::Node* icon = EffUseItem::makeIcon(point_, itemId, count, false, parent);
    EffUseItem::countDown(itemId, count);
    if (!icon) {
        // Without a picture the list still moves on to its next item.
        callBackFly(nullptr, this);
        return;
    }
    const float sink = -0.75f * icon->getContentSize().height * icon->getScaleY();
    // Captured by value in the closure below, this reference lasts as long as the action does.
    eng::RefPtr<EffUseItemList> held(this);
    icon->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.75f, eng::Point(0, sink)), eng::ScaleTo::create(0.75f, 0.5f),
                           eng::FadeTo::create(0.75f, 127)),
        eng::CallFunc::create(std::function<void(eng::Node*)>([held](eng::Node* node) {
            // The call may end the action that holds this closure: keep the list on the stack.
            eng::RefPtr<EffUseItemList> self = held;
            self->callBackFly(node, self.get());
        }))));
}

void EffUseItemList::callBackFly(eng::Node* node, void* list) {
    if (node) {
        // The icon is still running the action that made this call. The extra reference, given
        // back through autorelease, keeps it valid until that call has returned.
        node->retain();
        node->removeFromParent();
        node->autorelease();
    }
    auto* self = static_cast<EffUseItemList*>(list);
    if (self && !self->items_.empty()) self->pLayEff();
}
