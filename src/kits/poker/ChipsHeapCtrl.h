#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Node.h"

namespace velmor {

/// A column of chips ("fichs"), copied from its child "Chip" on the first frame.
class ChipColumnCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, chipHeight, offsetX, maxCount)

    void SetChipCount(int count);
    /// Always makes `maxCount` chips.
    void CreateFichs(const Ref<Node>& chipTemplate, int count);

    float chipHeight = 6;
    /// The least and the most that a chip lies to the side.
    Vec2 offsetX;
    int maxCount = 10;
    /// Bottom first.
    std::vector<Ref<Node>> fichs;
    int nowShowCount = 0;

protected:
    void OnStart() override;
};

/// Shows an amount as chips, in the columns that are its children. What is asked for appears a frame later.
class ChipsHeapCtrl : public Component {
public:
    static constexpr std::array<std::int64_t, 7> columnStepValues{1, 5, 25, 50, 100, 500, 1000};

    /// Splits the amount into chips, highest first, after scaling their values by tens to fit it.
    void ShowValue(std::int64_t value);
    /// Fills every column as far as the value lies between the two limits.
    void ShowFixColumnValue(std::int64_t value, std::int64_t minValue, std::int64_t maxValue);
    /// From 1 to 7; the values are unscaled again.
    void SetColumnCount(int count);
    /// What the full columns are worth, or the largest 64-bit number when that is less.
    std::int64_t GetMaxValue() const;

protected:
    void OnStart() override;

private:
    void UseStepValues(int count);
    void CacultNoFixcolumn(std::int64_t value);
    void ScaleTo(std::int64_t value);
    void ShowColumnDatas();

    std::vector<Ref<ChipColumnCtrl>> columnCtrls;
    std::vector<std::int64_t> columnValues;
    std::vector<int> columnFichCounts;
    /// -1 stands for one a child.
    int columnCount = -1;
};

}  // namespace velmor
