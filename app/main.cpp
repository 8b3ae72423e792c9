// farm: the game on the desktop, headless. See HostOptions::usage for the flags.
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "HostOptions.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "host/DesktopHost.h"
#include "host/DeviceStandin.h"
#include "host/PhoneUtility.h"
#include "host/StoreStandin.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(HostOptions::usage(), stdout);
            return 0;
        }
    }
    if (!options.parse(args, error)) {
        std::fprintf(stderr, "farm: %s\n%s", error.c_str(), HostOptions::usage());
        return 2;
    }
    // The device's external data folder (the game's user-default store) is the data folder.
    const std::string data = options.data.empty() ? HostOptions::defaultDataFolder() : options.data;
    host::DesktopHost::shared().on(host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;",
                                   [data](const std::vector<host::Value>&) { return host::Value(data); });
    // The phone's side of the payments: what leaves the game for the carrier or a payment page is
    // answered and shown in the log.
    static host::DeviceStandin device;
    device.install();
    device.onSms = [](const host::DeviceStandin::Sms& sms) {
        eng::log("device: SMS to %s: %s", sms.number.c_str(), sms.text.c_str());
    };
    device.onPage = [](const std::string& url) { eng::log("device: payment page %s", url.c_str()); };
    device.onSdkPayment = [](const host::DeviceStandin::SdkPayment& payment) {
        eng::log("device: messaging-service payment %s (%s)", payment.method.c_str(), payment.kind.c_str());
    };
    // The phone's network: its SMS reach the stand-ins' carrier and its payment pages are paid, at the
    // configuration service's address.
    device.deliverTo("http://127.0.0.1:" + std::to_string(options.configPort.value_or(8080)));
    // The phone's store: its sheet asks the player to confirm a pack, then hands the signed purchase
    // to the game as the store does.
    static host::StoreStandin store;
    store.setOutcome(host::StoreStandin::Outcome::Ask);
    store.install();
    return DesktopHost::run(options, [] { return eng::createApplication(); });
}
