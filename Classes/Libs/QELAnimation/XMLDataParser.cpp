/*
 * Turns a skeleton's XML into a SkeletonData tree of armatures, animations and atlas entries.
 * Armatures are read first, because timelines are stored relative to their bones. Bones and key
 * frames that have a parent are made relative to it, and key frames then have the bone's bind pose
 * subtracted. helpNode_, helpFrame_, skeleton_ and scale_ are working state that parseSkeletonData
 * sets up for one run, so the other parse methods depend on being reached through it.
 */
#include "Libs/QELAnimation/XMLDataParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "Libs/QELAnimation/Geometry.h"
#include "Libs/QELAnimation/TransformUtils.h"
#include "Libs/QELAnimation/Tween.h"
#include "engine/base/Log.h"

namespace qel {

namespace {

constexpr double kDegToRad = 0.017453292519943295;
// Skews beyond ten turns are not authored; they are brought back into one turn.
constexpr double kMaxSkewDegrees = 3600.0;

// Depth and colour values far beyond any authored file are cut back so that sums of them stay in range.
constexpr int kMaxZ = 1000000;
constexpr int kMaxPercent = 100000;

int bounded(int v, int limit) {
    return std::clamp(v, -limit, limit);
}

// Booleans of the format: the first character is 1, t, T, y or Y.
bool attrBool(const pugi::xml_node& e, const char* name) {
    // pugixml returns an empty string for a missing attribute, so index 0 is readable and the
    // result is false.
    const char c = e.attribute(name).value()[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

double attrReal(const pugi::xml_node& e, const char* name) {
    return e.attribute(name).as_double(0.0);
}

int attrInt(const pugi::xml_node& e, const char* name) {
    return e.attribute(name).as_int(0);
}

// A skew in degrees that can be used; a non-finite one becomes 0, a huge one is reduced to one turn.
double checkedSkew(double degrees, const char* attr, const pugi::xml_node& e) {
    if (!std::isfinite(degrees)) {
        eng::log("skeleton: %s of %s is not a number; taken as 0", attr, e.attribute("name").value());
        return 0.0;
    }
    if (std::fabs(degrees) > kMaxSkewDegrees) {
        eng::log("skeleton: %s %g of %s is out of range; reduced to one turn", attr, degrees,
                 e.attribute("name").value());
        return std::fmod(degrees, 360.0);
    }
    return degrees;
}

pugi::xml_node childNamed(const pugi::xml_node& parent, const std::string& name,
                          const pugi::xml_node& except) {
    // A bone without a parent comes with an empty name; returning the null node here stops it from
    // matching an unnamed element.
    if (name.empty()) return pugi::xml_node();
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && c != except && name == c.attribute("name").value()) return c;
    }
    return pugi::xml_node();
}

// The item of a name, a new one added under it when there is none yet.
template <typename T>
T* takeOrAdd(DataList<T>& list, const std::string& name) {
    if (T* item = list.getData(name)) return item;
    return list.addData(std::make_unique<T>(), name);
}

}  // namespace

XMLDataParser::~XMLDataParser() = default;

// Compares text, not numbers: 2.0 passes, but 2 or a missing version does not.
bool XMLDataParser::checkSkeletonXMLVersion(const pugi::xml_node& skeleton) {
    const char* version = skeleton.attribute("version").value();
    return std::strcmp(version, "1.4") == 0 || std::strcmp(version, "2.0") == 0;
}

// Needs skeleton_ set and a frame rate above 0, which parseSkeletonData checks first; 12 frames at
// 24 per second give 0.5.
float XMLDataParser::seconds(double frames) const {
    return static_cast<float>(frames / skeleton_->frameRate);
}

// Returns null for a missing element, a version not accepted or a frame rate that is not above 0;
// otherwise the caller owns the result. skeleton_ only borrows it during the run and is cleared
// before the return, so one parser handles one skeleton at a time.
std::unique_ptr<SkeletonData> XMLDataParser::parseSkeletonData(const pugi::xml_node& skeletonElement,
                                                               float scale) {
    if (!skeletonElement || !checkSkeletonXMLVersion(skeletonElement)) return nullptr;
    const int frameRate = saturatingInt(attrReal(skeletonElement, "frameRate"));
    if (frameRate <= 0) {
        eng::log("skeleton %s: frame rate %d rejected", skeletonElement.attribute("name").value(), frameRate);
        return nullptr;
    }
    helpNode_ = std::make_unique<Node>();
    helpFrame_ = std::make_unique<FrameData>();
    scale_ = scale;
    auto skeleton = std::make_unique<SkeletonData>();
    skeleton->name = skeletonElement.attribute("name").value();
    skeleton->frameRate = frameRate;
    skeleton_ = skeleton.get();

    for (pugi::xml_node e = skeletonElement.child("armatures").first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string name = e.attribute("name").value();
        parseArmatureData(e, takeOrAdd(skeleton->armatures, name));
    }
    for (pugi::xml_node e = skeletonElement.child("animations").first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string name = e.attribute("name").value();
        // An animation belongs to the armature of the same name, which the loop above has filled.
        // With a null armature, parseMovementData skips the bone timelines but still reads the
        // movement's own values and frames.
        parseAnimationData(e, takeOrAdd(skeleton->animations, name), skeleton->getArmatureData(name));
    }
    for (pugi::xml_node e = skeletonElement.child("TextureAtlas").first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        SubTexture entry;
        entry.name = e.attribute("name").value();
        const float w = static_cast<float>(attrReal(e, "width")) * scale_;
        const float h = static_cast<float>(attrReal(e, "height")) * scale_;
        entry.x = static_cast<float>(attrReal(e, "x")) * scale_;
        entry.y = static_cast<float>(attrReal(e, "y")) * scale_;
        entry.width = w;
        entry.height = h;
        entry.renderSize = eng::Size{w, h};
        // The pivot's y is measured from the opposite edge: with h = 100 and a scaled pY of 30 it
        // becomes 70.
        entry.renderPivot = eng::Point{static_cast<float>(attrReal(e, "pX")) * scale_,
                                       h - static_cast<float>(attrReal(e, "pY")) * scale_};
        skeleton->atlasEntries.emplace(entry.name, entry);
    }
    skeleton->calculateMovementRect();
    skeleton_ = nullptr;
    helpNode_.reset();
    helpFrame_.reset();
    return skeleton;
}

void XMLDataParser::parseArmatureData(const pugi::xml_node& armatureElement, ArmatureData* armature) {
    for (pugi::xml_node e = armatureElement.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string parentName = e.attribute("parent").value();
        // Files nest a copy of the parent inside the bone, or keep bones side by side under the armature.
        pugi::xml_node parent = childNamed(e, parentName, pugi::xml_node());
        // A nested copy wins over a bone of the same name at armature level. e itself is excluded,
        // so a bone cannot be found as its own parent.
        if (!parent) parent = childNamed(armatureElement, parentName, e);
        const std::string name = e.attribute("name").value();
        parseBoneData(e, parent, takeOrAdd(armature->bones, name));
    }
    armature->updateBoneList();
}

void XMLDataParser::parseBoneData(const pugi::xml_node& boneElement, const pugi::xml_node& parentElement,
                                  BoneData* bone) {
    parseNode(boneElement, &bone->node);
    if (parentElement) {
        bone->parent = parentElement.attribute("name").value();
        // The parent's pose is read again from the XML rather than taken from its BoneData, which
        // may not be filled yet or may already be relative to its own parent.
        parseNode(parentElement, helpNode_.get());
        TransformUtils::transformPointWithParent(&bone->node, helpNode_.get());
    } else {
        bone->parent.clear();
    }
    for (pugi::xml_node d = boneElement.first_child(); d; d = d.next_sibling()) {
        // A nested copy of the parent bone is not a display.
        if (d.type() != pugi::node_element || d == parentElement) continue;
        const std::string name = d.attribute("name").value();
        bone->displayNames.push_back(name);
        parseDisplayData(d, takeOrAdd(skeleton_->displays, name));
    }
}

void XMLDataParser::parseDisplayData(const pugi::xml_node& e, DisplayData* display) {
    display->isArmature = attrBool(e, "isArmature");
    // pX and pY are flags here, whereas parseNode reads attributes of the same names as distances.
    display->pivotFlagX = attrBool(e, "pX") ? 1 : 0;
    display->pivotFlagY = attrBool(e, "pY") ? 1 : 0;
}

void XMLDataParser::parseAnimationData(const pugi::xml_node& animationElement, AnimationData* animation,
                                       ArmatureData* armature) {
    for (pugi::xml_node e = animationElement.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string name = e.attribute("name").value();
        parseMovementData(e, armature, takeOrAdd(animation->movements, name));
    }
}

void XMLDataParser::parseMovementData(const pugi::xml_node& movementElement, ArmatureData* armature,
                                      MovementData* movement) {
    const int dr = attrInt(movementElement, "dr");
    // A movement of one frame has no length: dr = 1 gives 0, while dr = 24 at 24 frames per second
    // gives 1 second.
    movement->duration = dr > 1 ? seconds(dr) : 0;
    movement->durationTo = std::max(0.0f, seconds(attrInt(movementElement, "to")));
    movement->durationTween = std::max(0.0f, seconds(attrInt(movementElement, "drTW")));
    movement->loop = attrInt(movementElement, "lp") == 1;
    movement->tweenEasing = attrInt(movementElement, "twE");

    std::vector<std::string> unread = armature ? armature->getBoneNames() : std::vector<std::string>();
    for (pugi::xml_node e = movementElement.first_child(); armature && e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string boneName = e.attribute("name").value();
        BoneData* bone = armature->getBoneData(boneName);
        if (!bone) continue;
        // Null for a root bone, whose parent name is empty, and when the parent has no timeline in
        // this movement; the key frames then skip the parent conversion.
        pugi::xml_node parentTimeline = childNamed(movementElement, bone->parent, e);
        parseMovementBoneData(e, parentTimeline, bone, takeOrAdd(movement->movementBones, boneName));
        auto it = std::find(unread.begin(), unread.end(), boneName);
        if (it != unread.end()) unread.erase(it);
    }
    // Bones left without a timeline get an empty one. Tween::gotoAndPlay answers an empty timeline
    // by changing the display to -1 and stopping, whereas a null one would leave the tween playing
    // what it had.
    for (const std::string& boneName : unread) {
        if (!movement->movementBones.getData(boneName))
            movement->movementBones.addData(std::make_unique<MovementBoneData>(), boneName);
    }

    // Elements two levels below the movement are taken in document order, whichever child holds
    // them. j counts on across those children, and records left by an earlier element of the same
    // name are refilled before new ones are added.
    size_t j = 0;
    for (pugi::xml_node c = movementElement.first_child(); c; c = c.next_sibling()) {
        for (pugi::xml_node f = c.first_child(); f; f = f.next_sibling()) {
            if (f.type() != pugi::node_element) continue;
            if (j == movement->movementFrames.size())
                movement->movementFrames.push_back(std::make_unique<MovementFrameData>());
            parseMovementFrameData(f, movement->movementFrames[j].get());
            ++j;
        }
    }
}

// Key frames are stored relative to the parent's pose at the same moment, which can lie between
// two parent key frames and must be worked out. Say the parent's frames last 10 and 10. A key
// frame starting at t = 5 falls in the first, which covers 0 to 10, so progress is 0.5 towards the
// second. One starting at t = 15 falls in the second, which is the last and is held with progress
// 0.
void XMLDataParser::parseMovementBoneData(const pugi::xml_node& timelineElement,
                                          const pugi::xml_node& parentTimelineElement, BoneData* bone,
                                          MovementBoneData* timeline) {
    timeline->setValues(static_cast<float>(attrReal(timelineElement, "sc")),
                        static_cast<float>(attrReal(timelineElement, "dl")));
    std::vector<pugi::xml_node> parentFrames;
    for (pugi::xml_node f = parentTimelineElement.first_child(); f; f = f.next_sibling()) {
        if (f.type() == pugi::node_element) parentFrames.push_back(f);
    }
    const size_t parentCount = parentFrames.size();
    size_t parentIndex = 0;
    // Times are counted in frames, in long long so that sums of int durations do not overflow.
    long long parentStart = 0, parentDuration = 0, t = 0;
    pugi::xml_node current;

    size_t i = 0;
    for (pugi::xml_node e = timelineElement.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        if (i == timeline->keyFrames.size()) timeline->keyFrames.push_back(std::make_unique<FrameData>());
        FrameData* frame = timeline->keyFrames[i++].get();
        parseFrameData(e, frame);

        if (parentTimelineElement) {
            // The parent cursor is never rewound. It moves on until a parent frame covers t or
            // none is left, in which case the last one stays current.
            while (parentIndex < parentCount &&
                   (!current || t < parentStart || t >= parentStart + parentDuration)) {
                current = parentFrames[parentIndex];
                parentStart += parentDuration;
                parentDuration = attrInt(current, "dr");
                ++parentIndex;
            }
            parseFrameData(current, helpFrame_.get());
            pugi::xml_node next = current;
            float progress = 0;
            if (parentIndex < parentCount) {
                next = parentFrames[parentIndex];
                // A parent key frame of no length has no in-between.
                progress = parentDuration > 0 ? static_cast<float>(t - parentStart) / parentDuration : 0.0f;
            }
            // An easing of kEaseNone gives 0, which keeps the parent at its current key frame.
            progress = Tween::getEaseValue(progress, static_cast<float>(helpFrame_->tweenEasing));
            parseNode(next, helpNode_.get());
            const Node& from = helpFrame_->node;
            Node* offset = helpNode_.get();
            // offset is both the target pose and the result, which setOffSetNode allows. setValues
            // then turns the difference back into a full pose, its arguments being worked out
            // before it writes. The closing zeros do not matter, as the conversion below reads
            // just position, skew and scale of the parent.
            TransformUtils::setOffSetNode(&from, offset, offset, helpFrame_->tweenRotate);
            offset->setValues(from.x + offset->x * progress, from.y + offset->y * progress,
                              from.skewX + offset->skewX * progress, from.skewY + offset->skewY * progress,
                              from.scaleX + offset->scaleX * progress,
                              from.scaleY + offset->scaleY * progress,
                              from.pivotX + offset->pivotX * progress,
                              from.pivotY + offset->pivotY * progress, 0, 0, 0, 0, 0);
            TransformUtils::transformPointWithParent(&frame->node, offset);
        }
        t += attrInt(e, "dr");

        // Must follow the parent conversion, because the bind pose is relative to the parent too.
        // What is stored is a difference: a key scale of 1.2 on a bind scale of 1 gives 0.2. The
        // limits in parseNode keep the integer subtractions in range.
        Node& n = frame->node;
        const Node& bind = bone->node;
        n.x -= bind.x;
        n.y -= bind.y;
        n.skewX -= bind.skewX;
        n.skewY -= bind.skewY;
        n.scaleX -= bind.scaleX;
        n.scaleY -= bind.scaleY;
        n.pivotX -= bind.pivotX;
        n.pivotY -= bind.pivotY;
        n.z -= bind.z;
        n.alpha -= bind.alpha;
        n.red -= bind.red;
        n.green -= bind.green;
        n.blue -= bind.blue;
    }
}

void XMLDataParser::parseMovementFrameData(const pugi::xml_node& e, MovementFrameData* frame) {
    // With 0.0f as its first argument, std::max returns it for NaN as well as for a negative
    // duration.
    frame->setValues(std::max(0.0f, seconds(attrReal(e, "dr"))), e.attribute("mov").value(),
                     e.attribute("evt").value(), e.attribute("sd").value());
}

void XMLDataParser::parseFrameData(const pugi::xml_node& e, FrameData* frame) {
    parseNode(e, &frame->node);
    const double dr = attrReal(e, "dr");
    if (dr < 0 || !std::isfinite(dr)) {
        eng::log("skeleton: key frame duration %g of %s rejected; taken as 0", dr,
                 e.parent().attribute("name").value());
    }
    frame->duration = dr > 0 && std::isfinite(dr) ? seconds(dr) : 0;
    // Kept as an int, so the mark 10000 for no easing survives exactly and isNaN in Tween can
    // compare it with ==.
    frame->tweenEasing = saturatingInt(attrReal(e, "twE"));
    frame->tweenRotate = attrInt(e, "twR");
    frame->displayIndex = attrInt(e, "dI");
    frame->movement = e.attribute("mov").value();
    frame->event = e.attribute("evt").value();
    frame->sound = e.attribute("sd").value();
    frame->soundEffect = e.attribute("sdE").value();
    const char* visible = e.attribute("visible").value();
    // A missing or empty attribute means visible; otherwise only the exact text 1 does, so the
    // word true hides the frame.
    frame->visible = visible[0] == 0 || std::strcmp(visible, "1") == 0;
}

// y and kY change sign while x, kX and pY do not: y = 20 at scale 0.5 gives -10, and kY = 90 gives
// -pi / 2. Position and pivot are scaled, width and height are not. A missing attribute gives 0,
// for cX and cY too.
void XMLDataParser::parseNode(const pugi::xml_node& e, Node* node) {
    node->x = static_cast<float>(attrReal(e, "x")) * scale_;
    node->y = -static_cast<float>(attrReal(e, "y")) * scale_;
    node->skewX = static_cast<float>(checkedSkew(attrReal(e, "kX"), "kX", e) * kDegToRad);
    node->skewY = static_cast<float>(-checkedSkew(attrReal(e, "kY"), "kY", e) * kDegToRad);
    node->scaleX = static_cast<float>(attrReal(e, "cX"));
    node->scaleY = static_cast<float>(attrReal(e, "cY"));
    node->pivotX = static_cast<float>(attrReal(e, "pX")) * scale_;
    node->pivotY = static_cast<float>(attrReal(e, "pY")) * scale_;
    node->z = bounded(attrInt(e, "z"), kMaxZ);
    // Percent to channel value at 2.5 per point: 100 gives 250 and 40 gives 100. The bound on the
    // percentage holds a channel within 250000 either way.
    node->alpha = saturatingInt(bounded(attrInt(e, "alpha"), kMaxPercent) * 2.5);
    node->red = saturatingInt(bounded(attrInt(e, "red"), kMaxPercent) * 2.5);
    node->green = saturatingInt(bounded(attrInt(e, "green"), kMaxPercent) * 2.5);
    node->blue = saturatingInt(bounded(attrInt(e, "blue"), kMaxPercent) * 2.5);
    node->width = static_cast<float>(attrReal(e, "width"));
    node->height = static_cast<float>(attrReal(e, "height"));
}

}  // namespace qel
