/*
 * Keeps the pointer to the live application object and gives the default answers, no node and no
 * area, for a game that does not override the queries.
 */
#include "engine/director/Application.h"

#include "engine/base/Log.h"

namespace eng {

Application* Application::instance_ = nullptr;

Application::Application() {
    ENG_ASSERT(instance_ == nullptr, "a second application object");
    instance_ = this;
}

Application::~Application() {
    // Destroying an object that is not the registered one leaves the slot alone.
    if (instance_ == this) instance_ = nullptr;
}

Application* Application::getInstance() {
    return instance_;
}

const Node* Application::touchTargetAt(const Point&) {
    return nullptr;
}

bool Application::touchAreaOf(const Node*, Rect&) {
    return false;
}

const Node* Application::unsettledScreen() {
    return nullptr;
}

bool Application::run() {
    return onLaunchFinished();
}

}  // namespace eng
