#pragma once
// The game's entry to skeletal animation: knows which files hold which armature, loads them, makes
// animation nodes by armature name or by action-table id, and plays movements by name or by action,
// picking at random among alternatives.
#include <map>
#include <memory>
#include <string>
#include <vector>

class QELAnimation;
namespace eng {
class Node;
}

class FlashAnimationMgr {
  public:
    class AnimationGroup {
      public:
        std::string armatureName;
        std::map<std::string, std::unique_ptr<std::vector<std::string>>> actions;

        bool has(const std::string& action) const { return actions.count(action) > 0; }
        const std::vector<std::string>& get(const std::string& action) const { return *actions.at(action); }
    };

    FlashAnimationMgr() = default;
    ~FlashAnimationMgr();
    FlashAnimationMgr(const FlashAnimationMgr&) = delete;
    FlashAnimationMgr& operator=(const FlashAnimationMgr&) = delete;

    bool loadData();
    bool loadAllConfig();
    bool loadGuiData();
    bool loadFromConfigById(const std::string& path);
    void addArmaturesFromFile(const std::string& xmlPath, const std::string& imagePath,
                              const std::string& plistPath, bool flag1, bool flag2, float scale);
    QELAnimation* loadAniById(const std::string& armatureName, bool flag);
    QELAnimation* loadGuiAniById(const std::string& name, bool flag);

    QELAnimation* createAnimationA(const std::string& armatureName, bool flag);
    QELAnimation* createGuiAnimation(const std::string& name, bool flag);
    QELAnimation* createAnimationById(const std::string& id, bool flag);

    void playA(QELAnimation* node, const std::string& movementName, int loop);
    void playA(QELAnimation* node, const std::vector<std::string>& movementNames, int loop);
    void playRandomLoop(QELAnimation* node, const std::string& movementName);
    void playRandomLoop(QELAnimation* node, const std::vector<std::string>& movementNames);
    std::vector<std::string> getAnimationById(const std::string& id, const std::string& action) const;
    void playAnimationById(QELAnimation* node, const std::string& action, int loop);
    void playRandomLoopById(QELAnimation* node, const std::string& action);
    // Development check: a node of every listed armature, added to the given node (the farm map)
    // when there is one; logs those that fail.
    void getAnimationTest(eng::Node* parent);

    const std::map<std::string, std::string>& getArmatureFiles() const { return armatureFiles_; }
    const AnimationGroup* getGroup(const std::string& id) const;

    // Index in 0 .. count - 1 from the process-wide generator.
    static int randomIndex(int count);

  private:
    void loadArmatureFiles(const std::string& base, float scale);

    std::map<std::string, std::unique_ptr<AnimationGroup>> animationGroups_;
    std::map<std::string, std::string> armatureFiles_;
    std::map<std::string, int> guiAnimations_;
};

extern FlashAnimationMgr* animationMgr;
