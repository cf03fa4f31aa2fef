// Any bytes as an account's save file. A file that reads must never throw, and what it writes back must read the same.

#include "framework/storage/SaveFile.h"
#include "fuzz/FuzzCheck.h"

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SaveFile> content = SaveFile::ReadDataCache(FuzzInput(data, size));
    if (!content) return 0;
    const Bytes written = content->SaveDataCache();
    FuzzExpect(SaveFile::CheckFileIsRight(written), "a written save file has a wrong length field");
    const std::optional<SaveFile> again = SaveFile::ReadDataCache(written);
    FuzzExpect(again.has_value(), "a written save file does not read");
    FuzzExpect(again->version == content->version, "the version changed on the way back");
    FuzzExpect(again->SaveDataCache() == written, "a save file reads back other than it was written");
    return 0;
}
