#pragma once

#include "platform/widgets/Text.h"

namespace velmor {

/// Fills a text from a shared table of keys, with values in place of "{0}", "{1}" and so on.
class MulitText : public Component {
public:
    TEMPLATE_FIELDS(Component, textComp, key, AwakeSet)

    /// Replaces the table. Of keys that turn out equal, the first stays.
    static void Init(const std::vector<std::pair<std::string, std::string>>& kvMap);
    static std::string GetValue(const std::string& key, bool notFindBackKey);

    /// A key that the table lacks is shown itself.
    void SetText(std::string newKey, std::vector<Any> value = {});
    void ReShow();

    /// Unless it is set, keys are compared in lower case.
    static bool IsStrictMode;

    /// The node's own text unless set.
    Ref<Text> textComp;
    std::string key;
    /// Fills the text at creation; without a key, what it says is the key.
    bool AwakeSet = false;
    std::vector<Any> dynaValue;

protected:
    void OnCreate() override;
};

/// The same for any text, which gets a `MulitText` when it has none.
class MulitTextExtent {
public:
    static void SetMulitText(const Ref<Text>& textComp, std::string key, std::vector<Any> value = {});
    static void ReShowMulitText(const Ref<Text>& textComp);
};

}  // namespace velmor
