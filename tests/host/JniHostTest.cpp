// The host bridge against a real Java VM and the project's Java stand-ins: natives called from a
// Java thread run on the main thread, and the calls the game makes reach Java with their arguments.
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "host/Natives.h"
#include "host/PaymentSdk.h"
#include "host/PhoneUtility.h"
#include "host/QelLog.h"
#include "host/SmsHelper.h"
#include "host/UtilityHelper.h"

// The library's application factory, as the game defines it: counts launches.
int launches = 0;
// A launch leaves its mark only in the global counter: it reports success, and both background
// switches do nothing. The renderer test reads that counter to tell one start from two.
class CountingApplication : public eng::Application {
  public:
    bool onLaunchFinished() override {
        ++launches;
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};
// Defines the factory that the engine header declares. The new object is handed over as a raw
// pointer, and nothing in this test deletes it.
eng::Application* eng::createApplication() {
    return new CountingApplication();
}

namespace {

// Both pointers are filled once by SetUpTestSuite and shared by all tests. A JNIEnv is valid only
// on the thread it belongs to, here the one that created the VM, so the helpers below must not be
// called from another thread.
JavaVM* vm = nullptr;
JNIEnv* env = nullptr;

// Returns a local reference that the caller has to delete. A class that isn't found is only
// recorded as a failure, so the null still goes back to the caller.
jclass findClass(const char* name) {
    jclass cls = env->FindClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return cls;
}

// The signature has to fit the argument: "()V" when arg is left null, "(Ljava/lang/String;)V" when
// a string is given. ASSERT and FAIL leave only this helper, so the calling test goes on after a
// failure here.
void callDriver(const char* method, const char* signature, jstring arg = nullptr) {
    jclass cls = findClass("com/qel/veltaro/HostTestDriver");
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    ASSERT_NE(id, nullptr) << method;
    if (arg) {
        env->CallStaticVoidMethod(cls, id, arg);
    } else {
        env->CallStaticVoidMethod(cls, id);
    }
    // A Java exception stays pending after the call returns, and most JNI functions must not be
    // called in that state. It is therefore printed and cleared before FAIL returns.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        FAIL() << method << " threw";
    }
    env->DeleteLocalRef(cls);
}

// Fetches the calls recorded on the Java side as text: one line per call, the method name and its
// arguments joined by '|', with no newline after the last.
std::string takeJavaCalls() {
    jclass cls = findClass("com/qel/veltaro/UtilityHelper");
    jmethodID id = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // The copy has to be made before the release, which ends the life of the chars.
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return out;
}

class JniHostTest : public ::testing::Test {
  protected:
    // Runs once before the first test, and the VM is never destroyed. Whatever a test leaves in
    // Java or in the engine is therefore still there for the next one.
    static void SetUpTestSuite() {
        std::string classPath = std::string("-Djava.class.path=") + FARM_JAVA_CLASSES;
        JavaVMOption options[1];
        // The option holds only a pointer into classPath, so that string must live until
        // JNI_CreateJavaVM has returned.
        options[0].optionString = const_cast<char*>(classPath.c_str());
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        // An option the VM doesn't know makes its creation fail instead of being passed over.
        args.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        // Loading the library runs its load hook, which makes the VM the bridge's backend.
        jstring path = env->NewStringUTF(FARM_HOST_LIBRARY);
        callDriver("load", "(Ljava/lang/String;)V", path);
        env->DeleteLocalRef(path);
    }

    void SetUp() override {
        // env is still null if the VM could not be created. The fatal failure then keeps the test
        // body from running and calling through it.
        ASSERT_NE(env, nullptr);
        // The result is dropped on purpose: calls left by an earlier test would otherwise show up
        // in this one's comparison.
        takeJavaCalls();
    }
    // Handlers may capture locals of a test body by reference, as the first test's do, so they
    // must not stay set once that body has ended.
    void TearDown() override { host::Natives::setHandlers({}); }
};

TEST_F(JniHostTest, NativesCalledFromAJavaThreadRunOnTheMainThread) {
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    // Records the text and the running thread side by side. The vectors have no lock, because the
    // handlers are expected to run only inside drain(), on this thread.
    auto note = [&](std::string what) {
        seen.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    };
    host::Natives::Handlers handlers;
    handlers.onFinishDialog = [&](int64_t v, int32_t a, int32_t b) {
        note("finish " + std::to_string(v) + " " + std::to_string(a) + " " + std::to_string(b));
    };
    handlers.sendBuyItemToServer = [&](const std::string& a, const std::string& b, const std::string& c) {
        note("buy " + a + " " + b + " " + c);
    };
    handlers.resetDealing = [&] { note("reset"); };
    handlers.setupDealing = [&] { note("setup"); };
    handlers.setupNotSuccess = [&] { note("notSuccess"); };
    handlers.sendSourceDownload = [&](const std::string& t) { note("source " + t); };
    handlers.sendReferrer = [&](const std::string& t) { note("referrer " + t); };
    host::Natives::setHandlers(handlers);

    callDriver("callNativesFromWorker", "()V");
    // The worker has finished, yet nothing ran there: every native waits for the main thread.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(eng::MainThreadQueue::getInstance().pending(), 7u);

    // drain() returns how many entries it ran. The comparison after it also fixes their order,
    // which must be that of the calls in Java.
    EXPECT_EQ(eng::MainThreadQueue::getInstance().drain(), 7u);
    EXPECT_EQ(seen, (std::vector<std::string>{"finish -1 3 4", "buy data receipt signature", "reset", "setup",
                                              "notSuccess", "source 300", "referrer 42"}));
    for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(JniHostTest, DialogToastLinkAndStoreCallsReachJavaWithTheirArguments) {
    using host::UtilityHelper;
    // The order of these calls matters, since the whole record is compared as one string.
    UtilityHelper::showOkDialog("title", "message", "OK", -1);
    UtilityHelper::showYesNoDialog("t", "m", "Yes", "No", 7);
    UtilityHelper::showLongToast("long");
    UtilityHelper::showShortToast("short \xc3\xa9");
    UtilityHelper::openLink("https://example.org/a?b=c");
    UtilityHelper::setLinkGoldIndo("g");
    UtilityHelper::setLinkRubyIndo("r");
    UtilityHelper::showLinkPaymentIndo("p");
    UtilityHelper::showLinkPaymentGold();
    UtilityHelper::showLinkPaymentRuby();
    UtilityHelper::openFacebookLink("https://example.org/page", "fb//page/1");
    UtilityHelper::sendMail("support@example.org", "subject", "body");
    UtilityHelper::sendToSupportApp("a", "b", "c");
    UtilityHelper::consumeBegin();
    UtilityHelper::sendBuyItemGooglePlay("pack_1");
    UtilityHelper::consumePurchase("x", "y");
    UtilityHelper::sendLogLogin("1", "facebook", "null", "null");
    UtilityHelper::sendReadyHandle();
    // The time doesn't fit in 32 bits, so a narrowing anywhere on the way to Java would change the
    // expected text.
    UtilityHelper::addNotify("ready", 1700000000123LL);
    UtilityHelper::showNotify();
    UtilityHelper::cancelAllNotification();
    host::QelLog::sendLogStart();
    host::QelLog::sendLogConnectSucess();
    host::QelLog::initQelTracker("tillora_inter");

    EXPECT_EQ(takeJavaCalls(),
              "showOkDialog|title|message|OK|-1\n"
              "showYesNoDialog|t|m|Yes|No|7\n"
              "showLongToast|long\n"
              "showShortToast|short \xc3\xa9\n"
              "openLink|https://example.org/a?b=c\n"
              "setLinkGoldIndo|g\n"
              "setLinkRubyIndo|r\n"
              "showLinkPaymentIndo|p\n"
              "showLinkPaymentGold\n"
              "showLinkPaymentRuby\n"
              "openFacebookLink|https://example.org/page|fb//page/1\n"
              "sendMail|support@example.org|subject|body\n"
              "sendToSupportApp|a|b|c\n"
              "consumeBegin\n"
              "sendBuyItemGooglePlay|pack_1\n"
              "consumePurchase|x|y\n"
              "sendLogLogin|1|facebook|null|null\n"
              "sendReadyHandle\n"
              "addNotify|ready|1700000000123\n"
              "showNotify\n"
              "cancelAllNotification\n"
              "sendLogStart\n"
              "sendLogConnectSucess\n"
              "initQelTracker|tillora_inter");
}

TEST_F(JniHostTest, DeviceDataComesFromJavaWithDefaultsForNullAndMissingMethods) {
    using host::PhoneUtility;
    EXPECT_EQ(PhoneUtility::getPhoneNumber(), "0900123456");
    EXPECT_EQ(PhoneUtility::getMailAccount(), "farmer@example.org");
    EXPECT_EQ(PhoneUtility::getIMEI(), "356938035643809");
    EXPECT_EQ(PhoneUtility::getExternalDataPath(), "/sdcard/x");
    // Also beyond 32 bits: cut to its low half, 5000000000 would arrive as 705032704.
    EXPECT_EQ(PhoneUtility::getAvailableMemory(), 5000000000LL);
    EXPECT_EQ(PhoneUtility::getOSVersion(), "13");
    EXPECT_EQ(PhoneUtility::getDeviceModel(), "Test Phone \xc3\xa9");
    EXPECT_EQ(PhoneUtility::getQuentaRefCode(), "");  // Java answers null
    EXPECT_EQ(PhoneUtility::getVersionCode(), 0);     // the stand-in has no such method
    EXPECT_EQ(PhoneUtility::getMccMncNetwork(), 52003);
}

TEST_F(JniHostTest, ThePaymentChannelsCallsReachJavaWithTheirArguments) {
    host::SmsHelper::sendSms("4541010", "20293T1");
    host::SmsHelper::callHttpRequest("https://pay.example.org/atm?kind=ruby");
    host::SmsHelper::openLinkFacebook("a", "b");
    host::PaymentSdk::callPaymentSms("ruby", "farmer", "pay-1", 10000);
    host::PaymentSdk::callPaymentOption("gold", "farmer", "pay-1", 0, 5);
    // The calls of SmsHelper and PaymentSdk are read from the same record as those of
    // UtilityHelper, in the order made.
    EXPECT_EQ(takeJavaCalls(),
              "sendSms|4541010|20293T1\n"
              "callHttpRequest|https://pay.example.org/atm?kind=ruby\n"
              "openLinkFacebook|a|b\n"
              "callPaymentSms|ruby|farmer|pay-1|10000\n"
              "callPaymentOption|gold|farmer|pay-1|0|5");
}

TEST_F(JniHostTest, TheRendererStartsTheApplicationOnceWithTheSurfaceSize) {
    jclass cls = findClass("com/qel/veltaro/GameRenderer");
    jmethodID init = env->GetStaticMethodID(cls, "nativeInit", "(II)V");
    ASSERT_NE(init, nullptr);
    env->CallStaticVoidMethod(cls, init, 800, 480);
    EXPECT_EQ(launches, 1);
    // Fatal, because the next line dereferences the view.
    ASSERT_NE(eng::Director::getInstance()->getGLView(), nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getGLView()->getFrameSize().width, 800);
    // A re-created renderer finds the view and changes nothing.
    env->CallStaticVoidMethod(cls, init, 1024, 768);
    // The second call passes 1024 by 768, so a width still at 800 shows that the first surface
    // size was kept.
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(eng::Director::getInstance()->getGLView()->getFrameSize().width, 800);
    env->DeleteLocalRef(cls);
}

TEST_F(JniHostTest, AMissingClassMethodOrMisfitArgumentSkipsTheCallAndLeavesNoPendingException) {
    // Four misfits in turn: an unknown class, an unknown method, a number where the signature
    // wants a string, and a byte array parameter with no argument given.
    EXPECT_FALSE(host::HostBridge::call("com/qel/veltaro/Missing", "anything", "()V"));
    EXPECT_FALSE(host::HostBridge::call(host::UtilityHelper::kClass, "missing", "()V"));
    EXPECT_FALSE(
        host::HostBridge::call(host::UtilityHelper::kClass, "showLongToast", "(Ljava/lang/String;)V", {1}));
    EXPECT_FALSE(host::HostBridge::call(host::UtilityHelper::kClass, "showLongToast", "([B)V", {}));
    // Failed class and method lookups in JNI raise a Java exception, so this holds only if the
    // bridge clears it.
    EXPECT_FALSE(env->ExceptionCheck());
    // A proper call still gets through afterwards, and as the only line in the record it shows
    // that none of the four reached Java.
    host::UtilityHelper::showLongToast("after");
    EXPECT_EQ(takeJavaCalls(), "showLongToast|after");
}

}  // namespace
