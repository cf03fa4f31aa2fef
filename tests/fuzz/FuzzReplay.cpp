// Replays every input of the fuzz programs' corpora, and every input that once made one of them fail, through the
// program's own entry function. The build renames each program's entry after its file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shared/core/Guard.h"

// Each row makes both a declaration and a table entry, so the two cannot drift apart. The name
// must match the renamed entry, as SaveFile gives SaveFileFuzzTestOneInput; the second value is
// the folder of its inputs.
#define VELMOR_FUZZ_ENTRIES(X) \
    X(SaveFile, "save-file") X(Workbook, "workbook") X(Packet, "packet") X(Bridge, "bridge") X(Template, "template")

#define VELMOR_DECLARE_ENTRY(name, folder) extern "C" int name##FuzzTestOneInput(const std::uint8_t*, std::size_t);
VELMOR_FUZZ_ENTRIES(VELMOR_DECLARE_ENTRY)

namespace velmor {
namespace {

namespace fs = std::filesystem;

struct FuzzProgram {
    const char* folder;
    int (*entry)(const std::uint8_t*, std::size_t);
};

#define VELMOR_LIST_ENTRY(name, folder) FuzzProgram{folder, &name##FuzzTestOneInput},
constexpr FuzzProgram Programs[] = {VELMOR_FUZZ_ENTRIES(VELMOR_LIST_ENTRY)};

std::vector<std::uint8_t> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class FuzzReplay : public testing::TestWithParam<FuzzProgram> {};

TEST_P(FuzzReplay, EveryKeptInputPasses) {
    int replayed = 0;
    for (const char* kind : {"corpus", "found"}) {
        const fs::path folder = fs::path("fuzz") / kind / GetParam().folder;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            const std::vector<std::uint8_t> input = ReadFile(file.path());
            // A failed expectation lets the loop go on, so one run can report several bad inputs,
            // each with its path from the trace.
            EXPECT_NO_THROW(GetParam().entry(input.data(), input.size()));
            // The packet and workbook entries do not look at the faults themselves, so theirs
            // would show here.
            EXPECT_TRUE(Faults::Take().empty());
            ++replayed;
        }
    }
    // Missing folders are skipped above, so without this a wrong working directory would pass with
    // nothing replayed.
    EXPECT_GT(replayed, 0) << "no seed for " << GetParam().folder;
}

// gtest allows no hyphen in a test name, so save-file becomes savefile.
INSTANTIATE_TEST_SUITE_P(, FuzzReplay, testing::ValuesIn(Programs), [](const auto& program) {
    std::string name = program.param.folder;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace velmor
