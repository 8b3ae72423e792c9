// Skeleton files from outside bytes: the reader, the factory and a few seconds of every movement.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>

#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/Quad.h"
#include "engine/base/Log.h"

namespace {
// Parses the input as XML, has the shared factory build skeleton data from it, then plays and
// draws every listed movement of each armature the factory can create. The quads go to a receiver
// that drops them, so drawing runs without a renderer.
struct Sink : qel::QuadReceiver {
    void addQuad(const qel::Quad&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet =
        (eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {}), true);
    (void)quiet;
    pugi::xml_document doc;
    // Input that pugixml cannot parse ends here, before the factory has been given anything to
    // purge.
    if (!doc.load_buffer(data, size)) return 0;
    qel::SkeletonData* skeleton =
        qel::BaseFactory::shared()->addArmaturesFromFileNow("fuzz", "", doc, "", 1.0f);
    if (skeleton) {
        Sink sink;
        for (const std::string& name : skeleton->armatures.names()) {
            std::unique_ptr<qel::Armature> armature(
                qel::BaseFactory::shared()->createArmature(name, "", false));
            if (!armature) continue;
            for (const std::string& movement : armature->getAnimation()->getMovementList()) {
                armature->getAnimation()->gotoAndPlay(movement, -1, -1, -1);
                // Forty steps of 0.025 advance each movement by 1.0 in all.
                for (int i = 0; i < 40; ++i) {
                    armature->advanceTime(0.025f);
                    armature->draw(&sink);
                }
            }
        }
    }
    // By now each armature's unique_ptr has gone out of scope, so none outlives the purge.
    qel::BaseFactory::purge();
    return 0;
}
