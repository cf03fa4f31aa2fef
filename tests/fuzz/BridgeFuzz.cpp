// Any bytes as a message from the device's side of the bridge, {"tag", "code", "data"}, handed to the game's
// switchboard. Only a JSON error, or a code that is no integer, may escape it; a message that reaches a handler with a
// text must reach it the same way when the bridge itself writes it anew.

#include "app/services/SDKManager.h"
#include "fuzz/FuzzCheck.h"
#include "platform/device/DeviceBridge.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"
#include "shared/json/JsonText.h"

using namespace velmor;

namespace {

struct Delivery {
    std::string tag;
    int code = 0;
    std::optional<std::string> data;

    bool operator==(const Delivery&) const = default;
};

constexpr const char* Tags[] = {"googleIap", "amziap", "amzad"};

std::optional<Delivery> Dispatch(SDKManager& sdk, std::vector<Delivery>& heard, const std::string& json) {
    heard.clear();
    try {
        sdk.AndroidToGame(json);
    } catch (const JsonError&) {
        return std::nullopt;
    } catch (const InvalidCastError&) {
        return std::nullopt;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
    FuzzExpect(heard.size() <= 1, "one message reached several handlers");
    return heard.empty() ? std::nullopt : std::optional(heard.front());
}

void Run(const std::string& json) {
    Scene scene;
    SDKManager& sdk = SDKManager::I();
    std::vector<Delivery> heard;
    for (const char* tag : Tags) {
        sdk.AddEvent(tag, [&heard, tag](int code, const std::optional<std::string>& data) {
            heard.push_back({tag, code, data});
        });
    }
    scene.Step(0);

    const std::optional<Delivery> first = Dispatch(sdk, heard, json);
    if (!first || !first->data) return;
    heard.clear();
    DeviceBridge::SendToGame(first->tag, first->code, *first->data);
    scene.Step(0);
    scene.Step(0);
    FuzzExpect(heard.size() == 1 && heard.front() == *first, "the bridge's own message reads otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run(std::string(data, data + size));
    RestartHooks::RunAll();
    const std::vector<std::string> faults = Faults::Take();
    FuzzExpect(faults.empty(), faults.empty() ? "" : "a fault after a device message: " + faults.front());
    return 0;
}
