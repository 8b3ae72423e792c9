#include "host/RendererEntry.h"

#include <memory>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace host {

bool RendererEntry::init(int width, int height) {
    // Lives as long as the process: the host ends it by ending the process.
    static std::unique_ptr<eng::Application> application;
    eng::Director* director = eng::Director::getInstance();
    if (director->getGLView() || application) return false;
    eng::GLView::getShared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    application.reset(eng::createApplication());
    if (!application) return false;
    application->run();
    if (!director->getGLView()) director->setGLView(eng::GLView::getShared());
    return true;
}

}  // namespace host
