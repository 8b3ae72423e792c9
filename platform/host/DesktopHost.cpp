#include "host/DesktopHost.h"

namespace host {

DesktopHost& DesktopHost::shared() {
    static DesktopHost instance;
    return instance;
}

void DesktopHost::on(const std::string& classPath, const std::string& method, const std::string& signature,
                     Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_[Key(classPath, method, signature)] = std::move(handler);
}

void DesktopHost::remove(const std::string& classPath, const std::string& method,
                         const std::string& signature) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.erase(Key(classPath, method, signature));
}

void DesktopHost::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.clear();
    calls_.clear();
}

std::vector<DesktopHost::Call> DesktopHost::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<DesktopHost::Call> DesktopHost::callsTo(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Call> out;
    for (const Call& call : calls_)
        if (call.method == method) out.push_back(call);
    return out;
}

void DesktopHost::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

bool DesktopHost::callStatic(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::vector<Value>& args, Value& result) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = handlers_.find(Key(classPath, method, signature));
        if (it != handlers_.end()) handler = it->second;
        calls_.push_back(Call{classPath, method, signature, args, static_cast<bool>(handler)});
    }
    // The handler runs unlocked: it may register handlers or make further calls.
    if (!handler) return false;
    result = handler(args);
    return true;
}

}  // namespace host
