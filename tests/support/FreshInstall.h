#pragma once
// A fresh install: no stored account, social records or settings. The stores are files that outlive
// the session objects, as on the phone, so a test that stands for a first start forgets them first.
#include <cstdio>

#include "Utility/DataUtility.h"
#include "engine/io/UserDefault.h"

namespace testsupport {

inline void forgetStoredData() {
    DataUtility::purgeSharedUserDefault();
    eng::UserDefault::destroyInstance();
    DataUtility::initXMLFilePath();
    std::remove(DataUtility::getXMLFilePath().c_str());
    std::remove(eng::UserDefault::getXMLFilePath().c_str());
}

}  // namespace testsupport
