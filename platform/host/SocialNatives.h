#pragma once
// What the host's social classes call into the library: the Facebook connector's outcome and the
// messaging service's authorisation. As with Natives, every entry copies its arguments and runs the
// work on the main thread; the social manager registers the handlers.
#include <cstdint>
#include <functional>
#include <string>

namespace host {

class SocialNatives {
  public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    using ResultAction = std::function<void(int32_t, const std::string&)>;

    struct Handlers {
        ResultAction validInitFace;
        TextAction setTokenFacebook;
        Action loginFacebookFail;
        std::function<void(const std::string& name, const std::string& id, const std::string& avatar,
                           const std::string& link)>
            loadDataUserDone;
        Action getProfileOwner;
        std::function<void(const std::string& code, int32_t error)> vuriComplete;
        ResultAction vuriValidConnectedInit;
        Action vuriCancelAuthen;
    };

    // Main thread.
    static void setHandlers(Handlers handlers);

    static void validInitFace(int32_t result, std::string token);
    static void setTokenFacebook(std::string token);
    static void loginFacebookFail();
    static void loadDataUserDone(std::string name, std::string id, std::string avatar, std::string link);
    static void getProfileOwner();
    static void vuriComplete(std::string code, int32_t error);
    static void vuriValidConnectedInit(int32_t result, std::string code);
    static void vuriCancelAuthen();
};

}  // namespace host
