#pragma once
// The device store of the desktop host: answers the library's purchase call the way the host's store
// dialogue does, through the natives (purchase started, the signed purchase handed over, purchase
// ended), and ends a purchase when the library consumes it. The purchase data is a small JSON text
// with the order id, product id and purchase token; the signature is "sig:" + product id + ":" +
// token, which the stand-in game server checks. The store lists the game's twelve products with
// their prices; a product it does not list cannot be bought.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/DesktopHost.h"

namespace host {

class StoreSheet;

class StoreStandin {
  public:
    enum class Outcome {
        Buy,           // the player pays; the signed purchase goes to the library
        Cancel,        // the player closes the store dialogue
        BadSignature,  // the purchase arrives with a signature the server will refuse
        Ask            // the store's sheet asks the player, who buys or cancels there
    };
    struct Product {
        std::string title;
        std::string price;
    };

    // Answers "sendBuyItemGooglePlay" and "consumePurchase" on the host from now on.
    void install(DesktopHost& desktop = DesktopHost::shared());
    // The store cannot be used on this device: tells the library at once.
    static void reportUnavailable();

    void setOutcome(Outcome outcome);
    static std::string signatureFor(const std::string& productId, const std::string& token);
    // The store's listing of the game's products by product id.
    static const std::map<std::string, Product>& catalogue();
    // The purchase sheet waiting for the player's answer (Outcome::Ask), or null.
    StoreSheet* sheet() const { return sheet_; }

    // What the library asked for and consumed, in order.
    std::vector<std::string> requestedProducts() const;
    std::vector<std::string> consumedTokens() const;

  private:
    void onBuy(const std::string& productId);
    void onConsume(const std::string& token);
    // The store's answer once the player chose (or the store chose for them).
    void answer(const std::string& productId, Outcome outcome);

    mutable std::mutex mutex;
    Outcome outcome = Outcome::Buy;
    int nextOrder = 1;
    std::vector<std::string> requested;
    std::vector<std::string> consumed;
    StoreSheet* sheet_ = nullptr;  // main thread only; the scene holds it
};

}  // namespace host
