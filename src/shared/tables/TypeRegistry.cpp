/*
 * Looks up type descriptions by full name, and fields and members within a description. One shared
 * map, filled with the table rows and their enumerations, serves Find and Get and is extended by
 * Add. It holds pointers to descriptions that live elsewhere.
 */
#include "shared/tables/TypeRegistry.h"

#include <map>

#include "shared/core/Errors.h"
#include "shared/tables/BoxConfig.h"
#include "shared/tables/GameLevelConfig.h"
#include "shared/tables/GameRuleConfig.h"
#include "shared/tables/GameTaskConfig.h"
#include "shared/tables/GameVipConfig.h"
#include "shared/tables/MultiLanguageMap.h"
#include "shared/tables/PlayerLevelConfig.h"
#include "shared/tables/ProToolItem.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

using TypesByName = std::map<std::string, const RuntimeType*>;

template <class... Rows>
TypesByName RowTypes() {
    // The key is the row namespace, a dot and the bare type name, as in ExcelReadCode.BoxConfig.
    return {{fmt::format("{}.{}", TableRowNamespace, RuntimeType::Of<Rows>().name), &RuntimeType::Of<Rows>()}...};
}

template <class... Enums>
TypesByName EnumTypes() {
    return {{std::string(EnumFullName<Enums>()), &RuntimeType::Of<Enums>()}...};
}

TypesByName& Types() {
    // Built on the first call, so a registration that runs during static initialisation already
    // finds the map ready.
    static TypesByName types = [] {
        TypesByName all = RowTypes<GameLevelConfig, PlayerLevelConfig, GameVipConfig, GameTaskConfig, GameRuleConfig,
                                   BoxConfig, ProToolItem, MultiLanguageMap>();
        // Merging leaves an existing entry in place if a name occurs twice.
        all.merge(EnumTypes<ItemType, QuestType, QuestGroupType>());
        return all;
    }();
    return types;
}

}  // namespace

const RuntimeType::Field* RuntimeType::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    // Points into the vector of fields, so it holds only as long as that vector is unchanged.
    return found == fields.end() ? nullptr : &*found;
}

Any RuntimeType::ParseMember(std::string_view memberName) const {
    for (const auto& [each, value] : members) {
        // Blanks around the name and its letter case do not matter. If two members differ only in
        // case, the first in map order wins.
        if (StringHelper::EqualsIgnoreCase(each, StringHelper::Trim(memberName))) return value;
    }
    Throw<std::invalid_argument>(fmt::format("{} has no member '{}'", name, memberName));
}

const RuntimeType* TypeRegistry::Find(const std::string& fullName) {
    const auto found = Types().find(fullName);
    return found == Types().end() ? nullptr : found->second;
}

const RuntimeType& TypeRegistry::Get(const std::string& fullName) {
    if (const RuntimeType* type = Find(fullName)) return *type;
    Throw<std::invalid_argument>(fmt::format("there is no type '{}'", fullName));
}

void TypeRegistry::Add(const std::string& fullName, const RuntimeType& type) {
    // Replaces an earlier entry of that name. Only the address is stored, so the description must
    // live as long as the registry; those from RuntimeType::Of are static and do.
    Types()[fullName] = &type;
}

}  // namespace velmor
