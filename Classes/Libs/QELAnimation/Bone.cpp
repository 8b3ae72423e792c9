/*
 * Composes a bone's pose, maps its display onto the atlas and hands the finished quad to a
 * receiver. changeDisplay picks the region and its texture coordinates, update builds the
 * transform from bind pose, tween offset and parent, and draw fills in colours and corner
 * positions. update has to run before draw, parents before children. The tree methods at the end
 * keep parent and child links consistent and report changes to the armature, which owns the bones.
 */
#include "Libs/QELAnimation/Bone.h"

#include <algorithm>
#include <cmath>

#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/Geometry.h"
#include "Libs/QELAnimation/Tween.h"
#include "Libs/QELAnimation/display/TextureRegionMng.h"
#include "engine/base/Log.h"

namespace qel {

namespace {

// Float to colour byte: truncated to an unsigned integer (negative gives 0), low eight bits kept.
uint8_t colourByte(float v) {
    // Written as a negated test so that NaN gives 0 too.
    if (!(v > 0)) return 0;
    // Values above 255 wrap instead of clamping: 300 becomes 44. The fmod keeps the value within
    // 32 bits before the cast.
    return static_cast<uint8_t>(static_cast<uint64_t>(std::fmod(static_cast<double>(v), 4294967296.0)) &
                                0xff);
}

}  // namespace

Bone::Bone() : tween_(std::make_unique<Tween>(this)) {}

// Defined here because destroying the unique_ptr needs the full Tween type, which the header only
// declares.
Bone::~Bone() = default;

void Bone::changeDisplay(int index) {
    if (index < 0) {
        // The display index is kept, so showing the same index again needs no new region lookup.
        displayOn = false;
        return;
    }
    const int count = boneData_ ? static_cast<int>(boneData_->displayNames.size()) : 0;
    if (count == 0) {
        // A key frame asking for a display of a bone that has none shows nothing.
        if (displayOn) eng::log("skeleton: bone %s has no display for index %d", name.c_str(), index);
        // Also limits the log to one line until the display is switched on again.
        displayOn = false;
        return;
    }
    if (!displayOn) {
        displayOn = true;
        // A hidden bone without children skips update, so its z may be out of date and the roots
        // need sorting again.
        if (armature_) armature_->bonesZDirty = true;
    }
    if (index != displayIndex_) {
        // An index past the end takes the last display: 5 with three displays is stored as 2.
        displayIndex_ = std::min(index, count - 1);
        changeRegion();
    }
}

void Bone::changeRegion() {
    if (displayIndex_ < 0 || !boneData_ || displayIndex_ >= static_cast<int>(boneData_->displayNames.size()))
        return;
    const TextureRegionMng* regions = armature_ ? armature_->getRegionMng() : nullptr;
    region_ = regions ? regions->getTextureRegion(boneData_->displayNames[displayIndex_]) : SubTexture();
    const float W = regions ? regions->textureSize.width : 0;
    const float H = regions ? regions->textureSize.height : 0;
    // Without a known atlas size the divisions below would be by zero, so the coordinates collapse
    // to 0.
    if (W <= 0 || H <= 0) {
        quad_.bl.u = quad_.bl.v = quad_.br.u = quad_.br.v = quad_.tl.u = quad_.tl.v = quad_.tr.u =
            quad_.tr.v = 0;
        return;
    }
    const SubTexture& r = region_;
    // The corner names do not match their places: updateTransform puts bl at left/yT, br at
    // left/yB, tl at right/yT and tr at right/yB. So u grows from bl to tl, and v from bl to br.
    if (!r.rotated) {
        const float uMin = r.x / W, uMax = (r.x + r.width) / W, vMin = r.y / H, vMax = (r.y + r.height) / H;
        quad_.bl.u = uMin, quad_.bl.v = vMin;
        quad_.br.u = uMin, quad_.br.v = vMax;
        quad_.tl.u = uMax, quad_.tl.v = vMin;
        quad_.tr.u = uMax, quad_.tr.v = vMax;
    } else {
        // A rotated region lies on its side, so its height runs along u and its width along v. In
        // a 100 x 100 atlas, a region at (10, 20) of width 30 and height 40 spans u 0.1 to 0.5 and
        // v 0.2 to 0.5.
        const float uMin = r.x / W, uMax = (r.x + r.height) / W, vMin = r.y / H, vMax = (r.y + r.width) / H;
        quad_.bl.u = uMax, quad_.bl.v = vMin;
        quad_.br.u = uMin, quad_.br.v = vMin;
        quad_.tl.u = uMax, quad_.tl.v = vMax;
        quad_.tr.u = uMin, quad_.tr.v = vMax;
    }
}

void Bone::updateTextureRegion() {
    changeRegion();
    for (Bone* child : children_) child->updateTextureRegion();
}

void Bone::update() {
    // A hidden bone with children is still composed, because they build on its transform.
    if (children_.empty() && !displayOn) return;
    Node& g = globalNode;
    const Node& o = originNode;
    const Node& t = tweenNode;
    g.x = o.x + t.x;
    g.y = o.y + t.y;
    g.skewX = o.skewX + t.skewX;
    g.skewY = o.skewY + t.skewY;
    g.scaleX = o.scaleX + t.scaleX;
    g.scaleY = o.scaleY + t.scaleY;
    g.pivotX = o.pivotX + t.pivotX;
    g.pivotY = o.pivotY + t.pivotY;
    // Whole-number channels of the skeleton file: a broken file's extremes saturate.
    g.z = saturatingInt(static_cast<double>(o.z) + t.z);
    g.red = saturatingInt(static_cast<double>(o.red) + t.red);
    g.green = saturatingInt(static_cast<double>(o.green) + t.green);
    g.blue = saturatingInt(static_cast<double>(o.blue) + t.blue);
    g.alpha = saturatingInt(static_cast<double>(o.alpha) + t.alpha);
    // The parent's transform moves the child's position and its skews are added, but its scale
    // does not resize the child. Under an unskewed parent at (100, 50) with scale 2, an offset of
    // (10, 0) lands at (120, 50).
    if (parent_) {
        const eng::AffineTransform& p = parent_->transform_;
        const eng::Point placed = p.apply(eng::Point(g.x, g.y));
        g.x = placed.x;
        g.y = placed.y;
        g.skewX += parent_->globalNode.skewX;
        g.skewY += parent_->globalNode.skewY;
    }
    // Angles are in radians. A pure rotation by r needs skewY = r and skewX = -r; other pairs
    // shear the display.
    transform_ = eng::AffineTransform{g.scaleX * std::cos(g.skewY),
                                      g.scaleX * std::sin(g.skewY),
                                      g.scaleY * std::sin(g.skewX),
                                      g.scaleY * std::cos(g.skewX),
                                      g.x,
                                      g.y};
    for (Bone* child : children_) child->update();
}

void Bone::updateTransform(float vertexZ) {
    const float xL = -region_.getAnchorDrawX();
    const float yB = -region_.getAnchorDrawY();
    const float xR = region_.drawSize.width + xL;
    const float yT = region_.drawSize.height + yB;
    const bool flipX = armature_ && armature_->isFlipX();
    const bool flipY = armature_ && armature_->isFlipY();
    auto place = [&](QuadVertex& v, float x, float y) {
        const eng::Point corner = transform_.apply(eng::Point(x, y));
        v.x = corner.x;
        v.y = corner.y;
        // flipX negates y and flipY negates x. This happens after the transform, so the whole
        // figure is mirrored about the armature's origin, not each display about its own.
        if (flipX) v.y = -v.y;
        if (flipY) v.x = -v.x;
        v.z = vertexZ;
    };
    place(quad_.bl, xL, yT);
    place(quad_.br, xL, yB);
    place(quad_.tl, xR, yT);
    place(quad_.tr, xR, yB);
}

void Bone::draw(QuadReceiver* node) {
    if (displayOn && isVisible() && armature_) {
        // Alpha comes first because the colours are premultiplied by it: with multipliers of 1,
        // alpha 128 and red 255 give a red of 128.
        const uint8_t a = colourByte(armature_->alphaMultiplier * globalNode.alpha);
        const uint8_t r = colourByte(armature_->redMultiplier * globalNode.red * a / 255.0f);
        const uint8_t g = colourByte(armature_->greenMultiplier * globalNode.green * a / 255.0f);
        const uint8_t b = colourByte(armature_->blueMultiplier * globalNode.blue * a / 255.0f);
        for (QuadVertex* v : {&quad_.bl, &quad_.br, &quad_.tl, &quad_.tr})
            v->color = eng::Color4B(r, g, b, a);
        // Runs even without a receiver, so the corners stay current for isTouch and
        // getCenterPoint.
        updateTransform(node ? node->quadVertexZ() : 0);
        if (node) node->addQuad(quad_);
    }
    // Children are drawn even when this bone is hidden, in the order they were added.
    for (Bone* child : children_) child->draw(node);
}

bool Bone::isTouch(float x, float y) const {
    // This order walks around the outline; swapping two neighbours would make the polygon cross
    // itself. The corners are those of the last draw, flips included.
    const float xs[4] = {quad_.br.x, quad_.tr.x, quad_.tl.x, quad_.bl.x};
    const float ys[4] = {quad_.br.y, quad_.tr.y, quad_.tl.y, quad_.bl.y};
    return pnpoly(4, xs, ys, x, y);
}

eng::Point Bone::getCenterPointData() const {
    if (!boneData_) return eng::Point();
    const Node& n = boneData_->node;
    // Treats the bind position as the corner with the lowest x and highest y: (10, 50) with size
    // 20 x 30 gives (20, 35).
    return eng::Point{n.x + n.width / 2, n.y - n.height / 2};
}

eng::Point Bone::getCenterPoint() const {
    // br and tl are opposite corners, so their midpoint is the quad's centre.
    return eng::Point{(quad_.br.x + quad_.tl.x) / 2, (quad_.br.y + quad_.tl.y) / 2};
}

// The two modes look in opposite directions. Non-recursive asks whether other is a direct child;
// recursive walks upwards and asks whether other is this bone or one of its ancestors, which is
// the test for a loop.
bool Bone::contains(const Bone* other, bool recursive) const {
    if (!recursive) return other && other->parent_ == this;
    for (const Bone* walk = this; walk; walk = walk->parent_) {
        if (walk == other) return true;
    }
    return false;
}

void Bone::addChild(Bone* child) {
    if (!child || std::find(children_.begin(), children_.end(), child) != children_.end()) return;
    if (contains(child, true)) {
        eng::log(
            "An Bone cannot be added as a child to itself or one of its children (or children's children, "
            "etc.)");
        return;
    }
    if (child->parent_) child->parent_->removeChild(child);
    children_.push_back(child);
    child->parent_ = this;
    if (armature_) armature_->addToBones(child, false);
}

void Bone::removeChild(Bone* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    // Cleared before the armature is told, because removeFromBones frees a child it holds.
    child->parent_ = nullptr;
    if (armature_) armature_->removeFromBones(child);
}

void Bone::removeFromParent() {
    // This bone may be freed by the call, so callers must not touch it afterwards.
    if (parent_) parent_->removeChild(this);
}

void Bone::setParent(Bone* parent) {
    if (parent && parent->contains(this, true)) {
        eng::log(
            "An Bone cannot be added as a child to itself or one of its children (or children's children, "
            "etc.)");
        return;
    }
    // Sets just the upward link; the child lists and the armature are left alone, unlike in
    // addChild.
    parent_ = parent;
}

}  // namespace qel
