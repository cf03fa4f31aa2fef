#pragma once

#include "kits/slots/SpinResult.h"
#include "shared/core/Errors.h"

namespace velmor {

template <class RI>
class ISlotsEngine;

/// Finds one kind of win on the grid. `result` holds what earlier matchers found.
template <class RI>
class IMatcher {
public:
    virtual ~IMatcher() = default;
    virtual std::string Key() const = 0;
    virtual MatchResults<RI> DoMatch(ISlotsEngine<RI>& engine, SpinResult<RI>& result) = 0;
};

/// A path across the reels along which symbols pay.
template <class RI>
class ISlotsPayLine {
public:
    virtual ~ISlotsPayLine() = default;
    /// Looks up the line's cells, so they must exist by then.
    virtual void SetItems(const Ref<ISlotsEngine<RI>>& engine) = 0;

    const int Id;
    /// The row on each reel.
    const std::vector<int> Line;
    /// Null where the row lies outside the grid.
    SlotCells<RI> Items;

protected:
    ISlotsPayLine(int id, std::vector<int> line) : Id(id), Line(std::move(line)) {}
};

template <class RI>
using PayLinePtr = std::shared_ptr<ISlotsPayLine<RI>>;

/// The reel, the row and the symbol of each cell to lock.
template <class RI>
using SlotLocks = std::vector<STuple<int, int, Symbol<RI>>>;

/// A slot machine's reels, paylines, paying combinations and matchers. The maps keep the order of adding.
template <class RI>
class ISlotsEngine : public Object {
public:
    /// Ignored outside the grid.
    virtual void SetItem(int reel, int row, SlotCell<RI> cell) = 0;
    /// Null outside the grid.
    virtual SlotCell<RI> GetItem(int reel, int row) const = 0;
    /// Adds to the locks, whatever the flag; an empty list lifts them all.
    virtual void SetLockMap(bool v, const SlotLocks<RI>& items) = 0;
    virtual SpinResultPtr<RI> Spin(const SpinInputPtr& input) = 0;

    /// A line replaces one of the same id.
    void AddPayLines(const std::vector<PayLinePtr<RI>>& lines) {
        for (const auto& line : lines) {
            Require(line).SetItems(this);
            PayLines[line->Id] = line;
        }
    }
    void RemoveLines(const std::vector<int>& lineIds) {
        for (const int id : lineIds) PayLines.erase(id);
    }

    /// Throws at a key that is taken, as does `AddMatcher`.
    void AddMatchTypes(const std::vector<MatchTypePtr>& types) {
        for (const MatchTypePtr& type : types) AddByKey(MatchTypes, type);
    }
    bool TryGetMatchType(const std::string& key, MatchTypePtr& type) const {
        const auto found = MatchTypes.find(key);
        type = found == MatchTypes.end() ? nullptr : found->second;
        return type != nullptr;
    }

    void AddMatcher(const std::shared_ptr<IMatcher<RI>>& matcher) {
        if (matcher) AddByKey(Matchers, matcher);
    }
    void RemoveMatcher(const std::string& key) { Matchers.erase(key); }

    OrderedMap<int, PayLinePtr<RI>> PayLines;
    OrderedMap<std::string, MatchTypePtr> MatchTypes;
    OrderedMap<std::string, std::shared_ptr<IMatcher<RI>>> Matchers;
    std::vector<std::shared_ptr<Reel<RI>>> Reels;
    SlotLockMap<RI> ItemLockMap;

private:
    template <class Entry>
    static void AddByKey(OrderedMap<std::string, Entry>& map, const Entry& entry) {
        const std::string key = Require(entry).Key();
        if (!map.emplace(key, entry).second) Throw<std::invalid_argument>("the key is taken: " + key);
    }
};

}  // namespace velmor
