#include "host/SmsHelper.h"

#include "host/HostBridge.h"

namespace host {

void SmsHelper::sendSms(const std::string& number, const std::string& text) {
    HostBridge::call(kClass, "sendSms", "(Ljava/lang/String;Ljava/lang/String;)V", {number, text});
}

void SmsHelper::callHttpRequest(const std::string& url) {
    HostBridge::call(kClass, "callHttpRequest", "(Ljava/lang/String;)V", {url});
}

void SmsHelper::openLinkFacebook(const std::string& first, const std::string& second) {
    HostBridge::call(kClass, "openLinkFacebook", "(Ljava/lang/String;Ljava/lang/String;)V", {first, second});
}

}  // namespace host
