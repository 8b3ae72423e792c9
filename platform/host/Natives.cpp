#include "host/Natives.h"

#include "host/NativeDispatch.h"

namespace host {

namespace {
Natives::Handlers handlers;

template <class F>
void onMain(const char* name, F work) {
    detail::onMain(name, handlers, std::move(work));
}
using detail::run;
}  // namespace

void Natives::setHandlers(Handlers h) {
    handlers = std::move(h);
}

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
