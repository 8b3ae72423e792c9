#pragma once
// The analytics object: features report design, business and error events; each is composed into
// a JSON record and handed to the delivery hook of its kind. The hooks deliver nothing, so no
// record leaves the device. Three host calls tell the host's tracker about the start, the
// connection and the tracker name. Main thread only.
#include <string>

#include "engine/base/Ref.h"

class GALogSender : public eng::Ref {
  public:
    static GALogSender* share();
    static void destroyInstance();

    // Design events: the id is the parts joined by ":"; area, x and y are not recorded.
    void sendDesignEvent(const std::string& a, const std::string& b, const std::string& c, float value,
                         const std::string& area, float x, float y);
    void sendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d, float value, const std::string& area, float x, float y);
    void sendDesignEvent(const std::string& id, float value, float x, float y, const std::string& area);

    void sendBusinessEvent(const std::string& a, const std::string& b, const std::string& c, int amount,
                           const std::string& currency, const std::string& area);
    void sendBusinessEvent(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d, int amount, const std::string& currency,
                           const std::string& area);
    void sendBusinessEvent(const std::string& id, int amount, const std::string& currency,
                           const std::string& area);

    void sendErrorEvent(const std::string& message, const std::string& severity);
    void sendUserEvent();
    void sendEventRevenueAdjust(const std::string& token, long amount);

    // The records as they are handed to the hooks.
    std::string makeDesignRecord(const std::string& id, float value) const;
    std::string makeBusinessRecord(const std::string& id, int amount, const std::string& currency,
                                   const std::string& area) const;
    std::string makeErrorRecord(const std::string& message, const std::string& severity) const;
    std::string makeInitRecord() const;

    // Delivery hooks.
    void sendData(const std::string& record, const std::string& kind);
    void sendDataEvents(const std::string& record, const std::string& kind);

    static void sendLogStartQel();
    static void sendLogConnectSucessQel();
    static void initQelTracker(const std::string& name);

    int getSessionId() const { return sessionId; }

  private:
    GALogSender();
    void sendInit();
    std::string userId() const;

    int sessionId = 0;
    std::string build;
    static GALogSender* instance;
};
