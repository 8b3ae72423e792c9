#pragma once
// The host bridge over a real Java VM: static methods looked up by class path, name and signature
// and called with arguments converted by the signature (String, int, long, boolean). A lookup
// failure or a Java exception skips the call; local references are released after each call.
#include <jni.h>

#include "host/HostBridge.h"

namespace host {

class JniHost : public Backend {
  public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    JavaVM* getJavaVM() const { return vm_; }
    // The calling thread's environment, attaching the thread when needed; null on failure.
    JNIEnv* getEnv() const;

    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<Value>& args, Value& result) override;

    // A Java string as UTF-8 text; null gives the empty text.
    static std::string toString(JNIEnv* env, jstring text);

  private:
    JavaVM* vm_;
};

}  // namespace host
