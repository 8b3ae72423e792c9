/*
 * Registers each delegate with the shared dispatcher for its whole lifetime and passes attach and
 * detach requests on to it.
 */
#include "engine/label/IMEDelegate.h"

#include "engine/label/IMEDispatcher.h"

namespace eng {

IMEDelegate::IMEDelegate() {
    IMEDispatcher::getInstance().addDelegate(this);
}

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::getInstance().removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::getInstance().attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::getInstance().detachDelegateWithIME(this);
}

// The result is a reference, so the default empty text has to outlive the call.
const std::string& IMEDelegate::getContentText() {
    static const std::string empty;
    return empty;
}

}  // namespace eng
