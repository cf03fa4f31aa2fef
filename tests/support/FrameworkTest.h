#pragma once

#include "framework/RegisterFramework.h"
#include "support/SceneTest.h"
#include "support/TempDataFolder.h"

namespace velmor {

/// A scene with the start scene's canvas and cameras, and a data folder of its own.
class FrameworkTest : protected TempDataFolder, public SceneTest {
protected:
    FrameworkTest() {
        RegisterFramework();
        AssetLibrary::Resources().Instantiate("Stage");
    }
};

}  // namespace velmor
