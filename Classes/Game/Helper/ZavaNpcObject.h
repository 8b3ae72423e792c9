#pragma once
// Declared for the screen manager, which asks it to create its screens; the helper NPC and automation feature builds it.
class ZavaNpcObject {
public:
    static ZavaNpcObject* share();
    void initGui();
    // Per frame, from the session.
    void update(float dt);
    void doGetData();
};
