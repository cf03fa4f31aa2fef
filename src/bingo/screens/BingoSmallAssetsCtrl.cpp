/*
 * Copies the templates of one shared view, opened when it is first needed, under the parent that
 * the caller names, and dresses each copy with its animation or sprite.
 */
#include "bingo/screens/BingoSmallAssetsCtrl.h"

#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Image.h"
#include "ui/anim/SkeletalAniPCF.h"

namespace velmor {
namespace {

/// The celebration's entrance is over by then, and the rest repeats.
constexpr float CelebrationLoopStart = 0.8f;

const char* CelebrationFor(int bingoCount) {
    // A count of 3 takes index 2, tripleBingo. One outside the array, such as 0 or 5, falls back
    // to winBingo.
    constexpr std::array names{"winBingo", "doubleBingo", "tripleBingo", "megaBingo"};
    return bingoCount >= 1 && bingoCount <= SizeOf(names) ? names[bingoCount - 1] : names[0];
}

}  // namespace

BingoSmallAssetsCtrl& BingoSmallAssetsCtrl::I() {
    // The open has to be synchronous: OnCreate must have set `i` before the next line dereferences
    // it.
    if (!i) UIManager::I().OpenUISync(QVPCD::BingoSmallAssets);
    return *i;
}

void BingoSmallAssetsCtrl::OnCreate() {
    i = this;
    View::OnCreate();
}

Ref<Node> BingoSmallAssetsCtrl::BingoEffect(const Ref<Node>& contaner, int bingoCount) const {
    const Ref<Node> effect = PCF::CreateObj(_bingoEffect, contaner);
    SkeletalAniPCF::LoopPlaySkeletalUIAniPart(effect->Find("Animation"), CelebrationFor(bingoCount),
                                              CelebrationLoopStart);
    return effect;
}

Ref<Node> BingoSmallAssetsCtrl::CreateFlyIcon(const ItemKind& itemType, Vec2 pos, const Ref<Node>& contaner) const {
    const Ref<Node> icon = PCF::CreateObj(_typeIcon, contaner, pos);
    const Ref<Image> image = icon->GetBelow<Image>();
    image->SetSprite(QVPCD::LoadItemTypeSprite(itemType));
    // Comes after the sprite is set, since the native size is taken from the sprite.
    image->SetNativeSize();
    return icon;
}

}  // namespace velmor
