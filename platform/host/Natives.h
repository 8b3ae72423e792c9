#pragma once
// What the host calls into the library. Each entry is a plain C++ function (the JNI exports wrap
// them; the desktop host and tests call them directly) that copies its arguments and posts the work
// to the engine's main-thread queue: the host may call from any thread, and game state is touched
// only on the main thread. The game registers the handlers at start-up.
#include <cstdint>
#include <functional>
#include <string>

namespace host {

class Natives {
  public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    struct Handlers {
        std::function<void(int64_t value, int32_t a, int32_t b)> onFinishDialog;
        std::function<void(const std::string& a, const std::string& b, const std::string& c)>
            sendBuyItemToServer;
        Action resetDealing;
        Action setupDealing;
        Action setupNotSuccess;
        TextAction sendSourceDownload;
        TextAction sendReferrer;
    };

    // Main thread.
    static void setHandlers(Handlers handlers);

    static void onFinishDialog(int64_t value, int32_t a, int32_t b);
    static void sendBuyItemToServer(std::string a, std::string b, std::string c);
    static void resetDealing();
    static void setupDealing();
    static void setupNotSuccess();
    static void sendSourceDownload(std::string text);
    static void sendReferrer(std::string text);
};

}  // namespace host
