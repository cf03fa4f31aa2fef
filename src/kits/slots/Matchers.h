#pragma once

// The kit's paying combinations, its three ways of finding wins, and the records that they make.

#include "kits/slots/SlotsCoreTools.h"
#include "shared/core/Callback.h"

namespace velmor {

class BaseMatchType : public IMatchType {
public:
    BaseMatchType(std::string key, double payOut) : _key(std::move(key)), _payOut(payOut) {}

    std::string Key() const override { return _key; }
    double PayOut() const override { return _payOut; }

private:
    std::string _key;
    double _payOut;
};

/// Pays a run of exactly so many of a symbol.
template <class RI>
class LineMatchType : public IMatchType {
public:
    LineMatchType(Symbol<RI> itemID, int matchCount, double payOut)
        : itemID(std::move(itemID)), matchCount(matchCount), _payOut(payOut) {}

    std::string Key() const override { return SlotsCoreTools::GetLineMatchKey(Require(itemID), matchCount); }
    double PayOut() const override { return _payOut; }

    Symbol<RI> itemID;
    int matchCount;

private:
    double _payOut;
};

template <class RI>
struct LineMatchResult : IMatchResult<RI> {
    LineMatchResult(const MatchTypePtr& matchType, SlotCells<RI> items, PayLinePtr<RI> line)
        : IMatchResult<RI>("", matchType, Require(matchType).PayOut(), std::move(items)), PayLine(std::move(line)) {}
    LineMatchResult(const PayLinePtr<RI>& line, double payOut)
        : IMatchResult<RI>("", nullptr, payOut, Require(line).Items), PayLine(line) {}

    PayLinePtr<RI> PayLine;
};

template <class RI>
struct ItemMatchResult : IMatchResult<RI> {
    ItemMatchResult(std::string key, double payOut, SlotCells<RI> items)
        : IMatchResult<RI>(std::move(key), nullptr, payOut, std::move(items)) {}
    ItemMatchResult(const MatchTypePtr& matchType, SlotCells<RI> items)
        : IMatchResult<RI>("", matchType, Require(matchType).PayOut(), std::move(items)) {}
};

/// Judges the longest run from the first reel along each payline, and no shorter one.
template <class RI>
class LineMatcher : public IMatcher<RI> {
public:
    std::string Key() const override { return _key; }

    MatchResults<RI> DoMatch(ISlotsEngine<RI>& engine, SpinResult<RI>&) override {
        MatchResults<RI> wins;
        for (const auto& [id, line] : engine.PayLines) {
            if (const auto win = GetWinLine(engine, line->Items, line)) wins.push_back(win);
        }
        return wins;
    }

protected:
    virtual std::shared_ptr<LineMatchResult<RI>> GetWinLine(ISlotsEngine<RI>& engine, const SlotCells<RI>& Items,
                                                            const PayLinePtr<RI>& line) {
        if (Items.empty() || !Items[0]) return nullptr;
        SlotCells<RI> run{Items[0]};
        GetMatchItems(Items, run, Items[0]->Id(), 0);
        MatchTypePtr type;
        if (!engine.TryGetMatchType(SlotsCoreTools::GetLineMatchKey(run), type)) return nullptr;
        return std::make_shared<LineMatchResult<RI>>(type, std::move(run), line);
    }

    /// Extends the run past `index`. Wilds join it without changing its symbol.
    virtual void GetMatchItems(const SlotCells<RI>& Items, SlotCells<RI>& run, Symbol<RI> current, int index) {
        while (++index < SizeOf(Items) && Items[index]) {
            const Symbol<RI>& next = Items[index]->Id();
            if (!Require(next).Matches(current.get())) return;
            run.push_back(Items[index]);
            if (!next->IsWild()) current = next;
        }
    }

    std::string _key = "LineMatcher";
};

/// Pays every chain of matching symbols on neighbouring reels, from the first reel on and in any rows.
class NoLineMatcher : public IMatcher<ReelItem> {
public:
    std::string Key() const override { return "NoLineMatcher"; }
    MatchResults<ReelItem> DoMatch(ISlotsEngine<ReelItem>& slots, SpinResult<ReelItem>& result) override;

private:
    void GetMatchLines(const SlotCells<ReelItem>& path, const ReelItem& current, int reel);

    Ref<ISlotsEngine<ReelItem>> engine;
    std::vector<SlotCells<ReelItem>> matchResults;
};

/// Collects the cells that fit its templates, and pays a fixed amount when `isMatchOk` accepts them: for scatters.
template <class RI>
class ItemsMatcher : public IMatcher<RI> {
public:
    using Predicate = Callback<bool(const ItemsMatcher&)>;
    /// As a template's reel or row.
    static constexpr int Anywhere = -1;

    ItemsMatcher(std::string key, double payOut, std::vector<MatchItem<RI>> needMatchs, Predicate isMatchOk)
        : payOut(payOut), NeedMatchs(std::move(needMatchs)), isMatchOk(std::move(isMatchOk)), _key(std::move(key)) {}

    std::string Key() const override { return _key; }

    MatchResults<RI> DoMatch(ISlotsEngine<RI>& engine, SpinResult<RI>&) override {
        MatcheHit.clear();
        SlotsCoreTools::Foreach(engine, [&](int reel, int row, const SlotCell<RI>& cell) {
            for (const MatchItem<RI>& need : NeedMatchs) {
                const bool placed = Fits(need.ReelIndex(), reel) && Fits(need.RowIndex(), row);
                if (placed && Require(need.Id()).Matches(Require(cell).Id().get())) MatcheHit.push_back(cell);
            }
        });
        if (!isMatchOk(*this)) return {};
        return {std::make_shared<ItemMatchResult<RI>>(Key(), payOut, MatcheHit)};
    }

    double payOut;
    std::vector<MatchItem<RI>> NeedMatchs;
    Predicate isMatchOk;
    /// A cell is listed once for each template that it fits.
    SlotCells<RI> MatcheHit;

protected:
    virtual void SetKey(std::string key) { _key = std::move(key); }

private:
    static bool Fits(int wanted, int index) { return wanted == Anywhere || wanted == index; }

    std::string _key;
};

}  // namespace velmor
