#pragma once

#include <map>

#include "app/defines/ToolsItem.h"
#include "ui/tips/MultipleFlyData.h"
#include "ui/tips/TipManagerUICtrl_Base.h"

namespace velmor {

class IconValueCtrl;

/// The one layer above all screens: the question dialog, the waiting veils, the cover that hides a change of screens,
/// reward flights and fly texts, the reward popup and the pointing hand.
class TipUIManagerCtrl : public TipManagerUICtrl_Base {
public:
    using FlyObjType = velmor::FlyObjType;
    using FlyMoveType = velmor::FlyMoveType;
    using MultipleFlyData = velmor::MultipleFlyData;

    /// Made on first use.
    static Ref<TipUIManagerCtrl> I();
    static void CreateUI();

    void DescribeMethods(MethodTable& methods) override;
    Ref<Node> UITopContaner() const { return _uITopContaner; }
    Ref<Node> MaxTopContaner() const { return _maxTopContaner; }

    // The dialog. A request made while it is shown is dropped, and none of its callbacks runs.

    bool IsDialogShown() const { return _errorTip->IsActive(); }

    void ShowAskWindow(const std::string& title, const std::string& content, Action clickYes, Action clickNo = {}) {
        ShowErrorTimeByType(0, title, content, std::move(clickYes), std::move(clickNo), {});
    }
    void ShowErrorTip(const std::string& content, Action clickYes = {}, const std::string& title = "") {
        ShowErrorTimeByType(1, title, content, std::move(clickYes), {}, {});
    }
    void ShowCancelAskWindow(const std::string& title, const std::string& content, Action clickYes, Action clickNo,
                             Action clickClose) {
        ShowErrorTimeByType(0, title, content, std::move(clickYes), std::move(clickNo), std::move(clickClose));
    }
    /// Type 0 has Yes and No, type 1 has OK, which answers as Yes. Close is there when it has a callback.
    void ShowErrorTimeByType(int type, const std::string& title, const std::string& content, Action clickYes,
                             Action clickNo, Action clickClose);
    /// For later dialogs too. An empty caption is the usual one.
    void SetErrotTipButtonText(const std::string& yes, const std::string& no, const std::string& ok);
    /// "cy", "cn" or "cc". Only the first click counts.
    void OnClickErrorTipButton(const std::string& eventKey);

    // The veils. A time-out hides its veil and calls back, unless the veil was hidden meanwhile.

    void ShowWait(bool isShow, const std::string& tipText = "", Action outTimeCallback = {}, float witeTime = 10);
    void ShowLoading(bool isShow, Action outTimeCallback = {}, float witeTime = 10);

    // The cover. Swap screens inside the callback of showing it, and hide it there.

    void SenceSwapAniShow(Action callback);
    void SenceSwapAniHidden(Action callback = {});
    void PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Action callback);
    /// From the start of a cover until it is gone.
    bool IsSwapScencing() const { return _isSwapScencing; }

    // Flights and fly texts. Positions are in world space.

    void MultipleFlyObj(const MultipleFlyData& flyData);
    void MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count, Action callback = {});
    void MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count,
                        MultipleFlyData::FlierCallback perStart);
    void MultipleFlyObj(const Ref<Node>& original, Vec2 startPos, Vec2 endPos, int count, Action callback = {});
    void MultipleFlyObjScale(const Ref<Node>& original, Vec2 startPos, Vec2 endPos, int count, float endScale,
                             Action callback = {});
    static void DoFlyObjFly(const Ref<Node>& flier, const MultipleFlyData& flyData, Action action);

    /// The rising copy, which destroys itself when it has risen.
    Ref<Node> ShowFlyText(Vec2 pos, const std::string& text, const Ref<Node>& contaner = {}) {
        return ShowFlyText(pos, text, FlyTextRise, contaner);
    }
    Ref<Node> ShowFlyText(Vec2 pos, const std::string& text, float moveheight, const Ref<Node>& contaner = {},
                          const Ref<Node>& original = {});
    void ShowFlyIconText(Vec2 pos, const SpritePtr& sprite, const std::string& text,
                         const Ref<IconValueCtrl>& original) {
        ShowFlyIconText(pos, sprite, text, FlyTextRise, original);
    }
    void ShowFlyIconText(Vec2 pos, const SpritePtr& sprite, const std::string& text, float moveheight = FlyTextRise,
                         const Ref<IconValueCtrl>& original = {}, const Ref<Node>& contaner = {});

    // The reward popup.

    /// False when the request is dropped, because there are no rewards or the popup is open; `callback` then never
    /// runs. One request made while the popup closes is shown after that.
    bool ShowRewardTip(const std::string& content, const std::vector<ToolsItem>& rewards, Action callback,
                       const std::string& title);
    /// For a reward that has been granted: `callback` runs once, as the popup closes, or at once when the popup
    /// cannot be shown, be it busy or the layer itself missing.
    static void ShowRewardTipThen(const std::string& content, const std::vector<ToolsItem>& rewards, Action callback,
                                  const std::string& title);
    void ColseRewardTip();

    // The pointing hand.

    void ShowTipHand(Vec2 pos);
    void HiddenHandTip() { _handTip->SetActive(false); }
    /// A copy of the hand, which is the caller's to destroy; none without a container.
    Ref<Node> GetHandTip(const Ref<Node>& contan, Vec2 pos);
    /// Mirrors the hand, which is drawn for a target in the upper left quarter, for the quarter that `pos` is in.
    void SetHandLocalPos(const Ref<Node>& hand, Vec2 pos, Vec2 srcPos) const;

private:
    static constexpr float FlyTextRise = 80;

    enum class PopupState { Closed, Open, Closing };

    struct RewardRequest {
        std::string content;
        std::vector<ToolsItem> rewards;
        Action callback;
        std::string title;
    };

    void OnCreate() override;
    void ShowVeil(const Ref<Node>& veil, int& generation, bool isShow, Action outTimeCallback, float witeTime);
    void LaunchFlier(const Ref<Node>& original, const MultipleFlyData& flyData, int index);
    Ref<Node> RaiseText(const Ref<Node>& original, const Ref<Node>& contaner, Vec2 pos, float moveheight);
    void BuildRewardRows();
    void FlyRewardRows();
    void HideRewardTip();
    /// Once the haze of a cover that is parting has faded, it lets taps through, and only the clouds still block.
    bool PassTapsOnceTheHazeHasFaded(int generation);

    static inline Ref<TipUIManagerCtrl> _instance;

    Child<Image> _haze{this, "CloudEffect/Haze"};
    ErrorTip_IC _dialog;
    std::map<std::string, Action> _dialogAnswers;  // by event key; empty once a button has been clicked
    int _waitGeneration = 0;
    int _loadingGeneration = 0;
    bool _isSwapScencing = false;
    int _coverGeneration = 0;

    RewadTip_IC _popup;
    PopupState _popupState = PopupState::Closed;
    RewardRequest _shownReward;
    std::optional<RewardRequest> _waitingReward;
};

}  // namespace velmor
