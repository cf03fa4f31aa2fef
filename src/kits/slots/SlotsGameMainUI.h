/*
 * Shows a slot game's bets, reels and wins, and turns button clicks into calls on the controller.
 * A click changes no widget itself: the controller updates its state and sends a message, and the
 * handler of that message refreshes texts and buttons. While spinners move, they ask for symbols
 * through a callback, which also records the node now showing each result cell. Win lines are
 * placed, and win clips found, through that record. The start of a spin hides the lines and stops
 * the clips, and its finish turns on those of the result.
 */
#pragma once

#include "bingo/screens/rooms/SlotReelSpinner.h"
#include "framework/NumberExtention.h"
#include "kits/slots/Matchers.h"
#include "kits/slots/SlotsCF.h"
#include "kits/slots/SlotsGameMain.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

/// Base of a slot game's view `UI`, which follows the controller `GM` by its messages. Any widget may be missing.
/// Set it up in the order of the public methods, with the controller's `InitGameMain` before `InitReelSpinners`.
template <class UI, class GM, class RI>
class SlotsGameMainUI : public Object {
    using Self = SlotsGameMainUI;

public:
    SlotsGameMainUI(Ref<GM> controller, Ref<Component> host) : Host(std::move(host)), gameMain(std::move(controller)) {
        MessageManger::I().AddEvent(this);
    }

    static HandlerTable<Self> Handlers() {
        using enum SGMEvent;
        // Some messages are listed for two handlers, one for lines and clips and one for texts and
        // buttons. `UserSpinTaskFinish` is needed for the buttons: at `SpinFinish` the base
        // controller is still in `Spining`, and it returns to `ReadingSpin` only just before that
        // later message.
        return {{&Self::OnSpinStart, LocalMsgHanderAttribute(SpinStart, SmallSpinStart)},
                {&Self::OnSpinFinish, LocalMsgHanderAttribute(SpinFinish, SmallSpinFinish)},
                {&Self::UpdateUIEvent,
                 LocalMsgHanderAttribute(BetChange, WinCountChange, SpinStart, SpinFinish, UserSpinTaskFinish,
                                         AutoSpinGroupSuspend, SmallSpinFinish, SpinTypeChange)}};
    }

    // Hands the setter this view as its concrete class. The cast throws `std::bad_cast` if the
    // object is not a `UI`, so a derived constructor's base part cannot call this.
    virtual void SetObjs(const Callback<void(UI&)>& setter) { setter(dynamic_cast<UI&>(*this)); }

    // The buttons have to be assigned before this runs, since one that is still missing is passed
    // over and gets no handler.
    virtual void InitUI() {
        if (BetAddButton) BetAddButton->onClick.Add({this, &Self::OnBetAddClick});
        if (BetReduceButton) BetReduceButton->onClick.Add({this, &Self::OnBetReduceClick});
        if (MaxBetButton) MaxBetButton->onClick.Add({this, &Self::OnMaxBetClick});
        if (StopAutoButton) StopAutoButton->onClick.Add({this, &Self::OnStopAutoClick});
    }

    // The order of the children decides which reel each spinner shows, and a second container
    // continues the numbering of the first. Every child should carry a `SlotReelSpinner`, because
    // `InitReelSpinners` calls into each entry.
    virtual void AddInitSpinner(const Ref<Node>& container) {
        if (!container) return;
        for (const Ref<Node>& child : container->Children()) ReelSpinners.push_back(child->Get<SlotReelSpinner>());
    }

    // Creating the items may already ask for symbols, so the engine's cells, `ReelItemTemplates`
    // and `ShowReelItem` must be set by now.
    virtual void InitReelSpinners() {
        if (ReelSpinners.empty()) return;
        const auto& reels = gameMain->Engine().Reels;
        // Each reel gets an entry, but only those with a spinner are given rows below. The others
        // stay empty, and `GetSpinnerItem` returns null for them.
        SpinerReelItems.assign(reels.size(), {});
        for (int i = 0; i < SizeOf(ReelSpinners); ++i) {
            const int rows = SizeOf(At(reels, i)->ResultItems);
            // The rows must exist before the spinner is set up, because its callback stores items
            // in them through `OnSpinerItemUpdate`.
            SpinerReelItems[i].resize(rows);
            InitReelSpinner(ReelSpinners[i], i, rows);
            for (int row = 0; row < rows; ++row) SpinerReelItems[i][row] = ReelSpinners[i]->GetItem(row);
        }
    }

    /// Draws each payline once, through where its items lie now, and hides it. A cell without an item, as on a reel
    /// that has no spinner, is passed over.
    virtual void InitWinLineEffects(const Ref<Node>& lineTemplate, const Ref<Node>& contaner, float offset) {
        const auto position = [&](int reel, int row) -> std::optional<Vec2> {
            const Ref<Node> item = GetSpinnerItem(reel, row);
            return item ? std::optional(item->WorldPosition()) : std::nullopt;
        };
        for (const auto& [id, payLine] : gameMain->Engine().PayLines) {
            const Ref<LineStrip> line = SlotsCF::DrawWinLine(payLine->Items, lineTemplate, contaner, position, offset);
            // Without a usable line template nothing is recorded, and `OprationWinLines` later
            // skips this payline's id.
            if (!line) continue;
            line->GetNode()->SetActive(false);
            WinLineEffects[id] = line;
        }
    }

    virtual void InitTopbar() {}
    // Undoes the registration made in the constructor.
    virtual void Destroy() { MessageManger::I().RemoveEvent(this); }

    // Null for a position outside the grid, so callers can pass a cell's indices unchecked.
    virtual Ref<Node> GetSpinnerItem(int reel, int row) const {
        if (reel < 0 || reel >= SizeOf(SpinerReelItems)) return nullptr;
        return row >= 0 && row < SizeOf(SpinerReelItems[reel]) ? SpinerReelItems[reel][row] : nullptr;
    }

    virtual void ForeachSpinnerItem(const Callback<void(int reel, int row, Ref<Node>)>& action) const {
        for (int reel = 0; reel < SizeOf(SpinerReelItems); ++reel) {
            for (int row = 0; row < SizeOf(SpinerReelItems[reel]); ++row) action(reel, row, SpinerReelItems[reel][row]);
        }
    }

    /// For all lines, or for those of the given paylines.
    virtual void OprationWinLines(const Callback<void(Ref<LineStrip>)>& action,
                                  const std::optional<std::vector<int>>& showLines) const {
        // No list means every line, while an empty list means none. A spin without line wins
        // relies on this, as it passes an empty list and must light nothing.
        if (!showLines) {
            for (const auto& [id, line] : WinLineEffects) action(line);
            return;
        }
        for (const int id : *showLines) {
            if (WinLineEffects.contains(id)) action(WinLineEffects.at(id));
        }
    }

    /// Set by the view's owner.
    static inline Ref<UI> I;

    Ref<Component> Host;
    std::vector<Ref<ISlotReelSpinner>> ReelSpinners;
    /// By reel and row, the item that shows the cell now.
    std::vector<std::vector<Ref<Node>>> SpinerReelItems;
    // One for each reel, by reel index.
    std::vector<Ref<Node>> ReelItemTemplates;
    Callback<void(Symbol<RI>, Ref<Node> item)> ShowReelItem;
    Ref<Text> LineBetText, TotalBetText, TotalWinText;
    Ref<Button> BetAddButton, BetReduceButton, MaxBetButton, StopAutoButton;
    // By payline id, holding only the lines that could be drawn.
    OrderedMap<int, Ref<LineStrip>> WinLineEffects;

protected:
    // True drops the remaining auto spins as well as ending the auto mode.
    virtual void OnStopAutoClick() { gameMain->StopAutoSpin(true); }
    virtual void OnBetAddClick() { DoAddBetAdd(); }
    virtual void OnBetReduceClick() { DoReduceBetAdd(); }
    virtual void OnMaxBetClick() { DoMaxBet(); }

    virtual void DoAddBetAdd() {
        if (CanRaiseBet()) gameMain->UpdateLineBetIndex(gameMain->LineBetIndex + 1);
    }
    virtual void DoReduceBetAdd() {
        if (gameMain->LineBetIndex > 0) gameMain->UpdateLineBetIndex(gameMain->LineBetIndex - 1);
    }
    // Jumps to the last bet in the list: with five bets the index becomes 4. At the last bet
    // already, it does nothing.
    virtual void DoMaxBet() {
        if (CanRaiseBet()) gameMain->UpdateLineBetIndex(SizeOf(gameMain->LineBetList) - 1);
    }

    virtual void UpdateUIEvent(SGMEvent, const Any&) {
        UpdateUIText();
        UpdateBetButtonState();
    }

    virtual void UpdateUIText() {
        // Unless the controller overrides it, the total is the line bet times the number of
        // paylines: 50 on 20 lines gives 1000.
        if (TotalBetText) TotalBetText->SetText(NumberExtention::ToMoneyStr(gameMain->GetTotalBetCount()));
        if (LineBetText) LineBetText->SetText(NumberExtention::ToMoneyStr(gameMain->LineBetCount()));
        if (TotalWinText) TotalWinText->SetText(NumberExtention::ToMoneyStr(gameMain->TotalWinCount));
    }

    virtual void UpdateBetButtonState() {
        if (!BetAddButton || !BetReduceButton) return;
        // The bet may change only between spins, and not during free or auto spins, whose bet
        // would otherwise shift midway.
        const bool allowed = gameMain->GameMainState == SGMState::ReadingSpin &&
                             gameMain->SpinType == SlotSpinType::Cost && !gameMain->IsAutoSpin;
        // With five bets, index 4 leaves only the reduce button on, index 0 turns only that one
        // off, and index 2 allows all three.
        SetBetButtonState(BetAddButton, allowed && CanRaiseBet());
        SetBetButtonState(BetReduceButton, allowed && gameMain->LineBetIndex > 0);
        SetBetButtonState(MaxBetButton, allowed && CanRaiseBet());
    }

    virtual void SetBetButtonState(const Ref<Button>& button, bool interactable) {
        if (button) button->SetInteractable(interactable);
    }

    virtual void InitReelSpinner(const Ref<ISlotReelSpinner>& spinner, int index, int rowCount) {
        const Ref<Component> component = spinner.As<Component>();
        if (!component) return;
        const auto bind = [this, spinner](Ref<Node> item, int dataIndex, int posIndex) {
            OnSpinerItemUpdate(*spinner, item, dataIndex, posIndex);
        };
        // `Init` hands over the callback and template that `CreateItems` then needs, so it comes
        // first.
        spinner->Init(index, rowCount, {this, bind}, At(ReelItemTemplates, index), component->GetNode());
        spinner->CreateItems(0);
    }

    /// Result rows show the engine's cells, and fillers any symbol of their reel.
    virtual void OnSpinerItemUpdate(ISlotReelSpinner& spinner, const Ref<Node>& item, int /*dataIndex*/, int posIndex) {
        const int index = spinner.Index();
        const Reel<RI>& reel = *At(gameMain->Engine().Reels, index);
        // With three result rows, positions 0 to 2 go on to the engine's cells, while -1 and 3 get
        // random symbols and leave the record untouched.
        if (posIndex < 0 || posIndex >= reel.ResultCount) return ShowSpinnerItem(reel.RandomGetItem(), item);
        // A scrolling reel can bring a different node to this row, so the record is renewed on
        // each update. Win lines and clips would otherwise address the wrong node.
        At(At(SpinerReelItems, index), posIndex) = item;
        // The controller spins the engine before it animates the reels, so a row updated during
        // the animation already shows the outcome.
        ShowSpinnerItem(Require(gameMain->Engine().GetItem(index, posIndex)).Id(), item);
    }

    virtual void ShowSpinnerItem(const Symbol<RI>& symbol, const Ref<Node>& item) { ShowReelItem(symbol, item); }

    virtual void OnSpinStart(SGMEvent, const Any&) {
        // Hides all lines, so there is no need to remember which ones the last result lit.
        OprationWinLines([](Ref<LineStrip> line) { line->GetNode()->SetActive(false); }, std::nullopt);
        ForeachSpinnerItem([](int, int, Ref<Node> item) { AnimationExtension::MyStop(ClipsOf(item), "Win", true); });
    }

    /// A game whose symbols are of another class than `ReelItem` overrides this.
    virtual void OnSpinFinish(SGMEvent, const Any& payload) {
        // The base controller sends its result with `SpinFinish`. `SmallSpinFinish` arrives here
        // too, so it has to carry the same type of payload.
        const auto result = payload.As<SpinResultPtr<ReelItem>>();
        SpinFinishShowLine(Require(result));
        SpinFinishShowIconWinAni(*result);
    }

    virtual void SpinFinishShowLine(const SpinResult<ReelItem>& result) {
        std::vector<int> ids;
        for (const auto& win : result.AllMatch) {
            // Wins of other kinds have no payline to light. They still appear through the clips of
            // their cells.
            const auto* lineWin = dynamic_cast<const LineMatchResult<ReelItem>*>(win.get());
            if (lineWin) ids.push_back(Require(lineWin->PayLine).Id);
        }
        OprationWinLines([](Ref<LineStrip> line) { line->GetNode()->SetActive(true); }, ids);
    }

    virtual void SpinFinishShowIconWinAni(const SpinResult<ReelItem>& result) {
        for (const auto& win : result.AllMatch) {
            for (const auto& cell : win->Items) {
                // A win may hold empty cells, such as those a payline takes from outside the grid.
                if (!cell) continue;
                AnimationExtension::OrderPlay(ClipsOf(GetSpinnerItem(cell->ReelIndex(), cell->RowIndex())), "Win");
            }
        }
    }

    Ref<GM> gameMain;

private:
    // Passes a missing item on as a null player, so the loops over cells need no check of their
    // own.
    static Ref<ClipPlayer> ClipsOf(const Ref<Node>& item) { return item ? item->GetBelow<ClipPlayer>() : nullptr; }
    bool CanRaiseBet() const { return gameMain->LineBetIndex < SizeOf(gameMain->LineBetList) - 1; }
};

}  // namespace velmor
