#pragma once

#include <array>
#include <string_view>

#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// Decides the display language: the player's stored choice, else the system's language, else English.
class MultiLangManager : public SingleSysObj<MultiLangManager> {
public:
    static constexpr int NoLanguage = -1;
    /// A language is an index into this table.
    static constexpr std::array<std::string_view, 15> multiLangTypes{
        "en", "zh-CN", "zh-HK", "ru", "ja", "ko", "fr", "de", "id", "it", "ms", "ar", "pt", "es", "th"};

    void OutInit() { MyInit(); }
    void MyInit();

    /// The stored choice, or `NoLanguage`.
    static int NowLanguageType();
    static void SetNowLanguageType(int type);
    /// `NoLanguage` when the system's is not in the table.
    static int GetSystemLangType();

    /// The language of this run; always a valid index.
    int langType = 0;
};

}  // namespace velmor
