/*
 * Forwards each sound operation to the engine's shared audio engine and returns its answer
 * unchanged. The overloads without a flag fill in false and go through the fuller overload, so
 * there is one path to the engine for each operation.
 */
#include "CDefaultSound.h"

#include "engine/audio/AudioEngine.h"

namespace {
// Asked for on every call instead of being kept, so this class holds no engine pointer that could
// outlive end.
eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}
}  // namespace

void CDefaultSound::end() {
    // A static call that does not go through audio(), so shutting down does not ask for an
    // instance first.
    eng::AudioEngine::end();
}
void CDefaultSound::preloadBackgroundMusic(const char* path) {
    audio()->preloadBackgroundMusic(path);
}
void CDefaultSound::playBackgroundMusic(const char* path, bool loop) {
    audio()->playBackgroundMusic(path, loop);
}
void CDefaultSound::playBackgroundMusic(const char* path) {
    // Without a flag the music does not loop.
    playBackgroundMusic(path, false);
}
void CDefaultSound::stopBackgroundMusic(bool releaseData) {
    audio()->stopBackgroundMusic(releaseData);
}
void CDefaultSound::stopBackgroundMusic() {
    // Without a flag the music stops but its data is not released.
    stopBackgroundMusic(false);
}
void CDefaultSound::pauseBackgroundMusic() {
    audio()->pauseBackgroundMusic();
}
void CDefaultSound::resumeBackgroundMusic() {
    audio()->resumeBackgroundMusic();
}
void CDefaultSound::rewindBackgroundMusic() {
    audio()->rewindBackgroundMusic();
}
bool CDefaultSound::willPlayBackgroundMusic() {
    return audio()->willPlayBackgroundMusic();
}
bool CDefaultSound::isBackgroundMusicPlaying() {
    return audio()->isBackgroundMusicPlaying();
}
float CDefaultSound::getBackgroundMusicVolume() {
    return audio()->getBackgroundMusicVolume();
}
void CDefaultSound::setBackgroundMusicVolume(float volume) {
    audio()->setBackgroundMusicVolume(volume);
}
float CDefaultSound::getEffectsVolume() {
    return audio()->getEffectsVolume();
}
void CDefaultSound::setEffectsVolume(float volume) {
    audio()->setEffectsVolume(volume);
}
unsigned CDefaultSound::playEffect(const char* path, bool loop) {
    return audio()->playEffect(path, loop);
}
unsigned CDefaultSound::playEffect(const char* path) {
    // Without a flag the effect does not loop; the id comes back from the fuller overload.
    return playEffect(path, false);
}
void CDefaultSound::pauseEffect(unsigned id) {
    audio()->pauseEffect(id);
}
void CDefaultSound::pauseAllEffects() {
    audio()->pauseAllEffects();
}
void CDefaultSound::resumeEffect(unsigned id) {
    audio()->resumeEffect(id);
}
void CDefaultSound::resumeAllEffects() {
    audio()->resumeAllEffects();
}
void CDefaultSound::stopEffect(unsigned id) {
    audio()->stopEffect(id);
}
void CDefaultSound::stopAllEffects() {
    audio()->stopAllEffects();
}
void CDefaultSound::preloadEffect(const char* path) {
    audio()->preloadEffect(path);
}
void CDefaultSound::unloadEffect(const char* path) {
    audio()->unloadEffect(path);
}
