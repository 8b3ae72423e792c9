/*
 * Keeps a silent model of music and effects: an operation first appends itself to the call list,
 * then changes the state that tests read. Music is a single slot with a state, while effects are
 * entries keyed by id. The one instance is made on first use and dropped by end or by the purge
 * hook, and its volumes, effects and recorded calls go with it. A null path is stored as an empty
 * string.
 */
#include "engine/audio/AudioEngine.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/director/Engine.h"
#include "engine/io/FileUtils.h"

namespace eng {
namespace {

// Gives access to the holder without creating an engine, so end and the hook can test or clear it
// when none exists.
std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance()) {
        instance().reset(new AudioEngine());
        // Resetting an empty holder does nothing, so the hook may run after end or more than once.
        Engine::addPurgeHook([] { instance().reset(); });
    }
    return instance().get();
}

void AudioEngine::end() {
    if (instance()) instance()->record("end");
    instance().reset();
}

void AudioEngine::record(const char* operation, const char* path, double value) {
    calls_.push_back({operation, path ? path : "", value});
}

void AudioEngine::checkFile(const char* path) {
    if (!path || !*path) return;
    // The insert succeeds only for a path not seen before, so a missing file is reported once per
    // instance, however often it is played.
    if (!FileUtils::getInstance().isFileExist(path) && reportedMissing_.insert(path).second) {
        logLevel(LogLevel::Warn, "audio", "sound file not found: %s", path);
    }
}

float AudioEngine::clampVolume(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

void AudioEngine::preloadBackgroundMusic(const char* path) {
    record("preloadBackgroundMusic", path);
    checkFile(path);
    if (path) preloadedMusic_.insert(path);
}

void AudioEngine::playBackgroundMusic(const char* path, bool loop) {
    // The flag is recorded as 1 or 0.
    record("playBackgroundMusic", path, loop);
    checkFile(path);
    musicPath_ = path ? path : "";
    musicLoop_ = loop;
    // A missing file only causes a warning: the state still becomes Playing, and the new track
    // replaces the current one.
    musicState_ = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic", nullptr, releaseData);
    musicState_ = MusicState::Stopped;
    // musicPath_ survives the stop, which lets a later rewind start the same track again.
    if (releaseData) preloadedMusic_.erase(musicPath_);
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    // Acts on paused music only, so a resume after a stop does not restart the track.
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void AudioEngine::rewindBackgroundMusic() {
    record("rewindBackgroundMusic");
    // Starts stopped or paused music as well, provided a path has been set by an earlier play.
    if (!musicPath_.empty()) musicState_ = MusicState::Playing;
}

bool AudioEngine::willPlayBackgroundMusic() {
    record("willPlayBackgroundMusic");
    return false;
}

bool AudioEngine::isBackgroundMusicPlaying() {
    // Queries are recorded too, so they show up in calls() among the commands.
    record("isBackgroundMusicPlaying");
    return musicState_ == MusicState::Playing;
}

float AudioEngine::getBackgroundMusicVolume() {
    record("getBackgroundMusicVolume");
    return musicVolume_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Records the requested value, not the clamped one: 1.5 is logged as 1.5 while the volume
    // becomes 1.
    record("setBackgroundMusicVolume", nullptr, volume);
    musicVolume_ = clampVolume(volume);
}

float AudioEngine::getEffectsVolume() {
    record("getEffectsVolume");
    return effectsVolume_;
}

void AudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume", nullptr, volume);
    effectsVolume_ = clampVolume(volume);
}

unsigned AudioEngine::playEffect(const char* path, bool loop) {
    record("playEffect", path, loop);
    checkFile(path);
    // Ids start at 1 and rise by one per call. The entry stays in effects_ after the effect stops,
    // so its final state can still be read.
    unsigned id = nextEffectId_++;
    effects_[id] = Effect{path ? path : "", loop, EffectState::Playing};
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", nullptr, id);
    auto it = effects_.find(id);
    // Unknown ids are ignored, and a stopped effect stays stopped.
    if (it != effects_.end() && it->second.state == EffectState::Playing)
        it->second.state = EffectState::Paused;
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& e : effects_)
        if (e.second.state == EffectState::Playing) e.second.state = EffectState::Paused;
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", nullptr, id);
    auto it = effects_.find(id);
    if (it != effects_.end() && it->second.state == EffectState::Paused)
        it->second.state = EffectState::Playing;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& e : effects_)
        if (e.second.state == EffectState::Paused) e.second.state = EffectState::Playing;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", nullptr, id);
    auto it = effects_.find(id);
    // Final for this id, since pause and resume match only Playing and Paused; playing the sound
    // again makes a new entry.
    if (it != effects_.end()) it->second.state = EffectState::Stopped;
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    for (auto& e : effects_) e.second.state = EffectState::Stopped;
}

void AudioEngine::preloadEffect(const char* path) {
    record("preloadEffect", path);
    checkFile(path);
    if (path) preloadedEffects_.insert(path);
}

void AudioEngine::unloadEffect(const char* path) {
    record("unloadEffect", path);
    // Drops only the preload mark; entries in effects_ with this path keep their state.
    if (path) preloadedEffects_.erase(path);
}

}  // namespace eng
