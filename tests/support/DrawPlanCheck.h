/*
 * Compares the scene's kept draw plan with a fresh walk of the same scene and describes the first
 * difference found. The tree order is compared first, and the draw order only if that agrees. A
 * test can therefore expect an empty string and get a readable reason when it fails.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "platform/render/DrawPlan.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Graphic.h"

namespace velmor {

/// Where the scene's kept draw plan gives other graphics or states than a full walk does, in draw order and in tree
/// order; empty when it gives the same.
inline std::string PlanDiffersFromAWalk() {
    const auto differs = [](const std::vector<OrderedGraphic>& planned, const std::vector<OrderedGraphic>& walked,
                            const char* order) -> std::string {
        // Must come before the loop, which uses one index for both lists.
        if (planned.size() != walked.size())
            return fmt::format("{} graphics planned, {} walked ({})", planned.size(), walked.size(), order);
        for (std::size_t i = 0; i < planned.size(); ++i) {
            const DrawState& a = planned[i].state;
            const DrawState& b = walked[i].state;
            // Only the first field that differs is named, with the graphic itself tested before
            // its state. Values are compared exactly, alpha included. A field added to DrawState
            // has to be added here too, or a difference in it goes unnoticed.
            const char* field = planned[i].graphic != walked[i].graphic ? "graphic"
                                : a.sortingLayer != b.sortingLayer      ? "sorting layer"
                                : a.sortingOrder != b.sortingOrder      ? "sorting order"
                                : a.insideCanvas != b.insideCanvas      ? "inside a canvas"
                                : a.catchesPointer != b.catchesPointer  ? "catches the pointer"
                                : a.interactable != b.interactable      ? "interactable"
                                : a.alpha != b.alpha                    ? "alpha"
                                : a.clip != b.clip                      ? "clip"
                                                                        : nullptr;
            if (field)
                return fmt::format("the {} of graphic {} ({}) differs ({})", field, i,
                                   walked[i].graphic->GetNode()->Path(), order);
        }
        return "";
    };
    std::vector<OrderedGraphic> planned, walked;
    DrawPlan::Current().CollectInTreeOrder(planned);
    VisitGraphics(Scene::Current().Top(), [&](const OrderedGraphic& item) { walked.push_back(item); });
    if (std::string difference = differs(planned, walked, "tree order"); !difference.empty()) return difference;
    // Both vectors are used again without being cleared, so the two draw order collectors must
    // treat old contents alike, or the sizes would differ for no real reason.
    DrawPlan::Current().CollectInDrawOrder(planned);
    CollectInDrawOrder(Scene::Current().Top(), walked);
    return differs(planned, walked, "draw order");
}

}  // namespace velmor
