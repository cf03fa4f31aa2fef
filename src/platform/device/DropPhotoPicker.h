#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Node.h"

namespace velmor {

/// Asks the player to drop a picture on the window, in a prompt above everything else.
class DropPhotoPicker : public Object, public PhotoPicker {
public:
    void Pick(Answer answer) override;
    void OnFileDropped(const std::string& path) override;

private:
    void Cancel() { Finish(std::nullopt); }
    void Finish(const std::optional<Bitmap>& photo);

    Ref<Node> _prompt;
    Answer _answer;
};

}  // namespace velmor
