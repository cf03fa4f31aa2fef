/*
 * Splits the rules screen into a layer that binds its containers and texts and one that runs the
 * demonstration on top of BingoGameRuleBase.
 */
#pragma once

#include "bingo/engine/BingoGameContents.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/screens/BingoGameRuleBase.h"
#include "platform/widgets/Text.h"

namespace velmor {

struct GameRuleConfig;

class BingoKivraGameRuleUICtrl_Base : public BingoGameRuleBase {
protected:
    Child<Node> _panelContaner{this, "PanelContaner"};
    Child<Node> _tempContaner{this, "TempContaner"};
    Child<Text> _rulerTitle{this, "RulerTextTip/RulerTitle"};
    Child<Text> _rulerText{this, "RulerTextTip/RulerText"};
};

/// The rules screen's demonstration: beside the room's rule text, one card plays itself to a win, again and again.
class BingoKivraRuleUICtrl : public BingoKivraGameRuleUICtrl_Base {
public:
    static Ref<BingoKivraRuleUICtrl> I() { return BingoGameMainBase::I.As<BingoKivraRuleUICtrl>(); }

    std::shared_ptr<ClassicBingoEngine> QVREngine() const {
        // Null when there is no engine, as in a classic room, or when it is of another kind, so
        // callers have to check.
        return std::dynamic_pointer_cast<ClassicBingoEngine>(Engine);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoSpecilSet();
    void ShowRuleText();

    void StartInit() override;
    void CreateStartFreeItems() override;
    void ShowFreeItemCreateAni(const BingoNodes& cells);
    void OnSelectNode(NodeSelectMsg msg) override { DoSelectNode(std::move(msg)); }
    void OnRuleFinish() override;

    std::shared_ptr<const GameRuleConfig> config;
    // Empty until OnCreate fills it with the room's config; value() throws before that.
    std::optional<BingoGameContents> gameContents;
    // True from a demonstration's finish until StartInit runs, which keeps it to one restart at a
    // time.
    bool _restartPending = false;
};

}  // namespace velmor
