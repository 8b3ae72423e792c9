#pragma once
// The stand-in game server's player guidance: the tutorial's progress (1006 and the finished flag of
// 1042), the achievements (9023 data, 9024 claims that pay their rubies, 9025 window times) and the
// notices (9013 list, 9014 contents, 9015 gift claims that credit their gifts). The achievements are the
// server state's (AchievementBook), which every scenario counts; `achievements` and `windowTimes` seed
// them when the client first asks. Tests fill the public state before the client asks; the scenario
// must outlive the server it is installed on.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct StandinAchievement {
    int tier = 0;
    int progress = 0;
};

struct StandinNotice {
    int type = 0;
    bool unread = true;
    std::string title;
    std::string date;
};

struct StandinGift {
    std::string itemId;
    int count = 0;
};

struct StandinNoticeContent {
    int type = 0;
    bool received = false;
    std::string imageUrl;
    std::string title;
    std::string text;
    std::vector<StandinGift> gifts;
    std::string link;
    std::string buttonText;
    std::string appLink;
    std::string packageName;
};

class GuidanceScenario {
  public:
    static constexpr int kAchievementTypes = 25;
    // Error code of a refused claim (a tier that is not the next one, a notice claimed twice).
    static constexpr int kRefused = 1;

    GuidanceScenario();
    void install(GameServerStandin& server);

    // The body of a 9023 answer from the achievements now held (the seed until installed).
    Bytes achievementBody() const;
    Bytes noticeListBody() const;
    // The body of a 9014 answer for a notice index; an unknown index gets an empty notice.
    Bytes contentBody(int index) const;

    mutable std::mutex mutex;
    bool tutorialFinished = false;
    // Every step group reported with 1006, in order.
    std::vector<int> reportedSteps;
    std::vector<StandinAchievement> achievements;
    // Window times by server id (type + 1).
    std::map<int, std::vector<int>> windowTimes;
    std::vector<StandinNotice> notices;
    std::map<int, StandinNoticeContent> contents;

  private:
    // The seed given to the server state's achievements, once.
    void seedAchievements() const;
    void onReward(FrameServer& s, const Request& r);
    void onDetail(FrameServer& s, const Request& r);
    void onContent(FrameServer& s, const Request& r);
    void onGift(FrameServer& s, const Request& r);

    GameServerStandin* server = nullptr;
};

}  // namespace standin
