/*
 * Lets the player choose a number of eggs on each of three rows and trade them at a fixed rate.
 * Slider changes only refresh the labels and buttons; eggs are spent when a row's button is
 * clicked. All rows draw on the same egg total, so after a trade every slider gets a new range.
 * The first two rows pay a fixed item, while the last pays power-ups drawn at random.
 */
#include "lobby/store/ExchangeUICtrl.h"

#include "app/defines/PowerGroups.h"
#include "app/defines/ProjectMessage.h"
#include "app/player/BGCD.h"
#include "app/player/PDM.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "framework/NumberExtention.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

// What one egg buys on each row. Counts of eggs and what they buy are 64-bit, as coins and gems are.
constexpr std::array<std::int64_t, 3> rates{500, 5, 2};
// Matched to the rates by row: 10 eggs give 5000 coins, 50 gems or 20 power-ups.
constexpr std::array types{ItemType::Coin, ItemType::Diamond, ItemType::Power};

}  // namespace

void ExchangeUICtrl::OnStart() {
    for (int row = 0; row < SizeOf(items); ++row) {
        _changeRates->Child(row)->GetBelow<Text>()->SetText(NumberExtention::ToMoneyStr(rates[row]));
        ChangeItem_IC& item = items[row];
        item.BindChildren(*_changeList->Child(row));
        item.slider->SetWholeNumbers(true);
        item.slider->onValueChanged.Add({this, [this](float) { UpdateUI(); }});
        item.change->onClick.Add({this, [this, row] { OnClickChange(row); }});
    }
    InitSliders(true);
}

void ExchangeUICtrl::InitSliders(bool setToMax) {
    const auto eggs = static_cast<float>(BGCD::r().TotalEggs);
    for (ChangeItem_IC& item : items) {
        item.slider->SetRange(0, eggs);
        if (setToMax) item.slider->SetValue(eggs);
    }
    // Called directly, since a slider whose value stays the same may report no change while the
    // egg total shown has changed.
    UpdateUI();
}

void ExchangeUICtrl::UpdateUI() {
    for (int row = 0; row < SizeOf(items); ++row) {
        items[row].changeCount->SetText(NumberExtention::ToMoneyStr(EggsChosen(row)));
        items[row].change->SetInteractable(EggsChosen(row) > 0);
    }
    _eggsCount->SetText(NumberExtention::ToMoneyStr(BGCD::r().TotalEggs));
}

void ExchangeUICtrl::OnClickChange(int row) {
    const std::int64_t eggs = EggsChosen(row);
    // The ranges date from the last InitSliders, so the choice is checked against the current
    // total before anything is taken.
    if (eggs < 1 || eggs > BGCD::r().TotalEggs) return;
    BGCD::w().TotalEggs -= static_cast<int>(eggs);
    const std::int64_t amount = eggs * rates[row];
    types[row] == ItemType::Power ? ChangePower(amount) : QVPCD::ChangeItemData(types[row], amount);
    InitSliders(false);
    MessageManger::SendMessage(ProjectMessage::ExchangeSuccess);
}

std::int64_t ExchangeUICtrl::EggsChosen(int row) const {
    // The slider holds a float; rounding to the nearest whole keeps a value such as 2.9999 from
    // counting as 2.
    return std::llround(items[row].slider->Value());
}

void ExchangeUICtrl::ChangePower(std::int64_t count) {
    std::vector<ItemType> candidates = PowerGroups::BasicPower;
    candidates.insert(candidates.end(), PowerGroups::RarePower.begin(), PowerGroups::RarePower.end());
    // One draw for each power-up, counted by kind: a list of single grants could outgrow the memory.
    std::vector<ToolsItem> grants;
    // Draws of A, B, A end as A with 2 and B with 1, so the list never has more entries than there
    // are kinds, however large the count.
    for (std::int64_t i = 0; i < count; ++i) {
        const ItemType drawn = RandomHelper::RandomGet(candidates);
        const auto known = std::ranges::find(grants, ItemKind(drawn), &ToolsItem::Type);
        if (known == grants.end()) {
            grants.emplace_back(drawn, 1);
        } else {
            ++known->Count;
        }
    }
    PDM::ChangePower(grants, true);
}

}  // namespace velmor
