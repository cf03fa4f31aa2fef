#pragma once

#include <vector>

#include "framework/SingleObject.h"

namespace velmor {

/// The ball caller. It holds the round's balls, drawn in advance, and announces one per interval on the bus.
class CallNumberManager : public SingleObject<CallNumberManager> {
public:
    /// Draws `count` balls from `min` to `max`, both included, spread evenly over blocks of `stepWidth` numbers.
    /// A width of -1 is one block.
    void RandomInitCallNumber(int min, int max, int count, int stepWidth);
    /// Adds balls that the round does not have yet, from `min` up to but not including `max`. Does not resume calling.
    void RandomAddCallNumber(int min, int max, int count);
    void AddWillCallNumber(const std::vector<int>& numbers);
    /// An empty `aleryCall` keeps the balls that were called.
    void ResetNumbers(std::vector<int> willCall, std::vector<int> aleryCall = {});
    void Claern();

    void StartCallNumber(std::vector<int> numbers, bool immediately);
    /// The time since the last call is kept for `Contiune`.
    void Stop() { IsStop = true; }
    void Contiune(bool immediately, bool isRestTime);
    /// In seconds between two calls.
    void SetCallSpeed(float interval) { callNumberIntarval = interval; }
    void DoCallNumber();

    bool CallNumberIsFinish() const { return SurplusCount() <= 0; }
    bool IsCalled(int number) const;
    int SurplusCount() const { return SizeOf(WillCallNumbers) - SizeOf(AleryCallNumbers); }

    bool IsStop = true;
    /// In calling order; `AleryCallNumbers` is its beginning.
    std::vector<int> WillCallNumbers;
    std::vector<int> AleryCallNumbers;
    /// What the first draw left over.
    std::vector<int> NoCallNubmers;

private:
    void OnUpdate() override;

    float callNumberIntarval = 1;
    float changeNumberTimeFlage = 0;  // seconds since the last call
};

}  // namespace velmor
