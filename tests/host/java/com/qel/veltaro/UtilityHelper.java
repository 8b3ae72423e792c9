package com.qel.veltaro;

import java.util.ArrayList;
import java.util.List;

// Stand-in for the host activity's helper class: records every call the library makes, and declares
// the natives the library exports.
public final class UtilityHelper {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) line.append('|').append(arg);
        calls.add(line.toString());
    }

    // The calls made so far, one per line, oldest first; forgets them.
    public static synchronized String takeCalls() {
        String out = String.join("\n", calls);
        calls.clear();
        return out;
    }

    public static void showOkDialog(String a, String b, String c, long tag) { record("showOkDialog", a, b, c, tag); }
    public static void showYesNoDialog(String a, String b, String c, String d, long tag) {
        record("showYesNoDialog", a, b, c, d, tag);
    }
    public static void showLongToast(String text) { record("showLongToast", text); }
    public static void showShortToast(String text) { record("showShortToast", text); }
    public static void openLink(String url) { record("openLink", url); }
    public static void setLinkGoldIndo(String url) { record("setLinkGoldIndo", url); }
    public static void setLinkRubyIndo(String url) { record("setLinkRubyIndo", url); }
    public static void showLinkPaymentIndo(String url) { record("showLinkPaymentIndo", url); }
    public static void showLinkPaymentGold() { record("showLinkPaymentGold"); }
    public static void showLinkPaymentRuby() { record("showLinkPaymentRuby"); }
    public static void openFacebookLink(String web, String app) { record("openFacebookLink", web, app); }
    public static void sendMail(String address, String subject, String body) { record("sendMail", address, subject, body); }
    public static void sendToSupportApp(String a, String b, String c) { record("sendToSupportApp", a, b, c); }
    public static void consumeBegin() { record("consumeBegin"); }
    public static void sendBuyItemGooglePlay(String productId) { record("sendBuyItemGooglePlay", productId); }
    public static void consumePurchase(String a, String b) { record("consumePurchase", a, b); }
    public static void sendLogLogin(String a, String b, String c, String d) { record("sendLogLogin", a, b, c, d); }
    public static void sendReadyHandle() { record("sendReadyHandle"); }
    public static void addNotify(String text, long time) { record("addNotify", text, time); }
    public static void showNotify() { record("showNotify"); }
    public static void cancelAllNotification() { record("cancelAllNotification"); }

    public static native void nativeOnFinishDialog(long value, int a, int b);
    public static native void nativeSendBuyItemToServer(String a, String b, String c);
    public static native void nativeResetDealing();
    public static native void nativeSetupDealing();
    public static native void nativeSetupNotSuccess();
    public static native void nativeSendSourceDownload(String text);
    public static native void nativeSendReferrer(String text);
}
