package com.qel.social;

import com.qel.veltaro.UtilityHelper;

// Stand-in for the messaging service's payment calls: records what the library asks of them.
public final class RiroRez {
    public static void callPaymentSms(String kind, String name, String id, int price) {
        UtilityHelper.record("callPaymentSms", kind, name, id, price);
    }
    public static void callPaymentOption(String kind, String name, String id, int first, int option) {
        UtilityHelper.record("callPaymentOption", kind, name, id, first, option);
    }
}
