#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Runs a text through a visible area, round and round. Once moving, a text that fits scrolls as well.
class TextMoveAniCtr : public Component {
public:
    enum class MoveDir { Left2Right, Right2Left };

    TEMPLATE_FIELDS(Component, text, active, atuoMove, dir, moveSpeed)

    void StartMove();
    /// Measures both, and lines the leading end of a long text up with the area's edge.
    void ReSetDataAndTextPos();
    /// As last measured.
    bool GetNeedMove() const { return textSize.x > activeSize.x; }

    Ref<Node> text;
    /// The visible area. Without one the text stays where it is.
    Ref<Node> active;
    bool atuoMove = true;
    MoveDir dir = MoveDir::Left2Right;
    float moveSpeed = 1;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float moveSign() const { return dir == MoveDir::Left2Right ? 1 : -1; }

    Vec2 textSize;
    Vec2 activeSize;
    bool isMove = false;
};
DESCRIBE_ENUM(TextMoveAniCtr::MoveDir, "TextMoveAniCtr+MoveDir", Left2Right, Right2Left)

}  // namespace velmor
