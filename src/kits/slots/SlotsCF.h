#pragma once

#include <optional>

#include "app/services/PCF.h"
#include "kits/slots/Reel.h"
#include "platform/media/LineStrip.h"

namespace velmor {

/// A slot game's asset folders, and the drawing of a win line.
class SlotsCF {
public:
    static constexpr std::string_view SlotsLevelSpite = "ClassisSlots/Sprite/";
    static constexpr std::string_view LevelMapSpritePath = "ClassisSlots/Sprite/LevelMap/";
    static constexpr std::string_view ClassisSlotsConfigPath = "GameData/ClassicSlots/";

    /// A copy of the template that runs through the cells and `offset` beyond both ends; none unless it is a line.
    /// A cell that is absent, or that `posGeter` cannot place, is passed over.
    template <class RI>
    static Ref<LineStrip> DrawWinLine(const SlotCells<RI>& items, const Ref<Node>& lineTemplate,
                                      const Ref<Node>& contaner,
                                      const std::function<std::optional<Vec2>(int reel, int row)>& posGeter,
                                      float offset) {
        if (!lineTemplate || !lineTemplate->Get<LineStrip>()) return nullptr;
        std::vector<Vec2> points;
        for (const SlotCell<RI>& cell : items) {
            if (!cell) continue;
            if (const auto point = posGeter(cell->ReelIndex(), cell->RowIndex())) points.push_back(*point);
        }
        if (!points.empty()) {
            points.insert(points.begin(), points.front() - Vec2{offset, 0});
            points.push_back(points.back() + Vec2{offset, 0});
        }
        const Ref<LineStrip> line = PCF::CreateObj(lineTemplate, contaner)->Get<LineStrip>();
        line->SetPoints(std::move(points));
        return line;
    }
};

}  // namespace velmor
