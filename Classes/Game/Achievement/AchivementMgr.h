#pragma once
// Achievements: what the player has done towards each achievement. The session counts harvests here;
// the tiers, rewards and their screen come with the achievements feature.
#include <map>

class AchivementMgr {
public:
    static AchivementMgr* getInstance();
    static void destroyInstance();

    // Builds the achievement list once the server's data is in.
    void initAchivementDataAfterCmd();
    // Adds amount to the progress of achievement id; time is the game clock of the deed, or -1.
    void updateAchivement(int id, int amount, long long time);
    // Sets the progress of achievement id back to 0.
    void cleanAchivement(int id);
    // Shows the badge of achievements ready to claim.
    void checkNotify();

    int getProgress(int id) const;

private:
    std::map<int, int> progress;
    static AchivementMgr* instance;
};
