#include "Game/InputHandler.h"

InputHandler* inputHandler = nullptr;

void InputHandler::updateTime(float) {}
