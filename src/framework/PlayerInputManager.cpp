#include "framework/PlayerInputManager.h"

#include "platform/input/Input.h"
#include "shared/objects/FunHelper.h"

namespace velmor {

void PlayerInputManager::CheckNoInput(float outTime, IdleAction action) {
    std::erase_if(_waitItems, [](const auto& item) { return !item->action; });
    _waitItems.emplace_back(new WaitItem{WaitType::WaitNoInput, Time().gameTime, outTime, std::move(action)});
}

void PlayerInputManager::RemoveNoInput(const IdleAction& action) {
    const auto first = std::ranges::find(_waitItems, action, &WaitItem::action);
    if (first == _waitItems.end()) return;
    (*first)->type = WaitType::None;  // a walk that is under way may still hold it
    _waitItems.erase(first);
}

void PlayerInputManager::OnUpdate() {
    const bool hasInput = Input::Current().AnyTouchHeld() || Input::Current().AnyKeyWentDown();
    for (const auto& item : std::vector(_waitItems)) Watch(*item, hasInput);
    if (canUseEscapeBack) CheckEscape();
}

void PlayerInputManager::Watch(WaitItem& item, bool hasInput) {
    if (hasInput) item.lastInputTime = Time().gameTime;
    if (item.type == WaitType::WaitReInput && hasInput) {
        item.type = WaitType::WaitNoInput;
        FunHelper::SafeInvoke(item.action, false, true);
    } else if (item.type == WaitType::WaitNoInput && !hasInput &&
               Time().gameTime - item.lastInputTime > item.noInputOutTime) {
        item.type = WaitType::WaitReInput;
        FunHelper::SafeInvoke(item.action, true, false);
    }
}

void PlayerInputManager::CheckEscape() {
    const float sinceLastPress = Time().gameTime - _lastPressEscape;
    if (!Input::Current().WentUp(Key::Escape)) {
        if (sinceLastPress > doublePressInterval && std::exchange(_isWaitEscape, false)) onAnglePress();
    } else if (_isWaitEscape && sinceLastPress < doublePressInterval) {
        _isWaitEscape = false;
        onDoublePrss();
    } else {
        _isWaitEscape = true;
        _lastPressEscape = Time().gameTime;
    }
}

}  // namespace velmor
