#pragma once

#include <functional>
#include <optional>

#include "framework/res/TemplateLoader.h"
#include "framework/ui/ScreenLayers.h"

namespace velmor {

class Camera;
class ClipPlayer;

/// Where a screen is in its life. A screen is opening from the request until it is shown (while its template loads),
/// open from then until its close begins, closing until that close ends, and closed, hidden or destroyed, after.
/// Only an open one takes input and counts as open for `NodeExtention::GetUIIsOpen`.
enum class ScreenState { Closed, Opening, Open, Closing };

/// Opens, stacks and closes the screens, and is the one owner of each screen's life: every opening and closing goes
/// through its states. Each open screen gets a band of sorting orders above those opened earlier
/// (`ScreenLayer::Screens`). The destroy flags mean what they do for `TemplateCache`.
class UIManager : public TemplateLoader<UIManager> {
public:
    using OpenCallback = Callback<void(Ref<Node>)>;

    /// A screen's close under way. It ends once, when its time has run or earlier at another close or an opening of
    /// the screen; then the steps it scheduled find it void, so that no later close of the screen is cut short.
    struct Closing {
        bool isDestroy = true;
        bool isDestroyAb = true;
        float endsAt = 0;  // game time
    };

    struct UIItem : TemplateItem {
        static std::shared_ptr<UIItem> Clone(const UIItem& other);

        /// Added to an instance that lacks it; may be null.
        const ComponentType* type = nullptr;
        ScreenState state = ScreenState::Closed;
        /// While it is closing.
        std::shared_ptr<Closing> closing;
        /// A close asked while its template loaded, which it gets as soon as it is made, unless it is opened again.
        std::optional<Closing> closeWhenMade;
        /// Those of `OpenUIThen`, which its next close takes and runs once the screen has gone.
        std::vector<Action> whenClosed;
        /// Requests to open it made while its template loaded, answered when it has.
        std::vector<Callback<void(std::shared_ptr<UIItem>)>> waitingToOpen;
        /// The count of showings when it was last shown.
        int shownAt = 0;
    };
    using UIItemPtr = std::shared_ptr<UIItem>;

    static constexpr int RenderIndexGroupCount = ScreenLayers::BandSize;
    static constexpr int DefaultSortingLayer = 0;

    /// These are empty while the scene has none.
    static Ref<Node> UIRoot();
    static Ref<Camera> UICamera();
    static Ref<Camera> UI3DCamera();

    /// The callback gets the screen's root after its creation hooks and before its start hooks, and not at all when
    /// it cannot be made: then `onNotMade` runs instead, at once when its address is absent or its template missing or
    /// faulty. A screen that is open already comes to the top, and the callback runs again; one whose template is
    /// still loading is shown once, and then each callback runs. One that is closing ends its close now, its close
    /// callbacks running, and opens afresh beneath whatever those callbacks opened.
    void OpenUI(const GameAssetPtr& asset, OpenCallback callback = {}) { OpenUI(asset, nullptr, std::move(callback)); }
    void OpenUI(const GameAssetPtr& asset, const ComponentType* type, OpenCallback callback, Ref<Node> parent = {},
                bool isSpecilUI = false, Action onNotMade = {});
    /// For a window that its opener waits on: a window that cannot be made counts as closed. `onClosed` runs once,
    /// after the window has closed and gone, whether or not it could be shown. A window that cannot be made at all, or
    /// whose `callback` throws, is closed at once; one with a component on its root whose start hook throws is half
    /// made, and is closed in the next frame. Its will-close and close callbacks run once either way.
    void OpenUIThen(const GameAssetPtr& asset, OpenCallback callback, Action onClosed);
    /// For a screen that the player goes on from: one that cannot be made, as `OpenUIThen` tells it, is closed, and
    /// `onNotMade` runs once, so that the opener can lead the player on elsewhere.
    void OpenUIOrElse(const GameAssetPtr& asset, OpenCallback callback, Action onNotMade);
    /// As `OpenUI`, with the template loaded now.
    Ref<Node> OpenUISync(const GameAssetPtr& asset, Ref<Node> parent = {});
    /// A further instance, which is not cached.
    void OpenTempUI(const GameAssetPtr& asset, const ComponentType* type, OpenCallback callback, Ref<Node> parent = {},
                    bool isSpecilUI = false);
    /// One that is closing stays open, with its close called off.
    void ShowUI(const UIItemPtr& item) { Show(item, {}); }

    void Close(const GameAssetPtr& asset, bool isDestroy, bool isDestroyAb);
    /// Begins the close of an open screen, which ends after `time` seconds: from now on it counts as closed, its
    /// will-close callbacks have run, and it takes no tap, what it shows as it goes letting taps through to what lies
    /// beneath. One that is closing keeps the close it has, and one that is opening closes as soon as it is made, as
    /// it does for `Close`, `CloseWindow` and `CloseAll`: its openers get it, and then are told that it has closed.
    void DelayColse(const GameAssetPtr& asset, float time, bool isDestroy, bool isDestroyAb);
    /// How a window closes itself: its close begins at once, as `DelayColse`'s, after `wait` seconds its opening clip
    /// plays backwards, and once the clip has run the window is closed and destroyed. One without the clip goes after
    /// `wait`. Gives the seconds until the window has gone: for one that was closing already, those left of its close,
    /// which this call leaves as it is; for one that is not open, 0.
    float CloseWindow(const GameAssetPtr& window, const Ref<ClipPlayer>& clip, float wait = 0);
    void CloseTempUI(const GameAssetPtr& asset, const Ref<Node>& uiobj, bool isDestroyAb);
    void CloseAll(const std::vector<GameAssetPtr>& except, bool isDestroy, bool isDestroyAb);
    /// The close steps alone, which end a close under way: the callbacks of `OpenUIThen` wait for the operations above.
    void CloseUI(UIItemPtr item);

    /// Of the cached screen at that address.
    ScreenState StateOf(const GameAssetPtr& asset) const;

    /// Also when it is hidden.
    Ref<Node> GetUI(const GameAssetPtr& asset) const;
    /// Oldest first; the instances of some may have gone.
    const std::vector<UIItemPtr>& OpenScreens() const { return _openUiList; }

    void UpdateRenderIndexs();
    /// A base of -1 is that of the item's band.
    void UpdateUIRenderIndex(const UIItemPtr& item, int baseIndex = -1);
    void UpdateUIRenderIndex(const Ref<Node>& ui, int baseIndex);
    /// Puts `instance` into the band of the open screen of that address.
    void UpdateUIRenderIndex(const GameAssetPtr& asset, const Ref<Node>& instance, const Ref<Node>& uiParents = {});
    void UpdateNowMajorUIAndNowUI();
    void AddOpenUI(UIItemPtr item);
    void RemoveOpenUI(UIItemPtr item) { std::erase(_openUiList, item); }

    /// While locked, no screen gets pointer input.
    bool lockUI() const;
    void SetLockUI(bool locked);

    /// The screen shown last, and the last major one; null when there is none.
    GameAssetPtr NowUI;
    GameAssetPtr NowMajorUI;

private:
    UIItemPtr FindOpen(const GameAssetPtr& asset, const Ref<Node>& instance) const;
    UIItemPtr Cached(const GameAssetPtr& asset) const;
    /// Shows it in front of every open screen, or just beneath the first of `inFront` that is open.
    void Show(const UIItemPtr& item, const std::vector<UIItemPtr>& inFront);
    /// The screens that ending it opened, which the screen opened afresh stands beneath.
    std::vector<UIItemPtr> EndCloseToReopen(const GameAssetPtr& asset);
    /// Whether it is opening, and then keeps the close for when it has been made.
    bool CloseWhenMade(const UIItemPtr& item, bool isDestroy, bool isDestroyAb);
    /// Gives false, and leaves it as it is, unless it is open.
    bool BeginClose(const UIItemPtr& item, float seconds, bool isDestroy, bool isDestroyAb);
    /// It counts as closed from now on.
    void MarkClosing(const UIItemPtr& item);
    /// A step of the close under way, after `seconds`, which does nothing once that close has ended.
    void DuringClose(const UIItemPtr& item, float seconds, const std::function<void()>& step);
    void EndClose(const UIItemPtr& item);
    /// Out of the open list and marked closed, its close callbacks run, without re-sorting the others.
    void LeaveOpen(const UIItemPtr& item);
    /// The opener's `answer` runs once: when the window cannot be made, and with `untilClosed` also when it has gone.
    void OpenAnswering(const GameAssetPtr& asset, OpenCallback callback, Action answer, bool untilClosed);
    /// Closes and destroys a window that was left half made, as a delayed close would.
    void CloseUnmade(const GameAssetPtr& asset, const Ref<Node>& screen);
    /// Whether it closed it.
    bool CloseIfStartFailed(const GameAssetPtr& asset, const Ref<Node>& screen);
    std::optional<int> BaseOf(const UIItemPtr& item) const;
    void DropDeadItems();

    std::vector<UIItemPtr> _openUiList;  // oldest first
    int _showings = 0;
};

}  // namespace velmor
