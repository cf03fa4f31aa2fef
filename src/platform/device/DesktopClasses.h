#pragma once

#include "platform/device/DeviceBridge.h"

namespace velmor {

/// Stands in for the app's device class: mail, language, id, clipboard, photos and sharing, the desktop's way.
BridgeClassPtr MakeDesktopDeviceClass();

/// Stands in for the crash handler: an exception that ends the process is written to "crash.log" first.
BridgeClassPtr MakeDesktopCrashHandler();

/// "mailto:ADDRESS?subject=...&body=...", escaped.
std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);

}  // namespace velmor
