#pragma once
// The host's tracker class "com/qel/veltaro/QELLog".
#include <string>

namespace host {

class QelLog {
  public:
    static constexpr const char* kClass = "com/qel/veltaro/QELLog";

    static void sendLogStart();
    static void sendLogConnectSucess();
    static void initQelTracker(const std::string& name);
};

}  // namespace host
