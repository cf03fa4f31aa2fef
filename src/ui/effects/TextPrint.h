#pragma once

#include "platform/widgets/Text.h"

namespace velmor {

/// Types its node's text out letter by letter, then removes itself.
class TextPrint : public Component {
public:
    TEMPLATE_FIELDS(Component, m_UseTime)

    /// Does nothing on a node without a text.
    static void TextLerp(const Ref<Node>& obj, const std::string& text, float time, Action callback = {});
    /// The time typed so far still counts.
    void SetInfo(const std::string& text, float time, Action callback = {});

    float m_UseTime = 2;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Action m_Callback;
    float m_StartTime = 0;
    /// Absent until it is given, or taken from the text.
    std::optional<std::u16string> m_String;
    Ref<Text> m_Text;
};

}  // namespace velmor
