#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Shows progress as one picture of several, the children of a node, and cross-fades between them.
class StageMeter {
public:
    explicit StageMeter(int countPerStage) : _countPerStage(countPerStage) {}

    /// Past the last stage, the last one stays.
    void Show(const Node& pictures, int count);

private:
    int _countPerStage;
    int _stage = 0;
};

}  // namespace velmor
