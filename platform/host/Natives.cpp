#include "host/Natives.h"

#include "engine/base/Log.h"
#include "engine/director/MainThreadQueue.h"

namespace host {

namespace {
Natives::Handlers handlers;

// Runs `work` with the handlers on the main thread; a native without a handler is logged and dropped.
template <class F>
void onMain(const char* name, F work) {
    eng::MainThreadQueue::getInstance().post([name, work = std::move(work)]() {
        if (!work(handlers)) eng::log("native %s: no handler", name);
    });
}

template <class H, class... A>
bool run(const H& handler, A&&... args) {
    if (!handler) return false;
    handler(std::forward<A>(args)...);
    return true;
}
}  // namespace

void Natives::setHandlers(Handlers h) { handlers = std::move(h); }

void Natives::onFinishDialog(int64_t value, int32_t a, int32_t b) {
    onMain("onFinishDialog", [=](const Handlers& h) { return run(h.onFinishDialog, value, a, b); });
}

void Natives::sendBuyItemToServer(std::string a, std::string b, std::string c) {
    onMain("sendBuyItemToServer", [a = std::move(a), b = std::move(b), c = std::move(c)](const Handlers& h) {
        return run(h.sendBuyItemToServer, a, b, c);
    });
}

void Natives::resetDealing() {
    onMain("resetDealing", [](const Handlers& h) { return run(h.resetDealing); });
}

void Natives::setupDealing() {
    onMain("setupDealing", [](const Handlers& h) { return run(h.setupDealing); });
}

void Natives::setupNotSuccess() {
    onMain("setupNotSuccess", [](const Handlers& h) { return run(h.setupNotSuccess); });
}

void Natives::sendSourceDownload(std::string text) {
    onMain("sendSourceDownload",
           [text = std::move(text)](const Handlers& h) { return run(h.sendSourceDownload, text); });
}

void Natives::sendReferrer(std::string text) {
    onMain("sendReferrer", [text = std::move(text)](const Handlers& h) { return run(h.sendReferrer, text); });
}

}  // namespace host
