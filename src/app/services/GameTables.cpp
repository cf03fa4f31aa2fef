/*
 * Load gives the table reader the schema's text and two functions to call back: LoadWorkbook for
 * file contents and FindType for types.
 */
#include "app/services/GameTables.h"

#include "app/defines/ProjectDefine.h"
#include "framework/res/ResourceManager.h"
#include "platform/assets/AssetLibrary.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {
namespace {

std::shared_ptr<TextAsset> LoadFile(const std::string& name) {
    return ResourceManager::I().LoadAsset<TextAsset>(ProjectDefine::ExcelTableConfig->abName, name);
}

Bytes LoadWorkbook(const std::string& name) {
    const auto file = LoadFile(name);
    // A missing file gives empty bytes, not an error.
    return file ? file->bytes : Bytes();
}

}  // namespace

const RuntimeType* GameTables::FindType(const std::string& name) {
    if (name.find('.') != std::string::npos) return TypeRegistry::Find(name);
    // A plain name such as Item is looked up as TableRowNamespace, a dot, and Item.
    return &TypeRegistry::Get(fmt::format("{}.{}", TableRowNamespace, name));
}

void GameTables::Load() {
    if (const auto schema = LoadFile(ProjectDefine::ExcelTableConfig->assetName)) {
        TableDataMannager::I().InitConfig(schema->Text(), &LoadWorkbook, &FindType);
    }
}

}  // namespace velmor
