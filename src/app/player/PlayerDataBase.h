#pragma once

#include <memory>
#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// Base of the player's records. Each is read from the account store on first use and stored there as JSON. Read
/// through `r()`, which gives no way to change it; change through `w()`, which has the change saved.
///
/// The instance lives as long as the program: a record that is read again, as after an account switch, is read into
/// it. So a reference that is kept never dangles; it shows the record as last read.
///
/// A record `T` supplies its `Key`, and may hide `Create` and override `InnerSave`.
template <class T>
class PlayerDataBase {
public:
    static const T& r();
    /// The record to change: it is saved in the next frame, with whatever is changed until then.
    static T& w();

    /// Does nothing while the record is not read. With `immediately`, the account's file is written as well.
    static void Save(bool immediately = false);
    /// Saves, and has the next access read the store again.
    static void Clearn(bool immediately = true);
    /// Puts a copy of `instance` in place of the record; none has the next access read the store again.
    static void Set(std::shared_ptr<T> instance);

protected:
    ~PlayerDataBase() = default;

    /// Reads the record from the store.
    static T& Create() { return Init(T::Key); }
    static T& Init(const std::string& key);
    static void Save(const std::string& key, bool immediately);
    virtual void InnerSave(bool immediately) { Save(T::Key, immediately); }

private:
    struct Slot {
        std::shared_ptr<T> instance;  // made once, and then only refilled
        bool isRead = false;
    };

    static T& Instance();
    static T& Fill(T contents);
    static Slot& TheSlot();
};

}  // namespace velmor
