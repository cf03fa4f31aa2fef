#pragma once

#include "platform/widgets/Image.h"

namespace velmor {

/// Fades its node's image from one colour to another; then it turns round, starts over or removes itself.
class ColorAnimation : public Component {
public:
    enum class LoopType { PingPong, Reset, None };

    TEMPLATE_FIELDS(Component, startColor, endColor, time, loopType)

    /// A new fade starts from white; one that is running keeps its start colour and its clock.
    static void ColorTo(const Ref<Node>& target, Color color, float time, LoopType loopType = LoopType::None);
    using Component::Destroy;
    static void Destroy(const Ref<Node>& target, bool isCover = false);

    void SetInfor(Color color, float seconds, LoopType loop = LoopType::None);
    /// Gives the image back the colour that it had before.
    void Cover();

    Color startColor;
    Color endColor;
    float time = 1;
    LoopType loopType = LoopType::PingPong;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Image> m_Image;
    float m_StartTime = 0;
    Color m_ImageColor;
};
DESCRIBE_ENUM(ColorAnimation::LoopType, "ColorAnimation+LoopType", PingPong, Reset, None)

}  // namespace velmor
