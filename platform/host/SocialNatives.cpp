#include "host/SocialNatives.h"

#include "host/NativeDispatch.h"

namespace host {

namespace {
SocialNatives::Handlers handlers;

template <class F>
void onMain(const char* name, F work) {
    detail::onMain(name, handlers, std::move(work));
}
using detail::run;
}  // namespace

void SocialNatives::setHandlers(Handlers h) {
    handlers = std::move(h);
}

void SocialNatives::validInitFace(int32_t result, std::string token) {
    onMain("validInitFace", [result, token = std::move(token)](const Handlers& h) {
        return run(h.validInitFace, result, token);
    });
}

void SocialNatives::setTokenFacebook(std::string token) {
    onMain("setTokenFacebook",
           [token = std::move(token)](const Handlers& h) { return run(h.setTokenFacebook, token); });
}

void SocialNatives::loginFacebookFail() {
    onMain("loginFacebookFail", [](const Handlers& h) { return run(h.loginFacebookFail); });
}

void SocialNatives::loadDataUserDone(std::string name, std::string id, std::string avatar, std::string link) {
    onMain("loadDataUserDone",
           [name = std::move(name), id = std::move(id), avatar = std::move(avatar), link = std::move(link)](
               const Handlers& h) { return run(h.loadDataUserDone, name, id, avatar, link); });
}

void SocialNatives::getProfileOwner() {
    onMain("getProfileOwner", [](const Handlers& h) { return run(h.getProfileOwner); });
}

void SocialNatives::vuriComplete(std::string code, int32_t error) {
    onMain("vuriComplete",
           [code = std::move(code), error](const Handlers& h) { return run(h.vuriComplete, code, error); });
}

void SocialNatives::vuriValidConnectedInit(int32_t result, std::string code) {
    onMain("vuriValidConnectedInit", [result, code = std::move(code)](const Handlers& h) {
        return run(h.vuriValidConnectedInit, result, code);
    });
}

void SocialNatives::vuriCancelAuthen() {
    onMain("vuriCancelAuthen", [](const Handlers& h) { return run(h.vuriCancelAuthen); });
}

}  // namespace host
