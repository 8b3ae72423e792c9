#pragma once
// The game's one road to the Java host: static methods of named Java classes, called by class path,
// method name and JNI signature. The backend is the Java VM when the library was loaded by one
// (JniHost), otherwise the desktop stand-in (DesktopHost), which answers from registered handlers
// and records every call. Calls are made on the main thread.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace host {

// An argument or result: nothing (void), Java boolean, int, long or String.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;

class Backend {
  public:
    virtual ~Backend() = default;
    // Calls a static method. False when the class or the method cannot be found, or the arguments
    // do not fit the signature: the call is skipped and `result` is left as it was.
    virtual bool callStatic(const std::string& classPath, const std::string& method,
                            const std::string& signature, const std::vector<Value>& args, Value& result) = 0;
};

class HostBridge {
  public:
    // Not owned; null goes back to the desktop stand-in.
    static void setBackend(Backend* backend);
    static Backend& backend();

    static bool call(const std::string& classPath, const std::string& method, const std::string& signature,
                     const std::vector<Value>& args = {}, Value* result = nullptr);
    // A String result; the empty text when the call fails or Java answers null.
    static std::string callString(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const std::vector<Value>& args = {});
    static int32_t callInt(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<Value>& args = {},
                           int32_t fallback = 0);
    static int64_t callLong(const std::string& classPath, const std::string& method,
                            const std::string& signature, const std::vector<Value>& args = {},
                            int64_t fallback = 0);
    static bool callBool(const std::string& classPath, const std::string& method,
                         const std::string& signature, const std::vector<Value>& args = {},
                         bool fallback = false);
};

}  // namespace host
