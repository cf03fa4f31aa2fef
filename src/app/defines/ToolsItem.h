#pragma once

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "shared/collections/CTuple.h"
#include "shared/core/Errors.h"
#include "shared/tables/ItemType.h"

namespace velmor {

/// The item kinds of the egg collectible.
enum class QVIT { None, Egg, Sunshine, Grass };
DESCRIBE_ENUM(QVIT, "Bingo.Classic.QVIT", None, Egg, Sunshine, Grass)

/// A kind of either enumeration. Kinds of different enumerations are never equal.
using ItemKind = std::variant<ItemType, QVIT>;

/// A count of items of one kind: a gain when positive, a cost when negative.
struct ToolsItem {
    ToolsItem() = default;
    ToolsItem(ItemKind type, int count) : Type(type), Count(count) {}

    static ToolsItem Get(ItemKind type, int count = 0) { return {type, count}; }

    /// The count of the first item of that kind, or 0.
    static int GetCount(const std::vector<ToolsItem>& items, ItemKind type) {
        const auto item = std::ranges::find(items, type, &ToolsItem::Type);
        return item == items.end() ? 0 : item->Count;
    }

    /// None for a kind of another enumeration.
    velmor::ItemType ItemType() const {
        const auto* type = std::get_if<velmor::ItemType>(&Type);
        return type ? *type : velmor::ItemType::None;
    }

    template <class T>
    CTuple<T, int> To() const {
        if (const T* type = std::get_if<T>(&Type)) return {*type, Count};
        Throw<InvalidCastError>("The item's kind is no " + TypeName(typeid(T)));
    }

    bool operator==(const ToolsItem&) const = default;

    ItemKind Type;
    int Count = 0;
};

/// A `ToolsItem` whose enumeration is known, which is the form that is stored.
template <class T>
struct ToolsItemOf {
    ToolsItemOf() = default;
    ToolsItemOf(T type, int count) : Type(type), Count(count) {}

    /// None when the item's kind is no `T`.
    static std::optional<ToolsItemOf> From(const ToolsItem& item) {
        if (const T* type = std::get_if<T>(&item.Type)) return ToolsItemOf(*type, item.Count);
        return std::nullopt;
    }
    operator ToolsItem() const { return {Type, Count}; }

    bool operator==(const ToolsItemOf&) const = default;

    T Type{};
    int Count = 0;
};
DESCRIBE_RECORD(ToolsItemOf<ItemType>, (), Type, Count)
DESCRIBE_RECORD(ToolsItemOf<QVIT>, (), Type, Count)

}  // namespace velmor
