#pragma once
// Device data as the host reports it; the empty text (or 0, "0") where the host has none.
#include <string>

std::string getPlatformName();
std::string getQuentaRefCode();
std::string getPhoneNumber();
std::string getMailAccount();
std::string getIMEI();
// The external data folder followed by "/"; the empty text when the host gives none.
std::string getExternalDataPath();
long long getAvailableMemory();
// The app's version code as decimal text.
std::string getVersionCode();
std::string getOSVersion();
std::string getDeviceModel();
