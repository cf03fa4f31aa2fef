#pragma once

#include <fmt/core.h>

#include <memory>

#include "shared/core/Describe.h"

namespace velmor {

// clang-format off
enum class ReelItemType {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N,
    Wild = 100, Wild1, Wild2, Wild3, Wild4,
    Scatter = 110, Scatter1, Scatter2, Scatter3, Scatter4,
    Jackpot = 120, Jackpot1, Jackpot2, Jackpot3, Jackpot4,
    MiniGame = 130, MiniGame1, MiniGame2, MiniGame3, MiniGame4,
    Other = 200,
};

enum class GroupMask {
    None = 0, Group1 = 1, Group2 = 2, Group3 = 4, Group4 = 8, Group5 = 16, Group6 = 32, Group7 = 64, Group8 = 128,
};

enum class WildMask {
    None = 0, Wild1 = 1, Wild2 = 2, Wild3 = 4, Wild4 = 8, Wild5 = 16, Wild6 = 32, Wild7 = 64, Wild8 = 128,
    AllWilds = -1,
};
// clang-format on

DESCRIBE_ENUM(ReelItemType, "SlotsGame.Core.ReelItemType", None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, Wild, Wild1,
              Wild2, Wild3, Wild4, Scatter, Scatter1, Scatter2, Scatter3, Scatter4, Jackpot, Jackpot1, Jackpot2,
              Jackpot3, Jackpot4, MiniGame, MiniGame1, MiniGame2, MiniGame3, MiniGame4, Other)

template <class Mask>
requires std::same_as<Mask, GroupMask> || std::same_as<Mask, WildMask>
constexpr Mask operator|(Mask a, Mask b) {
    return static_cast<Mask>(static_cast<int>(a) | static_cast<int>(b));
}

/// A symbol on a slot machine's reels. A wild one stands for any whose wild mask shares a bit with its own.
class ReelItem {
public:
    using Groups = velmor::GroupMask;
    using Wilds = velmor::WildMask;

    explicit ReelItem(ReelItemType id, bool isWild = false) : ReelItem(id, Wilds::AllWilds, isWild) {}
    ReelItem(ReelItemType id, Wilds wildMask, bool isWild = false) : ReelItem(id, Groups::None, wildMask, isWild) {}
    ReelItem(ReelItemType id, Groups groupMask, Wilds wildMask = Wilds::AllWilds, bool isWild = false)
        : _groupMask(groupMask), _wildMask(wildMask), _isWild(isWild), _id(id) {}
    virtual ~ReelItem() = default;

    ReelItemType Id() const { return _id; }
    Groups GroupMask() const { return _groupMask; }
    Wilds WildMask() const { return _wildMask; }
    bool IsWild() const { return _isWild; }
    explicit operator ReelItemType() const { return _id; }

    virtual bool Equals(const ReelItem* other) const { return other && other->_id == _id; }
    bool operator==(const ReelItem& other) const { return Equals(&other); }

    /// Whether the two may stand in one run.
    virtual bool Matches(const ReelItem* other) const {
        return other && (_isWild || other->_isWild ? WildMatches(other) : other->_id == _id);
    }
    bool WildMatches(const ReelItem* other) const {
        if (!other || !(_isWild || other->_isWild)) return false;
        return (static_cast<int>(_wildMask) & static_cast<int>(other->_wildMask)) != 0;
    }

    /// The symbol's name in the keys of match types, and in logs.
    virtual std::string GetStringKey() const { return EnumName(_id); }

protected:
    Groups _groupMask;
    Wilds _wildMask;
    bool _isWild;

private:
    ReelItemType _id;
};

/// A symbol that is known by a value of any type.
template <class T>
class CustomReelItem : public ReelItem {
public:
    /// What follows the id is as for `ReelItem`.
    template <class... Traits>
    explicit CustomReelItem(T id, Traits... traits)
        : ReelItem(ReelItemType::Other, traits...), CustomId(std::move(id)) {}

    explicit operator T() const { return CustomId; }

    bool Equals(const ReelItem* other) const override {
        const auto* custom = dynamic_cast<const CustomReelItem*>(other);
        return custom && custom->CustomId == CustomId;
    }
    bool Matches(const ReelItem* other) const override { return WildMatches(other) || CustomReelItem::Equals(other); }
    std::string GetStringKey() const override {
        if constexpr (DescribedEnum<T>) {
            return EnumName(CustomId);
        } else {
            return fmt::format("{}", CustomId);
        }
    }

    const T CustomId;
};

/// A machine makes each symbol once, and its strips and cells share it. Throughout the kit, `RI` is the symbol class.
template <class RI>
using Symbol = std::shared_ptr<const RI>;

}  // namespace velmor
