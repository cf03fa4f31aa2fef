#include "drive/Autoplayer.h"

#include <fmt/ranges.h>

#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/BingoPanelBaseCtrl.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Button.h"

namespace velmor {
namespace {

constexpr float ReactionSeconds = 0.2f;
constexpr int MostActionsPerRound = 6000;
constexpr const char* Summary = "SummaryUI";

/// The way past each window that asks something, in the order of preference.
constexpr const char* Answers[] = {
    "Content/Accept",   "Content/CollectButton",
    "7/Content/Yes",    "2/Play",
    "13/Content/Again", "Hole",
    "Content/Ok",       "Content/NoBuy",
    "Content/OkButton", "Content/Later",
    "Content/No",       "Buttons/OK",
    "Buttons/No",       "StorePrompt/Content/Cancel",
    "SkipButton",       "ContiuneButton",
};

/// The windows that are open, so that a stuck round says where it is stuck.
std::string OpenWindows() {
    std::vector<std::string> names;
    for (const Ref<Node>& window : UIManager::UIRoot()->Children()) {
        if (window->IsActive()) names.push_back(window->Name());
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

void Autoplayer::Play(int rounds) {
    for (int round = 1; round <= rounds; ++round) {
        bool hasBegun = false;
        for (int actions = 0; !hasBegun || !_host.TryFind(Summary); ++actions) {
            if (actions == MostActionsPerRound)
                throw std::runtime_error(fmt::format("round {} never ended; open: {}", round, OpenWindows()));
            hasBegun |= BingoGameMainBase::I && !_host.TryFind(Summary);
            Act();
            _host.Wait(ReactionSeconds);
        }
    }
}

void Autoplayer::Act() {
    if (AnswerWindow() || LeaveStore() || PlaceBet() || TryTap("Content/Close")) return;
    BingoGameMainBase::I ? PlayCards(*BingoGameMainBase::I) : EnterRoom();
}

bool Autoplayer::TryTap(std::string_view path) {
    for (const Ref<Node>& node : _host.FindAll(path)) {
        if (!node->Get<Button>() || !_host.CanTap(*node)) continue;
        _host.Tap(*node);
        return true;
    }
    return false;
}

bool Autoplayer::AnswerWindow() {
    return std::ranges::any_of(Answers, [&](const char* path) { return TryTap(path); });
}

bool Autoplayer::LeaveStore() {
    // The store opens on its gems when they do not cover a bet.
    if (TryTap("GemPacks/Content/GoodsList/Pack0/Buy")) {
        _host.Wait(1);
        TryTap("StorePrompt/Content/Buy");
        _host.Wait(1);
    }
    return TryTap("GameChargeUI/Content/CloseButton");
}

bool Autoplayer::PlaceBet() {
    const auto& room = ClassicBingoEngine::LevelConfig;
    if (!room || room->Level != _level || !TryTap(fmt::format("CardList/Cards{}", _cards))) return false;
    _host.Wait(1);
    TryTap("BetSelectUI/Content/PlayNow");
    _host.Wait(1);
    return true;
}

bool Autoplayer::EnterRoom() {
    const Ref<Node> room = _host.TryFind(fmt::format("Level{}", _level));
    if (!room) return false;
    const float height = _host.CenterOf(*room).y / Scene::Current().screenSize.y;
    if (height > 0.2f && height < 0.8f) return TryTap(room->Name());
    Swipe({0.5f, 0.5f}, {0.5f, height > 0.5f ? 0.35f : 0.65f});
    _host.Wait(1);
    return true;
}

bool Autoplayer::PlayCards(const BingoGameMainBase& screen) {
    if (!screen.Engine || screen.Engine->GameState != BingoGameState::PlayIng) return false;
    const std::vector<int>& called = CallNumberManager::I().AleryCallNumbers;
    bool waitsOnAnotherPage = false;
    for (const Ref<BingoPanelBaseCtrl>& card : screen.PanelCtrls) {
        if (!BingoPanel::CanOpration(card->PanelData)) continue;
        for (const BingoGridNodePtr& cell : card->Grid->AllNodes) {
            const BingoNode& data = *cell->NodeData;
            if (data.SelectState == NodeSelectState::SelectedRight || std::ranges::count(called, data.Number) == 0)
                continue;
            if (!screen.IsNowPage(card->PanelData->PanelId)) {
                waitsOnAnotherPage = true;
                continue;
            }
            _host.Tap(_host.CenterOf(*cell->NodeObj));
            return true;
        }
    }
    if (!waitsOnAnotherPage) return TryTap("PowerIcon");
    Swipe({0.5f, 0.3f}, {0.5f, 0.7f});
    _host.Wait(0.3f);
    return true;
}

void Autoplayer::Swipe(Vec2 from, Vec2 to) {
    _host.Drag(from * Scene::Current().screenSize, to * Scene::Current().screenSize);
}

}  // namespace velmor
