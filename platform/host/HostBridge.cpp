#include "host/HostBridge.h"

#include "host/DesktopHost.h"

namespace host {

namespace {
Backend* current = nullptr;

template <class T>
T resultAs(const Value& value, T fallback) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    return fallback;
}
}  // namespace

void HostBridge::setBackend(Backend* backend) {
    current = backend;
}

Backend& HostBridge::backend() {
    return current ? *current : DesktopHost::shared();
}

bool HostBridge::call(const std::string& classPath, const std::string& method, const std::string& signature,
                      const std::vector<Value>& args, Value* result) {
    Value ignored;
    return backend().callStatic(classPath, method, signature, args, result ? *result : ignored);
}

std::string HostBridge::callString(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::vector<Value>& args) {
    Value result;
    if (!call(classPath, method, signature, args, &result)) return "";
    return resultAs<std::string>(result, "");
}

int32_t HostBridge::callInt(const std::string& classPath, const std::string& method,
                            const std::string& signature, const std::vector<Value>& args, int32_t fallback) {
    Value result;
    if (!call(classPath, method, signature, args, &result)) return fallback;
    return resultAs<int32_t>(result, fallback);
}

int64_t HostBridge::callLong(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::vector<Value>& args, int64_t fallback) {
    Value result;
    if (!call(classPath, method, signature, args, &result)) return fallback;
    return resultAs<int64_t>(result, fallback);
}

bool HostBridge::callBool(const std::string& classPath, const std::string& method,
                          const std::string& signature, const std::vector<Value>& args, bool fallback) {
    Value result;
    if (!call(classPath, method, signature, args, &result)) return fallback;
    return resultAs<bool>(result, fallback);
}

}  // namespace host
