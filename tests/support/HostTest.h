#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/host/HeadlessHost.h"

namespace velmor {

/// A test that drives the scene as the driver does.
class HostTest : public testing::Test, public HeadlessHost {
protected:
    /// Saves a screenshot for a person to look at, when VELMOR_SHOTS names a folder for them.
    void Show(const std::string& name) const {
        if (const char* folder = std::getenv("VELMOR_SHOTS")) Shoot(std::filesystem::path(folder) / (name + ".png"));
    }
};

}  // namespace velmor
