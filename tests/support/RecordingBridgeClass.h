#pragma once

#include "platform/device/DeviceBridge.h"

namespace velmor {

/// A device class that answers whatever it is told to, and lists its calls as "Method(a, b)".
struct RecordingBridgeClass : BridgeClass {
    static std::shared_ptr<RecordingBridgeClass> RegisterAs(const std::string& className) {
        auto recorder = std::make_shared<RecordingBridgeClass>();
        DeviceBridge::Register(className, recorder);
        return recorder;
    }

    Any Call(const std::string& method, const BridgeArguments& arguments = {}) override {
        std::string list;
        for (const Any& argument : arguments) list += (&argument == arguments.data() ? "" : ", ") + argument.ToString();
        calls.push_back(method + "(" + list + ")");
        if (method == failingMethod) throw std::runtime_error(method + " failed");
        return answers[method];
    }

    std::vector<std::string> calls;
    std::map<std::string, Any> answers;
    std::string failingMethod;
};

}  // namespace velmor
