/*
 * Stores named values in a vector that is searched from the front, and slot values in an array
 * that is allocated at the first store. Bit `index` of `flag` tells whether a slot is filled, so
 * the array and the flag have to change together.
 */
#include "shared/data/DataContanerBase.h"

#include <algorithm>

#include "shared/core/Errors.h"

namespace velmor {

void DataContanerBase::Add(std::string key, Any value) {
    // Checked before anything is stored, so a refused name leaves the container as it was.
    if (ContainsKey(key)) Throw<std::invalid_argument>("A value named \"" + key + "\" has already been added");
    _named.emplace_back(std::move(key), std::move(value));
}

void DataContanerBase::Set(std::string_view key, Any value) {
    const auto entry = std::ranges::find(_named, key, &Entry::first);
    if (entry == _named.end()) {
        _named.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

const Any& DataContanerBase::Get(std::string_view key) const {
    if (const Any* value = Find(key)) return *value;
    Throw<std::out_of_range>("There is no value named \"" + std::string(key) + '"');
}

const Any* DataContanerBase::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_named, key, &Entry::first);
    return entry == _named.end() ? nullptr : &entry->second;
}

bool DataContanerBase::Remove(std::string_view key) {
    const auto entry = std::ranges::find(_named, key, &Entry::first);
    if (entry == _named.end()) return false;
    _named.erase(entry);
    return true;
}

void DataContanerBase::RemoveAll() {
    Clear();
    flag = 0;
    // The zeroed flag already makes the slots read as empty; this releases the values they held
    // and keeps the array for reuse.
    if (datas) datas->fill({});
}

void DataContanerBase::CloneTo(DataContanerBase* other) const {
    if (!other) return;
    other->flag = flag;
    // The copy gets its own array, so storing into a slot of one container does not change the
    // other.
    other->datas = datas ? std::make_unique<Slots>(*datas) : nullptr;
    for (const auto& [key, value] : _named) other->Add(key, value);
}

void DataContanerBase::InnerSet(std::size_t index, Any data) {
    // The array must exist before the bit is set: readers follow `datas` without a null check once
    // the bit is there.
    if (!datas) datas = std::make_unique<Slots>();
    (*datas)[index] = std::move(data);
    // With slot 0 filled, storing into slot 2 turns the flag from 1 into 5; `InnerRemove(2)` turns
    // it back into 1.
    flag |= 1 << index;
}

void DataContanerBase::InnerRemove(std::size_t index) {
    flag &= ~(1 << index);
    if (datas) (*datas)[index] = {};
}

}  // namespace velmor
