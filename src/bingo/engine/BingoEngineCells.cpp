// Finding cells across the round's cards, and placing items on them.

#include "bingo/engine/BingoEngine.h"
#include "shared/math/RandomHelper.h"

namespace velmor {

// Without a filter all cards match. The list is a copy, so callers can shuffle it or erase from it
// without disturbing PanelDatas.
BingoPanels BingoEngine::FindPanels(const PanelFilter& panelFilter) const {
    BingoPanels panels = PanelDatas;
    if (panelFilter) std::erase_if(panels, std::not_fn(panelFilter));
    return panels;
}

// Tries the matching cards in shuffled order and returns null only when none of them offers a
// cell.
BingoNodePtr BingoEngine::RandomGetCanUseNoCenterNode(const PanelFilter& panelFilter,
                                                      const NodeFilters& conditions) const {
    for (BingoPanels panels = RandomHelper::Confuse(FindPanels(panelFilter)); !panels.empty(); panels.pop_back()) {
        if (BingoNodePtr node = panels.back()->FindCanUseNoCenterNode(conditions)) return node;
    }
    return nullptr;
}

// Each pass shuffles the cards and takes one cell from each: five cells from two cards come as 2,
// 2 and 1. A card that finds nothing drops out, so the loop ends even when fewer than `count`
// cells can be had.
BingoNodes BingoEngine::RandomGetNodes(int count, const PanelFilter& panelFilter, const NodeFilters& conditions) const {
    BingoNodes nodes;
    for (BingoPanels panels = FindPanels(panelFilter); !panels.empty() && SizeOf(nodes) < count;) {
        RandomHelper::Confuse(panels);
        // Runs backwards, so that erasing a card shifts only those already visited in this pass.
        for (int i = SizeOf(panels) - 1; i >= 0 && SizeOf(nodes) < count; --i) {
            if (BingoNodePtr node = panels[i]->RandomFindNode(conditions)) {
                nodes.push_back(std::move(node));
            } else {
                panels.erase(panels.begin() + i);
            }
        }
    }
    return nodes;
}

// A card has to pass both filters; of its cells, those whose NoCenter is false are kept.
BingoNodes BingoEngine::GetAllPanelCenterNodes(const PanelFilter& panelFilter, const PanelFilter& filter) const {
    BingoNodes centres;
    for (const BingoPanelPtr& panel : FindPanels(panelFilter)) {
        if (filter && !filter(panel)) continue;
        std::ranges::remove_copy_if(panel->AllNodes, std::back_inserter(centres), &BingoNode::NoCenter);
    }
    return centres;
}

BingoNodes BingoEngine::RandomCrateToolItemPerPanel(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter,
                                                    const NodeFilters& conditions) {
    BingoNodes changed;
    for (const BingoPanelPtr& panel : FindPanels(panelFilter)) {
        std::ranges::copy(panel->RandomCreateToolItem(items, conditions), std::back_inserter(changed));
    }
    return changed;
}

BingoNodes BingoEngine::RandomCrateToolItemFast(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter,
                                                const NodeFilters& conditions) {
    BingoNodes changed;
    for (const ToolsItem& item : items) {
        for (int unit = 0; unit < item.Count; ++unit) {
            const BingoNodePtr node = RandomGetCanUseNoCenterNode(panelFilter, conditions);
            // A unit without a cell is dropped, so the returned list can be shorter than the units
            // asked for.
            if (!node) continue;
            node->ChangeItemType(item.Type);
            changed.push_back(node);
        }
    }
    return changed;
}

BingoNodes BingoEngine::RandomCrateToolItem(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter,
                                            const NodeFilters& conditions) {
    // Free cells are collected once and shuffled per card, so taking the last one is a random pick
    // and removing it keeps a cell from being used twice. Cards without free cells stay out, which
    // keeps back() valid.
    std::vector<BingoNodes> freeByCard;
    for (const BingoPanelPtr& panel : FindPanels(panelFilter)) {
        BingoNodes free = RandomHelper::Confuse(panel->FindCanUseNoCenterNodes(conditions));
        if (!free.empty()) freeByCard.push_back(std::move(free));
    }

    BingoNodes changed;
    for (const ToolsItem& item : items) {
        // The turn restarts at the front for each item; without a new shuffle, single-unit items
        // would all go to the same card.
        RandomHelper::Confuse(freeByCard);
        for (int unit = 0; unit < item.Count && !freeByCard.empty(); ++unit) {
            // With three cards that keep free cells, units 0 to 3 go to places 0, 1, 2 and 0.
            const auto free = freeByCard.begin() + unit % SizeOf(freeByCard);
            free->back()->ChangeItemType(item.Type);
            changed.push_back(free->back());
            free->pop_back();
            // Comes last, because erasing the card invalidates `free`.
            if (free->empty()) freeByCard.erase(free);
        }
    }
    return changed;
}

}  // namespace velmor
