/*
 * Copies members between `PlayerGD` and `OtherSyncData` by matching their names, so a member
 * described in both with fitting types needs no code here.
 */
#include "app/player/SyncData.h"

#include <algorithm>

#include "app/player/PlayerGD.h"

namespace velmor {
namespace {

template <class From, class To>
void CopyIfPresent(const From& from, To& to) {
    if constexpr (std::is_same_v<From, std::optional<To>>) {
        if (from) to = *from;
    } else if constexpr (std::is_same_v<From, To> || std::is_same_v<std::optional<From>, To>) {
        to = from;
    }
}

template <class From, class To>
void CopyByName(const From& from, To& to) {
    ForEachField(from, [&](std::string_view name, const auto& source) {
        if (std::ranges::count(OtherSyncData::Excludes, name) > 0) return;
        // Compiled for every pair of members, whatever their names, so `CopyIfPresent` must also
        // accept types that do not fit, for which it does nothing.
        ForEachField(to, [&](std::string_view targetName, auto& target) {
            if (targetName == name) CopyIfPresent(source, target);
        });
    });
}

}  // namespace

OtherSyncData OtherSyncData::GetFrom(const PlayerGD& source) {
    OtherSyncData data;
    CopyByName(source, data);
    return data;
}

void OtherSyncData::SetObj(PlayerGD& target) const {
    CopyByName(*this, target);
}

}  // namespace velmor
