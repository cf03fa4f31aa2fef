#pragma once

#include <map>
#include <string>
#include <vector>

#include "shared/core/Any.h"
#include "shared/core/Callback.h"

namespace velmor {

/// Texts, ints, floats and bools, or objects that a call returned.
using BridgeArguments = std::vector<Any>;

/// A class or object on the device's side, whose methods are called by name.
class BridgeClass : public Object {
public:
    /// Throws when there is no such method, or when it fails.
    virtual Any Call(const std::string& method, const BridgeArguments& arguments = {}) = 0;
};
using BridgeClassPtr = std::shared_ptr<BridgeClass>;

/// A stand-in for a device class, made of a table of functions.
class TableBridgeClass : public BridgeClass {
public:
    /// `function` takes the `BridgeArguments`, and may return a value.
    template <class F>
    void Define(const std::string& method, F function) {
        _methods[method] = [function = std::move(function)](const BridgeArguments& arguments) -> Any {
            if constexpr (std::is_void_v<decltype(function(arguments))>) {
                function(arguments);
                return {};
            } else {
                return function(arguments);
            }
        };
    }

    Any Call(const std::string& method, const BridgeArguments& arguments = {}) override;

private:
    std::map<std::string, Callback<Any(const BridgeArguments&)>> _methods;
};

/// The way to the app's Android-side classes, and their way back.
class DeviceBridge {
public:
    /// Replaces any class of that name.
    static void Register(const std::string& className, BridgeClassPtr deviceClass);
    /// Throws off Android, and for a name that nobody registered.
    static BridgeClassPtr Open(const std::string& className);

    /// Who gets the device's messages.
    static void SetReceiver(Callback<void(const std::string& json)> receiver);
    /// From the device's side: {"tag", "code", "data"} arrives at the start of the next frame.
    static void SendToGame(const std::string& tag, int code, const std::string& data = "");

    /// Runs at the start of the next frame, which is the soonest that a device answers.
    static void Later(Action action);
};

}  // namespace velmor
