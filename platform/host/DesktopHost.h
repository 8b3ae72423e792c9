#pragma once
// The host stand-in on the desktop and in tests: static methods answered by registered C++ handlers.
// A class or method without a handler is a failed lookup, as on a device without that method.
// Every call is recorded with its arguments, found or not.
#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "host/HostBridge.h"

namespace host {

class DesktopHost : public Backend {
  public:
    using Handler = std::function<Value(const std::vector<Value>& args)>;

    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<Value> args;
        bool found = false;
    };

    static DesktopHost& shared();

    // Answers (class, method, signature) from now on; replaces an earlier handler.
    void on(const std::string& classPath, const std::string& method, const std::string& signature,
            Handler handler);
    void remove(const std::string& classPath, const std::string& method, const std::string& signature);
    // Forgets every handler and every recorded call.
    void reset();

    std::vector<Call> calls() const;
    // The recorded calls of one method, in call order.
    std::vector<Call> callsTo(const std::string& method) const;
    void clearCalls();

    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<Value>& args, Value& result) override;

  private:
    using Key = std::tuple<std::string, std::string, std::string>;
    mutable std::mutex mutex_;
    std::map<Key, Handler> handlers_;
    std::vector<Call> calls_;
};

}  // namespace host
