#include "CNotification.h"

CNotification* CNotification::_notification = nullptr;

CNotification* CNotification::shared() {
    if (!_notification) _notification = new CNotification();
    return _notification;
}

void CNotification::purge() {
    delete _notification;
    _notification = nullptr;
}

void CNotification::startNotification() {}
void CNotification::cancelAll() {}
