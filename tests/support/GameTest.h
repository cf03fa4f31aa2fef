#pragma once

#include "app/defines/ProjectDefine.h"
#include "app/player/PDM.h"
#include "app/services/GameTables.h"
#include "app/shell/RegisterGame.h"
#include "shared/core/RandomSource.h"
#include "shared/core/WallClock.h"
#include "shared/tables/TableCompiler.h"
#include "support/FrameworkTest.h"

namespace velmor {

/// The game short of its screens: a new guest account, the shipped tables, seeded chance, and a clock that stands
/// at noon on Wednesday, 15 May 2024, local time, and moves with the frames.
class GameTest : public FrameworkTest {
protected:
    GameTest() {
        RegisterGame();
        SetNow(DateTime(2024, 5, 15, 12));
        RandomSource::Seed(1);
        PDM::ChangeAccount(ProjectDefine::GuestId);
        GameTables::Load();
    }

    static void SetNow(DateTime localTime) { WallClock::Set(localTime.ToUniversalTime().Ticks()); }

    /// Replaces a shipped table, before its first use, by one in the form of content/tables.
    void UseTable(const std::string& name, const std::string& text) {
        const std::string& folder = ProjectDefine::ExcelTableConfig->abName;
        ExcelTablesConfig schema;
        schema.ReadConfig(Require(AssetLibrary::Resources().LoadText(folder + "Config")).Text(), "");
        const Bytes workbook = CompileTable(schema, name, text);
        assets->files[folder + name + ".bytes"].assign(workbook.begin(), workbook.end());
    }
};

}  // namespace velmor
