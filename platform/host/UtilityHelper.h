#pragma once
// Static methods of the host's helper class "com/qel/veltaro/UtilityHelper": dialogs, toasts,
// links, mail, store purchase hooks and local notifications. A method the host lacks is skipped.
#include <cstdint>
#include <string>

namespace host {

class UtilityHelper {
  public:
    static constexpr const char* kClass = "com/qel/veltaro/UtilityHelper";

    static void showOkDialog(const std::string& a, const std::string& b, const std::string& c, int64_t tag);
    static void showYesNoDialog(const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d, int64_t tag);
    static void showLongToast(const std::string& text);
    static void showShortToast(const std::string& text);
    static void openLink(const std::string& url);
    static void setLinkGoldIndo(const std::string& url);
    static void setLinkRubyIndo(const std::string& url);
    static void showLinkPaymentIndo(const std::string& url);
    static void showLinkPaymentGold();
    static void showLinkPaymentRuby();
    static void openFacebookLink(const std::string& webAddress, const std::string& appLink);
    static void sendMail(const std::string& address, const std::string& subject, const std::string& body);
    static void sendToSupportApp(const std::string& a, const std::string& b, const std::string& c);
    static void consumeBegin();
    static void sendBuyItemGooglePlay(const std::string& productId);
    static void consumePurchase(const std::string& a, const std::string& b);
    static void sendLogLogin(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d);
    static void sendReadyHandle();
    // Local notifications: `time` is an absolute device time in seconds.
    static void addNotify(const std::string& text, int64_t time);
    static void showNotify();
    static void cancelAllNotification();
};

}  // namespace host
