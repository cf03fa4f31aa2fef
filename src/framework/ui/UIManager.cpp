#include "framework/ui/UIManager.h"

#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/res/ResourceManager.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/StageFrame.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/input/Input.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/WindowFrame.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

Ref<Camera> CameraNamed(std::string_view name) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->GetNode()->Name() == name) return camera;
    }
    return {};
}

/// On a screen whose close has begun.
class LettingTapsThrough : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`

    void ModifyDrawState(DrawState& state) const override { state.catchesPointer &= !letsThrough; }

    bool letsThrough = true;
};

const UIGameAsset* AsScreenAddress(const GameAssetPtr& asset) {
    return dynamic_cast<const UIGameAsset*>(asset.get());
}

void MarkClosed(const Ref<Node>& screen) {
    NodeExtention::SetUIIsOpen(screen, false);
    NodeExtention::ExecuteCloseCallback(screen);
}

/// Taken before the close steps, which may throw, so that the waiting opener is told all the same.
void TakeWhenClosed(const UIManager::UIItemPtr& item, std::vector<Action>& taken) {
    std::ranges::move(std::exchange(item->whenClosed, {}), std::back_inserter(taken));
}

void TellClosed(const std::vector<Action>& told) {
    for (const Action& closed : told) Guarded(closed);
}

}  // namespace

UIManager::UIItemPtr UIManager::UIItem::Clone(const UIItem& other) {
    const auto copy = std::make_shared<UIItem>(other);
    copy->isLoadingAsset = false;
    return copy;
}

Ref<Node> UIManager::UIRoot() {
    static Ref<Node> root;
    if (const Ref<Node> canvas = root ? nullptr : Scene::Current().FindNode("Canvas"))
        root = canvas->Find("Stage/UIRoot");
    return root;
}

Ref<Camera> UIManager::UICamera() {
    static Ref<Camera> camera;
    return camera ? camera : camera = CameraNamed("UICamera");
}

Ref<Camera> UIManager::UI3DCamera() {
    static Ref<Camera> camera;
    return camera ? camera : camera = CameraNamed("UI3DCameara");
}

void UIManager::OpenUI(const GameAssetPtr& asset, const ComponentType* type, OpenCallback callback, Ref<Node> parent,
                       bool isSpecilUI, Action onNotMade) {
    const auto show = [=, this](UIItemPtr item) {
        if (!item) return onNotMade();
        item->type = type;
        item->onCreate = callback;
        item->parent = parent;
        ShowUI(item);
    };
    // One on its way out goes now: shown again, it would still vanish when its close came.
    if (const auto item = std::dynamic_pointer_cast<UIItem>(FindItem(asset)); item && item->closing)
        FinishClosing(asset, item->instance);
    // A faulty template throws; to the opener it is as missing.
    if (!Guarded([&] { LoadTemplateItem<UIItem>(asset, {this, show}, isSpecilUI); })) onNotMade();
}

void UIManager::OpenUIThen(const GameAssetPtr& asset, OpenCallback callback, Action onClosed) {
    const auto waiting = std::make_shared<Action>(std::move(onClosed));
    const Action once = [waiting] { std::exchange(*waiting, {})(); };
    const auto shown = [this, asset, callback, once](Ref<Node> screen) {
        if (const UIItemPtr item = FindOpen(asset, screen)) item->whenClosed.push_back(once);
        if (!Guarded([&] { callback(screen); })) return CloseUnmade(asset, screen);
        // The start hooks run later in this frame, or early in the next.
        SchudleManger::I().NextFrame({this, [this, asset, screen] { CloseIfStartFailed(asset, screen); }});
    };
    OpenUI(asset, nullptr, {this, shown}, {}, false, once);
}

void UIManager::OpenUIOrElse(const GameAssetPtr& asset, OpenCallback callback, Action onNotMade) {
    const auto waiting = std::make_shared<Action>(std::move(onNotMade));
    const Action once = [waiting] { std::exchange(*waiting, {})(); };
    const auto shown = [this, asset, callback, once](Ref<Node> screen) {
        if (!Guarded([&] { callback(screen); })) {
            CloseUnmade(asset, screen);
            return once();
        }
        SchudleManger::I().NextFrame({this, [this, asset, screen, once] {
                                          if (CloseIfStartFailed(asset, screen)) once();
                                      }});
    };
    OpenUI(asset, nullptr, {this, shown}, {}, false, once);
}

Ref<Node> UIManager::OpenUISync(const GameAssetPtr& asset, Ref<Node> parent) {
    const UIItemPtr item = LoadTemplateItemSync<UIItem>(asset);
    if (!item) return {};
    item->parent = std::move(parent);
    ShowUI(item);
    return item->instance;
}

void UIManager::OpenTempUI(const GameAssetPtr& asset, const ComponentType* type, OpenCallback callback,
                           Ref<Node> parent, bool isSpecilUI) {
    if (!asset) return;
    const auto show = [=, this](Ref<Node> instance) {
        const auto item = std::make_shared<UIItem>();
        item->Init(asset);
        item->type = type;
        item->instance = std::move(instance);
        item->onCreate = callback;
        item->parent = parent;
        ShowUI(item);
    };
    LoadTemplate(asset->abName, asset->assetName, {this, show}, isSpecilUI);
}

void UIManager::ShowUI(const UIItemPtr& item) {
    if (!item || !item->instance) return;
    const Ref<Node> screen = item->instance;
    screen->SetParent(item->parent ? item->parent : UIRoot());
    screen->SetAsLastSibling();
    screen->SetActive(true);

    AddOpenUI(item);
    LiftAboveOpenWindows(item);
    UpdateUIRenderIndex(item);
    UpdateNowMajorUIAndNowUI();
    NodeExtention::SetUIIsOpen(screen, true);
    LetTapsThrough(screen, false);

    const auto isOfType = [&](const auto& component) { return item->type->isKind(*component); };
    if (item->type && std::ranges::none_of(screen->Components(), isOfType)) screen->Add(*item->type);
    item->onCreate(screen);
}

void UIManager::Close(const GameAssetPtr& asset, bool isDestroy, bool isDestroyAb) {
    std::vector<Action> closed;
    const auto close = [this, &closed](UIItemPtr item) {
        TakeWhenClosed(item, closed);
        CloseUI(item);
    };
    DestroyTemplateItem<UIItem>(asset, {this, close}, isDestroy, isDestroyAb);
    TellClosed(closed);
}

void UIManager::DelayColse(const GameAssetPtr& asset, float time, bool isDestroy, bool isDestroyAb) {
    const auto item = std::dynamic_pointer_cast<UIItem>(FindItem(asset));
    const Ref<Node> screen = item ? item->instance : nullptr;
    if (!NodeExtention::GetUIIsOpen(screen)) return;
    NodeExtention::SetUIIsOpen(screen, false);
    LetTapsThrough(screen);
    item->closing = {isDestroy, isDestroyAb};
    NodeExtention::ExecuteWillCloseCallback(screen);
    SchudleManger::I().Schudle({this, [=, this] { FinishClosing(asset, screen); }}, time);
}

float UIManager::CloseWindow(const GameAssetPtr& window, const Ref<ClipPlayer>& clip, float wait) {
    const float seconds = wait + (clip ? clip->Length() : 0);
    if (!NodeExtention::GetUIIsOpen(GetUI(window))) return seconds;
    DelayColse(window, seconds, true, true);
    const auto playBackwards = [clip] {
        if (clip) clip->PlayBackwards();
    };
    const Action playOut{this, playBackwards};
    wait > 0 ? SchudleManger::I().Schudle(playOut, wait) : playOut();
    return seconds;
}

void UIManager::LetTapsThrough(const Ref<Node>& screen, bool letThrough) {
    if (!screen) return;
    if (const Ref<LettingTapsThrough> closing = screen->Get<LettingTapsThrough>()) {
        closing->letsThrough = letThrough;
    } else if (letThrough) {
        screen->Add<LettingTapsThrough>();
    }
}

void UIManager::CloseTempUI(const GameAssetPtr& asset, const Ref<Node>& uiobj, bool isDestroyAb) {
    const UIItemPtr item = uiobj ? FindOpen(asset, uiobj) : nullptr;
    if (!item) return;
    std::vector<Action> closed;
    TakeWhenClosed(item, closed);
    CloseUI(item);
    if (item->instance) item->instance->Destroy();
    if (isDestroyAb) ResourceManager::I().UnloadUnUseAssetBundle(false);
    Util::ClearMemory();
    TellClosed(closed);
}

void UIManager::CloseAll(const std::vector<GameAssetPtr>& except, bool isDestroy, bool isDestroyAb) {
    std::vector<Action> closed;
    const auto close = [this, &closed](UIItemPtr item) {
        TakeWhenClosed(item, closed);
        RemoveOpenUI(item);
        MarkClosed(item->instance);
        return true;
    };
    DestroyAllTemplateItem<UIItem>(except, {this, close}, isDestroy, isDestroyAb);
    UpdateNowMajorUIAndNowUI();
    TellClosed(closed);
}

void UIManager::CloseUI(UIItemPtr item) {
    if (!item) return;
    item->closing.reset();
    RemoveOpenUI(item);
    UpdateNowMajorUIAndNowUI();
    UpdateRenderIndexs();
    MarkClosed(item->instance);
}

Ref<Node> UIManager::GetUI(const GameAssetPtr& asset) const {
    const ItemPtr item = FindItem(asset);
    return item ? item->instance : nullptr;
}

void UIManager::UpdateRenderIndexs() {
    DropDeadItems();
    for (const UIItemPtr& item : _openUiList) UpdateUIRenderIndex(item);
}

void UIManager::UpdateUIRenderIndex(const UIItemPtr& item, int baseIndex) {
    if (!item) return;
    const UIGameAsset* address = AsScreenAddress(item->asset);
    const std::optional<int> base = baseIndex == -1 ? BaseOf(item) : baseIndex;
    if (base && (!address || address->NeedUpdateRenderIndex)) UpdateUIRenderIndex(item->instance, *base);
}

void UIManager::UpdateUIRenderIndex(const Ref<Node>& ui, int baseIndex) {
    if (!ui) return;
    for (const Ref<SortingGroup>& group : ui->GetAllBelow<SortingGroup>(Inactive::Include)) {
        if (group->sortingLayer != DefaultSortingLayer) continue;
        group->sortingOrder = baseIndex + group->sortingOrder % RenderIndexGroupCount;
        if (const Ref<Canvas> canvas = group.As<Canvas>()) canvas->overrideSorting = true;
    }
}

void UIManager::UpdateUIRenderIndex(const GameAssetPtr& asset, const Ref<Node>& instance, const Ref<Node>& uiParents) {
    if (const auto base = BaseOf(FindOpen(asset, uiParents))) UpdateUIRenderIndex(instance, *base);
}

void UIManager::UpdateNowMajorUIAndNowUI() {
    DropDeadItems();
    NowUI = NowMajorUI = nullptr;
    for (const UIItemPtr& item : _openUiList) {
        NowUI = item->asset;
        if (const UIGameAsset* address = AsScreenAddress(NowUI); address && address->IsMajorUI) NowMajorUI = NowUI;
    }
    // A screen that opens starts in the frame that it will be drawn in.
    if (const Ref<StageFrame> stage = StageFrame::I()) stage->Fit();
}

void UIManager::AddOpenUI(UIItemPtr item) {
    if (!item) return;
    RemoveOpenUI(item);
    _openUiList.push_back(std::move(item));
}

bool UIManager::lockUI() const {
    return !Input::Current().uiEnabled;
}

void UIManager::SetLockUI(bool locked) {
    Input::Current().uiEnabled = !locked;
}

UIManager::UIItemPtr UIManager::FindOpen(const GameAssetPtr& asset, const Ref<Node>& instance) const {
    const auto found = std::ranges::find_if(_openUiList, [&](const UIItemPtr& item) {
        return item->asset->Equals(asset.get()) && (!instance || item->instance == instance);
    });
    return found == _openUiList.end() ? nullptr : *found;
}

void UIManager::FinishClosing(const GameAssetPtr& asset, const Ref<Node>& screen) {
    const auto item = std::dynamic_pointer_cast<UIItem>(FindItem(asset));
    if (!item || !item->closing || item->instance != screen) return;
    const auto [isDestroy, isDestroyAb] = *item->closing;
    Close(asset, isDestroy, isDestroyAb);
}

void UIManager::CloseUnmade(const GameAssetPtr& asset, const Ref<Node>& screen) {
    if (NodeExtention::GetUIIsOpen(screen)) {
        NodeExtention::SetUIIsOpen(screen, false);
        LetTapsThrough(screen);
        NodeExtention::ExecuteWillCloseCallback(screen);
    }
    Close(asset, true, true);
}

bool UIManager::CloseIfStartFailed(const GameAssetPtr& asset, const Ref<Node>& screen) {
    // One that has closed since is waited on no longer.
    if (!screen || !screen->IsActiveInTree() || GetUI(asset) != screen) return false;
    if (std::ranges::none_of(screen->Components(), [](const auto& part) { return part->StartFailed(); })) return false;
    CloseUnmade(asset, screen);
    return true;
}

std::optional<int> UIManager::BaseOf(const UIItemPtr& item) const {
    const auto found = std::ranges::find(_openUiList, item);
    if (found == _openUiList.end()) return std::nullopt;
    return std::max(static_cast<int>(found - _openUiList.begin()) * RenderIndexGroupCount, item->lowestBase);
}

void UIManager::LiftAboveOpenWindows(const UIItemPtr& item) const {
    item->lowestBase = 0;
    const int base = BaseOf(item).value_or(0);
    // In front of the screen shown before it, which may have been raised, whether or not it has a window: a page
    // raised as it opened, such as a round, keeps its band after what stood in front of it has gone.
    const std::optional<int> before = _openUiList.size() > 1 ? BaseOf(_openUiList.end()[-2]) : std::nullopt;
    const int below = before.value_or(0);
    if (before && below >= base) item->lowestBase = below + RenderIndexGroupCount;
    // The overlays that lie beside the screens but are none of them, as the tip layer with the game's dialog, are
    // drawn above every screen: a screen opens behind them, so that a question asked stays in front until answered.
    const Ref<Node> root = UIRoot();
    const std::optional<int> front = FrontWindowOrder([&](const Node& frame) {
        if (frame.IsInside(*item->instance)) return true;
        for (const Ref<Node>& child : root->Children()) {
            if (frame.IsInside(*child))
                return std::ranges::none_of(_openUiList,
                                            [&](const UIItemPtr& open) { return open->instance == child; });
        }
        return false;
    });
    if (!front || *front < base) return;
    item->lowestBase = std::max(*front / RenderIndexGroupCount, below / RenderIndexGroupCount) * RenderIndexGroupCount +
                       RenderIndexGroupCount;
}

void UIManager::DropDeadItems() {
    std::erase_if(_openUiList, [](const UIItemPtr& item) { return !item->instance; });
}

}  // namespace velmor
