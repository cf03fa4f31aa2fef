#pragma once

#include <memory>
#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// Base of the player's records. Each has one live instance, read from the account store on first use and stored
/// there as JSON. Read through `r()`, change through `w()`, and keep neither reference: an account switch ends it.
///
/// A record `T` supplies its `Key`, and may hide `Create` and override `InnerSave`.
template <class T>
class PlayerDataBase {
public:
    static T& r();
    /// Also has the record saved in the next frame, with whatever is changed until then.
    static T& w();

    /// Does nothing while there is no instance. With `immediately`, the account's file is written as well.
    static void Save(bool immediately = false);
    /// Saves and drops the instance, so that the next access reads the store again.
    static void Clearn(bool immediately = true);
    static void Set(std::shared_ptr<T> instance);

protected:
    ~PlayerDataBase() = default;

    /// Fills the slot from the store.
    static T& Create() { return Init(T::Key); }
    static T& Init(const std::string& key);
    static void Save(const std::string& key, bool immediately);
    virtual void InnerSave(bool immediately) { Save(T::Key, immediately); }

private:
    static std::shared_ptr<T>& Slot();
};

}  // namespace velmor
