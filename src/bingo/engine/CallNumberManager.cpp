/*
 * Draws the balls of a round and calls them one after another, by timer or on demand.
 * `WillCallNumbers` is the whole sequence, and the length of `AleryCallNumbers` is the position in
 * it, so a call copies the next ball over and sends it as a message. Drawing or adding balls does
 * not start the timer; `StartCallNumber` or `Contiune` does. After the last ball the caller stops
 * itself and announces the end.
 */
#include "bingo/engine/CallNumberManager.h"

#include <numeric>

#include "bingo/engine/BingoGameEvent.h"
#include "framework/MessageManger.h"
#include "platform/scene/Scene.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

constexpr int WidestRange = 1000;
/// Takes up a turn without being announced.
constexpr int SilentBall = -1;

std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

void CallNumberManager::RandomInitCallNumber(int min, int max, int count, int stepWidth) {
    Claern();
    NoCallNubmers.clear();
    const int total = max - min + 1;
    // An empty range, more balls than numbers or a range above `WidestRange` leaves both lists
    // empty.
    if (total < std::max(count, 1) || total > WidestRange) return;
    if (stepWidth < 1 || stepWidth > total) stepWidth = total;

    // For 29 balls from 1 to 75 in blocks of 15, each of the five blocks gives 29 / 5 = 5 balls.
    // The missing four come from the leftovers below.
    const int blocks = total / stepWidth;
    for (int block = 0; block < blocks; ++block) {
        const std::vector<int> numbers = RandomHelper::Confuse(Numbers(min + block * stepWidth, stepWidth));
        for (int i = 0; i < stepWidth; ++i)
            (i < count / blocks ? WillCallNumbers : NoCallNubmers).push_back(numbers[i]);
    }
    // Numbers beyond the last full block can still be drawn as leftovers: 1 to 10 in blocks of 4
    // leaves 9 and 10.
    for (int number = min + blocks * stepWidth; number <= max; ++number) NoCallNubmers.push_back(number);

    RandomHelper::Confuse(NoCallNubmers);
    // The leftovers suffice, because the range holds at least `count` numbers and each of them is
    // in one of the two lists.
    while (SizeOf(WillCallNumbers) < count) {
        WillCallNumbers.push_back(NoCallNubmers.back());
        NoCallNubmers.pop_back();
    }
    // Twice, since one pass of the biased shuffle leaves traces of the blocks' order.
    RandomHelper::Confuse(RandomHelper::Confuse(WillCallNumbers));
}

void CallNumberManager::RandomAddCallNumber(int min, int max, int count) {
    std::vector<int> unused = Numbers(min, max - min);
    std::erase_if(unused, [this](int number) { return std::ranges::count(WillCallNumbers, number) > 0; });
    RandomHelper::Confuse(unused);
    // The clamp matters at both ends: a negative count adds nothing, and too large a count adds
    // what is left instead of padding with zeros.
    unused.resize(std::clamp(count, 0, SizeOf(unused)));
    AddWillCallNumber(unused);
}

void CallNumberManager::AddWillCallNumber(const std::vector<int>& numbers) {
    WillCallNumbers.insert(WillCallNumbers.end(), numbers.begin(), numbers.end());
}

void CallNumberManager::ResetNumbers(std::vector<int> willCall, std::vector<int> aleryCall) {
    // The called balls should be the beginning of the new sequence, since just their number
    // decides which ball comes next.
    WillCallNumbers = std::move(willCall);
    if (!aleryCall.empty()) AleryCallNumbers = std::move(aleryCall);
}

void CallNumberManager::Claern() {
    WillCallNumbers.clear();
    AleryCallNumbers.clear();
}

void CallNumberManager::StartCallNumber(std::vector<int> numbers, bool immediately) {
    // An empty list leaves the running round untouched.
    if (numbers.empty()) return;
    Claern();
    WillCallNumbers = std::move(numbers);
    if (immediately) DoCallNumber();
    Contiune(false, true);
}

void CallNumberManager::Contiune(bool immediately, bool isRestTime) {
    IsStop = false;
    if (immediately || isRestTime) changeNumberTimeFlage = 0;
    if (immediately) DoCallNumber();
}

void CallNumberManager::DoCallNumber() {
    if (CallNumberIsFinish()) return;
    const int number = WillCallNumbers[AleryCallNumbers.size()];
    // The ball is recorded before it is announced, so `IsCalled` already knows it when a listener
    // asks.
    AleryCallNumbers.push_back(number);
    if (number != SilentBall) MessageManger::SendMessage(BingoGameEvent::CallNumber, number);
    // The check is repeated because a listener may have added balls during the message, in which
    // case the round goes on.
    if (!CallNumberIsFinish()) return;
    IsStop = true;
    MessageManger::SendMessage(BingoGameEvent::CallNumberFinish);
}

bool CallNumberManager::IsCalled(int number) const {
    return std::ranges::count(AleryCallNumbers, number) > 0;
}

void CallNumberManager::OnUpdate() {
    if (IsStop || CallNumberIsFinish()) return;
    changeNumberTimeFlage += Time().delta;
    if (changeNumberTimeFlage < callNumberIntarval) return;
    // The excess is dropped, so an update calls at most one ball: with an interval of 1, a delay
    // of 2.5 seconds still gives one.
    changeNumberTimeFlage = 0;
    DoCallNumber();
}

}  // namespace velmor
