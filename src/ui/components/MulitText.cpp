/*
 * Looks up keys in one table that all components share and writes the result into a text widget.
 * Each component remembers its last key and values, so ReShow can build the text again after Init
 * has replaced the table. Components that already show something are not told of a new table;
 * somebody has to call ReShow on them.
 */
#include "ui/components/MulitText.h"

#include <map>

#include "shared/core/RestartHooks.h"
#include "shared/text/CompositeFormat.h"
#include "shared/text/StringHelper.h"

namespace velmor {

bool MulitText::IsStrictMode = false;

namespace {

std::map<std::string, std::string> keyToValueMap;

const RestartHook forgetTable([] {
    keyToValueMap.clear();
    MulitText::IsStrictMode = false;
});

std::string TableKey(const std::string& key) {
    // Used both for storing and for looking up, so IsStrictMode must be set before Init. If
    // "Title" was stored as "title", a strict lookup of "Title" misses it.
    return MulitText::IsStrictMode ? key : StringHelper::ToLower(key);
}

std::string FillIn(const std::string& format, const std::vector<Any>& values) {
    // Without values the text skips the formatter, so braces in it are shown as they are.
    return values.empty() ? format : CompositeFormat::Format(format, values);
}

Ref<MulitText> MulitTextOf(const Ref<Text>& text) {
    const auto found = text->GetNode()->GetOrAdd<MulitText>();
    if (!found->textComp) found->textComp = text;  // on an inactive node it has not looked for itself yet
    return found;
}

}  // namespace

void MulitText::Init(const std::vector<std::pair<std::string, std::string>>& kvMap) {
    keyToValueMap.clear();
    for (const auto& [name, text] : kvMap) keyToValueMap.emplace(TableKey(name), text);
}

std::string MulitText::GetValue(const std::string& key, bool notFindBackKey) {
    if (key.empty()) return "";
    const auto found = keyToValueMap.find(TableKey(key));
    if (found != keyToValueMap.end()) return found->second;
    return notFindBackKey ? key : "";
}

void MulitText::SetText(std::string newKey, std::vector<Any> value) {
    if (!textComp) return;
    key = std::move(newKey);
    dynaValue = std::move(value);
    textComp->SetText(FillIn(GetValue(key, true), dynaValue));
}

void MulitText::ReShow() {
    // Both arguments are passed as copies, so SetText can move them back into the same fields.
    if (!key.empty()) SetText(key, dynaValue);
}

void MulitText::OnCreate() {
    if (!textComp) textComp = OwnNode().Get<Text>();
    // The text found here becomes the stored key, so a later ReShow looks up that key and not the
    // translated text.
    if (AwakeSet && textComp) SetText(key.empty() ? textComp->GetText() : key);
}

void MulitTextExtent::SetMulitText(const Ref<Text>& textComp, std::string key, std::vector<Any> value) {
    if (textComp) MulitTextOf(textComp)->SetText(std::move(key), std::move(value));
}

void MulitTextExtent::ReShowMulitText(const Ref<Text>& textComp) {
    if (textComp) MulitTextOf(textComp)->ReShow();
}

}  // namespace velmor
