/*
 * Simulates and draws particles set up from a property list. initWithDictionary reads the
 * settings, update emits new particles, ages and moves the live ones and drops the dead, and draw
 * turns what is left into one set of quads. Settings come as a base and a variance, which vary
 * combines when a particle is emitted. Positions are relative to the node, so live particles move
 * along with it.
 */
#include "engine/sprite/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/PlistValue.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace eng {
namespace {

constexpr unsigned kMaxParticles = 10000;

// One generator for all systems, with a fixed seed, so a run repeats the same sequence unless
// seedRandom changes it.
std::mt19937& random() {
    static std::mt19937 engine(1);
    return engine;
}

Color4F color(const PlistValue& d, const char* prefix) {
    std::string p(prefix);
    return Color4F(d[p + "Red"].asFloat(), d[p + "Green"].asFloat(), d[p + "Blue"].asFloat(),
                   d[p + "Alpha"].asFloat());
}

}  // namespace

void ParticleSystem::seedRandom(unsigned seed) {
    random().seed(seed);
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    std::string full = FileUtils::getInstance().fullPathForFilename(plistFile);
    PlistValue dict = PlistValue::parseFile(full);
    if (!dict.isDict()) return nullptr;
    size_t slash = full.find_last_of('/');
    // The folder keeps its slash so a texture name can be appended directly: "a/b/rain.plist"
    // gives "a/b/".
    return createWithDictionary(dict, slash == std::string::npos ? "" : full.substr(0, slash + 1));
}

ParticleSystem* ParticleSystem::createWithDictionary(const PlistValue& dict, const std::string& folder) {
    if (!dict.isDict()) return nullptr;
    auto* system = new ParticleSystem();
    if (!system->initWithDictionary(dict, folder)) {
        // Deleted directly, because it has not been handed to autorelease yet.
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

PlistValue::Dict ParticleSystem::rainSettings(const std::string& textureFile, unsigned particles) {
    const Size visible = Director::getInstance()->getVisibleSize();
    auto real = [](double v) { return PlistValue::real(v); };
    PlistValue::Dict d;
    d["maxParticles"] = PlistValue::integer(particles);
    d["duration"] = real(-1);
    d["particleLifespan"] = real(4.5);
    d["emissionRate"] = real(20);
    d["speed"] = real(130);
    d["speedVariance"] = real(30);
    d["angle"] = real(-90);
    d["angleVariance"] = real(5);
    d["gravityx"] = real(10);
    d["gravityy"] = real(10);
    d["startParticleSize"] = real(4);
    // A negative finish size tells emit to keep the starting size for the particle's whole life.
    d["finishParticleSize"] = real(-1);
    for (const char* colour : {"startColor", "finishColor"}) {
        d[std::string(colour) + "Red"] = real(0.7);
        d[std::string(colour) + "Green"] = real(0.8);
        d[std::string(colour) + "Blue"] = real(1.0);
        d[std::string(colour) + "Alpha"] = real(1.0);
    }
    // The variance reaches to both sides, so half the visible width spreads the drops over all of
    // it when the node stands in the middle.
    d["sourcePositionVariancex"] = real(visible.width / 2);
    d["sourcePositionVariancey"] = real(0);
    d["textureFileName"] = PlistValue::string(textureFile);
    return d;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::initWithDictionary(const PlistValue& d, const std::string& folder) {
    // Clamped before the cast, since a negative number would turn into a huge unsigned one.
    maxParticles_ =
        static_cast<unsigned>(std::clamp(d["maxParticles"].asInt(), 0, static_cast<int>(kMaxParticles)));
    duration_ = d["duration"].asFloat();
    life_ = std::max(0.0f, d["particleLifespan"].asFloat());
    lifeVar_ = d["particleLifespanVariance"].asFloat();
    // Without a given rate, the limit is spread over one lifespan: 90 particles living 4.5 seconds
    // give 20 a second. A lifespan of 0 gives no emission instead of a division by zero.
    emissionRate_ =
        d.has("emissionRate") ? d["emissionRate"].asFloat() : (life_ > 0 ? maxParticles_ / life_ : 0);
    speed_ = d["speed"].asFloat();
    speedVar_ = d["speedVariance"].asFloat();
    angle_ = d["angle"].asFloat();
    angleVar_ = d["angleVariance"].asFloat();
    gravity_ = Point(d["gravityx"].asFloat(), d["gravityy"].asFloat());
    startSize_ = d["startParticleSize"].asFloat();
    startSizeVar_ = d["startParticleSizeVariance"].asFloat();
    endSize_ = d["finishParticleSize"].asFloat();
    endSizeVar_ = d["finishParticleSizeVariance"].asFloat();
    startColor_ = color(d, "startColor");
    startColorVar_ = color(d, "startColorVariance");
    endColor_ = color(d, "finishColor");
    endColorVar_ = color(d, "finishColorVariance");
    posVar_ = Point(d["sourcePositionVariancex"].asFloat(), d["sourcePositionVariancey"].asFloat());
    std::string textureFile = d["textureFileName"].asString();
    if (!textureFile.empty()) {
        Texture2D* t = TextureCache::getInstance()->addImage(
            FileUtils::isAbsolutePath(textureFile) ? textureFile : folder + textureFile);
        // Not found beside the property list, so the name is tried as it stands.
        if (!t) t = TextureCache::getInstance()->addImage(textureFile);
        assignRetained(texture_, t);
    }
    // update divides by the rate and loops on the result, so infinite, undefined and negative
    // rates are turned into no emission.
    if (!std::isfinite(emissionRate_) || emissionRate_ < 0) emissionRate_ = 0;
    particles_.reserve(maxParticles_);
    return true;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    blend_ = additive ? BlendFunc{BlendFunc::SRC_ALPHA, BlendFunc::ONE} : BlendFunc{};
}

// Starts over at once: live particles vanish instead of finishing their lives.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// A base of 130 with variance 30 gives values between 100 and 160.
float ParticleSystem::vary(float base, float variance) {
    std::uniform_real_distribution<float> spread(-1, 1);
    return base + variance * spread(random());
}

void ParticleSystem::emit() {
    Particle p;
    p.pos = Point(vary(0, posVar_.x), vary(0, posVar_.y));
    // Kept above zero because the changes per second below are divided by it.
    p.life = std::max(0.001f, vary(life_, lifeVar_));
    float a = vary(angle_, angleVar_) * 3.14159265f / 180;
    float s = vary(speed_, speedVar_);
    p.dir = Point(std::cos(a) * s, std::sin(a) * s);
    p.size = std::max(0.0f, vary(startSize_, startSizeVar_));
    float end = endSize_ < 0 ? p.size : std::max(0.0f, vary(endSize_, endSizeVar_));
    // Change per second that reaches the end size as life runs out: from 4 to 0 over 2 seconds is
    // -2.
    p.sizeDelta = (end - p.size) / p.life;
    auto pick = [&](const Color4F& c, const Color4F& v) {
        return Color4F(std::clamp(vary(c.r, v.r), 0.0f, 1.0f), std::clamp(vary(c.g, v.g), 0.0f, 1.0f),
                       std::clamp(vary(c.b, v.b), 0.0f, 1.0f), std::clamp(vary(c.a, v.a), 0.0f, 1.0f));
    };
    p.color = pick(startColor_, startColorVar_);
    Color4F endColor = pick(endColor_, endColorVar_);
    p.colorDelta = Color4F((endColor.r - p.color.r) / p.life, (endColor.g - p.color.g) / p.life,
                           (endColor.b - p.color.b) / p.life, (endColor.a - p.color.a) / p.life);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        float rate = 1.0f / emissionRate_;
        emitCounter_ += dt;
        // Time left over is carried to the next call. At 20 a second the step is 0.05, so a dt of
        // 0.12 emits two particles and leaves 0.02.
        while (particles_.size() < maxParticles_ && emitCounter_ > rate) {
            emit();
            emitCounter_ -= rate;
        }
        // While full, waiting time is thrown away; otherwise a burst would follow as soon as
        // places came free.
        if (particles_.size() >= maxParticles_) emitCounter_ = 0;
        elapsed_ += dt;
        // A negative duration never stops the emission. Live particles carry on after the stop.
        if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
    }
    // Particles emitted in this call are stepped by the full dt too. Velocity changes before
    // position, so gravity already counts in the same step.
    for (Particle& p : particles_) {
        p.life -= dt;
        p.dir += gravity_ * dt;
        p.pos += p.dir * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.color = Color4F(p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                          p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt);
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life <= 0; }),
        particles_.end());
    // Checked last, because removal may drop the final reference to this node and no member may be
    // touched afterwards.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !renderer->isDrawing() || particles_.empty()) return;
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    // Rounds to the nearest byte: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    for (const Particle& p : particles_) {
        Quad q;
        float h = p.size / 2;
        q.bl.x = q.tl.x = p.pos.x - h;
        q.br.x = q.tr.x = p.pos.x + h;
        q.bl.y = q.br.y = p.pos.y - h;
        q.tl.y = q.tr.y = p.pos.y + h;
        q.tl.u = q.bl.u = 0;
        q.tr.u = q.br.u = 1;
        // v is 0 at the top edge because picture rows start at the top.
        q.tl.v = q.tr.v = 0;
        q.bl.v = q.br.v = 1;
        // Colours are multiplied by alpha: white at alpha 0.5 becomes 128 in all four bytes.
        Color4B c(byte(p.color.r * p.color.a), byte(p.color.g * p.color.a), byte(p.color.b * p.color.a),
                  byte(p.color.a));
        q.bl.color = q.br.color = q.tl.color = q.tr.color = c;
        quads.push_back(q);
    }
    // Without a texture the particles are plain coloured squares; passing null would show the
    // placeholder checker instead.
    renderer->drawQuads(texture_ ? texture_ : Renderer::whiteTexture(), quads.data(), quads.size(),
                        nodeToWorld, blend_);
}

}  // namespace eng
