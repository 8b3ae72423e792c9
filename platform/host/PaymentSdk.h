#pragma once
// The messaging service's payment calls on the host's class "com/qel/social/RiroRez": an SMS pack or a
// payment option of the service's own SDK, for the player's pay name and id. A method the host lacks
// is skipped.
#include <cstdint>
#include <string>

namespace host {

class PaymentSdk {
  public:
    static constexpr const char* kClass = "com/qel/social/RiroRez";

    static void callPaymentSms(const std::string& kind, const std::string& payName, const std::string& payId,
                               int32_t price);
    static void callPaymentOption(const std::string& kind, const std::string& payName,
                                  const std::string& payId, int32_t first, int32_t option);
};

}  // namespace host
