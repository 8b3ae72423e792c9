/*
 * Abstract interface for music and effects, which lets the caller play sound without knowing the
 * engine underneath. Music is addressed as a single track without an id, while effects are handled
 * one by one through ids or all at once.
 */
#pragma once
// The audio back end the sound object plays through.

class CCommonSound {
  public:
    // Virtual, so that a back end can be deleted through a pointer to this interface.
    virtual ~CCommonSound() = default;
    virtual void end() = 0;
    virtual void preloadBackgroundMusic(const char* path) = 0;
    virtual void playBackgroundMusic(const char* path, bool loop) = 0;
    virtual void playBackgroundMusic(const char* path) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void rewindBackgroundMusic() = 0;
    virtual bool willPlayBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() = 0;
    virtual float getBackgroundMusicVolume() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getEffectsVolume() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // The number returned identifies this playing effect for pauseEffect, resumeEffect and
    // stopEffect.
    virtual unsigned playEffect(const char* path, bool loop) = 0;
    virtual unsigned playEffect(const char* path) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const char* path) = 0;
    virtual void unloadEffect(const char* path) = 0;
};
