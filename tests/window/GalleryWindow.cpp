// Shows the widget gallery in a real window and prints what its controls report. gallery.sh drives it.

#include <iostream>

#include "platform/assets/AssetLibrary.h"
#include "platform/host/LeakSuppressions.h"
#include "platform/host/RegisterPlatform.h"
#include "platform/host/WindowHost.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace velmor {
namespace {

void Say(const std::string& line) {
    // std::endl flushes, so a script that reads the output through a pipe gets each line as it
    // happens.
    std::cout << line << std::endl;
}

class Reporter : public Component {
    void OnStart() override {
        for (const auto& button : GetNode()->GetAllBelow<Button>()) {
            // The name is captured by value because the handler outlives the loop variable.
            button->onClick.Add([name = button->GetNode()->Name()] { Say("click " + name); });
        }
        GetNode()->GetBelow<Toggle>()->onValueChanged.Add([](bool on) { Say(on ? "toggle on" : "toggle off"); });
        GetNode()->GetBelow<Slider>()->onValueChanged.Add([](float value) { Say(fmt::format("slider {}", value)); });
    }

    void OnUpdate() override {
        const Vec2 size = Scene::Current().screenSize;
        // The exchange stores the new size and yields the old one, so a line appears only when the
        // size changes, not on each update.
        if (std::exchange(_size, size) != size) Say(fmt::format("size {}x{}", size.x, size.y));
        if (Input::Current().WentUp(Key::Escape)) Say("escape");
    }

    void OnFocusChanged(bool hasFocus) override { Say(hasFocus ? "focus on" : "focus off"); }
    void OnDestroy() override { Say("quit"); }

    Vec2 _size;
};

}  // namespace
}  // namespace velmor

// The try covers the whole body, so a failure to open the window or load the gallery also ends in
// the handler. The locals are already destroyed by then.
int main() try {
    using namespace velmor;
    RegisterPlatform();
    WindowHost window("Gallery", ReferenceSize);
    // Declared after the window, so it is destroyed before it.
    const Scene scene;
    const auto content = ShippedContentFolder();
    AssetLibrary::Resources().SetSource(
        std::make_shared<FolderSource>(std::vector{content.parent_path() / "fixtures", content}));
    // The source must be set first, since the gallery template is looked up in it.
    AssetLibrary::Resources().Instantiate("Gallery")->Add<Reporter>();
    window.Run();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
