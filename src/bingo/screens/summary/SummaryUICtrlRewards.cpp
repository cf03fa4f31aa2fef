/*
 * Plays the summary screen's bonuses one at a time and carries what each one pays to the counters.
 * DoOtherRewardAniInit builds a timed sequence for a bonus: the previous row slides out, its own
 * row slides in and plays its clip, then ShowOtherRewardAni sends the icons off. The old and new
 * amounts are attached to the counter before the flight, because the counter's text only starts to
 * climb when the first icon lands. Each sequence but the puzzle's ends by asking the task queue
 * for the next step, and lastRewardInfoObj links one call to the next.
 */
#include "app/services/ProjectExtent.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/CLoger.h"
#include "framework/NumberExtention.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SampleTweenVaule.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Tween.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

using Attached = AttachDataExtention;
using enum ItemType;

/// The bonuses whose row shows a count.
constexpr std::array commonRewardItemTypes{CoinTool, DiamondTool, XpTool, Bingo, MarkNumber, Puzzle};
// These pay out as Xp, so ShowOtherRewardAni sends one Xp flight for them and does not go through
// the reward list.
constexpr std::array ExperienceBonuses{XpTool, MarkNumber, DoubleXp};
// Times both the slide of a row and the wait before the old row is switched off, so a row is not
// hidden halfway through its slide.
constexpr float SlideSeconds = 0.5f;
constexpr float GainTextRise = 80;

}  // namespace

// Searches the counters by their attached "type". A counter without one reads as None and is
// passed over for any real type. Gives null when no counter matches, which callers have to check.
std::shared_ptr<SummaryUICtrl::RewardItem_IC> SummaryUICtrl::GetICByItemType(ItemType type) {
    for (const Ref<Node>& counter : _rewadItems->Children()) {
        if (Attached::GetData(counter, this, "type", None) != type) continue;
        return ProjectExtent::BindItem<RewardItem_IC>(counter, this);
    }
    return nullptr;
}

// Keeps the range on the counter itself until LerpAddRewardItemText reads it at landing. A second
// call for the same type replaces the first range.
void SummaryUICtrl::AddRewardItemLerpData(ItemType type, int sv, int ev) {
    const auto counter = GetICByItemType(type);
    if (!counter) return;
    Attached::AddData(counter->self, this, "sv", sv);
    Attached::AddData(counter->self, this, "ev", ev);
}

void SummaryUICtrl::LerpAddRewardItemText(ItemType type) {
    const auto counter = GetICByItemType(type);
    if (!counter) return;
    const double start = Attached::GetData<int>(counter->self, this, "sv");
    const double end = Attached::GetData<int>(counter->self, this, "ev");
    const auto show = [text = Ref<Text>(counter->count), start, end](float progress) {
        // From 100 to 250, a progress of 0.5 shows 175. Doubles hold every int exactly, so the
        // last step shows the end value itself, and the subtraction cannot overflow as it could
        // with ints.
        text->SetText(NumberExtention::ToKMBStr(static_cast<int>(start + (end - start) * progress)));
    };
    SampleTweenVaule::Float0To1Tween(this, 0.5f, {counter->count, show});
}

// A kind outside this table, such as Xp, makes at() throw. A listed kind may still give a null
// row, which DoOtherRewardAniInit handles.
Ref<Node> SummaryUICtrl::BonusRow(ItemType kind) const {
    const std::map<ItemType, Ref<Node>> rows{
        {CoinTool, rewardInfoIc.coinToolReward},     {DiamondTool, rewardInfoIc.diamonToolReward},
        {XpTool, rewardInfoIc.xpToolsReward},        {Bingo, rewardInfoIc.bingoReward},
        {MarkNumber, rewardInfoIc.markReward},       {DoubleXp, rewardInfoIc.doubleXpRewad},
        {DoubleAllWin, rewardInfoIc.doubleAllRewad}, {Puzzle, rewardInfoIc.puzzleReward}};
    return rows.at(kind);
}

// With a previous row and a clip of 1 second, the icons leave at 0.5 + 0.6 + 1 = 2.1 seconds and
// the next task starts at 4.1. With neither, the times are 0.6 and 2.6.
void SummaryUICtrl::DoOtherRewardAniInit(ItemType kind, const std::string& key) {
    const Ref<Node> row = BonusRow(kind);
    if (!row) {
        CLoger::LogWarning(fmt::format("The summary has no row for {}: its bonus is counted without one", key));
    } else if (const Ref<Node> count = row->Find("RewardCount");
               count && std::ranges::count(commonRewardItemTypes, kind)) {
        count->Get<Text>()->SetText(fmt::format("x {}", lastEngine->GetNRR(kind)));
    }

    const Ref<Sequence> step = Tweens::NewSequence();
    // The row is remembered even when it is null, so that the next bonus does not slide out a row
    // that has already gone.
    if (const Ref<Node> previous = std::exchange(lastRewardInfoObj, row)) {
        RewardItemShowAndHidden(previous, false, true);
        step->AppendInterval(SlideSeconds)->AppendCallback({previous, [previous] { previous->SetActive(false); }});
    }
    if (row) {
        step->AppendCallback(WhileStaying({this, [this, row] {
                                               row->SetActive(true);
                                               RewardItemShowAndHidden(row, true, true);
                                           }}));
        // Covers the 0.5 second slide-in with a little to spare, so the clip starts on a row at
        // rest.
        step->AppendInterval(0.6f);
        if (const auto clip = row->Get<ClipPlayer>()) {
            step->AppendCallback(WhileStaying({this, [clip] { clip->Play(); }}))->AppendInterval(clip->Length());
        }
    }
    // What cannot be shown is still counted: it flies from where the rows are.
    const auto fly = [=, this] {
        ShowOtherRewardAni(kind, Info(key), (row ? row : Ref<Node>(_rewardInfoPart))->WorldPosition());
    };
    step->AppendCallback(WhileStaying({this, fly}));
    // The puzzle moves on by itself, once its pieces and popups are done.
    if (kind != Puzzle) step->AppendInterval(2)->AppendCallback(taskQuence.Next());
}

void SummaryUICtrl::ShowOtherRewardAni(ItemType kind, const SummaryInfo& info, Vec2 from) {
    const auto fly = [&](ItemType type, int count, FlyMoveType moveType) {
        // Stored ahead of the launch, since the landing reads it. With a count of 0 nothing flies,
        // and so nothing sets the text in motion.
        AddRewardItemLerpData(type, info.GetBeforeValue(type), info.GetAfterValue(type));
        if (count > 0) FlyItemToRewardItem(type, count, from, moveType);
    };
    if (kind == Puzzle) {
        DoFlyPuzzle(info.GetValue<RewardPuzzleInfos>(BingoPCD::SummaryPuzzleInfo), from);
    } else if (std::ranges::count(ExperienceBonuses, kind)) {
        fly(Xp, info.GetRewardValue(Xp), FlyMoveType::Bezier);
    } else {
        for (const ToolsItem& item : info.Rewards) fly(item.ItemType(), item.Count, FlyMoveType::Line);
    }
}

// Moves a row between its attached places "sp" (shown) and "hp" (hidden). Both must be attached
// beforehand, as a missing one reads as a default Vec2.
void SummaryUICtrl::RewardItemShowAndHidden(const Ref<Node>& row, bool isShow, bool isAni) {
    const auto shown = Attached::GetData<Vec2>(row, this, "sp");
    const auto hidden = Attached::GetData<Vec2>(row, this, "hp");
    if (!isAni) return row->SetLocalPosition(isShow ? shown : hidden);
    // Starts from the opposite end, so the slide covers the full distance wherever the row stood
    // before.
    row->SetLocalPosition(isShow ? hidden : shown);
    Tweens::LocalMove(row, isShow ? shown : hidden, SlideSeconds)->SetEase(isShow ? Ease::OutBack : Ease::InBack);
}

// A hidden counter first pops in at the end of the line. The launch waits the same 0.3 seconds as
// the scaling, so that the icons aim at a counter that is in place.
void SummaryUICtrl::FlyItemToRewardItem(ItemType type, int count, Vec2 from, FlyMoveType moveType) {
    const auto counter = GetICByItemType(type);
    if (!counter) return;
    if (counter->self->IsActive()) return LaunchIcons(type, count, from, moveType);

    counter->self->SetActive(true);
    counter->self->SetScale(0);
    counter->self->SetAsLastSibling();
    Tweens::Scale(counter->self, 1, 0.3f);
    SchudleManger::I().Schudle(WhileStaying({this, [=, this] { LaunchIcons(type, count, from, moveType); }}), 0.3f);
}

void SummaryUICtrl::LaunchIcons(ItemType type, int count, Vec2 from, FlyMoveType moveType) {
    // The counter may have gone while it popped in.
    const auto counter = GetICByItemType(type);
    if (!counter) return;
    const Ref<Node> icon = counter->icon;
    const auto onArrival = [this, type, count, icon](int index, Ref<Node>) {
        // Only the first icon to carry index 0 updates the counter, because the text and the "+"
        // label show the whole count at once. Doing this for each icon would restart the climb
        // every time.
        if (index != 0 || _leaving) return;
        LerpAddRewardItemText(type);
        AnimationExtension::OrderPlay(icon->Get<ClipPlayer>());
        TipUIManagerCtrl::I()->ShowFlyText(icon->WorldPosition(), "+" + NumberExtention::ToKMBStr(count), GainTextRise,
                                           {}, _gainText);
    };

    MultipleFlyData flight;
    flight.original = icon;
    flight.objType = QVPCD::GetTipFlyType(type);
    flight.startPos = from;
    flight.endPos = icon->WorldPosition();
    flight.count = count;
    flight.time = 0.5f;
    flight.moveType = moveType;
    flight.perStart = {this, &SummaryUICtrl::FlyObjPerStart};
    flight.perFinish = {this, onArrival};
    flight.finish = {icon, [icon] { AnimationExtension::MyStop(icon->Get<ClipPlayer>(), true); }};
    TipUIManagerCtrl::I()->MultipleFlyObj(flight);
}

void SummaryUICtrl::FlyObjPerStart(int, Ref<Node>) {
    QVPCD::PlaySound("sum_fly");
}

// Call with true before the counters are laid out again and with false afterwards. The counters
// jump to their new places, while their first children are put back where they were and glide
// after them.
void SummaryUICtrl::OnRewardItemsRebuild(bool isStart) {
    for (const Ref<Node>& counter : _rewadItems->Children()) {
        const Ref<Node> face = counter->Child(0);
        if (isStart) {
            if (counter->IsActive()) Attached::AddData(counter, this, "pos", face->WorldPosition());
            continue;
        }
        // Without a stored position the current one stands in, so the distance is 0 and the
        // counter is left alone.
        const Vec2 before = Attached::GetData(counter, this, "pos", face->WorldPosition());
        const Vec2 moved = face->WorldPosition() - before;
        if (std::hypot(moved.x, moved.y) < 0.01f) continue;
        face->SetWorldPosition(before);
        Tweens::LocalMove(face, {0, 0}, 0.3f);
    }
}

}  // namespace velmor
