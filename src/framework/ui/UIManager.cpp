/*
 * Takes each screen from the request to the end of its close and keeps the open ones in one list,
 * oldest first, from which the sorting bands and the current screens are worked out. An opening
 * puts the loaded node into the tree and the list before it calls the opener back. A delayed close
 * marks the screen as closing and schedules its end, which takes it off the list, runs its close
 * callbacks and tells the waiting openers last. Callbacks may open or close screens themselves, so
 * an item's own state is set before they run.
 */
#include "framework/ui/UIManager.h"

#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/res/ResourceManager.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/ScreenLayers.h"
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

const UIGameAsset* AsScreenAddress(const GameAssetPtr& asset) {
    return dynamic_cast<const UIGameAsset*>(asset.get());
}

void MarkClosed(const Ref<Node>& screen) {
    NodeExtention::SetUIIsOpen(screen, false);
    NodeExtention::ExecuteCloseCallback(screen);
}

/// Taken before the close steps, which may throw, so that the waiting opener is told all the same.
void TakeWhenClosed(const UIManager::UIItemPtr& item, std::vector<Action>& taken) {
    // The exchange leaves the item's list empty, so a later close can't run the same callbacks
    // again.
    std::ranges::move(std::exchange(item->whenClosed, {}), std::back_inserter(taken));
}

void TellClosed(const std::vector<Action>& told) {
    // Guarded one by one, so that a callback that throws doesn't keep the others from being told.
    for (const Action& closed : told) Guarded(closed);
}

}  // namespace

// The load, the close and the waiting callbacks belong to the source item. If the copy kept them,
// both items would answer the same openers.
UIManager::UIItemPtr UIManager::UIItem::Clone(const UIItem& other) {
    const auto copy = std::make_shared<UIItem>(other);
    copy->isLoadingAsset = false;
    copy->state = ScreenState::Closed;
    copy->closing.reset();
    copy->closeWhenMade.reset();
    copy->whenClosed.clear();
    copy->waitingToOpen.clear();
    return copy;
}

// The node is kept between calls and looked up again only while the kept reference is empty.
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
    // This comes before the cache is asked, since ending a close can destroy the cached instance
    // and its callbacks can open other screens.
    const std::vector<UIItemPtr> inFront = EndCloseToReopen(asset);
    // Everything is captured by copy, because this may run long after the call has returned, when
    // the load is done.
    const auto show = [=, this](UIItemPtr item) {
        if (!item) return onNotMade();
        item->type = type;
        item->onCreate = callback;
        item->parent = parent;
        Show(item, inFront);
    };
    // The cache would drop a request made while the template loads. This one comes after any close asked meanwhile.
    if (const UIItemPtr loading = Cached(asset); loading && loading->isLoadingAsset) {
        loading->closeWhenMade.reset();
        return loading->waitingToOpen.push_back({this, show});
    }
    // The entry that a load in flight answers for, which the cache forgets when the load fails.
    const auto entry = std::make_shared<UIItemPtr>();
    const auto shown = [this, show, entry](UIItemPtr item) {
        // After a failed load `item` is null, but the noted entry still holds the openers that
        // joined the load. Each of them then gets null too and runs its own `onNotMade`.
        const UIItemPtr loaded = item ? item : *entry;
        std::vector<Callback<void(UIItemPtr)>> waiting;
        std::optional<Closing> close;
        if (loaded)
            waiting = std::exchange(loaded->waitingToOpen, {}), close = std::exchange(loaded->closeWhenMade, {});
        // Each opener's fault is its own: those waiting still get the window, and a close asked for still comes.
        Guarded([&] { show(item); });
        // The waiting openers come after the one that began the load, in the order they asked, and
        // each showing runs its own callback.
        for (const auto& next : waiting) Guarded([&] { next(item); });
        // As a delayed close whose time has run, before the window is drawn.
        if (close && item && BeginClose(item, 0, close->isDestroy, close->isDestroyAb)) EndClose(item);
    };
    // A faulty template throws; to the opener it is as missing.
    const auto load = [&] {
        LoadTemplateItem<UIItem>(asset, {this, shown}, isSpecilUI);
        if (const UIItemPtr loading = Cached(asset); loading && loading->isLoadingAsset) *entry = loading;
    };
    // The openers' faults are caught within `shown`, so a callback that throws isn't taken here
    // for a template that could not be made.
    if (!Guarded(load)) onNotMade();
}

void UIManager::OpenUIThen(const GameAssetPtr& asset, OpenCallback callback, Action onClosed) {
    OpenAnswering(asset, std::move(callback), std::move(onClosed), true);
}

void UIManager::OpenUIOrElse(const GameAssetPtr& asset, OpenCallback callback, Action onNotMade) {
    OpenAnswering(asset, std::move(callback), std::move(onNotMade), false);
}

void UIManager::OpenAnswering(const GameAssetPtr& asset, OpenCallback callback, Action answer, bool untilClosed) {
    const auto waiting = std::make_shared<Action>(std::move(answer));
    // The holder is emptied before the answer runs, and all copies of `once` share it. So the
    // answer runs a single time, whichever of the paths below gets there first.
    const Action once = [waiting] { std::exchange(*waiting, {})(); };
    const auto shown = [this, asset, callback, once, untilClosed](Ref<Node> screen) {
        // Registered before the opener's callback runs, so that a callback which closes the window
        // at once still gets its answer.
        if (const UIItemPtr item = FindOpen(asset, screen); item && untilClosed) item->whenClosed.push_back(once);
        if (!Guarded([&] { callback(screen); })) {
            // With `untilClosed` this close already gives the answer, and the call after it finds
            // the holder empty. Without it, that call is what gives the answer.
            CloseUnmade(asset, screen);
            return once();
        }
        // The start hooks run later in this frame, or early in the next.
        SchudleManger::I().NextFrame({this, [this, asset, screen, once] {
                                          if (CloseIfStartFailed(asset, screen)) once();
                                      }});
    };
    OpenUI(asset, nullptr, {this, shown}, {}, false, once);
}

Ref<Node> UIManager::OpenUISync(const GameAssetPtr& asset, Ref<Node> parent) {
    const std::vector<UIItemPtr> inFront = EndCloseToReopen(asset);
    const UIItemPtr item = LoadTemplateItemSync<UIItem>(asset);
    if (!item) return {};
    // A close asked during an earlier load gives way to this newer opening.
    item->closeWhenMade.reset();
    item->parent = std::move(parent);
    Show(item, inFront);
    return item->instance;
}

// The item is built here and never enters the cache, so it is the node, given to `CloseTempUI`,
// that tells this instance from others at the same address. A null instance ends at the first
// check in `Show`, and no callback runs.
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

void UIManager::Show(const UIItemPtr& item, const std::vector<UIItemPtr>& inFront) {
    if (!item || !item->instance) return;
    const Ref<Node> screen = item->instance;
    screen->SetParent(item->parent ? item->parent : UIRoot());
    screen->SetAsLastSibling();
    screen->SetActive(true);

    // Dropping the close makes void the steps it had scheduled, which would otherwise close the
    // screen just shown.
    item->closing.reset();
    item->state = ScreenState::Open;
    // `EndCloseToReopen` compares this count to tell which screens were shown during a close.
    item->shownAt = ++_showings;
    // An item stands in the list once at most; one that is open already is taken out here and put
    // in at its new place.
    RemoveOpenUI(item);
    // Finds the lowest screen in the list that is also in `inFront`, so the new one goes beneath
    // all of them.
    const auto front = std::ranges::find_first_of(_openUiList, inFront);
    if (front == _openUiList.end()) {
        _openUiList.push_back(item);
        UpdateUIRenderIndex(item);
    } else {
        // Sibling indexes compare only under one parent. With another parent the screen stays last
        // among its own siblings, and only the bands put it beneath.
        if (const Ref<Node> above = (*front)->instance; above && above->Parent() == screen->Parent())
            screen->SetSiblingIndex(above->SiblingIndex());
        _openUiList.insert(front, item);
        // An insertion moves every later screen up one place, so all the bands are set again.
        UpdateRenderIndexs();
    }
    UpdateNowMajorUIAndNowUI();
    NodeExtention::SetUIIsOpen(screen, true);
    // Undoes what `MarkClosing` set, for a screen that is shown again after a close.
    LetTapsThrough::Set(screen, false);

    const auto isOfType = [&](const auto& component) { return item->type->isKind(*component); };
    // A kept instance that is shown again has its component already, and one of a derived type
    // counts as well, so no second one is added.
    if (item->type && std::ranges::none_of(screen->Components(), isOfType)) screen->Add(*item->type);
    // Runs last, as the opener may look the screen up: `OpenAnswering` expects to find it in the
    // open list.
    item->onCreate(screen);
}

void UIManager::Close(const GameAssetPtr& asset, bool isDestroy, bool isDestroyAb) {
    if (CloseWhenMade(Cached(asset), isDestroy, isDestroyAb)) return;
    std::vector<Action> closed;
    const auto close = [this, &closed](UIItemPtr item) {
        // The callbacks are only collected here. They run after the cache has dealt with the
        // screen, so an opener that opens the same address again doesn't meet the instance that is
        // going.
        TakeWhenClosed(item, closed);
        CloseUI(item);
    };
    DestroyTemplateItem<UIItem>(asset, {this, close}, isDestroy, isDestroyAb);
    TellClosed(closed);
}

void UIManager::DelayColse(const GameAssetPtr& asset, float time, bool isDestroy, bool isDestroyAb) {
    BeginClose(Cached(asset), time, isDestroy, isDestroyAb);
}

float UIManager::CloseWindow(const GameAssetPtr& window, const Ref<ClipPlayer>& clip, float wait) {
    const UIItemPtr item = Cached(window);
    // A wait of 0.2 and a clip of 0.5 seconds make a close of 0.7.
    const float seconds = wait + (clip ? clip->Length() : 0);
    if (!BeginClose(item, seconds, true, true)) {
        const bool closing = item && item->closing;
        // A close that ends at game time 12.75, asked about at 12.5, gives 0.25. The end can pass
        // before its scheduled step has run, hence the floor of 0.
        return closing ? std::max(0.0f, item->closing->endsAt - Time().gameTime) : 0;
    }
    const auto playBackwards = [clip] {
        if (clip) clip->PlayBackwards();
    };
    // The delayed rewind is a step of this close, so a screen opened again during the wait isn't
    // played backwards.
    wait > 0 ? DuringClose(item, wait, playBackwards) : playBackwards();
    return seconds;
}

void UIManager::CloseTempUI(const GameAssetPtr& asset, const Ref<Node>& uiobj, bool isDestroyAb) {
    // A null node is turned away first, because `FindOpen` would take it to mean whichever screen
    // is open at that address.
    const UIItemPtr item = uiobj ? FindOpen(asset, uiobj) : nullptr;
    if (!item) return;
    std::vector<Action> closed;
    TakeWhenClosed(item, closed);
    CloseUI(item);
    // Tested again here, since the close callbacks have run by now.
    if (item->instance) item->instance->Destroy();
    if (isDestroyAb) ResourceManager::I().UnloadUnUseAssetBundle(false);
    Util::ClearMemory();
    TellClosed(closed);
}

void UIManager::CloseAll(const std::vector<GameAssetPtr>& except, bool isDestroy, bool isDestroyAb) {
    std::vector<Action> closed;
    const auto close = [this, &closed, isDestroy, isDestroyAb](UIItemPtr item) {
        // One still loading has no instance to close; it keeps the request, and false is given for
        // it.
        if (CloseWhenMade(item, isDestroy, isDestroyAb)) return false;
        TakeWhenClosed(item, closed);
        LeaveOpen(item);
        return true;
    };
    DestroyAllTemplateItem<UIItem>(except, {this, close}, isDestroy, isDestroyAb);
    // Worked out once after all have gone, and not for each screen as `CloseUI` does.
    UpdateNowMajorUIAndNowUI();
    TellClosed(closed);
}

void UIManager::CloseUI(UIItemPtr item) {
    if (!item) return;
    item->closing.reset();
    item->state = ScreenState::Closed;
    RemoveOpenUI(item);
    UpdateNowMajorUIAndNowUI();
    UpdateRenderIndexs();
    // Comes last, so that a callback that opens another screen finds this one off the list and the
    // bands up to date.
    MarkClosed(item->instance);
}

void UIManager::LeaveOpen(const UIItemPtr& item) {
    item->closing.reset();
    item->state = ScreenState::Closed;
    RemoveOpenUI(item);
    MarkClosed(item->instance);
}

ScreenState UIManager::StateOf(const GameAssetPtr& asset) const {
    const UIItemPtr item = Cached(asset);
    if (!item) return ScreenState::Closed;
    if (item->isLoadingAsset && !item->instance) return ScreenState::Opening;
    // An instance destroyed by other means reads as closed, whatever state the item was left in.
    return item->instance ? item->state : ScreenState::Closed;
}

Ref<Node> UIManager::GetUI(const GameAssetPtr& asset) const {
    const ItemPtr item = FindItem(asset);
    return item ? item->instance : nullptr;
}

void UIManager::UpdateRenderIndexs() {
    // Bands follow from places in the list, so dead entries go first or they would take up bands.
    DropDeadItems();
    for (const UIItemPtr& item : _openUiList) UpdateUIRenderIndex(item);
}

void UIManager::UpdateUIRenderIndex(const UIItemPtr& item, int baseIndex) {
    if (!item) return;
    const UIGameAsset* address = AsScreenAddress(item->asset);
    const std::optional<int> base = baseIndex == -1 ? BaseOf(item) : baseIndex;
    // An item off the list has no base and is left alone, as is one whose address opts out; an
    // address that isn't a `UIGameAsset` can't opt out.
    if (base && (!address || address->NeedUpdateRenderIndex)) UpdateUIRenderIndex(item->instance, *base);
}

void UIManager::UpdateUIRenderIndex(const Ref<Node>& ui, int baseIndex) {
    if (!ui) return;
    // Hidden parts are included, so that they have the right order when they are shown later.
    for (const Ref<SortingGroup>& group : ui->GetAllBelow<SortingGroup>(Inactive::Include)) {
        if (group->sortingLayer != DefaultSortingLayer) continue;
        // The remainder keeps a part's offset within its band, however often it is moved: 203 put
        // on base 500 becomes 503. Offsets have to lie between 0 and 99, as 120 would come out as
        // 20.
        group->sortingOrder = baseIndex + group->sortingOrder % RenderIndexGroupCount;
        if (const Ref<Canvas> canvas = group.As<Canvas>()) canvas->overrideSorting = true;
    }
}

void UIManager::UpdateUIRenderIndex(const GameAssetPtr& asset, const Ref<Node>& instance, const Ref<Node>& uiParents) {
    // Without `uiParents` the oldest open screen of that address gives the band. When none is
    // open, the instance keeps its orders.
    if (const auto base = BaseOf(FindOpen(asset, uiParents))) UpdateUIRenderIndex(instance, *base);
}

void UIManager::UpdateNowMajorUIAndNowUI() {
    DropDeadItems();
    NowUI = NowMajorUI = nullptr;
    // The last match wins: with a major screen below a window, `NowUI` is the window and
    // `NowMajorUI` the screen beneath it.
    for (const UIItemPtr& item : _openUiList) {
        NowUI = item->asset;
        if (const UIGameAsset* address = AsScreenAddress(NowUI); address && address->IsMajorUI) NowMajorUI = NowUI;
    }
    // A screen that opens starts in the frame that it will be drawn in.
    if (const Ref<StageFrame> stage = StageFrame::I()) stage->Fit();
}

// Changes the list alone: the state, the bands and the current screens stay as they were.
void UIManager::AddOpenUI(UIItemPtr item) {
    if (!item) return;
    RemoveOpenUI(item);
    _openUiList.push_back(std::move(item));
}

bool UIManager::lockUI() const {
    return !Input::Current().uiEnabled;
}

void UIManager::SetLockUI(bool locked) {
    // The lock is a single flag and not a count, so one unlock ends it however many times it was
    // locked.
    Input::Current().uiEnabled = !locked;
}

UIManager::UIItemPtr UIManager::FindOpen(const GameAssetPtr& asset, const Ref<Node>& instance) const {
    const auto found = std::ranges::find_if(_openUiList, [&](const UIItemPtr& item) {
        return item->asset->Equals(asset.get()) && (!instance || item->instance == instance);
    });
    return found == _openUiList.end() ? nullptr : *found;
}

UIManager::UIItemPtr UIManager::Cached(const GameAssetPtr& asset) const {
    // Null both when nothing is cached there and when the cached item is of another kind.
    return std::dynamic_pointer_cast<UIItem>(FindItem(asset));
}

std::vector<UIManager::UIItemPtr> UIManager::EndCloseToReopen(const GameAssetPtr& asset) {
    const UIItemPtr item = Cached(asset);
    if (!item || item->state != ScreenState::Closing) return {};
    const int before = _showings;
    EndClose(item);
    std::vector<UIItemPtr> opened;
    // If the count was 7 and the close callbacks showed two screens, those carry 8 and 9 and are
    // returned. One that has closed again is no longer in the list and is left out.
    std::ranges::copy_if(_openUiList, std::back_inserter(opened),
                         [&](const UIItemPtr& open) { return open->shownAt > before; });
    return opened;
}

bool UIManager::CloseWhenMade(const UIItemPtr& item, bool isDestroy, bool isDestroyAb) {
    if (!item || !item->isLoadingAsset || item->instance) return false;
    // A later request replaces the flags of an earlier one.
    item->closeWhenMade = Closing{isDestroy, isDestroyAb};
    return true;
}

bool UIManager::BeginClose(const UIItemPtr& item, float seconds, bool isDestroy, bool isDestroyAb) {
    if (CloseWhenMade(item, isDestroy, isDestroyAb)) return false;
    if (!item || !item->instance || item->state != ScreenState::Open) return false;
    // Set before the will-close callbacks run, so that a callback that closes or reopens the
    // screen ends this very close. The step scheduled below then finds nothing to do.
    item->closing = std::make_shared<Closing>(Closing{isDestroy, isDestroyAb, Time().gameTime + seconds});
    MarkClosing(item);
    DuringClose(item, seconds, [this, item] { EndClose(item); });
    return true;
}

void UIManager::MarkClosing(const UIItemPtr& item) {
    // Set first, so that a callback asking for another delayed close finds this one begun and is
    // refused.
    item->state = ScreenState::Closing;
    const Ref<Node> screen = item->instance;
    NodeExtention::SetUIIsOpen(screen, false);
    LetTapsThrough::Set(screen);
    NodeExtention::ExecuteWillCloseCallback(screen);
}

void UIManager::DuringClose(const UIItemPtr& item, float seconds, const std::function<void()>& step) {
    // A weak reference, so that a scheduled step doesn't keep an ended close alive. Each close has
    // its own object, which tells a step of an old close from one of a newer close of the same
    // screen.
    const std::weak_ptr<Closing> close = item->closing;
    const auto ifStillClosing = [item, close, step] {
        // The test for expiry is needed: after an ended close both pointers would be null and
        // compare equal, and the step would run.
        if (!close.expired() && item->closing == close.lock()) step();
    };
    SchudleManger::I().Schudle({this, ifStillClosing}, seconds);
}

void UIManager::EndClose(const UIItemPtr& item) {
    const std::shared_ptr<Closing> close = item->closing;
    // A close that has ended already is not ended twice.
    if (!close) return;
    if (Cached(item->asset) == item) return Close(item->asset, close->isDestroy, close->isDestroyAb);
    // Its instance went by other means, and the cache has let go of it.
    std::vector<Action> closed;
    TakeWhenClosed(item, closed);
    CloseUI(item);
    TellClosed(closed);
}

void UIManager::CloseUnmade(const GameAssetPtr& asset, const Ref<Node>& screen) {
    // Marking it first runs the will-close callbacks; a screen that is closing already has had
    // them.
    if (const UIItemPtr item = FindOpen(asset, screen); item && item->state == ScreenState::Open) MarkClosing(item);
    Close(asset, true, true);
}

// This runs later than the opening, so the node must still be active and be the cached instance of
// its address. Only components on the root itself are looked at.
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
    // The third screen in the list has place 2 and so base 200.
    return ScreenLayers::BandBase(static_cast<int>(found - _openUiList.begin()));
}

void UIManager::DropDeadItems() {
    // Only the list entry goes: the item's state stays, and no close callback runs.
    std::erase_if(_openUiList, [](const UIItemPtr& item) { return !item->instance; });
}

}  // namespace velmor
