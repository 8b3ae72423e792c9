/*
 * Forwards touches and scene entry and exit to the attached BaseGUI. Without one, a touch is
 * declined and the names come back empty. Entering registers the surface with the touch dispatcher
 * and leaving removes it. The priority is worked out at registration, so reattachDelegate has to
 * run when the layer index changes later.
 */
#include "Gui/RenderingSurface.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "Gui/BaseGUI.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"

using namespace eng;

RenderingSurface* RenderingSurface::create() {
    auto* surface = new RenderingSurface();
    if (!surface->init()) {
        delete surface;
        return nullptr;
    }
    surface->autorelease();
    return surface;
}

// Layer index 3 gives 5 and index 6 gives 2, the lower number being asked first; with no screen
// attached it is 1.
int RenderingSurface::touchPriority() const {
    return gui ? 8 - gui->getLayerIndex() : 1;
}

void RenderingSurface::registerDelegate() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority(), true);
}

// Depth first. An invisible node ends the search of its whole branch, while a surface without a
// screen is passed over but its children are still searched.
const RenderingSurface* RenderingSurface::unsettledIn(const Node* root) {
    if (!root || !root->isVisible()) return nullptr;
    if (const auto* surface = dynamic_cast<const RenderingSurface*>(root);
        surface && surface->gui && (surface->getScaleX() != 1.0f || surface->getScaleY() != 1.0f))
        return surface;
    for (const Node* child : root->getChildren())
        if (const RenderingSurface* found = unsettledIn(child)) return found;
    return nullptr;
}

std::string RenderingSurface::screenName() const {
    if (!gui) return "";
    const char* mangled = typeid(*gui).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : mangled;
    // The demangled name is allocated with malloc and belongs to the caller; on failure it is
    // null, which free accepts.
    std::free(name);
    return readable;
}

std::string RenderingSurface::describe() const {
    if (!gui) return "";
    return "screen=" + screenName() + (standingBy.empty() ? "" : " by=" + standingBy);
}

void RenderingSurface::setVisible(bool visible) {
    // Compared before the layer changes, while isVisible still gives the old state.
    if (gui && visible != isVisible() && isRunning() && !entering)
        logLevel(LogLevel::Info, "gui", "%s %s", visible ? "show" : "hide", screenName().c_str());
    Layer::setVisible(visible);
}

void RenderingSurface::onEnter() {
    registerDelegate();
    // The plain node enter: the layer's own touch registration stays off.
    Node::onEnter();
    entering = true;
    if (gui) gui->onEnter();
    entering = false;
}

void RenderingSurface::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeTargetedDelegate(this);
    Node::onExit();
    // The screen hears of the exit last, when touches no longer reach it.
    if (gui) gui->onExit();
}

void RenderingSurface::reattachDelegate() {
    Director::getInstance()->getTouchDispatcher()->removeTargetedDelegate(this);
    registerDelegate();
}

bool RenderingSurface::ccTouchBegan(Touch* touch, Event* event) {
    return gui ? gui->ccTouchBegan(touch, event) : false;
}

void RenderingSurface::ccTouchMoved(Touch* touch, Event* event) {
    if (gui) gui->ccTouchMoved(touch, event);
}

void RenderingSurface::ccTouchEnded(Touch* touch, Event* event) {
    if (gui) gui->ccTouchEnded(touch, event);
}

void RenderingSurface::ccTouchCancelled(Touch* touch, Event* event) {
    if (gui) gui->ccTouchCancelled(touch, event);
}

void RenderingSurface::ccTouchesCancelled(TouchSet* touches, Event* event) {
    if (gui) gui->ccTouchesCancelled(touches, event);
    // Emptied only after the screen has seen the touches.
    if (touches) touches->removeAllObjects();
}
