#pragma once
// The messaging-service login, owned by the social manager.
#include <string>

class RiroRez {
  public:
    // Passes a login record to the host in the market where the messaging service is used.
    void sendTrackLoginVuri(const std::string& payId, const std::string& kind, const std::string& store,
                            const std::string& refCode);
};
