#pragma once
// The audio engine. Nothing is decoded or played on this machine: it keeps the state a real engine
// would have and records every call in order, so tests and the desktop host can read what the game
// asked for.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
  public:
    enum class MusicState { Stopped, Playing, Paused };
    enum class EffectState { Playing, Paused, Stopped };

    struct Call {
        std::string operation;
        std::string path;  // empty when the operation takes none
        double value = 0;  // loop / release flag, volume or effect id
        bool operator==(const Call& o) const {
            return operation == o.operation && path == o.path && value == o.value;
        }
    };

    struct Effect {
        std::string path;
        bool loop = false;
        EffectState state = EffectState::Playing;
    };

    static AudioEngine* getInstance();
    // Drops the instance; the next getInstance starts clean.
    static void end();

    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop);
    void playBackgroundMusic(const char* path) { playBackgroundMusic(path, false); }
    void stopBackgroundMusic(bool releaseData);
    void stopBackgroundMusic() { stopBackgroundMusic(false); }
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    unsigned playEffect(const char* path, bool loop);
    unsigned playEffect(const char* path) { return playEffect(path, false); }
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);

    // What tests read.
    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::string& musicPath() const { return musicPath_; }
    bool musicLoops() const { return musicLoop_; }
    MusicState musicState() const { return musicState_; }
    const std::map<unsigned, Effect>& effects() const { return effects_; }
    const std::set<std::string>& preloadedEffects() const { return preloadedEffects_; }
    const std::set<std::string>& preloadedMusic() const { return preloadedMusic_; }

  private:
    AudioEngine() = default;
    void record(const char* operation, const char* path = nullptr, double value = 0);
    // Logs a sound file the package lacks; the call is recorded all the same.
    void checkFile(const char* path);
    static float clampVolume(float v);

    std::vector<Call> calls_;
    std::string musicPath_;
    bool musicLoop_ = false;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1, effectsVolume_ = 1;
    unsigned nextEffectId_ = 1;
    std::map<unsigned, Effect> effects_;
    std::set<std::string> preloadedEffects_, preloadedMusic_;
    std::set<std::string> reportedMissing_;
};

}  // namespace eng
