/*
 * Narrows the multi-part overloads down to one colon-joined id, composes the record with a
 * rapidjson writer and passes the text to sendData or, for design events, sendDataEvents. Business
 * and error records open with the player, session and build; design and init records do not carry
 * them. The session id and build are fixed when share() first makes the instance, while the player
 * id is looked up again for each record that holds it.
 */
#include "GALogSender.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "DeviceInfo.h"
#include "Game.h"
#include "Network/GameClock.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "host/QelLog.h"

GALogSender* GALogSender::instance = nullptr;

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void field(Writer& w, const char* key, const std::string& value) {
    // A key must directly precede its value in the writer, so the two are written together; the
    // explicit size spares the writer a search for the terminator.
    w.Key(key);
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string join(const std::string& a, const std::string& b) {
    return a + ":" + b;
}

// Opens a record with who sent it: the player, the session and the build.
void writePlayerFields(Writer& w, const std::string& userId, int sessionId, const std::string& build) {
    // The object is left open for the caller's own fields, so the caller must end it with
    // EndObject or the JSON is incomplete.
    w.StartObject();
    field(w, "user_id", userId);
    w.Key("session_id");
    w.Int(sessionId);
    field(w, "build", build);
}

}  // namespace

GALogSender::GALogSender()
    : sessionId(GameClock::now()), build(std::to_string(GameConfig::shared()->getCurrentVersion())) {}

GALogSender* GALogSender::share() {
    if (!instance) instance = new GALogSender();
    return instance;
}

void GALogSender::destroyInstance() {
    // Drops the reference held since new. A later share() makes a fresh instance, which reads the
    // clock and the version again.
    if (instance) instance->release();
    instance = nullptr;
}

void GALogSender::sendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                                  float value, const std::string& area, float x, float y) {
    // "shop", "buy" and "egg" become "shop:buy:egg". An empty part keeps its colon, so the
    // position of the other parts in the id does not shift.
    sendDesignEvent(join(join(a, b), c), value, x, y, area);
}

void GALogSender::sendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                                  const std::string& d, float value, const std::string& area, float x,
                                  float y) {
    // Joining the last two parts first lets the three-part overload finish the id: a, b and "c:d"
    // give "a:b:c:d".
    sendDesignEvent(a, b, join(c, d), value, area, x, y);
}

void GALogSender::sendDesignEvent(const std::string& id, float value, float, float, const std::string&) {
    sendDataEvents(makeDesignRecord(id, value), "events");
}

void GALogSender::sendBusinessEvent(const std::string& a, const std::string& b, const std::string& c,
                                    int amount, const std::string& currency, const std::string& area) {
    sendBusinessEvent(join(join(a, b), c), amount, currency, area);
}

void GALogSender::sendBusinessEvent(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d, int amount, const std::string& currency,
                                    const std::string& area) {
    sendBusinessEvent(a, b, join(c, d), amount, currency, area);
}

void GALogSender::sendBusinessEvent(const std::string& id, int amount, const std::string& currency,
                                    const std::string& area) {
    sendData(makeBusinessRecord(id, amount, currency, area), "business");
}

void GALogSender::sendErrorEvent(const std::string& message, const std::string& severity) {
    sendData(makeErrorRecord(message, severity), "error");
}

void GALogSender::sendUserEvent() {
    sendInit();
}

void GALogSender::sendInit() {
    sendData(makeInitRecord(), "init");
}

void GALogSender::sendEventRevenueAdjust(const std::string&, long) {}

std::string GALogSender::userId() const {
    // Until the start-up step that creates the data manager has run, records carry "-1" as the
    // player.
    return dataMgr ? std::to_string(dataMgr->getMyInfo()->getUId()) : std::string("-1");
}

std::string GALogSender::makeDesignRecord(const std::string& id, float value) const {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    field(w, "event_id", id);
    w.Key("value");
    // The float is widened to double, so 0.1f is written as 0.10000000149011612, not 0.1.
    w.Double(value);
    w.Key("client_ts");
    // The time is that of composing the record, so build it when the event happens.
    w.Int(GameClock::now());
    w.EndObject();
    return out.GetString();
}

std::string GALogSender::makeBusinessRecord(const std::string& id, int amount, const std::string& currency,
                                            const std::string& area) const {
    rapidjson::StringBuffer out;
    Writer w(out);
    writePlayerFields(w, userId(), sessionId, build);
    field(w, "event_id", id);
    field(w, "currency", currency);
    w.Key("amount");
    // The amount is written times 100, so 5 becomes 500. The cast comes before the multiplication
    // because 30,000,000 times 100 is past the range of a 32-bit int.
    w.Int64(static_cast<int64_t>(amount) * 100);
    field(w, "area", area);
    w.EndObject();
    return out.GetString();
}

std::string GALogSender::makeErrorRecord(const std::string& message, const std::string& severity) const {
    rapidjson::StringBuffer out;
    Writer w(out);
    writePlayerFields(w, userId(), sessionId, build);
    field(w, "message", message);
    field(w, "severity", severity);
    w.EndObject();
    return out.GetString();
}

std::string GALogSender::makeInitRecord() const {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    field(w, "platform", getPlatformName());
    field(w, "os_version", getOSVersion());
    field(w, "sdk_version", "rest api v2");
    w.EndObject();
    return out.GetString();
}

// Callers pass a finished record, so its composing is paid for even though nothing happens here.
void GALogSender::sendData(const std::string&, const std::string&) {}

void GALogSender::sendDataEvents(const std::string&, const std::string&) {}

void GALogSender::sendLogStartQel() {
    // This and the two calls below are static and go straight to the host; they work without an
    // instance and do not touch the hooks.
    host::QelLog::sendLogStart();
}

void GALogSender::sendLogConnectSucessQel() {
    host::QelLog::sendLogConnectSucess();
}

void GALogSender::initQelTracker(const std::string& name) {
    host::QelLog::initQelTracker(name);
}
