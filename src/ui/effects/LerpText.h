#pragma once

#include "platform/widgets/Text.h"

namespace velmor {

void ParseField(double& field, const TemplateElement& source);

/// Counts its node's text from `start` to `end`, a step every `updateRate` seconds. The values are not rounded.
class LerpText : public Component {
public:
    using Formatter = Callback<std::string(double)>;

    TEMPLATE_FIELDS(Component, timeLength, start, end, updateRate)

    /// Counts the seconds down to 0.
    static void ShowTimer(const Ref<Node>& obj, double timeLength, Formatter formater = {}, Action onFinish = {});

    double timeLength = 0;
    double start = 0;
    double end = 0;
    float updateRate = 1;
    Formatter formater;
    Action onFinish;

protected:
    void OnStart() override { Show(start); }
    void OnUpdate() override;

private:
    void Show(double value);

    float flag = 0;
    double passTime = 0;
};

}  // namespace velmor
