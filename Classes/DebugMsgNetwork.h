#pragma once
// A development aid kept by the session; it has no behaviour in a shipped build.

class DebugMsgNetwork {};

extern DebugMsgNetwork* debugMsgNetwork;
