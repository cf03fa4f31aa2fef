// Any bytes as a template, expanded and built as the game builds its screens, then run for a few frames. A mistake
// may only ever be a `TemplateError`, and what was built must run and be destroyed without a fault.

#include <map>

#include "fuzz/FuzzCheck.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/host/RegisterPlatform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateElement.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

using namespace velmor;

namespace {

constexpr float Frame = 1.0f / 30;

/// The input as "Fuzz.xml", beside a file to include and a few styles.
class FuzzSource : public AssetSource {
public:
    explicit FuzzSource(ByteView input) {
        _files["Fuzz.xml"].assign(input.begin(), input.end());
        Add("Kit/Box.xml", R"(<Node size="50,30"><Params label="box" n="2"/>
            <Node name="Label" anchor="top"><Text use="big" text="${label}"/></Node>
            <Repeat count="${n}"><Node name="Cell${i}" pos="${i*10},0"/></Repeat></Node>)");
        Add("Styles/Fuzz.xml", R"(<Styles><Style name="big" fontSize="40"/><Style name="huge" use="big" outline="2"/>
            </Styles>)");
    }

    std::optional<Bytes> Read(const std::string& path, std::size_t limit) const override {
        const auto file = _files.find(path);
        if (file == _files.end()) return std::nullopt;
        return Bytes(file->second.begin(), file->second.begin() + std::min(limit, file->second.size()));
    }

    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> paths;
        for (const auto& [path, content] : _files) {
            if (path.starts_with(folder)) paths.push_back(path);
        }
        return paths;
    }

private:
    void Add(const std::string& path, std::string_view text) { _files[path].assign(text.begin(), text.end()); }

    std::map<std::string, Bytes> _files;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterPlatform(), true);
    (void)registered;
    {
        Scene scene;
        AssetLibrary::Resources().SetSource(std::make_shared<FuzzSource>(FuzzInput(data, size)));
        try {
            // A few frames, so that the components start, update, animate and lay out.
            if (const Ref<Node> built = AssetLibrary::Resources().Instantiate("Fuzz")) {
                for (int frame = 0; frame < 3; ++frame) scene.Step(Frame);
                if (built) built->Destroy();
            }
        } catch (const TemplateError&) {
        }
        scene.Step(Frame);
    }
    RestartHooks::RunAll();
    const std::vector<std::string> faults = Faults::Take();
    FuzzExpect(faults.empty(), faults.empty() ? "" : "a fault after building a template: " + faults.front());
    return 0;
}
