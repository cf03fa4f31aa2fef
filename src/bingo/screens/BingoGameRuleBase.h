#pragma once

#include "bingo/screens/BingoGameMainBase.h"

namespace velmor {

/// Base of the rules screen's demonstration: a short round that plays itself, without a caller or pages.
class BingoGameRuleBase : public BingoGameMainBase {
public:
    TEMPLATE_FIELDS(BingoGameMainBase, PanelCount, DaubeSpeed)
    static HandlerTable<BingoGameRuleBase> Handlers();

    static Ref<BingoGameRuleBase> I() { return BingoGameMainBase::I.As<BingoGameRuleBase>(); }

    bool IsNowPage(int) const override { return true; }
    int GetPage(int) const override { return 1; }
    virtual void ContiuneDaube();
    virtual void StopDaube();

    int PanelCount = 1;
    /// Seconds between two daubs.
    float DaubeSpeed = 1;

protected:
    void OnStart() override;
    void OnDestroy() override;

    void StartInit() override;
    void InitGameStartTask() override;
    virtual void SetDaubeNumbers();
    void GameStart() override;

    virtual bool DaubeNumber(float passTime, int callTimes);
    /// Ends a demonstration that no card has ended.
    virtual void AutoFinish();
    virtual void DoSelectNode(NodeSelectMsg msg);
    virtual void OnRuleFinish();
    virtual void RulerSelectCMD(NodeSelectMsg msg);

    /// The next one is the last.
    std::vector<int> daubeNumbers;

private:
    void StartDaubeLoop();
    void RemoveDaubeLoop();
};

}  // namespace velmor
