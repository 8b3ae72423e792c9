package com.qel.social;

import com.qel.veltaro.UtilityHelper;

// Stand-in for the host's SMS and link helper: records what the library asks of it.
public final class SmsMgr {
    public static void sendSms(String number, String text) { UtilityHelper.record("sendSms", number, text); }
    public static void callHttpRequest(String url) { UtilityHelper.record("callHttpRequest", url); }
    public static void openLinkFacebook(String a, String b) { UtilityHelper.record("openLinkFacebook", a, b); }
}
