#pragma once
// Simple particles from a property-list file: gravity mode with the documented keys (maximum
// particles, duration, emission rate, life, speed, angle, gravity, start and end size and colour with
// their variances, source position variance, texture file). Particles move with the emitter; the
// system removes itself from its parent when it has finished. Its random source is its own and
// seedable, apart from the C library's.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/node/BlendProtocol.h"
#include "engine/node/Node.h"
#include "engine/sprite/PlistValue.h"

namespace eng {

class Texture2D;

class ParticleSystem : public Node, public BlendProtocol {
  public:
    // Null when the file cannot be read as a property list.
    static ParticleSystem* create(const std::string& plistFile);
    // The same from a dictionary already in memory; a texture file name is looked up in `folder`.
    static ParticleSystem* createWithDictionary(const PlistValue& dict, const std::string& folder = "");
    // The settings of rain: drops falling for ever from a band as wide as the visible area, with the
    // given texture and the number of drops alive at most. A caller changes what it wants, creates the
    // system with createWithDictionary and places it above the top edge.
    static std::map<std::string, PlistValue> rainSettings(const std::string& textureFile, unsigned particles);
    static void seedRandom(unsigned seed);
    ~ParticleSystem() override;

    bool initWithDictionary(const PlistValue& dict, const std::string& folder);
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blend_.dst == BlendFunc::ONE; }
    // Stops emitting; the system finishes when its last particle dies.
    void stopSystem() { active_ = false; }
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    unsigned getTotalParticles() const { return maxParticles_; }
    Texture2D* getTexture() const { return texture_; }

    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    struct Particle {
        Point pos, dir;
        float life, size, sizeDelta;
        Color4F color, colorDelta;
    };
    ParticleSystem() = default;
    void emit();
    float vary(float base, float variance);

    std::vector<Particle> particles_;
    unsigned maxParticles_ = 0;
    float duration_ = -1;  // -1: forever
    float elapsed_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    float life_ = 1, lifeVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    float angle_ = 90, angleVar_ = 0;
    Point gravity_;
    float startSize_ = 1, startSizeVar_ = 0, endSize_ = -1, endSizeVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    Point posVar_;
    bool active_ = true;
    bool autoRemove_ = true;
    Texture2D* texture_ = nullptr;
    BlendFunc blend_;
};

}  // namespace eng
