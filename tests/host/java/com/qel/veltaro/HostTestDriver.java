package com.qel.veltaro;

// Drives the library from the Java side of the test.
public final class HostTestDriver {
    public static void load(String path) { System.load(path); }

    // Calls every native from a thread of its own, as the host's UI and billing threads do.
    public static void callNativesFromWorker() throws InterruptedException {
        Thread worker = new Thread(() -> {
            UtilityHelper.nativeOnFinishDialog(-1L, 3, 4);
            UtilityHelper.nativeSendBuyItemToServer("data", "receipt", "signature");
            UtilityHelper.nativeResetDealing();
            UtilityHelper.nativeSetupDealing();
            UtilityHelper.nativeSetupNotSuccess();
            UtilityHelper.nativeSendSourceDownload("300");
            UtilityHelper.nativeSendReferrer("42");
        });
        worker.start();
        worker.join();
    }
}
