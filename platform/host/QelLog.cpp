#include "host/QelLog.h"

#include "host/HostBridge.h"

namespace host {

void QelLog::sendLogStart() {
    HostBridge::call(kClass, "sendLogStart", "()V");
}

void QelLog::sendLogConnectSucess() {
    HostBridge::call(kClass, "sendLogConnectSucess", "()V");
}

void QelLog::initQelTracker(const std::string& name) {
    HostBridge::call(kClass, "initQelTracker", "(Ljava/lang/String;)V", {name});
}

}  // namespace host
