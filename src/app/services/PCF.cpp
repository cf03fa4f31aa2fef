/*
 * Holds the short helpers of PCF: cloning template nodes, switching button states, attaching
 * pointer listeners, parsing colours and drawing random counts. They keep no state of their own
 * and work directly on the nodes they are given.
 */
#include "app/services/PCF.h"

#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

void ShowChild(const Ref<Node>& parent, std::string_view name, bool show) {
    // A missing child is skipped, so a button may have only one of the two.
    if (const Ref<Node> child = parent->Find(name)) child->SetActive(show);
}

}  // namespace

Ref<Node> PCF::CreateObj(const Ref<Node>& original, const Ref<Node>& parent, bool active) {
    const Ref<Node> copy = original->Clone(parent);
    copy->SetActive(active);
    return copy;
}

Ref<Node> PCF::CreateObj(const Ref<Node>& original, const Ref<Node>& parent, Vec2 worldPosition, bool active) {
    const Ref<Node> copy = original->Clone(parent);
    copy->SetWorldPosition(worldPosition);
    copy->SetActive(active);
    return copy;
}

Ref<Node> PCF::CreateLocalObj(const Ref<Node>& original, const Ref<Node>& parent, Vec2 localPosition, bool active) {
    const Ref<Node> copy = original->Clone(parent);
    copy->SetLocalPosition(localPosition);
    copy->SetActive(active);
    return copy;
}

void PCF::UpdateButton(const Ref<Node>& button, bool isOn) {
    ShowChild(button, "On", isOn);
    ShowChild(button, "Off", !isOn);
}

void PCF::UpdateTogleButton(const Ref<Node>& button, bool isOn) {
    ShowChild(button, "On", isOn);
}

void PCF::AddEventTrigger(const Ref<Node>& node, EventTrigger::Kind kind, PointerListener listener) {
    // The trigger is made on first use and shared by later listeners.
    node->GetOrAdd<EventTrigger>()->On(kind).Add(std::move(listener));
}

void PCF::RemoveEventTrigger(const Ref<Node>& node, EventTrigger::Kind kind, const PointerListener& listener) {
    // Removal uses Get, so that it never adds a trigger to a node without one.
    if (const auto trigger = node->Get<EventTrigger>()) trigger->On(kind).Remove(listener);
}

Color PCF::HexStringToColor(std::string_view text) {
    return Color::Parse(text).value_or(colors::White);
}

int PCF::RandomGetCount(int maxCount, float rate, int min) {
    for (int count = min; count < maxCount; ++count) {
        // A draw above the rate stops the count. With rate 0.5 and a maximum of 3, draws of 0.3,
        // 0.4 and 0.8 return 2.
        if (RandomHelper::randomValue() > rate) return count;
    }
    return maxCount;
}

int PCF::RandomGetCount(int maxCount, const std::vector<float>& rates) {
    // The loop reads one rate per step, so the sizes must agree. Rates of 0.9 and 0.5 with draws
    // of 0.4 and 0.7 return 1.
    if (SizeOf(rates) != maxCount) return 0;
    for (int count = 0; count < maxCount; ++count) {
        if (RandomHelper::randomValue() > At(rates, count)) return count;
    }
    return maxCount;
}

}  // namespace velmor
