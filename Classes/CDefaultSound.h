/*
 * Declares the concrete back end that fills in every operation of CCommonSound. It has no fields,
 * since the playing state belongs to the audio engine.
 */
#pragma once
// The audio back end over the engine's audio engine, operation for operation.
#include "CCommonSound.h"

class CDefaultSound : public CCommonSound {
  public:
    void end() override;
    void preloadBackgroundMusic(const char* path) override;
    // Both overloads are declared because overriding just one would hide the other from calls made
    // through this class.
    void playBackgroundMusic(const char* path, bool loop) override;
    void playBackgroundMusic(const char* path) override;
    void stopBackgroundMusic(bool releaseData) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool willPlayBackgroundMusic() override;
    bool isBackgroundMusicPlaying() override;
    float getBackgroundMusicVolume() override;
    void setBackgroundMusicVolume(float volume) override;
    float getEffectsVolume() override;
    void setEffectsVolume(float volume) override;
    // The pair again needs both forms; the shorter one is this call with loop set to false.
    unsigned playEffect(const char* path, bool loop) override;
    unsigned playEffect(const char* path) override;
    void pauseEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeEffect(unsigned id) override;
    void resumeAllEffects() override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(const char* path) override;
    void unloadEffect(const char* path) override;
};
