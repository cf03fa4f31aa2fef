#pragma once

#include "bingo/screens/rooms/ThemedRoomView.h"
#include "platform/widgets/Text.h"
#include "shared/objects/ObjectPool.h"

namespace velmor {

class DiamonPointCtrl_Base : public ThemedRoomView {
protected:
    Child<Node> _dimmonContaner{this, "DimmonContaner"};
    Child<Text> _point{this, "CollectPart/Point"};
    /// Child k - 1 is the gem of kind k.
    Child<Node> _diamons{this, "CollectPart/Diamons"};
    Child<Node> _explode{this, "CollectPart/Explode"};
    Child<Node> _pointAdd{this, "CollectPart/PointAdd"};
};

/// A gem lies on every cell. A daub bursts its group, and the gems above fall into the gaps, one daub after another.
class DiamonPointPanelCtrl : public DiamonPointCtrl_Base {
public:
    using ThemedRoomView::ShowBingoEffect;
    void InitPanel(const BingoPanelPtr& panelData) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;
    void ShowBingoEffect(TaskQuence& task) override;
    void LoseTurn(const NodeSelectResult& result) override;

private:
    struct Gem {
        Ref<Node> node;
        int kind = 0;
    };

    void StartCreate();
    void DoCollectAni();
    void PlayCollect(const NodeSelectResultPtr& daub);
    /// The end of the collect of daub `index`, once, which lets the next one play.
    void FinishCollect(int index);
    void ShowCollect(const BingoGridNodePtr& cell);
    void CountTo(int points);
    void Refill(const GemRefills& falls);
    /// `offset` rows above the top of its column.
    Gem CreateDiamon(int hori, int type, int offset);
    void ReleaseDiamon(const BingoGridNodePtr& cell);
    Ref<Node> TakeFromPool(const std::string& key, const Ref<Node>& original, const Ref<Node>& layer);

    NodeSelectResults results;
    bool isCollecting = false;
    ObjectPool objPool;
    bool startEnd = false;
    int lastPoint = 0;
    int nowResultIndex = -1;
    std::set<int> _lostTurns;  // daubs that will never arrive, which the next ones do not wait for
    std::map<BingoGridNodePtr, Gem> _gems;
};

}  // namespace velmor
