/*
 * Settles the language index once per run and leaves it in langType, which other code reads.
 * Storing a choice changes the preference alone, so langType keeps its value until MyInit runs
 * again.
 */
#include "app/services/MultiLangManager.h"

#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "platform/device/Preferences.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr char LanguageKey[] = "Multi_Language_Type";
constexpr int English = 0;

}  // namespace

void MultiLangManager::MyInit() {
    CLoger::Log("now system language is " + SDKManager::I().GetSystemLanguage());
    langType = NowLanguageType();
    // This catches NoLanguage (-1) as well as a stored index past the table's end, such as 15.
    if (langType < 0 || langType >= SizeOf(multiLangTypes)) langType = GetSystemLangType();
    if (langType == NoLanguage) langType = English;
}

int MultiLangManager::NowLanguageType() {
    return Preferences::GetInt(LanguageKey, NoLanguage);
}

void MultiLangManager::SetNowLanguageType(int type) {
    Preferences::SetInt(LanguageKey, type);
}

int MultiLangManager::GetSystemLangType() {
    const auto parts = StringHelper::Split(SDKManager::I().GetSystemLanguage(), '-');
    std::string code = parts.front();
    // Chinese is told apart by region: "zh-TW" becomes "zh-HK". Other languages drop theirs, so
    // "pt-BR" gives "pt", index 12.
    if (code == "zh" && parts.size() == 2) code = parts.back() == "CN" ? "zh-CN" : "zh-HK";
    const auto found = std::ranges::find(multiLangTypes, code);
    return found == multiLangTypes.end() ? NoLanguage : static_cast<int>(found - multiLangTypes.begin());
}

}  // namespace velmor
