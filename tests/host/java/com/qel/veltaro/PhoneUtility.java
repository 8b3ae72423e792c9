package com.qel.veltaro;

// Stand-in device data. It has no getVersionCode, like a host that lacks the method, and answers
// null for the referral code.
public final class PhoneUtility {
    public static String getQuentaRefCode() { return null; }
    public static String getPhoneNumber() { return "0900123456"; }
    public static String getMailAccount() { return "farmer@example.org"; }
    public static String getIMEI() { return "356938035643809"; }
    public static String getExternalDataPath() { return "/sdcard/x"; }
    public static long getAvailableMemory() { return 5000000000L; }
    public static String getOSVersion() { return "13"; }
    public static String getDeviceModel() { return "Test Phone \u00e9"; }
    public static int getMccMncNetwork() { return 52003; }
}
