#pragma once
// The guild chat over the chat socket.

class ChatMgr {
public:
    static ChatMgr* shared();

    // Closes the chat connection and forgets the chat state.
    void clean();
    // Per frame: reconnects the chat when its timer runs out.
    void updateTime(float dt);
};
