#include "server/standin/GuidanceScenario.h"

namespace standin {

GuidanceScenario::GuidanceScenario() : achievements(kAchievementTypes) {}

void GuidanceScenario::install(GameServerStandin& server) {
    server.on(1006, [this, &server](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const int step = in.i16();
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

Bytes GuidanceScenario::achievementBody() const {
    std::lock_guard<std::mutex> lock(mutex);
    WireWriter w;
    w.i16(static_cast<int>(achievements.size()));
    for (size_t i = 0; i < achievements.size(); ++i)
        w.u8(static_cast<int>(i) + 1).u8(achievements[i].tier).i32(achievements[i].progress);
    return w.bytes();
}

void GuidanceScenario::onReward(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int serverId = in.u8();
    const int tier = in.u8();
    std::lock_guard<std::mutex> lock(mutex);
    const bool known = in.ok() && serverId >= 1 && serverId <= static_cast<int>(achievements.size());
    StandinAchievement* a = known ? &achievements[static_cast<size_t>(serverId - 1)] : nullptr;
    if (!a || tier != a->tier + 1 || tier > 3) {
        s.reply(r, {9024, kRefused, WireWriter().u8(serverId).u8(tier).bytes()});
        return;
    }
    a->tier = tier;
    a->progress = 0;
    s.reply(r, {9024, 0, WireWriter().u8(serverId).u8(tier).bytes()});
}

void GuidanceScenario::onDetail(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int serverId = in.u8();
    std::lock_guard<std::mutex> lock(mutex);
    WireWriter w;
    w.u8(serverId);
    auto it = windowTimes.find(serverId);
    const std::vector<int> none;
    const std::vector<int>& times = it == windowTimes.end() ? none : it->second;
    w.i16(static_cast<int>(times.size()));
    for (int t : times) w.i32(t);
    s.reply(r, {9025, 0, w.bytes()});
}

Bytes GuidanceScenario::noticeListBody() const {
    std::lock_guard<std::mutex> lock(mutex);
    WireWriter w;
    w.i16(static_cast<int>(notices.size()));
    for (const StandinNotice& n : notices) w.u8(n.type).u8(n.unread ? 1 : 0).text(n.title).text(n.date);
    return w.bytes();
}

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
        std::lock_guard<std::mutex> lock(mutex);
        if (index >= 0 && index < static_cast<int>(notices.size()))
            notices[static_cast<size_t>(index)].unread = false;
    }
    s.reply(r, {9014, 0, contentBody(index)});
}

void GuidanceScenario::onGift(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int index = in.i32();
    std::lock_guard<std::mutex> lock(mutex);
    auto it = contents.find(index);
    const bool claimable =
        in.ok() && it != contents.end() && !it->second.received && !it->second.gifts.empty();
    if (claimable) it->second.received = true;
    s.reply(r, {9015, claimable ? 0 : kRefused, WireWriter().i32(index).bytes()});
}

}  // namespace standin
