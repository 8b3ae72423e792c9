/*
 * Logs the player in to Facebook through the host, then reads profile and friends over HTTP from
 * the Graph API. Requests go out through sendGraphRequest and their answers come back later in the
 * two response methods, so nothing here returns a result directly. A good profile answer runs on
 * through processDataUser, which stores the profile, tells the server and only then starts the
 * friend request. The friend answer fills the friend map and asks the server about the same ids.
 * The token must be set before either request, because both put it in their URL.
 */
#include "Game/Social/FacebookMgr.h"

#include "GALogSender.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Social/SocialAnswer.h"
#include "Game/Social/SocialMgr.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/CStringUtils.h"
#include "Utility/ConfigBuild.h"
#include "Utility/FriendObj.h"
#include "engine/base/RefPtr.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "host/HostBridge.h"

namespace {
constexpr const char* kHostClass = "com/qel/social/FacebookMgr";
constexpr const char* kArea = "AREA_LEVEL_";
constexpr const char* kFields = "fields=id,name,link,picture";

// Works only for host methods without arguments or result, since the signature is fixed to "()V".
// The return value tells whether the call could be made, not how the login or logout turned out.
bool callHost(const char* method) {
    return host::HostBridge::call(kHostClass, method, "()V");
}

void designEvent(const char* what, const char* detail) {
    GALogSender::share()->sendDesignEvent("authen_sign_in", "facebook_sign_in", what, detail, 1.0f, kArea, 0,
                                          0);
}

void designEvent(const char* what) {
    GALogSender::share()->sendDesignEvent("authen_sign_in", "facebook_sign_in", what, 1.0f, kArea, 0, 0);
}

// Does nothing while the GUI or its setting screen does not exist, so answers may arrive at any
// time.
void updateSettingScreen() {
    if (guiMgr && guiMgr->setting) guiMgr->setting->updateState();
}

// "picture" -> "data" -> "url", each level only when present.
std::string pictureUrl(const rapidjson::Value& object) {
    // FindMember may only be used on a JSON object, so the type is tested before each of the first
    // two lookups. An entry like {"picture":{"data":{"url":"u"}}} gives "u"; one without "picture"
    // gives an empty text.
    if (!object.IsObject()) return "";
    auto picture = object.FindMember("picture");
    if (picture == object.MemberEnd() || !picture->value.IsObject()) return "";
    auto data = picture->value.FindMember("data");
    if (data == picture->value.MemberEnd()) return "";
    return social::textMember(data->value, "url");
}
}  // namespace

FacebookMgr::~FacebookMgr() {
    clearListFriend();
}

void FacebookMgr::login() {
    if (!callHost("login")) designEvent("click_sign_facebook");
}

void FacebookMgr::inviteFriend() {
    callHost("inviteFriend");
}

// The farm load waits for the host's answer; without a host to ask, the stored session cannot be
// confirmed and the load goes on as logged out.
void FacebookMgr::validConnectedInit() {
    if (!callHost("validConnectedInit")) SocialMgr::shared()->validFaceConnectedInit(0, "");
}

// Forgets the token before the host is called, so it is gone even when that call fails. The friend
// records are left alone; clearListFriend handles those.
void FacebookMgr::logOut() {
    token.clear();
    callHost("logOut");
}

void FacebookMgr::loginFailed() {
    designEvent("fail_sign_facebook", "not_open_session");
}

void FacebookMgr::sendGraphRequest(const std::string& pathAndQuery, int connectTimeout,
                                   void (FacebookMgr::*callback)(eng::Ref*, eng::HttpResponse*),
                                   const char* tag) {
    eng::HttpClient* client = eng::HttpClient::getInstance();
    // The client is one shared instance, so the timeout is set again before each send: 5 for the
    // profile, 10 for the friends.
    client->setTimeoutForConnect(connectTimeout);
    // adopt takes over the reference that new created, so the request is released here without a
    // separate call.
    auto request = eng::RefPtr<eng::HttpRequest>::adopt(new eng::HttpRequest());
    // The URL carries the access token: it is never logged.
    request->setUrl((std::string(ConfigBuild::FACEBOOK_GRAPH_URL) + pathAndQuery).c_str());
    request->setRequestType(eng::HttpRequest::Type::Get);
    request->setTag(tag);
    request->setResponseCallback(this, callback);
    client->send(request);
}

// The token is percent-encoded because a character such as & or + in it would otherwise change the
// query.
void FacebookMgr::requestGetInfoProfileOwner() {
    sendGraphRequest(
        std::string("/me?") + kFields + "&" + "access_token" + "=" + CStringUtils::percentEncode(token), 5,
        &FacebookMgr::responseGetProfileOwner, "profile");
}

void FacebookMgr::requestGetFriendFacebok() {
    sendGraphRequest(std::string("/me/friends?") + kFields + "&" + "limit=200" + "&" + "access_token" + "=" +
                         CStringUtils::percentEncode(token),
                     10, &FacebookMgr::responserGetFriendFacebok, "friends");
}

// Static, so it works on the manager that SocialMgr holds, not on the object of the caller.
void FacebookMgr::getFriend() {
    SocialMgr::shared()->getFacebookMgr()->requestGetFriendFacebok();
}

// An answer that cannot be parsed ends here with nothing stored. Missing fields are not checked at
// this point; processDataUser reports a profile that SocialMgr does not accept. The invite button
// is enabled only when the answer carried an id.
void FacebookMgr::responseGetProfileOwner(eng::Ref*, eng::HttpResponse* response) {
    rapidjson::Document json;
    if (!social::parseAnswer(response, json)) return;
    const std::string id = social::textMember(json, "id");
    processDataUser(social::textMember(json, "name"), id, pictureUrl(json), social::textMember(json, "link"));
    if (!id.empty() && guiMgr && guiMgr->friendBar) guiMgr->friendBar->setEnableBtnInviteFriend(true);
}

void FacebookMgr::processDataUser(const std::string& name, const std::string& id, const std::string& avatar,
                                  const std::string& link) {
    SocialMgr* social = SocialMgr::shared();
    // Storing comes first because its result decides the rest: on refusal neither the server
    // message, the friend request nor the login tracking happens. The setting screen is updated on
    // both paths, so it shows the outcome either way.
    if (!social->setUserSocialData(SocialMgr::kFacebook, name, id, avatar, link)) {
        designEvent("fail_get_profile", "jni_get_data");
        updateSettingScreen();
        return;
    }
    social->sendInfoFacebookUser(name, id, avatar, link);
    getFriend();
    updateSettingScreen();
    social->sendLogLoginTracking();
}

void FacebookMgr::responserGetFriendFacebok(eng::Ref*, eng::HttpResponse* response) {
    rapidjson::Document json;
    if (!social::parseAnswer(response, json) || !json.IsObject()) return;
    auto data = json.FindMember("data");
    if (data == json.MemberEnd()) return;
    // Three parallel lists: index i must mean the same friend in each, so every entry adds to all
    // three, even when a field is missing.
    std::vector<std::string> ids, pictures, names;
    if (data->value.IsArray()) {
        for (const rapidjson::Value& entry : data->value.GetArray()) {
            ids.push_back(social::textMember(entry, "id"));
            pictures.push_back(pictureUrl(entry));
            names.push_back(social::textMember(entry, "name"));
            // Tested after the push, so the loop stops with exactly kMaxFriends entries, not one
            // more.
            if (ids.size() >= kMaxFriends) break;
        }
    }
    // Also reached with empty lists, when "data" is no array or has no entries. The server is
    // still asked then, and the failure event is sent as well.
    SocialMgr::addFriendSocialToList(names, ids, pictures, &friends);
    if (friendMgr) friendMgr->sendGetInfoFriendFromSocial(ids, cmd::kGetInfoFriendFacebook);
    if (ids.empty()) designEvent("fail_get_friend_facebook", "jni_get_data");
}

void FacebookMgr::updateFriendAvatar(const std::string& socialId, const std::string& address) {
    if (friendMgr) friendMgr->updateFriendAvatar(socialId, address);
}

// The friend manager must drop its references before the map is cleared, because the records are
// owned here and would leave it with dangling pointers. The destructor relies on the same order.
void FacebookMgr::clearListFriend() {
    if (friendMgr) friendMgr->dropSocialRecords();
    friends.clear();
}

void FacebookMgr::setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply) {
    SocialMgr::setDataInfoFriendSocial(reply, &friends);
}
