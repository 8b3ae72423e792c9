/*
 * Carries a login to the messaging service through a chain of HTTP answers, each step starting the
 * next. processGetAuthenAndError receives the code, doGetTokenVuri trades it for a token, and the
 * token fetches the profile. Only a profile that was stored successfully leads on to the server
 * login and the friend request. A failed step ends the chain, so later steps never run with
 * missing data. Host calls and payments are made only when LANGUAGE_VERSION is 0.
 */
#include "Game/Social/RiroRez.h"

#include <vector>

#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Social/SocialAnswer.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Game/Social/net/SendAuthenTokenVuri.h"
#include "Game/Social/net/SendResetAccountVuri.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/UserInfo.h"
#include "Utility/Utility.h"
#include "engine/base/RefPtr.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "host/HostBridge.h"
#include "host/PaymentSdk.h"

#ifndef FARM_VURI_OAUTH_URL
#error "the messaging service's settings (FARM_VURI_*) must be set by the build"
#endif

namespace {
constexpr const char* kHostClass = "com/qel/social/RiroRez";
constexpr int kConnectTimeout = 5;

// The messaging service exists only in the home market.
bool callHost(const char* method, const char* signature = "()V", const std::vector<host::Value>& args = {}) {
    // The market test comes first, so elsewhere the host is not called at all and the answer is
    // false, just as when the call fails. validConnectedInit depends on this to let the farm load
    // go on.
    return ConfigBuild::LANGUAGE_VERSION == 0 && host::HostBridge::call(kHostClass, method, signature, args);
}

void toast(const char* key) {
    if (guiMgr && guiMgr->toast) guiMgr->toast->showToastWithShortTime(CCLocalizedString(key).c_str());
}

// The user id in decimal; empty when the member is missing (0 is no user).
std::string userIdText(const rapidjson::Value& object) {
    // Zero serves as the default for a missing member, so both cases give an empty text. A userId
    // of 12345 gives "12345".
    const long long id = social::intMember(object, "userId", 0);
    return id == 0 ? "" : Utility::longlongToString(static_cast<unsigned long long>(id));
}

// Empty until the data manager exists; payId does the same.
std::string payName() {
    return dataMgr ? dataMgr->getMyInfo()->getPayName() : "";
}
std::string payId() {
    return dataMgr ? dataMgr->getMyInfo()->getPayId() : "";
}
}  // namespace

// Clears through clearListFriend so that the friend manager lets go of the records before they are
// destroyed.
RiroRez::~RiroRez() {
    clearListFriend();
}

void RiroRez::sendTrackLoginVuri(const std::string& payIdText, const std::string& source,
                                 const std::string& store, const std::string& refCode) {
    // The signature lists four strings and no result; it must match the argument list in number,
    // order and type, or the host method is not found.
    callHost("sendTrackVuri", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {payIdText, source, store, refCode});
}

void RiroRez::callPaymentSms(const std::string& kind, int price) {
    // Payments go straight to PaymentSdk and not through callHost, so the market test is repeated
    // here and in callPaymentOption.
    if (ConfigBuild::LANGUAGE_VERSION == 0)
        host::PaymentSdk::callPaymentSms(kind, payName(), payId(), static_cast<int32_t>(price));
}

void RiroRez::callPaymentOption(const std::string& kind, int first, int option) {
    if (ConfigBuild::LANGUAGE_VERSION == 0)
        host::PaymentSdk::callPaymentOption(kind, payName(), payId(), static_cast<int32_t>(first),
                                            static_cast<int32_t>(option));
}

void RiroRez::setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply) {
    SocialMgr::setDataInfoFriendSocial(reply, &friends);
}

// The farm load waits for the host's answer; without a host to ask, the load goes on as logged out.
void RiroRez::validConnectedInit() {
    if (!callHost("validConnectedInit")) SocialMgr::shared()->validVuriConnectedInit(0, "");
}

// Any error other than 0 cancels the login and ignores the code; a code kept from an earlier login
// stays as it was.
void RiroRez::processGetAuthenAndError(const std::string& code, int error) {
    if (error != 0) {
        SocialMgr::shared()->cancelAuthenVuri();
        return;
    }
    authenCode = code;
    doGetTokenVuri(code);
}

// Shared by the token, profile and friend requests; the callback alone decides what happens with
// the answer. The timeout is set before each send because the HTTP client is shared with other
// users.
void RiroRez::sendRequest(const std::string& url, void (RiroRez::*callback)(eng::Ref*, eng::HttpResponse*),
                          const char* tag) {
    eng::HttpClient* client = eng::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectTimeout);
    auto request = eng::RefPtr<eng::HttpRequest>::adopt(new eng::HttpRequest());
    // The URLs carry the secret, the code or the token: they are never logged.
    request->setUrl(url.c_str());
    request->setRequestType(eng::HttpRequest::Type::Get);
    request->setTag(tag);
    request->setResponseCallback(this, callback);
    client->send(request);
}

// The leading std::string makes the whole chain string concatenation, as two plain literals cannot
// be added. The code comes from outside and is percent-encoded so that it stays one query value.
void RiroRez::doGetTokenVuri(const std::string& code) {
    sendRequest(std::string(FARM_VURI_OAUTH_URL) + "/v2/" + "access_token?app_id=" + FARM_VURI_APP_ID +
                    "&app_secret=" + FARM_VURI_APP_SECRET + "&code=" + CStringUtils::percentEncode(code),
                &RiroRez::responseGetTokenVuri, "vuri token");
}

void RiroRez::doGeProfileVuri() {
    sendRequest(std::string(FARM_VURI_API_URL) + "/query?act=" + "profile&appid=" + FARM_VURI_APP_ID +
                    "&accessTok=" + CStringUtils::percentEncode(accessToken) + "&version=2",
                &RiroRez::responseGetProfileOwner, "vuri profile");
}

// Asks for one page only, 50 entries from position 0; no further page is requested.
void RiroRez::doGetFriendVuri() {
    sendRequest(std::string(FARM_VURI_API_URL) + "/query?act=" + "lstfri&appid=" + FARM_VURI_APP_ID +
                    "&accessTok=" + CStringUtils::percentEncode(accessToken) + "&pos=0" + "&count=50" +
                    "&version=2",
                &RiroRez::responseGetFriendVuri, "vuri friends");
}

void RiroRez::doSendAuthenToServer(const std::string& token) {
    SendAuthenTokenVuri request;
    // The member sendRequest hides the global function of that name, so the packet has to be sent
    // with a leading ::. The session is asked for only after the token packet has been handed
    // over.
    request.putData(token);
    ::sendRequest(request);
    if (game) game->askSession(cmd::kAuthenTokenVuri);
}

void RiroRez::resetAccountIdVuri() {
    // Without a stored user for this service there is no id to reset, so nothing is sent.
    UserSocialBase* user = SocialMgr::shared()->getUserSocial(SocialMgr::kVuri);
    if (!user) return;
    SendResetAccountVuri request;
    request.putData(user->userId);
    ::sendRequest(request);
}

void RiroRez::responseGetTokenVuri(eng::Ref*, eng::HttpResponse* response) {
    rapidjson::Document json;
    if (!social::parseAnswer(response, json) || !json.IsObject()) return;
    auto token = json.FindMember("access_token");
    // GetString is valid only on a string value, so a missing token or one of another type ends
    // the login here, with any earlier accessToken unchanged.
    if (token == json.MemberEnd() || !token->value.IsString()) return;
    accessToken = token->value.GetString();
    doGeProfileVuri();
}

void RiroRez::responseGetProfileOwner(eng::Ref*, eng::HttpResponse* response) {
    rapidjson::Document json;
    // An answer without "error" is dropped silently, while one that reports an error marks the
    // user as not connected and shows a message.
    if (!social::parseAnswer(response, json) || !social::hasMember(json, "error")) return;
    SocialMgr* socialMgr = SocialMgr::shared();
    // The default of -1 makes an unreadable error value count as a failure; only a plain 0 goes
    // on.
    if (social::intMember(json, "error", -1) != 0) {
        if (UserSocialBase* user = socialMgr->getUserSocial(SocialMgr::kVuri)) user->setConnected(false);
        toast("text_fail_action_social");
        return;
    }
    auto result = json.FindMember("result");
    if (result == json.MemberEnd()) return;
    // The link is passed empty, as no link is read from this answer. A refused profile stops
    // before the token is sent to the server.
    if (!socialMgr->setUserSocialData(SocialMgr::kVuri, social::textMember(result->value, "displayName"),
                                      userIdText(result->value), social::textMember(result->value, "avatar"),
                                      "")) {
        toast("text_fail_action_social");
        return;
    }
    if (guiMgr && guiMgr->setting) guiMgr->setting->updateState();
    toast("text_successful_login_social");
    doSendAuthenToServer(accessToken);
    doGetFriendVuri();
}

void RiroRez::responseGetFriendVuri(eng::Ref*, eng::HttpResponse* response) {
    rapidjson::Document json;
    // Here a missing "error" also counts as failure, through the default of -1, and the friend map
    // stays as it was.
    if (!social::parseAnswer(response, json) || social::intMember(json, "error", -1) != 0) return;
    auto result = json.FindMember("result");
    if (result == json.MemberEnd()) return;
    std::vector<std::string> ids, names, avatars;
    if (result->value.IsArray()) {
        for (const rapidjson::Value& entry : result->value.GetArray()) {
            if (!entry.IsObject()) continue;
            auto using_ = entry.FindMember("usingApp");
            // Only friends with usingApp present and true are taken. FindMember needs an object
            // and GetBool a bool, so the tests must keep this order.
            if (using_ == entry.MemberEnd() || !using_->value.IsBool() || !using_->value.GetBool()) continue;
            const std::string id = userIdText(entry);
            // All skips happen before the first push, which keeps the three lists aligned. Of
            // three entries, one with usingApp false and one without userId, a single friend
            // remains at index 0 in each list.
            if (id.empty()) continue;
            ids.push_back(id);
            names.push_back(social::textMember(entry, "displayName"));
            avatars.push_back(social::textMember(entry, "avatar"));
        }
    }
    SocialMgr::addFriendSocialToList(names, ids, avatars, &friends);
    if (friendMgr) friendMgr->sendGetInfoFriendFromSocial(ids, cmd::kGetInfoFriendVuri);
}

// Forgets the code and the token whether or not the host can be called. Friend records stay until
// clearListFriend runs.
void RiroRez::logOut() {
    toast("text_successful_logout_social");
    authenCode.clear();
    accessToken.clear();
    callHost("logOut");
}

void RiroRez::clearListFriend() {
    // Must come before the clear: the friend manager may still point at records that this map
    // owns.
    if (friendMgr) friendMgr->dropSocialRecords();
    friends.clear();
}
