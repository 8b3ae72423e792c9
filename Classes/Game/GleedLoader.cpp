/*
 * Turns decor XML into layers and items by replaying a parsed pugixml tree as start, text and end
 * events. loadMap fetches the bytes; parse resets the state, then drives startElement, textHandler
 * and endElement in document order. Open elements are kept as boolean flags, and the flags that
 * are on when text arrives decide which field it fills. Layers and items are created at their
 * start but join the result lists at their end, so unfinished ones stay out. Those lists hold
 * plain pointers to objects the loader owns.
 */
#include "Game/GleedLoader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "Libs/QELAnimation/Geometry.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

// The order must match enum Flag, because flagOf returns the index found here and callers use it
// as a Flag. A new element name needs an entry at the same place in both.
const char* const kFlagNames[] = {"Layer",
                                  "Item",
                                  "Position",
                                  "X",
                                  "Y",
                                  "Rotation",
                                  "Scale",
                                  "TintColor",
                                  "R",
                                  "G",
                                  "B",
                                  "A",
                                  "PackedValue",
                                  "FlipHorizontally",
                                  "FlipVertically",
                                  "texture_filename",
                                  "asset_name",
                                  "Origin"};

// The low eight bits of a decimal integer read the way atoi reads it.
uint8_t lowByte(const char* text) {
    // "300" gives 300 & 0xff = 44, "-1" gives 255, and text that does not start with a number
    // gives 0.
    return static_cast<uint8_t>(std::strtoll(text, nullptr, 10) & 0xff);
}

}  // namespace

GleedLoader::GleedLoader(float textureRatio) : ratio_(textureRatio) {}

GleedLoader::~GleedLoader() = default;

int GleedLoader::flagOf(const char* name) {
    for (int i = 0; i < kFlagCount; ++i) {
        if (std::strcmp(name, kFlagNames[i]) == 0) return i;
    }
    return -1;
}

void GleedLoader::loadMap(const std::string& fileName) {
    const std::string path = eng::FileUtils::getInstance().fullPathForFilename(fileName);
    eng::log("Path %s", path.c_str());
    auto data = eng::FileUtils::getInstance().getFileData(path, "rb");
    // Returning before parse leaves the results of an earlier load in place.
    if (!data) {
        eng::log("GleedLoader: cannot read %s", path.c_str());
        return;
    }
    parse(reinterpret_cast<const char*>(data->data()), data->size());
}

void GleedLoader::parse(const char* data, size_t size) {
    // Flags may still be on if the previous input broke off inside an element. The owned objects
    // are not cleared here, so item pointers handed out earlier stay valid, and kMaxItems counts
    // over successive parses.
    for (bool& f : flags_) f = false;
    layerCount_ = 0;
    layers_.clear();
    allItems_.clear();
    currentLayer_ = nullptr;
    currentItem_ = nullptr;
    pugi::xml_document doc;
    const bool complete = doc.load_buffer(data, size);
    // After an error, the elements still open where reading stopped (the last element and its
    // ancestors) never end, as with an event parser that stops there.
    std::vector<pugi::xml_node> open;
    if (!complete) {
        // Following the last children leads to the node read last. For input cut off after
        // "<Layer><Item><X>5" that is the text 5, and the climb then collects X, Item and Layer,
        // so none of them gets an end event.
        pugi::xml_node last = doc;
        while (last.last_child()) last = last.last_child();
        for (pugi::xml_node n = last; n && n.type() != pugi::node_document; n = n.parent()) {
            if (n.type() == pugi::node_element) open.push_back(n);
        }
    }
    auto ends = [&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::find(open.begin(), open.end(), n) == open.end();
    };
    // Depth-first walk without recursion, so deep nesting cannot exhaust the stack.
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            startElement(node.name());
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            // Text split by a comment or a CDATA section arrives in separate calls, and for a
            // string field the last piece replaces the earlier ones.
            textHandler(node.value(), static_cast<int>(std::strlen(node.value())));
        }
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs until some ancestor has a next sibling, ending each element on the way up, so
        // children end before their parent. Reaching the document node makes node null, which
        // stops both loops.
        while (node) {
            if (ends(node)) endElement(node.name());
            if (node.next_sibling()) {
                node = node.next_sibling();
                break;
            }
            node = node.parent();
            if (node.type() == pugi::node_document) node = pugi::xml_node();
        }
    }
}

void GleedLoader::startElement(const char* name) {
    const int flag = flagOf(name);
    if (flag < 0) return;
    flags_[flag] = true;
    if (flag == kLayer) {
        ownedLayers_.push_back(std::make_unique<LayerProperty>());
        currentLayer_ = ownedLayers_.back().get();
    } else if (flag == kItem) {
        // Cleared first, so that when this Item is refused its values cannot land in an item that
        // is still open.
        currentItem_ = nullptr;
        if (!currentLayer_) {
            eng::log("GleedLoader: an Item outside any Layer is skipped");
        } else if (ownedItems_.size() >= kMaxItems) {
            eng::log("GleedLoader: more than %zu items; the rest are skipped", kMaxItems);
        } else {
            ownedItems_.push_back(std::make_unique<MapItem>());
            currentItem_ = ownedItems_.back().get();
        }
    }
}

void GleedLoader::endElement(const char* name) {
    const int flag = flagOf(name);
    if (flag < 0) return;
    flags_[flag] = false;
    if (flag == kLayer && currentLayer_) {
        // Layers are indexed by the order in which they end. An item that ended inside a layer
        // that never does is in allItems_ but cannot be reached through getListItemOfLayer.
        layers_.push_back(currentLayer_);
        ++layerCount_;
        currentLayer_ = nullptr;
    } else if (flag == kItem && currentItem_) {
        currentItem_->layerIndex = layerCount_ - 1;
        allItems_.push_back(currentItem_);
        if (currentLayer_) currentLayer_->items.push_back(currentItem_);
        currentItem_ = nullptr;
    }
}

void GleedLoader::textHandler(const char* text, int length) {
    // X, Y, R, G, B, A and PackedValue are left out because they select a field only together with
    // an enclosing element, or none at all.
    const bool valueFlag = on(kPosition) || on(kRotation) || on(kScale) || on(kTintColor) ||
                           on(kFlipHorizontally) || on(kFlipVertically) || on(kTextureFilename) ||
                           on(kAssetName) || on(kOrigin);
    if (!valueFlag) return;
    MapItem* item = currentItem_;
    if (!item) {
        eng::log("GleedLoader: a value outside any Item is skipped");
        return;
    }
    const std::string value(text, length > 0 ? static_cast<size_t>(length) : 0);
    const char* s = value.c_str();
    if (on(kPosition) && on(kX)) item->positionX = static_cast<float>(std::strtod(s, nullptr)) * ratio_;
    // Y is read as a whole number and its sign is flipped, unlike X: with a ratio of 0.5, "12.9"
    // becomes 12 and then -6.
    if (on(kPosition) && on(kY)) {
        item->positionY = -static_cast<float>(qel::saturatingInt(std::strtol(s, nullptr, 10))) * ratio_;
    }
    // The factor is 180 / pi, so radians in the file become whole degrees in the item.
    if (on(kRotation)) item->rotation = qel::saturatingInt(std::strtod(s, nullptr) * 57.29578);
    if (on(kScale) && on(kX)) item->scaleX = static_cast<float>(std::strtod(s, nullptr));
    if (on(kScale) && on(kY)) item->scaleY = static_cast<float>(std::strtod(s, nullptr));
    if (on(kTintColor) && on(kR)) item->r = lowByte(s);
    if (on(kTintColor) && on(kG)) item->g = lowByte(s);
    if (on(kTintColor) && on(kB)) item->b = lowByte(s);
    if (on(kTintColor) && on(kA)) item->a = lowByte(s);
    // Only the exact lower-case text counts; "True" or " true" gives false.
    if (on(kFlipHorizontally)) item->flipHorizontally = value == "true";
    if (on(kFlipVertically)) item->flipVertically = value == "true";
    if (on(kTextureFilename)) item->textureFileName = value;
    if (on(kAssetName)) item->assetName = value;
    if (on(kOrigin) && on(kX)) item->originX = static_cast<float>(std::strtod(s, nullptr)) * ratio_;
    if (on(kOrigin) && on(kY)) item->originY = static_cast<float>(std::strtod(s, nullptr)) * ratio_;
}

std::vector<MapItem*> GleedLoader::getListItemOfLayer(int index) const {
    // An index out of range gives an empty list, so the lookups by layer return null for it
    // instead of failing. The vector is a copy, but its pointers refer to the loader's own items.
    if (index < 0 || index >= static_cast<int>(layers_.size())) return {};
    return layers_[index]->items;
}

MapItem* GleedLoader::getItemFromAssetName(const std::string& name) const {
    for (MapItem* item : allItems_) {
        // With duplicate names the item that ended first in the file wins.
        if (item->assetName == name) return item;
    }
    return nullptr;
}

MapItem* GleedLoader::getItemFromAssetName(const std::string& name, int layer) const {
    for (MapItem* item : getListItemOfLayer(layer)) {
        if (item->assetName == name) return item;
    }
    return nullptr;
}

MapItem* GleedLoader::getItemFromFileName(const std::string& name) const {
    for (MapItem* item : allItems_) {
        if (item->textureFileName == name) return item;
    }
    return nullptr;
}

MapItem* GleedLoader::getItemFromFileName(const std::string& name, int layer) const {
    for (MapItem* item : getListItemOfLayer(layer)) {
        if (item->textureFileName == name) return item;
    }
    return nullptr;
}

void GleedLoader::check() const {
    for (const LayerProperty* layer : layers_) {
        for (const MapItem* item : layer->items) {
            eng::log("item: %s, x: %f, y: %f,%d", item->assetName.c_str(), item->positionX, item->positionY,
                     item->flipHorizontally ? 1 : 0);
        }
    }
}
