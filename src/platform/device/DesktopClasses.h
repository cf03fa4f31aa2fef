#pragma once

#include "platform/device/DeviceBridge.h"

namespace velmor {

/// Stands in for the app's device class: mail, language, id, clipboard, photos and sharing, the desktop's way.
/// A mail that no app takes is answered as "sendemail" with code 0 and the reason.
BridgeClassPtr MakeDesktopDeviceClass();

/// Stands in for the crash handler: an exception that ends the process is written to "crash.log" first.
BridgeClassPtr MakeDesktopCrashHandler();

/// "mailto:ADDRESS?subject=...&body=...", escaped.
std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);

}  // namespace velmor
