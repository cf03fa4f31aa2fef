#pragma once

#include <map>
#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// Counters for the whole process, one for each member of any enumeration.
class PJSwapValue {
public:
    static int PlayLevel;

    /// A new counter starts at 0.
    template <DescribedEnum T, class F>
    static void UpdateNRR(T type, F action) {
        const int value = action(nrrs[GetNRRKey(type)]);
        nrrs[GetNRRKey(type)] = value;
    }

    template <DescribedEnum T>
    static int GetNRR(T type) {
        return NRRHas(type) ? nrrs.at(GetNRRKey(type)) : 0;
    }

    template <DescribedEnum T>
    static bool NRRHas(T type) {
        return nrrs.contains(GetNRRKey(type));
    }

    static void ClearnNRR() { nrrs.clear(); }

private:
    template <DescribedEnum T>
    static std::string GetNRRKey(T type) {
        constexpr std::string_view fullName = EnumFullName<T>();
        return std::string(fullName.substr(fullName.find_last_of(".+") + 1)) + "_" + EnumName(type);
    }

    static std::map<std::string, int> nrrs;
};

}  // namespace velmor
