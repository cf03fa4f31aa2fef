/*
 * Changes the player's coins, gems and power-up stock and announces the result. A change is
 * checked against the present amount before the record is touched, and a refused one leaves that
 * amount as it was. Accepted changes go through `PlayerGD::w()`, which also requests the save, and
 * messages follow the change. Both currencies share one path, while power-ups are looked up by
 * type in a list.
 */
#include "app/defines/ProjectMessage.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"

namespace velmor {
namespace {

struct Currency {
    std::int64_t PlayerGD::*total;
    int message;
    int announcementKey = NextIdentityKey();
};

/// Whether the sum is neither negative nor too large for its type.
template <class Amount>
bool CanAdd(Amount amount, Amount count) {
    Amount sum = 0;
    return !__builtin_add_overflow(amount, count, &sum) && sum >= 0;
}

AmountChange ChangeCurrency(const Currency& currency, std::int64_t count, float delay, bool announce) {
    const std::int64_t old = PlayerGD::r().*currency.total;
    // Checked ahead of `w()`, as that call alone would request a save and raise `Version`.
    if (count == 0 || !CanAdd(old, count)) return {old, old};
    PlayerGD::w().*currency.total = old + count;

    const auto send = [currency, old] {
        // The new amount is read when the message goes out, so a delayed one covers later changes
        // too: 100 plus 50, then an unannounced 20 before the delay ends, is sent as 100 to 170.
        MessageManger::SendMessage(currency.message, AmountChange(old, PlayerGD::r().*currency.total));
    };
    if (announce && delay > 0) {
        SchudleManger::I().CallOnce(currency.announcementKey, send, delay);
    } else if (announce) {
        send();
    }
    return {old, old + count};
}

template <class Record>
auto* FindStock(Record& record, ItemType type) {
    // A pointer to const for a const record; `decltype` evaluates nothing, so an empty `PowerData`
    // is not dereferenced here.
    decltype(&*record.PowerData->begin()) found = nullptr;
    if (record.PowerData) {
        const auto entry = std::ranges::find(*record.PowerData, type, &ToolsItemOf<ItemType>::Type);
        if (entry != record.PowerData->end()) found = &*entry;
    }
    return found;
}

/// False when the change is refused.
bool ChangeStock(const ToolsItem& item) {
    const ItemType type = item.To<ItemType>()->A;
    // An absent kind counts as 0, so taking from it is refused; taking 3 of 3 leaves an entry with
    // 0.
    if (!CanAdd(PDM::GetPowerCount(type), item.Count)) return false;
    PlayerGD& record = PlayerGD::w();
    if (auto* entry = FindStock(record, type)) {
        entry->Count += item.Count;
    } else {
        auto& stock = record.PowerData;
        if (!stock) stock.emplace();
        stock->emplace_back(type, item.Count);
    }
    return true;
}

AmountChange CommitStock(int before, bool announce) {
    const int after = PlayerGD::r().GetPowerCount();
    if (announce) MessageManger::SendMessage(ProjectMessage::PowerDataChange, AmountChange(before, after));
    return {before, after};
}

}  // namespace

AmountChange PDM::ChangeCoin(std::int64_t count, float dealyBroadcaset, bool isBroadcaset) {
    // Static, so that `announcementKey` is made once and stays the same for later calls.
    static const Currency coins{&PlayerGD::CoinCount, ProjectMessage::CoinCountChange};
    return ChangeCurrency(coins, count, dealyBroadcaset, isBroadcaset);
}

AmountChange PDM::ChangeDiamon(std::int64_t count, float dealyBroadcaset, bool isBroadcaset) {
    static const Currency gems{&PlayerGD::DiamonCount, ProjectMessage::DiamonCountChange};
    return ChangeCurrency(gems, count, dealyBroadcaset, isBroadcaset);
}

AmountChange PDM::ChangePower(const ToolsItem& item, bool isBroadcaset) {
    const int before = PlayerGD::r().GetPowerCount();
    if (item.Count == 0 || !ChangeStock(item)) return {before, before};
    return CommitStock(before, isBroadcaset);
}

AmountChange PDM::ChangePower(const std::vector<ToolsItem>& items, bool isBroadcaset) {
    const int before = PlayerGD::r().GetPowerCount();
    if (items.empty()) return {before, before};
    // A refused item is skipped and the rest still apply, in order: from 1, -2 then +2 gives 3,
    // while +2 then -2 gives 1.
    for (const ToolsItem& item : items) ChangeStock(item);
    return CommitStock(before, isBroadcaset);
}

int PDM::GetPowerCount(ItemType type) {
    const auto* entry = FindStock(PlayerGD::r(), type);
    return entry ? entry->Count : 0;
}

}  // namespace velmor
