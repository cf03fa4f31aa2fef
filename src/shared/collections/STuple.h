/*
 * Holds values of separate types in plain public fields, with one specialization per count. The
 * general template is only declared, so seven types do not compile. The empty form carries
 * `Create`, which builds the others.
 */
#pragma once

#include <utility>

#include "shared/core/Describe.h"

namespace velmor {

/// One to six values named `A` to `F`, copied on assignment. `STuple<>::Create(1, 2.f)` deduces the types.
template <class... Types>
struct STuple;

template <>
struct STuple<> {
    template <class... Types>
    static STuple<Types...> Create(Types... values) {
        // Fills the fields in argument order by aggregate initialization, so a specialization that
        // gains a constructor must still accept this list.
        return {std::move(values)...};
    }
};

template <class TA>
struct STuple<TA> {
    TA A{};
    // `ForEachField` visits the fields listed here, so one left out would be skipped.
    BOOST_DESCRIBE_CLASS(STuple, (), (A), (), ())
};

template <class TA, class TB>
struct STuple<TA, TB> {
    TA A{};
    TB B{};
    BOOST_DESCRIBE_CLASS(STuple, (), (A, B), (), ())
};

template <class TA, class TB, class TC>
struct STuple<TA, TB, TC> {
    TA A{};
    TB B{};
    TC C{};
    BOOST_DESCRIBE_CLASS(STuple, (), (A, B, C), (), ())
};

template <class TA, class TB, class TC, class TD>
struct STuple<TA, TB, TC, TD> {
    TA A{};
    TB B{};
    TC C{};
    TD D{};
    BOOST_DESCRIBE_CLASS(STuple, (), (A, B, C, D), (), ())
};

template <class TA, class TB, class TC, class TD, class TE>
struct STuple<TA, TB, TC, TD, TE> {
    TA A{};
    TB B{};
    TC C{};
    TD D{};
    TE E{};
    BOOST_DESCRIBE_CLASS(STuple, (), (A, B, C, D, E), (), ())
};

template <class TA, class TB, class TC, class TD, class TE, class TF>
struct STuple<TA, TB, TC, TD, TE, TF> {
    TA A{};
    TB B{};
    TC C{};
    TD D{};
    TE E{};
    TF F{};
    BOOST_DESCRIBE_CLASS(STuple, (), (A, B, C, D, E, F), (), ())
};

}  // namespace velmor
