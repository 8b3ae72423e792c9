#pragma once
// The animation and sound settings of one animal kind.
#include <string>

struct AnimalConfig {
    std::string id;
    std::string groupAnimation;
    int idleMinMS = 0;
    int idleMaxMS = 0;
    int panicMinMS = 0;
    int panicMaxMS = 0;
    float movementSpeed = 0;
    float panicMovementSpeed = 0;
    std::string soundTap;
};
