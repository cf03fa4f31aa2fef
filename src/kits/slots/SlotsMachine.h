#pragma once

#include "kits/slots/SlotsEngine.h"

namespace velmor {

/// A slot machine as its controller sees it.
template <class RI>
class ISlotsMachine {
public:
    virtual ~ISlotsMachine() = default;

    virtual void InitMachine() = 0;
    /// Null for an unknown key.
    virtual Symbol<RI> GetReelItem(const std::string& key) const = 0;
    virtual Symbol<RI> RandmonGetItem() const = 0;
    virtual SpinResultPtr<RI> Spin(const SpinInputPtr& input) = 0;
    virtual void SetLockMap(bool v, const SlotLocks<RI>& items) = 0;

    std::string Id;
    std::shared_ptr<ISlotsEngine<RI>> Engine;
    OrderedMap<std::string, Symbol<RI>> ItemCaches;
    std::shared_ptr<AnyMap> MachineConfigs;
};

/// Builds an engine through a fixed run of hooks, which a concrete machine fills in.
template <class RI>
class SlotsMachine : public ISlotsMachine<RI> {
public:
    explicit SlotsMachine(std::string id) { this->Id = std::move(id); }

    void InitMachine() override {
        ReadConfigs();
        InitEngine();
        CacheReelItems();
        AddMatchTypes();
        AddPayLines();
        SetReelSpinGroup();
        AddMachter();
        InitFnish();
    }

    Symbol<RI> GetReelItem(const std::string& key) const override {
        return this->ItemCaches.contains(key) ? this->ItemCaches.at(key) : nullptr;
    }
    Symbol<RI> RandmonGetItem() const override { return RandomHelper::RandomGet(randomReelItemList); }
    SpinResultPtr<RI> Spin(const SpinInputPtr& input) override { return Require(this->Engine).Spin(input); }
    void SetLockMap(bool v, const SlotLocks<RI>& items) override { Require(this->Engine).SetLockMap(v, items); }

protected:
    virtual void ReadConfigs() {}
    /// `ItemCaches` must be filled by the end of this.
    virtual void InitEngine() {}
    virtual void CacheReelItems() {
        randomReelItemList.clear();
        for (const auto& [key, symbol] : this->ItemCaches) randomReelItemList.push_back(symbol);
    }
    virtual void AddMatchTypes() {}
    virtual void AddPayLines() {}
    virtual void SetReelSpinGroup() {}
    virtual void AddMachter() {}
    virtual void InitFnish() {}

    std::vector<Symbol<RI>> randomReelItemList;
};

}  // namespace velmor
