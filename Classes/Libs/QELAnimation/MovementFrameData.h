#pragma once
// A movement-level frame: may switch the armature to another movement when reached.
#include <string>

namespace qel {

class MovementFrameData {
  public:
    float duration = 0;  // seconds
    std::string movement, event, sound;

    void setValues(float duration_, const std::string& movement_, const std::string& event_,
                   const std::string& sound_) {
        duration = duration_;
        movement = movement_;
        event = event_;
        sound = sound_;
    }
};

}  // namespace qel
