#pragma once
// A feature manager that takes the replies no reply table routes (ReplyTable.h). The payload is the
// whole received payload (controller id, command id, error code, body); the listener reads its own
// reply object over it and returns true when it took the reply.
//
// Each listener declares the commands it takes (ListenedCommands), once beside its switch, and the
// dispatcher offers it only those: the declaration is the listener's route, so that what is routed can
// be listed (ListenedCommands::declared()) without the managers being made.
#include <vector>

// The socket a reply comes on.
enum class ReplySocket { game, chat };

class ListenedCommands {
  public:
    ListenedCommands(const char* listener, ReplySocket socket, std::vector<int> commands);

    // A declaration kept for declared(), for the life of the process: a listener's source declares
    // its commands with it once, at static initialisation.
    static const ListenedCommands& declare(const char* listener, ReplySocket socket,
                                           std::vector<int> commands);
    // Every declaration made with declare(), in the order they were made.
    static std::vector<const ListenedCommands*> declared();

    bool takes(int command) const;

    const char* listener;
    ReplySocket socket;
    std::vector<int> commands;  // ascending
};

class ListenerNetworkClient {
  public:
    virtual ~ListenerNetworkClient() = default;
    // The commands the dispatcher offers this listener.
    virtual const ListenedCommands& listenedCommands() const = 0;
    virtual bool onListenerNetwork(int command, const char* payload, int length) = 0;
};
