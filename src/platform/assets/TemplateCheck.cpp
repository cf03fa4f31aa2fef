#include "platform/assets/TemplateCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/FillWindow.h"
#include "platform/widgets/Image.h"

namespace velmor {
namespace {

using Faults = std::vector<std::string>;

std::string FaultAt(const TemplateElement& element, std::string_view problem) {
    return fmt::format("{}:{}: {}", element.file, element.line, problem);
}

/// The `<Call>` elements below `element`, in the order in which they were written.
void CollectCalls(const TemplateElement& element, std::vector<const TemplateElement*>& calls) {
    for (const TemplateElement& child : element.children) {
        if (child.tag == "Call") calls.push_back(&child);
        CollectCalls(child, calls);
    }
}

void CheckButton(const Button& button, const TemplateElement& source, Faults& faults) {
    std::vector<const TemplateElement*> written;
    CollectCalls(source, written);
    for (std::size_t i = 0; i < button.calls.size(); ++i) {
        const MethodCall& call = button.calls[i];
        const TemplateElement& where = i < written.size() ? *written[i] : source;
        if (!call.target) {
            faults.push_back(FaultAt(where, fmt::format("the button calls \"{}\" on nothing", call.method)));
        } else if (!MethodTable::Find(*call.target, call.method)) {
            faults.push_back(
                FaultAt(where, fmt::format("nothing on {} has a method \"{}\"", call.target->Path(), call.method)));
        }
    }
}

/// A band beside the frame draws from the calm copy of its scene's picture; without one it would draw the picture's own
/// edge, stretched into streaks. Told once for the four bands of a backdrop.
void CheckBand(const FrameEdgeBand& band, const TemplateElement& source, Faults& faults) {
    const Ref<Image> scene = band.of ? band.of->Get<Image>() : Ref<Image>();
    const SpritePtr sprite = scene ? scene->GetSprite() : nullptr;
    if (!sprite || sprite->calmCopy.width > 0) return;
    const std::string fault =
        FaultAt(source, fmt::format("the bands beside the frame draw from the picture \"{}\" of {}, which has no calm "
                                    "copy: give its art bands=\"true\"",
                                    sprite->name, band.of->Path()));
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
}

void CheckComponent(const Component& component, const TemplateElement& source, Faults& faults) {
    if (const auto* view = dynamic_cast<const ViewBinding*>(&component)) {
        for (const std::string& child : view->MissingChildren(*component.GetNode()))
            faults.push_back(FaultAt(source, fmt::format("{} binds {}, which is not there", source.tag, child)));
    }
    if (const auto* button = dynamic_cast<const Button*>(&component)) CheckButton(*button, source, faults);
    if (const auto* band = dynamic_cast<const FrameEdgeBand*>(&component)) CheckBand(*band, source, faults);
}

/// The `index`th component of that type on the node, counted as the template writes them.
const Component* NthComponent(const Node& node, const std::string& type, int index) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (component->Type().name == type && index-- == 0) return component.get();
    }
    return nullptr;
}

/// Walks the element beside the node that was built from it: nodes and components keep the order of their elements.
void CheckNode(const Node& node, const TemplateElement& source, Faults& faults) {
    int child = 0;
    std::map<std::string, int> componentsSeen;
    for (const TemplateElement& element : source.children) {
        if (element.tag == "Node") {
            if (child < node.ChildCount()) CheckNode(*node.Child(child), element, faults);
            ++child;
        } else if (const Component* component = NthComponent(node, element.tag, componentsSeen[element.tag]++)) {
            CheckComponent(*component, element, faults);
        }
    }
}

void CheckTemplate(TemplateExpander& expander, const std::string& file, Faults& faults) {
    try {
        const TemplateElement source = expander.Expand(file);
        const Ref<Node> root = BuildTemplate(source);
        root->SetName(std::filesystem::path(file).stem().string());  // as loading it names it, for the messages
        try {
            CheckNode(*root, source, faults);
        } catch (...) {
            root->Destroy();
            throw;
        }
        root->Destroy();
    } catch (const std::exception& error) {
        faults.emplace_back(error.what());
    }
}

}  // namespace

bool IsWholeTemplate(const std::string& file) {
    return file.ends_with(".xml") &&
           (file.find("/Template/") != std::string::npos || file.find('/') == std::string::npos);
}

std::vector<std::string> CheckTemplates() {
    const AssetSource& source = AssetLibrary::Resources().Source();
    TemplateExpander expander(source);
    Faults faults;
    for (const std::string& file : source.List("")) {
        if (IsWholeTemplate(file)) CheckTemplate(expander, file, faults);
    }
    return faults;
}

}  // namespace velmor
