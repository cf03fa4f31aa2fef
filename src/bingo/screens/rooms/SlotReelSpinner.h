#pragma once

#include <deque>

#include "bingo/screens/rooms/ISlotReelSpinner.h"

namespace velmor {

/// A reel that runs down while it spins, and comes to rest on freshly filled result rows with a small overshoot.
class SlotReelSpinner : public LoopScrollReel, public ISlotReelSpinner {
public:
    static constexpr int FillerPosIndex = 100000;

    TEMPLATE_FIELDS(LoopScrollReel, SpinerName)

    using LoopScrollReel::Init;
    void Init(int index, int rowCount, Binder updateDataIndex, const Ref<Node>& itemTemplate,
              const Ref<Node>& contaner) override;
    int Index() const override { return LoopScrollReel::Index(); }
    void CreateItems(int startIndex) override { LoopScrollReel::CreateItems(startIndex); }
    Ref<Node> GetItem(int posIndex) const override { return LoopScrollReel::GetItem(posIndex); }

    /// In units a second. While it spins, only the speeds change.
    void StartSpin(float startSpeed) override { StartSpin(startSpeed, startSpeed, 0); }
    virtual void StartSpin(float startSpeed, float targetSpeed, float acceleratTime);
    /// Takes at least 0.3 s. With `isStopHalf` the lowest row rests half out of the window.
    void StopSpin(float acceleratTime, bool isStopHalf) override;

    void MoveAllItem(int count, int dir, float time);
    void OprationItems(const Callback<void(int dataIndex, int posIndex, Ref<Node>)>& action) const;
    Ref<Node> GetItemByPosIndex(int posIndex) const;
    int RowCount() const { return _rowCount; }

    std::string SpinerName = "SlotReelSpinner";

protected:
    virtual void DoStartSpin();
    virtual bool SpinUpdate(float passTime, int callTimes);
    void BuilStopReelItem(int perfectCount);
    float StopSpinDistance(bool isStopHalf) const;
    void StopSpinReel(float distance, float time);
    int GetPerfectStopCount(float seconds) const;
    void ReleaseOutBounsObj();

    Ref<Node> TakeItem();
    void ReleaseItems(const std::function<bool(const ReelCell&)>& which);

    float startSpeed = 0;
    float targetSpeed = 0;
    float acceleratTime = 0;
    float acceleratUseTime = 0;
    bool isSpining = false;
    float itemHeight = 0;
    std::deque<Ref<Node>> objectPool;

private:
    /// Gives a function that puts the present cells at an offset from where they are now.
    Callback<void(float)> Shifter();

    int _rowCount = 0;
};

}  // namespace velmor
