#pragma once
// The stand-ins' profile pictures: a square PNG of a colour the name picks, so that every player's
// avatar downloads from the stand-ins' own address and each looks apart from the others.
#include <string>

namespace standin {

// A PNG file's bytes, `size` points square.
std::string avatarPng(const std::string& name, int size = 64);

}  // namespace standin
