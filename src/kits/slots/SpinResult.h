/*
 * Carries a spin from request to outcome. The input fixes the kind of spin and the bet count when
 * it is made, and the result holds that input next to the wins found for it. Adding a win also
 * adds its pay-out to a running sum, so the total needs no second pass. Other data travels with
 * the result under string keys and is read back by type.
 */
#pragma once

#include <cstdint>

#include "kits/slots/Reel.h"
#include "shared/collections/AnyMap.h"

namespace velmor {

enum class SlotSpinType { Other, Cost, Free };

/// What the engine is told of a spin.
struct ISpinInput {
    ISpinInput(SlotSpinType spinType, std::int64_t betCount) : SpinType(spinType), BetCount(betCount) {}
    virtual ~ISpinInput() = default;

    const SlotSpinType SpinType;
    const std::int64_t BetCount;
    // Unlike the two constants above, these flags may still be set after construction.
    bool IsReSpin = false;
    bool IsAuto = false;
};

/// The plain request for a spin.
struct SpinInput : ISpinInput {
    using ISpinInput::ISpinInput;
};

using SpinInputPtr = std::shared_ptr<ISpinInput>;

/// A combination that pays.
class IMatchType {
public:
    virtual ~IMatchType() = default;
    virtual std::string Key() const = 0;
    virtual double PayOut() const = 0;
};

using MatchTypePtr = std::shared_ptr<const IMatchType>;

/// One win.
template <class RI>
struct IMatchResult {
    virtual ~IMatchResult() = default;

    std::string Key;
    /// None for a win of a fixed amount.
    MatchTypePtr MatchType;
    double PayOut;
    SlotCells<RI> Items;

protected:
    IMatchResult(std::string key, MatchTypePtr matchType, double payOut, SlotCells<RI> items)
        : Key(std::move(key)), MatchType(std::move(matchType)), PayOut(payOut), Items(std::move(items)) {}
};

template <class RI>
using MatchResults = std::vector<std::shared_ptr<IMatchResult<RI>>>;

/// The wins of one spin, and whatever else the machine attaches to it.
template <class RI>
class SpinResult {
public:
    explicit SpinResult(SpinInputPtr input) : SpinInput(std::move(input)) {}
    virtual ~SpinResult() = default;

    // The sum is kept up only here, so a win pushed straight into AllMatch would be missing from
    // it. Wins of 2 and 3.5 leave 5.5. A null win is dropped, and one added twice counts twice.
    void AddMatch(const std::shared_ptr<IMatchResult<RI>>& result) {
        if (!result) return;
        AllMatch.push_back(result);
        PayOutSum += result->PayOut;
    }
    void AddMatch(const MatchResults<RI>& results) {
        for (const auto& result : results) AddMatch(result);
    }

    bool HaskKey(const std::string& key) const { return otherDatas.contains(key); }
    template <class T>
    T GetData(const std::string& key, T dv = T()) const {
        // An absent key gives `dv`, which is a value-initialised T when the caller passes none.
        return HaskKey(key) ? otherDatas.at(key).template As<T>() : dv;
    }
    void AddData(const std::string& key, Any data) {
        // Data under an empty key is dropped, and a key already in use is overwritten.
        if (!key.empty()) otherDatas[key] = std::move(data);
    }

    // SpinInput stays, so the result can be filled again for the same request.
    void Clearn() {
        AllMatch.clear();
        PayOutSum = 0;
        otherDatas.clear();
    }

    SpinInputPtr SpinInput;
    MatchResults<RI> AllMatch;
    double PayOutSum = 0;

private:
    AnyMap otherDatas;
};

template <class RI>
using SpinResultPtr = std::shared_ptr<SpinResult<RI>>;

}  // namespace velmor
