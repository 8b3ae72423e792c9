#include "engine/director/Engine.h"

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

namespace eng {
namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void Engine::addPurgeHook(std::function<void()> hook) {
    if (hook) hooks().push_back(std::move(hook));
}

void Engine::runPurgeHooks() {
    // Hooks may register new ones (a purge that re-creates); those wait for the next run.
    std::vector<std::function<void()>> batch;
    batch.swap(hooks());
    for (auto& hook : batch) hook();
}

void Engine::reset() {
    AutoreleasePool::getInstance().drain();
    Director::getInstance()->reset();
    GLView::purgeShared();
    runPurgeHooks();
    MainThreadQueue::getInstance().clear();
    // Objects dropped above may autorelease others while they go.
    while (AutoreleasePool::getInstance().size() > 0) AutoreleasePool::getInstance().drain();
    UserDefault::destroyInstance();
    FileUtils::getInstance().reset();
}

}  // namespace eng
