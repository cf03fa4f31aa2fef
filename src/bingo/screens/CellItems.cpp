/*
 * Carries an item's icon through its stay on a cell, with the cell's `typeIcon` as the handle that
 * the steps share. Drop makes the icon in a layer outside the cell and lets its picture fall, and
 * Settle then moves it into the cell. Collect lifts it out to a layer again, and puts it back
 * under the cell, hidden, once it has faded.
 */
#include "bingo/screens/CellItems.h"

#include "bingo/engine/BingoPCF.h"
#include "bingo/screens/BingoSmallAssetsCtrl.h"
#include "framework/SchudleManger.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Image.h"

namespace velmor {
namespace {

constexpr float FlightHeight = 100;

void DropOn(const BingoGridNodePtr& cell, const Ref<Node>& layer, Vec2 scale) {
    cell->typeIcon =
        BingoSmallAssetsCtrl::I().CreateFlyIcon(cell->NodeData->NodeType, cell->NodeObj->WorldPosition(), layer);
    cell->typeIcon->SetScale(scale);
    const Ref<Node> picture = cell->typeIcon->Find("Icon");
    // Only the picture starts 100 higher and falls; the icon itself stands at the cell's position
    // all along. After a wait of 0.5 s and a fall of 0.5 s, Settle runs 1 s in.
    picture->SetLocalPosition({0, FlightHeight});
    Tweens::NewSequence()
        ->AppendInterval(0.5f)
        ->Append(Tweens::LocalMove(picture, {}, 0.5f))
        ->Join(Tweens::Tint(picture->Get<Image>(), BingoPCD::ToolsOnGirdColor, 0.5f))
        ->AppendCallback([cell] { CellItems::Settle(*cell); })
        ->TieTo(picture);
}

}  // namespace

void CellItems::Drop(const BingoNodes& cells, const Ref<Node>& layer, Vec2 scale) {
    if (cells.empty()) return;
    // Captures copies, because it runs 0.1 s later, when the caller's arguments may be gone.
    const auto drop = [=] {
        for (const BingoNodePtr& cell : cells) {
            if (const BingoGridNodePtr view = BingoPCF::ToGridNode(cell)) DropOn(view, layer, scale);
        }
    };
    SchudleManger::I().Schudle({layer, drop}, 0.1f);
}

void CellItems::Settle(const BingoGridNode& cell) {
    const Ref<Node>& icon = cell.typeIcon;
    if (!icon) return;
    // A cell that was daubed while its icon was on the way has paid out already.
    if (!cell.NodeObj || cell.NodeData->SelectState == NodeSelectState::SelectedRight) return icon->Destroy();
    // The parent comes first: the position, scale and sibling index set below count within the
    // cell.
    icon->SetParent(cell.NodeObj);
    icon->SetLocalPosition({});
    icon->SetScale(1);
    icon->SetSiblingIndex(cell.numberText->SiblingIndex());
    icon->GetBelow<Image>()->SetColor(BingoPCD::ToolsOnGirdColor);
}

void CellItems::Collect(const BingoGridNode& cell, const Ref<Node>& layer) {
    const Ref<Node> icon = cell.typeIcon;
    if (!icon) return;
    icon->SetParent(layer, Keep::World);
    icon->SetAsLastSibling();
    const Ref<Image> image = icon->GetBelow<Image>();
    const auto putAway = [icon, home = cell.NodeObj] {
        icon->SetParent(home, Keep::World);
        icon->SetAsFirstSibling();
        icon->SetActive(false);
    };
    // Growing, pausing and rising take 0.3 + 0.2 + 0.5 = 1 s. The fade starts 0.2 s into the rise
    // and lasts 0.3 s, so both end together.
    Tweens::NewSequence()
        ->Append(Tweens::Scale(icon, 1.2f, 0.3f))
        ->Join(Tweens::Tint(image, colors::White, 0.3f))
        ->AppendInterval(0.2f)
        ->Append(Tweens::LocalMoveY(image->GetNode(), FlightHeight, 0.5f))
        ->Join(Tweens::Fade(image, 0, 0.3f)->SetDelay(0.2f))
        ->AppendCallback(putAway)
        ->TieTo(icon);
}

}  // namespace velmor
