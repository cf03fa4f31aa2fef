// Any bytes as a table schema and a workbook, split at the first zero byte, read as the game reads its tables.
// Only the errors that the reader documents may escape it: a broken schema, a cut-off workbook, a negative length or
// count, a type that the schema names and nobody knows, or a field element without a name or a type.

#include <algorithm>

#include "fuzz/FuzzCheck.h"
#include "shared/io/EndOfDataError.h"
#include "shared/tables/BoxConfig.h"
#include "shared/tables/GameLevelConfig.h"
#include "shared/tables/GameRuleConfig.h"
#include "shared/tables/GameTaskConfig.h"
#include "shared/tables/GameVipConfig.h"
#include "shared/tables/MultiLanguageMap.h"
#include "shared/tables/PlayerLevelConfig.h"
#include "shared/tables/ProToolItem.h"
#include "shared/tables/TableDataMannager.h"

using namespace velmor;

namespace {

/// As the game resolves names: a short name is a row type, a dotted one a full name.
const RuntimeType* FindType(const std::string& name) {
    if (name.find('.') != std::string::npos) return TypeRegistry::Find(name);
    return &TypeRegistry::Get(fmt::format("{}.{}", TableRowNamespace, name));
}

template <class Call>
void Documented(Call call) {
    try {
        call();
    } catch (const EndOfDataError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::runtime_error& error) {
        RethrowUnlessPlain(error);
    }
}

template <class... Rows>
void ReadRows(TableDataMannager& tables) {
    (Documented([&] { tables.GetTableRowDatas<Rows>(); }), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input = FuzzInput(data, size);
    const auto split = std::ranges::find(input, 0);
    const std::string schema(input.begin(), split);
    const Bytes workbook(split == input.end() ? split : split + 1, input.end());

    TableDataMannager tables;
    int reports = 0;
    tables.OnException = [&](const std::exception&) { ++reports; };
    try {
        tables.InitConfig(
            schema, [&](const std::string&) { return workbook; }, &FindType);
    } catch (const std::runtime_error& error) {
        RethrowUnlessPlain(error);
        return 0;
    }
    ReadRows<GameLevelConfig, PlayerLevelConfig, GameVipConfig, GameTaskConfig, GameRuleConfig, BoxConfig, ProToolItem,
             MultiLanguageMap>(tables);
    std::shared_ptr<const AnyMap> settings;
    Documented([&] { settings = tables.GetVertTableData("BingoConfigs", "BingoConfigs"); });
    // A table that was read is served from the cache from then on.
    if (settings)
        FuzzExpect(tables.GetVertTableData("BingoConfigs", "BingoConfigs") == settings, "a table was read anew");
    return 0;
}
