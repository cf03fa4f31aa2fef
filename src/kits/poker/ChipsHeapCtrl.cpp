/*
 * Turns an amount into chip counts and shows them by switching cloned chip nodes on and off. A
 * request to the heap clears the stored counts and queues the work for the next frame, which fills
 * columnFichCounts and then gives each count to its column. The chip values keep their scale from
 * one request to the next.
 */
#include "kits/poker/ChipsHeapCtrl.h"

#include <limits>

#include "framework/SchudleManger.h"
#include "shared/core/RandomSource.h"

namespace velmor {
namespace {

constexpr std::int64_t LargestAmount = std::numeric_limits<std::int64_t>::max();

// Equal limits would divide by zero, so they give 0 or 1 directly. Otherwise 75 between 50 and 100
// gives 0.5.
double FillLevel(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (min == max) return value < min ? 0 : 1;
    const auto from = static_cast<double>(min);
    const double level = (static_cast<double>(value) - from) / (static_cast<double>(max) - from);
    return level > 0 ? std::min(level, 1.0) : 0;
}

}  // namespace

void ChipColumnCtrl::OnStart() {
    CreateFichs(OwnNode().Find("Chip"), maxCount);
    // CreateFichs leaves its clones active, so the count, even one set before the chips existed,
    // must be applied after it.
    SetChipCount(nowShowCount);
}

void ChipColumnCtrl::CreateFichs(const Ref<Node>& chipTemplate, int /*count*/) {
    for (int i = 0; i < maxCount; ++i) {
        const Ref<Node> chip = chipTemplate->Clone(GetNode());
        chip->SetActive(true);
        chip->SetLocalPosition({RandomSource::Range(offsetX.x, offsetX.y), chipHeight * i});
        fichs.push_back(chip);
    }
}

void ChipColumnCtrl::SetChipCount(int count) {
    nowShowCount = count;
    for (int i = 0; i < SizeOf(fichs); ++i) fichs[i]->SetActive(i < count);
}

void ChipsHeapCtrl::OnStart() {
    for (const Ref<Node>& child : OwnNode().Children()) columnCtrls.push_back(child->Get<ChipColumnCtrl>());
    if (columnCount == -1) UseStepValues(OwnNode().ChildCount());
    ShowColumnDatas();
}

void ChipsHeapCtrl::SetColumnCount(int count) {
    if (count >= 1 && count <= SizeOf(columnStepValues)) UseStepValues(count);
}

void ChipsHeapCtrl::UseStepValues(int count) {
    columnCount = count;
    const int used = std::min({count, OwnNode().ChildCount(), SizeOf(columnStepValues)});
    columnValues.assign(columnStepValues.begin(), columnStepValues.begin() + used);
}

std::int64_t ChipsHeapCtrl::GetMaxValue() const {
    std::int64_t sum = 0;
    for (int i = 0; i < std::min(SizeOf(columnValues), SizeOf(columnCtrls)); ++i) {
        const int chips = std::max(columnCtrls[i]->maxCount, 0);
        // Dividing the room that is left avoids a product that could itself overflow.
        if (chips > (LargestAmount - sum) / columnValues[i]) return LargestAmount;
        sum += columnValues[i] * chips;
    }
    return sum;
}

void ChipsHeapCtrl::ShowValue(std::int64_t value) {
    if (value < 0) return;
    columnFichCounts.clear();
    SchudleManger::I().NextFrame({this, [this, value] {
                                      CacultNoFixcolumn(value);
                                      ShowColumnDatas();
                                  }});
}

// With the values 1, 5 and 25, an amount of 100 gives four 25s, cut to three, and the remaining 25
// gives five 5s, so the counts are 3 and 5. A value without chips adds no count, so the filled
// columns move to the front.
void ChipsHeapCtrl::CacultNoFixcolumn(std::int64_t value) {
    columnFichCounts.clear();
    if (GetMaxValue() == 0) return;
    ScaleTo(value);
    for (int i = SizeOf(columnValues) - 1; i >= 0; --i) {
        std::int64_t chips = value / columnValues[i];
        // A round amount gives up a chip, so that the lower columns have something to show.
        if (i > 0 && chips >= 1 && value % columnValues[i] < columnValues[i - 1] / 2) --chips;
        value -= chips * columnValues[i];
        if (chips >= 1) columnFichCounts.push_back(static_cast<int>(chips));
    }
}

// Growth stops before the largest value would overflow, and shrinking stops once the first value
// is 1. With ten chips a column, 1, 5 and 25 hold 310, so 2000 raises them to 10, 50 and 250,
// which hold 3100.
void ChipsHeapCtrl::ScaleTo(std::int64_t value) {
    while (GetMaxValue() < value && columnValues.back() <= LargestAmount / 10) {
        for (std::int64_t& each : columnValues) each *= 10;
    }
    while (GetMaxValue() / 10 >= value && columnValues.front() != 1) {
        for (std::int64_t& each : columnValues) each /= 10;
    }
}

void ChipsHeapCtrl::ShowFixColumnValue(std::int64_t value, std::int64_t minValue, std::int64_t maxValue) {
    columnFichCounts.clear();
    const auto fill = [this, level = FillLevel(value, minValue, maxValue)] {
        columnFichCounts.clear();
        for (const Ref<ChipColumnCtrl>& column : columnCtrls) {
            // Ten chips at level 0.5 give 1 + 9 * 0.5 = 5.5, cut to 5; the lowest level still
            // shows one chip.
            columnFichCounts.push_back(std::max(static_cast<int>(1 + (column->maxCount - 1) * level), 1));
        }
        ShowColumnDatas();
    };
    SchudleManger::I().NextFrame({this, fill});
}

void ChipsHeapCtrl::ShowColumnDatas() {
    for (int i = 0; i < SizeOf(columnCtrls); ++i) {
        const bool shown = i < SizeOf(columnFichCounts);
        columnCtrls[i]->GetNode()->SetActive(shown);
        if (shown) columnCtrls[i]->SetChipCount(columnFichCounts[i]);
    }
}

}  // namespace velmor
