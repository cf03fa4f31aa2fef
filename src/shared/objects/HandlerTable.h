#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shared/core/Any.h"
#include "shared/core/Errors.h"

namespace velmor {

/// Marks a method as the handler of some messages.
struct HandlerAttribute {
    virtual ~HandlerAttribute() = default;

protected:
    HandlerAttribute() = default;
};

/// For the local bus. The keys are integers or members of enumerations.
struct LocalMsgHanderAttribute : HandlerAttribute {
    template <class... Codes>
    requires((std::same_as<Codes, int> || std::is_enum_v<Codes>)&&...) explicit LocalMsgHanderAttribute(Codes... codes)
        : Keys{Any(codes)...} {}

    template <std::same_as<bool> Flag, class... Codes>
    explicit LocalMsgHanderAttribute(Flag useDelegate, Codes... codes)
        : Keys{Any(codes)...}, UseDelegate(useDelegate) {}

    std::vector<Any> Keys;
    bool UseDelegate = false;
};

/// For the game server's message codes. Exactly two codes mean the range between them; any other number, a list.
struct NetMsgHandlerAttribute : HandlerAttribute {
    template <std::same_as<int>... Codes>
    explicit NetMsgHandlerAttribute(Codes... codes) : Keys{codes...} {}

    NetMsgHandlerAttribute(int min, int max) {
        for (std::int64_t code = min; code <= max; ++code) Keys.push_back(static_cast<int>(code));
    }

    std::vector<int> Keys;
};

/// A handler method with its attributes, whatever its class. It takes (id, payload), (payload) or nothing;
/// an argument of another type than the parameter's is an `InvalidCastError`.
struct HandlerMethod {
    /// `instance` is null for a static method.
    std::function<void(Object* instance, const Any& id, const Any& payload)> invoke;
    bool isStatic = false;
    std::vector<std::shared_ptr<const HandlerAttribute>> attributes;
    /// The method's place in its table; together with the class, it is the method's identity.
    int index = 0;

protected:
    template <class... Params, class F>
    static void CallWith(F call, const Any& id, const Any& payload) {
        static_assert(sizeof...(Params) <= 2, "a handler takes (id, payload), (payload) or nothing");
        [[maybe_unused]] const Any* arguments[] = {&id, &payload};
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            call(arguments[2 - sizeof...(Params) + Index]->template As<std::decay_t<Params>>()...);
        }
        (std::index_sequence_for<Params...>{});
    }
};

template <class T>
struct Handler : HandlerMethod {
    template <class Owner, class... Params, class... Attributes>
    Handler(void (Owner::*method)(Params...), Attributes... marks) {
        attributes = {std::make_shared<Attributes>(std::move(marks))...};
        invoke = [method](Object* instance, const Any& id, const Any& payload) {
            T& self = Require(dynamic_cast<T*>(instance));
            CallWith<Params...>([&](auto&&... values) { (self.*method)(std::move(values)...); }, id, payload);
        };
    }

    template <class... Params, class... Attributes>
    Handler(void (*method)(Params...), Attributes... marks) {
        attributes = {std::make_shared<Attributes>(std::move(marks))...};
        invoke = [method](Object*, const Any& id, const Any& payload) { CallWith<Params...>(method, id, payload); };
        isStatic = true;
    }
};

/// The handlers that one class declares itself, in order. A class offers its table as a public static function:
///
///     HandlerTable<TopBarCtrl> TopBarCtrl::Handlers() {
///         return {{&TopBarCtrl::OnCoinChange, LocalMsgHanderAttribute(ProjectMessage::CoinCountChange)},
///                 {&TopBarCtrl::OnGemChange, LocalMsgHanderAttribute(ProjectMessage::DiamonCountChange)}};
///     }
template <class T>
using HandlerTable = std::vector<Handler<T>>;

/// A table that is merely inherited does not count.
template <class T>
concept DeclaresHandlers = std::same_as<decltype(T::Handlers()), HandlerTable<T>>;

/// One method bound to one object.
class MethodInfoAction {
public:
    MethodInfoAction(HandlerMethod method, Ref<Object> instance, bool useDelegate = false)
        : methInfo(std::move(method)), methInstance(std::move(instance)), useDelegate(useDelegate) {}
    virtual ~MethodInfoAction() = default;

    /// Throws unless there are two arguments.
    virtual void Invoke(const std::vector<Any>& parmar) {
        if (parmar.size() != 2) Throw<std::invalid_argument>("a handler is called with an id and a payload");
        Invoke(parmar[0], parmar[1]);
    }

    /// Does nothing without a method, or once the object is gone.
    virtual void Invoke(const Any& key, const Any& parmar) {
        if (methInfo.invoke && (methInfo.isStatic || methInstance)) methInfo.invoke(methInstance.Get(), key, parmar);
    }

    HandlerMethod methInfo;
    Ref<Object> methInstance;
    /// Every call is a compiled one, so this makes no difference.
    bool useDelegate;
};

}  // namespace velmor
