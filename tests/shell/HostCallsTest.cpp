// The game's calls into the host reach the helper classes with their names, signatures and
// arguments; the host's natives run on the main thread and keep receipts out of the log.
#include <gtest/gtest.h>

#include <optional>

#include "CDialog.h"
#include "DeviceInfo.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "SendSourceDownload.h"
#include "ShellFixture.h"
#include "Utility/ConfigBuild.h"
#include "Utility/GameConfig.h"
#include "engine/director/MainThreadQueue.h"
#include "host/Natives.h"
#include "host/UtilityHelper.h"
#include "support/LogCapture.h"

namespace {

using host::DesktopHost;
using host::Value;

// Calls the game's host wrappers and inspects what the desktop host recorded: class, method, JNI
// signature and arguments. The other direction goes through host::Natives, whose calls queue up
// until the main thread queue is drained. The log is captured for the whole test, so one of them
// can search it for private data.
class HostCalls : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Capture starts after the base set-up and ends before the base tear-down, which is why it
        // sits in an optional.
        logs.emplace();
    }
    void TearDown() override {
        logs.reset();
        CDialog::purge();
        ShellFixture::TearDown();
    }
    // Registers a fixed reply for one class, method and signature. Registering the same three
    // again replaces the reply, as the data path test does with an empty path.
    void answer(const char* cls, const char* method, const char* signature, Value value) {
        DesktopHost::shared().on(cls, method, signature,
                                 [value](const std::vector<Value>&) { return value; });
    }
    std::optional<testsupport::LogCapture> logs;
};

TEST_F(HostCalls, DialogsToastsAndLinksReachTheHelperWithTheirSignatures) {
    CDialog* dialog = CDialog::shared();
    dialog->showOKDialog(-1, "t", "m", "OK");
    dialog->showYesNoDialog(3, "t", "m", "Y", "N");
    dialog->showToastWithShortTime(nullptr);
    dialog->openFacebookLink("https://a", "fb//page/1");

    auto calls = DesktopHost::shared().calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].classPath, "com/qel/veltaro/UtilityHelper");
    EXPECT_EQ(calls[0].method, "showOkDialog");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    // The J in the signature is a 64-bit Java long, so the id is compared as int64_t; a Value
    // holding another integer type would not be equal.
    EXPECT_EQ(calls[0].args,
              (std::vector<Value>{std::string("t"), std::string("m"), std::string("OK"), int64_t{-1}}));
    EXPECT_EQ(calls[1].signature,
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    EXPECT_EQ(calls[1].args.back(), Value(int64_t{3}));
    EXPECT_EQ(calls[2].method, "showShortToast");
    // The null text was passed on as an empty string.
    EXPECT_EQ(calls[2].args, (std::vector<Value>{std::string("")}));
    EXPECT_EQ(calls[3].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    for (const auto& call : calls) EXPECT_FALSE(call.found);  // nothing registered: skipped, no crash
}

TEST_F(HostCalls, TheFanPageFollowsTheMarket) {
    const int saved = ConfigBuild::LANGUAGE_VERSION;
    ConfigBuild::LANGUAGE_VERSION = 0;
    CDialog::shared()->showFanpage();
    ConfigBuild::LANGUAGE_VERSION = 1;
    CDialog::shared()->showFanpage();
    // Restored before the first ASSERT, which would leave the test early and let the changed
    // market leak into later ones.
    ConfigBuild::LANGUAGE_VERSION = saved;
    auto calls = DesktopHost::shared().callsTo("openFacebookLink");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].args, calls[1].args);
    // rfind with position 0 matches only at the start, so this tests the prefix of the second
    // argument.
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]).rfind("fb//page/", 0), 0u);
}

TEST_F(HostCalls, DeviceDataGetsItsDefaultsWhereTheHostHasNone) {
    EXPECT_EQ(getPlatformName(), "Android");
    EXPECT_EQ(getVersionCode(), "0");  // no such method on this host
    EXPECT_EQ(getPhoneNumber(), "");
    EXPECT_EQ(getAvailableMemory(), 0);

    answer(host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;",
           std::string("/sdcard/x"));
    // A path without a trailing slash gets one, so callers can append a file name to it.
    EXPECT_EQ(getExternalDataPath(), "/sdcard/x/");
    answer(host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;", std::string(""));
    EXPECT_EQ(getExternalDataPath(), "");  // no lone "/"
    // The host answers with an int and the game hands it on as text: 57 becomes "57".
    answer(host::PhoneUtility::kClass, "getVersionCode", "()I", int32_t{57});
    EXPECT_EQ(getVersionCode(), "57");
}

TEST_F(HostCalls, StorePurchaseMarksTheFlowStartedEvenWhenTheHostLacksTheMethod) {
    // The payment object is shared, so the flag is cleared first; only the purchase call can then
    // have set it. It is cleared again at the end for the tests that follow.
    ExchangePaymentObject::share()->returningFromPayment = false;
    CDialog::shared()->sendBuyItemGooglePlay("pack_1");
    EXPECT_TRUE(ExchangePaymentObject::share()->returningFromPayment);
    EXPECT_EQ(DesktopHost::shared().callsTo("sendBuyItemGooglePlay").size(), 1u);
    ExchangePaymentObject::share()->returningFromPayment = false;
}

TEST_F(HostCalls, NativesWaitForTheMainThreadAndApplyThere) {
    // The handlers must be in place before the host's natives are called, since those are what the
    // queued work runs.
    CDialog::registerNatives();
    CDialog::_referrer = 0;
    ExchangePaymentObject::share()->setDealingGoogle(false);
    host::Natives::sendReferrer("42");
    host::Natives::setupDealing();
    host::Natives::setupNotSuccess();
    host::Natives::onFinishDialog(7, 1, 2);  // does nothing, whatever it gets
    // Nothing has been drained yet, so both values are still the ones set above.
    EXPECT_EQ(CDialog::_referrer, 0);
    EXPECT_FALSE(ExchangePaymentObject::share()->isDealingGoogle());

    eng::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(CDialog::_referrer, 42);
    EXPECT_TRUE(ExchangePaymentObject::share()->isDealingGoogle());
    EXPECT_TRUE(ExchangePaymentObject::share()->getSetupNotSuccess());

    // Queued after the first drain, so these act on the applied state: dealing goes back to false,
    // and a referrer that is not a number replaces 42 with 0.
    host::Natives::resetDealing();
    host::Natives::sendReferrer("not a number");
    eng::MainThreadQueue::getInstance().drain();
    EXPECT_FALSE(ExchangePaymentObject::share()->isDealingGoogle());
    EXPECT_EQ(CDialog::_referrer, 0);
    ExchangePaymentObject::share()->setSetupNotSuccess(false);
    // Takes the handlers out again, so that they do not stay behind for other tests.
    host::Natives::setHandlers({});
}

TEST_F(HostCalls, NoReceiptSignatureOrMailBodyIsLogged) {
    CDialog::registerNatives();
    host::Natives::sendBuyItemToServer("purchase-data-x", "receipt-y", "signature-z");
    eng::MainThreadQueue::getInstance().drain();
    CDialog::shared()->sendMail("support@example.org", "Feedback", "phone 0900123456 imei 356938035643809");
    host::Natives::setHandlers({});

    const std::string log = logs->text();
    // Shows that the purchase was handled and logged; without it the searches below would also
    // pass on an empty log.
    EXPECT_NE(log.find("SendBuyItemToGoogle"), std::string::npos);
    for (const char* secret :
         {"purchase-data-x", "receipt-y", "signature-z", "0900123456", "356938035643809"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_EQ(DesktopHost::shared().callsTo("sendMail").size(), 1u);
}

// The body is a single byte: 300 is 256 + 44, so 44 is what remains. The cast makes the comparison
// independent of whether char is signed.
TEST(SendSourceDownload, CarriesTheSourceTypeMaskedToOneByte) {
    SendSourceDownload packet;
    packet.putData(300);
    EXPECT_EQ(packet.getCommandId(), 1050);
    ASSERT_EQ(packet.getSize(), 1);
    EXPECT_EQ(static_cast<unsigned char>(packet.getData()[0]), 44);
}

}  // namespace
