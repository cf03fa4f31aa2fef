#include "platform/widgets/WindowFrame.h"

#include "platform/render/DrawOrder.h"

namespace velmor {

void LetTapsThrough::Set(const Ref<Node>& window, bool letThrough) {
    if (!window) return;
    if (const Ref<LetTapsThrough> part = window->Get<LetTapsThrough>()) {
        part->letsThrough = letThrough;
    } else if (letThrough) {
        window->Add<LetTapsThrough>();
    }
}

bool LetTapsThrough::IsSet(const Ref<Node>& window) {
    const Ref<LetTapsThrough> part = window ? window->Get<LetTapsThrough>() : nullptr;
    return part && part->letsThrough;
}

void LetTapsThrough::ModifyDrawState(DrawState& state) const {
    state.catchesPointer &= !letsThrough;
}

}  // namespace velmor
