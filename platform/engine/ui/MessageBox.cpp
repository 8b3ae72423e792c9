#include "engine/ui/MessageBox.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/director/Engine.h"

namespace eng {
namespace {

struct State {
    std::mutex mutex;
    MessageBox::Presenter presenter;
    std::vector<MessageBox::Shown> shown;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void MessageBox::show(const char* text, const char* title) {
    Shown box{text ? text : "", title ? title : ""};
    logLevel(LogLevel::Info, "messagebox", "%s: %s", box.title.c_str(), box.text.c_str());
    Presenter presenter;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (state().shown.empty()) Engine::addPurgeHook([] { MessageBox::clearShown(); });
        state().shown.push_back(box);
        presenter = state().presenter;
    }
    if (presenter) presenter(box.text, box.title);
}

void MessageBox::setPresenter(Presenter presenter) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().presenter = std::move(presenter);
}

std::vector<MessageBox::Shown> MessageBox::shown() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().shown;
}

void MessageBox::clearShown() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().shown.clear();
}

}  // namespace eng
