#include "drive/Autoplayer.h"

#include <fmt/ranges.h>

#include "app/player/PlayerGD.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/BingoPanelBaseCtrl.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapUICtrl.h"
#include "platform/input/PointerRouter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr float ReactionSeconds = 0.2f;
constexpr int MostActionsPerRound = 6000;
constexpr int MostSwipesInVain = 3;
constexpr float MostSecondsUnderCover = 10;
constexpr const char* Summary = "SummaryUI";

/// The way past each window that asks something, in the order of preference.
constexpr const char* Answers[] = {
    "Content/Accept",
    "Content/CollectButton",
    "7/Content/Yes",
    "2/Play",
    "13/Content/Again",
    "Hole",
    "Content/Ok",
    "Content/NoBuy",
    "Content/OkButton",
    "Content/Later",
    "Content/No",
    "Buttons/OK",
    "Buttons/No",
    "StorePrompt/Content/Cancel",
    "SkipButton",
    "ContiuneButton",
    // A careless tap in the profile asks the device for a photo, which waits as a phone's picker would.
    "PhotoPrompt/Content/Cancel",
};

/// The windows that are open, so that a stuck round says where it is stuck: the game's, and then the device's
/// prompts, which stand beside the game's canvas, above it.
std::string OpenWindows() {
    std::vector<std::string> names;
    for (const Ref<Node>& window : UIManager::UIRoot()->Children()) {
        if (window->IsActive()) names.push_back(window->Name());
    }
    const Ref<Node> canvas = Scene::Current().FindNode("Canvas");
    for (const Ref<Node>& root : Scene::Current().Top().Children()) {
        if (root->IsActive() && root != canvas && root->Get<Canvas>()) names.push_back(root->Name());
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

void Autoplayer::Play(int rounds) {
    for (int round = 1; round <= rounds;) {
        bool hasBegun = false;
        for (int actions = 0; !hasBegun || !_host.TryFind(Summary); ++actions) {
            if (actions == MostActionsPerRound)
                throw std::runtime_error(fmt::format("round {} never ended; open: {}", round, OpenWindows()));
            const bool inRound = BingoGameMainBase::I && !_host.TryFind(Summary);
            // A swipe in vain on the way to one round, made while the map still moved or lay under a window, does
            // not count towards the next.
            if (inRound && !hasBegun) _swipesInVain = 0;
            hasBegun |= inRound;
            Act();
            _host.Wait(ReactionSeconds);
        }
        WaitForTheCover();
        // The tutorial leads a new player into a room of its own choosing first.
        round += ClassicBingoEngine::LevelConfig->Level == _level;
    }
}

void Autoplayer::PlayUntilDecided() {
    const int framesPerReaction = static_cast<int>(std::lround(ReactionSeconds / HeadlessHost::FrameSeconds));
    for (int actions = 0; actions < MostActionsPerRound; ++actions) {
        Act();
        for (int frame = 0; frame < framesPerReaction; ++frame) {
            if (IsDecidedInTheRoom()) return;
            _host.Step();
        }
    }
    throw std::runtime_error(fmt::format("no round in room {} was decided; open: {}", _level, OpenWindows()));
}

bool Autoplayer::IsDecidedInTheRoom() const {
    const Ref<BingoGameMainBase>& round = BingoGameMainBase::I;
    if (!round || !round->Engine || ClassicBingoEngine::LevelConfig->Level != _level || _host.TryFind(Summary))
        return false;
    // As the player sees it: no card is in play any more, or the round has ended otherwise.
    const BingoPanels& cards = round->Engine->PanelDatas;
    return round->Engine->GameState == BingoGameState::GameOver ||
           (!cards.empty() && std::ranges::none_of(cards, &BingoPanel::IsActive));
}

void Autoplayer::WaitForTheCover() {
    for (float waited = 0; TipUIManagerCtrl::I()->IsSwapScencing(); waited += ReactionSeconds) {
        if (waited >= MostSecondsUnderCover)
            throw std::runtime_error(fmt::format("the summary stayed under its cover; open: {}", OpenWindows()));
        _host.Wait(ReactionSeconds);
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
    if (!_host.TryFind("LevelMapUI")) return false;
    CheckRoomOpens();
    const Ref<Node> room = _host.TryFind(fmt::format("Level{}", _level));
    if (!room) return false;
    // Where it shows, clear of the bars, even near the window's edge at an end of the map.
    if (!MapIsInFront()) return false;
    if (TryTap(room->Name())) return true;
    const float height = _host.CenterOf(*room).y / Scene::Current().screenSize.y;
    Swipe({0.5f, 0.5f}, {0.5f, height > 0.5f ? 0.35f : 0.65f});
    _host.Wait(1);
    // A map shorter than its rooms leaves the last ones where no swipe brings them.
    _swipesInVain = _host.CenterOf(*room).y / Scene::Current().screenSize.y == height ? _swipesInVain + 1 : 0;
    if (_swipesInVain == MostSwipesInVain) {
        throw std::runtime_error(
            fmt::format("no swipe brings room {} into reach: it stays at {:.0f}% of the screen's "
                        "height, beyond the end of the map",
                        _level, height * 100));
    }
    return true;
}

bool Autoplayer::MapIsInFront() const {
    const Ref<Node> list = _host.TryFind("LevelMapUI/Content/LevelPageList");
    const auto hits = PointerRouter::Raycast(Scene::Current().screenSize / 2);
    return list && !hits.empty() && hits.front()->IsInside(*list);
}

void Autoplayer::CheckRoomOpens() const {
    const LevelConfigPtr room = QVPCD::GetBigLevelConfig(_level);
    if (!room) throw std::runtime_error(fmt::format("the level table has no room {}", _level));
    if (LevelMapUICtrl::CheckLlevelIsOpen(_level)) return;
    const int opensAt = room->UnlockLevel;
    // A room that the player has reached opens with an animation on the map.
    if (PlayerGD::r().PlayerLevel >= opensAt) return;
    throw std::runtime_error(
        fmt::format("room {} is locked: it opens at level {}, and the player is at level {} "
                    "(--open-levels opens every room)",
                    _level, opensAt, PlayerGD::r().PlayerLevel));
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
