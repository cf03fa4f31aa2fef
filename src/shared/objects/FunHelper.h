#pragma once

#include <exception>
#include <tuple>
#include <vector>

#include "shared/core/Callback.h"

namespace velmor {

using ErrorHandler = Callback<void(const std::exception&)>;

/// Repeats calls, and runs callbacks safely. A range includes both its ends and may run downwards.
class FunHelper {
public:
    /// Gets the exceptions of safe calls that name no handler of their own. Without it they are dropped unlogged.
    static ErrorHandler ExceptionHander;

    template <class F>
    static auto Do(F action) {
        return action();
    }

    /// For 0 up to `times` - 1. When the calls give values, so does this, as a list.
    template <std::invocable<int> F>
    static auto Do(F action, int times) {
        using Result = std::invoke_result_t<F&, int>;
        if constexpr (std::is_void_v<Result>) {
            for (int i = 0; i < times; ++i) action(i);
        } else {
            std::vector<Result> results;
            for (int i = 0; i < times; ++i) results.push_back(action(i));
            return results;
        }
    }

    /// When the calls give a flag, the first false ends the walk and is its result.
    template <std::invocable<int> F>
    static auto Do(int start, int end, F action) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, int>>) {
            Walk(start, end, [&](int i) { return action(i), true; });
        } else {
            static_assert(std::same_as<std::invoke_result_t<F&, int>, bool>);
            return Walk(start, end, action);
        }
    }

    template <std::invocable<int, int> F>
    static auto Do(int start1, int end1, int start2, int end2, F action) {
        return Do(start1, end1, [&](int i) { return Do(start2, end2, [&](int j) { return action(i, j); }); });
    }

    template <class A, std::invocable<A, int> F>
    static A Do(F fun, int times, A def) {
        return times > 0 ? Do(0, times - 1, fun, std::move(def)) : def;
    }

    template <class A, std::invocable<A, int> F>
    static A Do(int start, int end, F fun, A def) {
        Do(start, end, [&](int i) { def = fun(std::move(def), i); });
        return def;
    }

    /// `SafeInvoke(action, arguments...)`, and then optionally a handler for what the action throws.
    /// An empty or failing action gives the default of its result type.
    template <class R, class... Args, class... Given>
    static R SafeInvoke(const Callback<R(Args...)>& action, Given&&... given) {
        static_assert(sizeof...(Given) == sizeof...(Args) || sizeof...(Given) == sizeof...(Args) + 1);
        std::tuple<Given&&..., std::nullptr_t> all(std::forward<Given>(given)..., nullptr);
        const ErrorHandler exception = std::get<sizeof...(Args)>(all);
        try {
            return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                return action(std::get<Index>(std::move(all))...);
            }
            (std::index_sequence_for<Args...>{});
        } catch (const std::exception& error) {
            DoHasException(error, ExceptionHander, exception);
        }
        return R();
    }

    static void Try(const Action& action, const ErrorHandler& exception = {}) { SafeInvoke(action, exception); }

    /// A failing action gives `def`, an empty one the default of `R`.
    template <class R>
    static R Try(const std::type_identity_t<Callback<R()>>& action, R def, const ErrorHandler& exception = {}) {
        Try([&] { def = action(); }, exception);
        return def;
    }

private:
    template <class F>
    static bool Walk(int start, int end, F&& visit) {
        for (int i = start; visit(i); i += end > start ? 1 : -1) {
            if (i == end) return true;
        }
        return false;
    }

    static void DoHasException(const std::exception& e, const ErrorHandler& defaultHander,
                               const ErrorHandler& selfHander);
};

}  // namespace velmor
