#pragma once
// The game's sound object: plays sound effects by id (one file of the id's group in
// "sound/list.csv", picked at random), the background music, and keeps the player's two switches
// in the user-default store. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CDefaultSound.h"
#include "SingletonBase.h"
#include "engine/base/Point.h"

class Model;

class CSound : public SingletonBase {
  public:
    static CSound* shared();
    static void purge();
    void destroy() override;

    void loadListEffect();
    bool isLoadedEffect(const char* name) const;

    int playEffectById(const char* id, bool loop);
    int playEffectById(Model* model, const char* id);
    int playEffectById(const eng::Point& point, const char* id);
    int playEffect(const char* path, bool loop);
    void preloadEffect(const char* path);
    void preloadMusic(const char* path);
    void playMusic(const char* path, bool loop);

    void setSound(bool on);
    void setMusic(bool on);
    bool isCanPlaySound() const { return canPlaySound; }
    bool isCanPlayMusic() const { return canPlayMusic; }
    void loadSetting();
    void saveSetting();

    void onEnterBackground();
    void onResumeFromBackground();

    // The index of the file picked from a group of n for a generator value r in [0, 1).
    static int pickIndex(float r, size_t n);

    const std::map<std::string, std::vector<std::string>>& getEffects() const { return effects; }

  private:
    CSound();

    std::map<std::string, std::vector<std::string>> effects;
    std::map<std::string, bool> preloaded;
    std::unique_ptr<CDefaultSound> backend;
    bool canPlaySound = true;
    bool canPlayMusic = true;

    static CSound* instance;
};
