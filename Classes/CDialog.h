#pragma once
// The game's side of the host's helper class "com/qel/veltaro/UtilityHelper": dialogs, toasts,
// links, mail, store purchase hooks; and the handlers of the natives that class calls back.
// One shared, stateless instance; a method the host lacks does nothing.

class CDialog {
  public:
    static CDialog* shared();
    static void purge();

    // The install source the host handed over; applied at the next login when not 0.
    static int _referrer;

    // Makes the host's natives (dialog result, store purchase, install source, referrer) reach the
    // game; they run on the main thread.
    static void registerNatives();

    void showOKDialog(int tag, const char* a, const char* b, const char* c);
    void showYesNoDialog(int tag, const char* a, const char* b, const char* c, const char* d);
    void showToastWithLongTime(const char* text);
    void showToastWithShortTime(const char* text);
    void openLink(const char* url);
    void setLinkGoldIndo(const char* url);
    void setLinkRubyIndo(const char* url);
    void openWebviewPayIndo(const char* url);
    void showLinkPaymentGold();
    void showLinkPaymentRuby();
    void openFacebookLink(const char* webAddress, const char* appLink);
    void sendMail(const char* address, const char* subject, const char* body);
    void sendToSupportApp(const char* a, const char* b, const char* c);
    void consumeBegin();
    void sendBuyItemGooglePlay(const char* productId);
    void consumePurchase(const char* a, const char* b);
    void sendLogLogin(const char* a, const char* b, const char* c, const char* d);
    void sendReadyHandle();
    void showFanpage();
    void processDialogCallback(int a, int b);

    // The natives' work, on the main thread.
    static void onSendBuyItemToServer(const char* a, const char* b, const char* c);
    static void onSendSourceDownload(const char* text);
    static void onSendReferrer(const char* text);

  private:
    CDialog() = default;
    static CDialog* _dialog;
};
