#pragma once
// The phone of the desktop host: its SIM operator code, phone number and mail account, and what the
// game hands the device for a payment: premium SMS, payment pages (the browser and the in-app view)
// and the messaging service's payment SDK. Each is recorded, and a hook may pass it on (as the
// carrier passes an SMS to the game server). Hooks run on the caller's thread, the main thread.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "host/DesktopHost.h"

namespace host {

class DeviceStandin {
  public:
    struct Sms {
        std::string number;
        std::string text;
    };
    struct SdkPayment {
        std::string method;  // "callPaymentSms" or "callPaymentOption"
        std::string kind;
        int32_t price = 0;   // an SMS pack's price
        int32_t option = 0;  // a payment option
    };

    int32_t operatorCode = 0;  // MCC and MNC as one number; 0: no SIM
    std::string phoneNumber;
    std::string mailAccount = "farmer@example.org";

    std::function<void(const Sms&)> onSms;
    std::function<void(const std::string& url)> onPage;
    std::function<void(const SdkPayment&)> onSdkPayment;

    // Answers the device's methods on the host from now on; the stand-in must outlive the handlers.
    void install(DesktopHost& desktop = DesktopHost::shared());
    // From now on every SMS goes on to the carrier, every payment page is paid and every SMS pack
    // the messaging service's SDK takes is paid, at the stand-ins' services of this address
    // ("http://127.0.0.1:PORT"), as the phone's network, its player and the service would; empty
    // keeps them on the phone.
    void deliverTo(const std::string& serviceAddress);

    std::vector<Sms> sentSms() const;
    std::vector<std::string> openedPages() const;
    std::vector<SdkPayment> sdkPayments() const;

  private:
    void post(const std::string& path, const std::string& body);

    mutable std::mutex mutex;
    std::string services;
    std::vector<Sms> sms;
    std::vector<std::string> pages;
    std::vector<SdkPayment> payments;
};

}  // namespace host
