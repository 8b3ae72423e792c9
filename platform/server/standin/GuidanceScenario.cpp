/*
 * Serves the tutorial, achievement and notice commands from the public fields, once install has
 * connected them to a server. For achievements the fields are only a seed: it is handed to
 * AchievementBook before its records are read or claimed, and the book's records are what is
 * answered. Notices and their contents are two tables joined by one index, the position in the
 * notice list; reading and claiming change flags that are saved with the server state. The mutex
 * is not recursive, so handlers do not hold it while they call a body builder or the server state.
 */
#include "server/standin/GuidanceScenario.h"

#include <rapidjson/document.h>

#include "server/standin/AchievementBook.h"

namespace standin {

// The seed starts with all 25 types at tier 0 and progress 0, so a test sets just the ones it
// cares about.
GuidanceScenario::GuidanceScenario() : achievements(kAchievementTypes) {}

void GuidanceScenario::install(GameServerStandin& s) {
    // Setting the pointer also switches achievementBody from the seed to the server's records.
    server = &s;
    GameServerStandin& server = s;
    // What notices were read and whose gifts were taken, kept with the rest of the state.
    server.state().keep(
        "notices", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                        std::lock_guard<std::mutex> lock(mutex);
                        out.SetObject();
                        rapidjson::Value read(rapidjson::kArrayType);
                        // Read flags are stored by position, 1 for read; the received list below
                        // holds the indexes of the claimed contents instead.
                        for (const StandinNotice& n : notices) read.PushBack(n.unread ? 0 : 1, a);
                        rapidjson::Value taken(rapidjson::kArrayType);
                        for (const auto& [index, c] : contents)
                            if (c.received) taken.PushBack(index, a);
                        out.AddMember("read", read, a).AddMember("received", taken, a);
                    },
                    [this](const rapidjson::Value& saved) {
                        std::lock_guard<std::mutex> lock(mutex);
                        if (!saved.IsObject()) return;
                        // Flags are matched by position, so the notices must stand in the same
                        // order in each run. Saved [1, 0] with three notices makes the first read
                        // and the second unread, and leaves the third as it was set.
                        auto read = saved.FindMember("read");
                        if (read != saved.MemberEnd() && read->value.IsArray())
                            for (rapidjson::SizeType i = 0; i < read->value.Size() && i < notices.size(); ++i)
                                notices[i].unread = !(read->value[i].IsInt() && read->value[i].GetInt());
                        // The count check keeps operator[] from creating an empty content for a
                        // saved index that has none now. Loading can set the flag but does not
                        // clear it.
                        auto taken = saved.FindMember("received");
                        if (taken != saved.MemberEnd() && taken->value.IsArray())
                            for (const rapidjson::Value& index : taken->value.GetArray())
                                if (index.IsInt() && contents.count(index.GetInt()))
                                    contents[index.GetInt()].received = true;
                    }});
    server.on(1006, [this, &server](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const int step = in.i16();
        // An unreadable report changes nothing, and 1006 gets no reply from here in either case.
        if (!in.ok()) return;
        // The next player information resumes from the group reported last.
        server.setTutorialStep(server.userOf(r.connection), step);
        std::lock_guard<std::mutex> lock(mutex);
        reportedSteps.push_back(step);
    });
    server.on(1042, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {1042, 0, WireWriter().u8(tutorialFinished ? 1 : 0).bytes()});
    });
    server.on(9023, [this](FrameServer& s, const Request& r) { s.reply(r, {9023, 0, achievementBody()}); });
    server.on(9024, [this](FrameServer& s, const Request& r) { onReward(s, r); });
    server.on(9025, [this](FrameServer& s, const Request& r) { onDetail(s, r); });
    server.on(9013, [this](FrameServer& s, const Request& r) { s.reply(r, {9013, 0, noticeListBody()}); });
    server.on(9014, [this](FrameServer& s, const Request& r) { onContent(s, r); });
    server.on(9015, [this](FrameServer& s, const Request& r) { onGift(s, r); });
}

// Copies the seed under the lock and hands it over after releasing it. The achievement handlers
// call this first, so a claim or a detail request may arrive before the first 9023.
void GuidanceScenario::seedAchievements() const {
    std::vector<AchievementBook::Record> seed;
    std::map<int, std::vector<int>> times;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const StandinAchievement& a : achievements) seed.push_back({a.tier, a.progress});
        times = windowTimes;
    }
    AchievementBook::seed(server->state(), seed, times);
}

// The position in the list is the type, and the id on the wire is one higher: type 0 goes out as
// id 1. The handlers for 9024 and 9025 subtract the one again.
Bytes GuidanceScenario::achievementBody() const {
    WireWriter w;
    if (!server) {
        std::lock_guard<std::mutex> lock(mutex);
        w.i16(static_cast<int>(achievements.size()));
        for (size_t i = 0; i < achievements.size(); ++i)
            w.u8(static_cast<int>(i) + 1).u8(achievements[i].tier).i32(achievements[i].progress);
        return w.bytes();
    }
    seedAchievements();
    const std::vector<AchievementBook::Record> records = AchievementBook::records(server->state());
    w.i16(static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        w.u8(static_cast<int>(i) + 1).u8(records[i].tier).i32(records[i].progress);
    return w.bytes();
}

void GuidanceScenario::onReward(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int serverId = in.u8();
    const int tier = in.u8();
    seedAchievements();
    // An unreadable body is refused without reaching the book. The id and tier are sent back in
    // both outcomes, so the client can tell which claim was answered.
    const bool claimed =
        in.ok() && AchievementBook::claim(server->state(), server->userOf(r.connection), serverId - 1, tier);
    s.reply(r, {9024, claimed ? 0 : kRefused, WireWriter().u8(serverId).u8(tier).bytes()});
}

void GuidanceScenario::onDetail(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int serverId = in.u8();
    seedAchievements();
    const std::vector<int> times = AchievementBook::windowTimes(server->state(), serverId - 1);
    WireWriter w;
    w.u8(serverId);
    w.i16(static_cast<int>(times.size()));
    for (int t : times) w.i32(t);
    s.reply(r, {9025, 0, w.bytes()});
}

// The order of the entries matters: a notice's position here is the index that 9014 and 9015 send
// back.
Bytes GuidanceScenario::noticeListBody() const {
    std::lock_guard<std::mutex> lock(mutex);
    WireWriter w;
    w.i16(static_cast<int>(notices.size()));
    for (const StandinNotice& n : notices) w.u8(n.type).u8(n.unread ? 1 : 0).text(n.title).text(n.date);
    return w.bytes();
}

// Takes the lock itself, so a caller must not hold it. The content is copied, and a missing one is
// written with the same fields, all at their defaults.
Bytes GuidanceScenario::contentBody(int index) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = contents.find(index);
    const StandinNoticeContent c = it == contents.end() ? StandinNoticeContent{} : it->second;
    WireWriter w;
    w.i32(index).u8(c.type).u8(c.received ? 1 : 0).text(c.imageUrl).text(c.title).text(c.text);
    w.i16(static_cast<int>(c.gifts.size()));
    for (const StandinGift& g : c.gifts) w.text(g.itemId).i32(g.count);
    w.text(c.link).text(c.buttonText).text(c.appLink).text(c.packageName);
    return w.bytes();
}

void GuidanceScenario::onContent(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.i32();
    {
        // The block ends the lock before contentBody takes it again; holding it across that call
        // would deadlock. An index outside the list marks nothing but is still answered.
        std::lock_guard<std::mutex> lock(mutex);
        if (index >= 0 && index < static_cast<int>(notices.size()))
            notices[static_cast<size_t>(index)].unread = false;
    }
    s.reply(r, {9014, 0, contentBody(index)});
}

void GuidanceScenario::onGift(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.i32();
    std::vector<StandinGift> gifts;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = contents.find(index);
        const bool claimable =
            in.ok() && it != contents.end() && !it->second.received && !it->second.gifts.empty();
        // Checking and marking under one lock means two claims of the same notice cannot both be
        // paid.
        if (claimable) {
            it->second.received = true;
            gifts = it->second.gifts;
        }
    }
    // The gifts are the player's, as the client credits them.
    for (const StandinGift& g : gifts) server->state().add(server->userOf(r.connection), g.itemId, g.count);
    if (!gifts.empty()) server->state().changed();
    // The list is filled only by a successful claim, which needs at least one gift, so an empty
    // list means refused.
    s.reply(r, {9015, gifts.empty() ? kRefused : 0, WireWriter().i32(index).bytes()});
}

}  // namespace standin
