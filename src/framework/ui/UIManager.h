#pragma once

#include "framework/res/TemplateLoader.h"

namespace velmor {

class Camera;
class ClipPlayer;

/// Opens, stacks and closes the screens. Each open screen gets a band of sorting orders above those opened earlier.
/// The destroy flags mean what they do for `TemplateCache`.
class UIManager : public TemplateLoader<UIManager> {
public:
    using OpenCallback = Callback<void(Ref<Node>)>;

    struct UIItem : TemplateItem {
        static std::shared_ptr<UIItem> Clone(const UIItem& other);

        /// Added to an instance that lacks it; may be null.
        const ComponentType* type = nullptr;
        /// The lowest base the screen may have: that above the windows that stood in front of its band when it was
        /// shown, such as a prompt of the device's. A screen always opens in front of every window already open.
        int lowestBase = 0;
        /// Those of `OpenUIThen`, which its next close takes and runs once the screen has gone.
        std::vector<Action> whenClosed;
        /// The destroy flags of the delayed close under way, while one is.
        std::optional<std::pair<bool, bool>> closing;
    };
    using UIItemPtr = std::shared_ptr<UIItem>;

    static constexpr int RenderIndexGroupCount = 100;
    static constexpr int DefaultSortingLayer = 0;

    /// These are empty while the scene has none.
    static Ref<Node> UIRoot();
    static Ref<Camera> UICamera();
    static Ref<Camera> UI3DCamera();

    /// The callback gets the screen's root after its creation hooks and before its start hooks, and not at all when
    /// it cannot be made: then `onNotMade` runs instead, at once when its address is absent or its template missing or
    /// faulty. A screen that is open already comes to the top, and the callback runs again.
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
    Ref<Node> OpenUISync(const GameAssetPtr& asset, Ref<Node> parent = {});
    /// A further instance, which is not cached.
    void OpenTempUI(const GameAssetPtr& asset, const ComponentType* type, OpenCallback callback, Ref<Node> parent = {},
                    bool isSpecilUI = false);
    void ShowUI(const UIItemPtr& item);

    void Close(const GameAssetPtr& asset, bool isDestroy, bool isDestroyAb);
    /// Marks the screen closed now, and closes it after `time` seconds. From now on it takes no tap: what it shows as
    /// it goes lets taps through to what lies beneath. Opened again meanwhile, it closes at once and opens afresh.
    void DelayColse(const GameAssetPtr& asset, float time, bool isDestroy, bool isDestroyAb);
    /// How a window closes itself: at once it is marked closed and takes no tap, after `wait` seconds its opening
    /// clip plays backwards, and once the clip has run the window is closed and destroyed. One without the clip goes
    /// after `wait`; one that is not open is left alone. Gives the seconds until it goes.
    float CloseWindow(const GameAssetPtr& window, const Ref<ClipPlayer>& clip, float wait = 0);
    /// Nothing of the screen catches the pointer until it is shown again; an overlay that the tip layer hides and
    /// shows again without the screen manager says when it takes taps again.
    static void LetTapsThrough(const Ref<Node>& screen, bool letThrough = true);
    void CloseTempUI(const GameAssetPtr& asset, const Ref<Node>& uiobj, bool isDestroyAb);
    void CloseAll(const std::vector<GameAssetPtr>& except, bool isDestroy, bool isDestroyAb);
    /// The close steps alone: the callbacks of `OpenUIThen` wait for the operations above.
    void CloseUI(UIItemPtr item);

    /// Also when it is hidden.
    Ref<Node> GetUI(const GameAssetPtr& asset) const;
    /// Oldest first; the instances of some may have gone.
    const std::vector<UIItemPtr>& OpenScreens() const { return _openUiList; }

    void UpdateRenderIndexs();
    /// A base of -1 is that of the item's place in the open list.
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
    /// Ends the delayed close of that instance, unless it has ended already.
    void FinishClosing(const GameAssetPtr& asset, const Ref<Node>& screen);
    /// Closes and destroys a window that was left half made, as a delayed close would.
    void CloseUnmade(const GameAssetPtr& asset, const Ref<Node>& screen);
    /// Whether it closed it.
    bool CloseIfStartFailed(const GameAssetPtr& asset, const Ref<Node>& screen);
    std::optional<int> BaseOf(const UIItemPtr& item) const;
    void LiftAboveOpenWindows(const UIItemPtr& item) const;
    void DropDeadItems();

    std::vector<UIItemPtr> _openUiList;  // oldest first
};

}  // namespace velmor
