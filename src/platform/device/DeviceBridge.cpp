/*
 * Joins the game to the device's classes in both directions. The game opens a registered class by
 * name and calls its methods directly; answers go through a queue that the scene empties when it
 * reads input, always in a later frame than the one that queued them.
 */
#include "platform/device/DeviceBridge.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceInfo.h"
#include "platform/scene/Scene.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

std::map<std::string, BridgeClassPtr> classes;
Callback<void(const std::string&)> gameReceiver;
const RestartHook forgetClasses([] {
    classes.clear();
    gameReceiver = nullptr;
});

class Answers : public Object {
public:
    Answers() { Scene::Current().readingInput.Add({this, &Answers::Deliver}); }

    void Add(Action action) { _waiting.emplace_back(Time().frame, std::move(action)); }

private:
    void Deliver() {
        // Actions are queued in frame order, so looking at the front is enough. One added by a
        // running action carries the current frame and waits, which also lets this loop end.
        while (!_waiting.empty() && _waiting.front().first < Time().frame) {
            const Action action = std::move(_waiting.front().second);
            // Taken off before it runs, so that an action that fails is not met again.
            _waiting.pop_front();
            Guarded(action);
        }
    }

    std::deque<std::pair<int, Action>> _waiting;  // with the frame in which each was added
};

}  // namespace

Any TableBridgeClass::Call(const std::string& method, const BridgeArguments& arguments) {
    const auto found = _methods.find(method);
    if (found == _methods.end()) Throw<std::runtime_error>("the device class has no method " + method);
    return found->second(arguments);
}

void DeviceBridge::Register(const std::string& className, BridgeClassPtr deviceClass) {
    classes[className] = std::move(deviceClass);
}

BridgeClassPtr DeviceBridge::Open(const std::string& className) {
    // Off Android every name counts as not found, and so ends in the same exception.
    const auto found = DeviceInfo::Current().IsAndroid() ? classes.find(className) : classes.end();
    if (found == classes.end() || !found->second) Throw<std::runtime_error>("this device has no class " + className);
    return found->second;
}

void DeviceBridge::SetReceiver(Callback<void(const std::string&)> receiver) {
    gameReceiver = std::move(receiver);
}

void DeviceBridge::SendToGame(const std::string& tag, int code, const std::string& data) {
    const nlohmann::ordered_json message{{"tag", tag}, {"code", code}, {"data", data}};
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. The receiver
    // is looked up on delivery, so one set in the meantime gets the message.
    Later([json = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)] { gameReceiver(json); });
}

void DeviceBridge::Later(Action action) {
    Scene::Current().Service<Answers>().Add(std::move(action));
}

}  // namespace velmor
