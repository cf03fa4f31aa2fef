/*
 * Gives a new account its first stock, counts saves in `Version`, and converts the record to and
 * from `SyncData`. Some members are copied directly; others travel as JSON text in `OtherDatas`,
 * inside which the power-up list is JSON text again.
 */
#include "app/player/PlayerGD.h"

#include <limits>

#include "app/defines/PowerGroups.h"
#include "app/player/SyncData.h"
#include "shared/json/JsonHelper.h"

namespace velmor {
namespace {

constexpr int FirstStockPerPower = 2;

/// The members that `SyncData` shares with `PlayerGD`, in either direction.
template <class From, class To>
void CopySyncMembers(const From& from, To& to) {
    to.CoinCount = from.CoinCount;
    to.DiamonCount = from.DiamonCount;
    to.PlayerLevel = from.PlayerLevel;
    to.VipLevel = from.VipLevel;
    to.TotalBingoCount = from.TotalBingoCount;
    to.TotalCardPlay = from.TotalCardPlay;
}

}  // namespace

PlayerGD& PlayerGD::Create() {
    // `Init` marks the record as read, without which the save that `SetDefault` requests would do
    // nothing.
    PlayerGD& record = Init(Key);
    record.SetDefault();
    return record;
}

void PlayerGD::InnerSave(bool immediately) {
    if (Version < std::numeric_limits<std::int64_t>::max()) ++Version;
    Save(Key, immediately);
}

TimeSpan PlayerGD::InstallTimeSpan() {
    return DateTime::Now() - r().InstallTime;
}

void PlayerGD::SetDefault() {
    // A stored record with `IsInit` set keeps its stock, even when all of it is used up.
    if (IsInit) return;
    IsInit = true;
    PowerData.emplace();
    for (const ItemType kind : PowerGroups::AllPowers()) PowerData->emplace_back(kind, FirstStockPerPower);
    InnerSave(false);
}

int PlayerGD::GetPowerCount() const {
    if (!PowerData) return 0;
    // Summed in 64 bits, then capped: two kinds with 2,000,000,000 each give 2,147,483,647 instead
    // of overflowing.
    std::int64_t total = 0;
    for (const auto& entry : *PowerData) total += entry.Count;
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

SyncData PlayerGD::GetSyncData() const {
    OtherSyncData other = OtherSyncData::GetFrom(*this);
    other.PowerData = JsonHelper::ToJson(PowerData);
    SyncData sync;
    CopySyncMembers(*this, sync);
    sync.OtherDatas = JsonHelper::ToJson(other);
    return sync;
}

void PlayerGD::SetFromSyncData(const std::optional<SyncData>& sync) {
    if (!sync) return;
    if (const auto other = JsonHelper::DecodeJosn<std::optional<OtherSyncData>>(sync->OtherDatas.value_or(""))) {
        // Both texts are decoded before the first assignment, so an exception leaves the record as
        // it was; other changes belong below this line.
        PowerData = JsonHelper::DecodeJosn<std::optional<PowerStock>>(other->PowerData.value_or(""));
        other->SetObj(*this);
    }
    CopySyncMembers(*sync, *this);
}

}  // namespace velmor
