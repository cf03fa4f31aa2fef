#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "shared/core/Errors.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// A method that can be called by name. `instance` is null for a static one.
template <class T>
struct NamedMethod {
    std::string_view name;
    bool isStatic;
    std::function<Any(T* instance, const std::vector<Any>& arguments)> call;

    template <class R, class... Params>
    NamedMethod(std::string_view name, R (T::*method)(Params...))
        : name(name), isStatic(false), call([method](T* self, const std::vector<Any>& arguments) {
              return Apply<Params...>([&](auto&&... values) { return (Require(self).*method)(values...); }, arguments);
          }) {}

    template <class R, class... Params>
    NamedMethod(std::string_view name, R (*method)(Params...))
        : name(name),
          isStatic(true),
          call([method](T*, const std::vector<Any>& arguments) { return Apply<Params...>(method, arguments); }) {}

private:
    template <class... Params, class F>
    static Any Apply(F function, const std::vector<Any>& arguments) {
        if (arguments.size() != sizeof...(Params)) Throw<std::invalid_argument>("wrong number of arguments");
        [[maybe_unused]] auto next = arguments.begin();
        std::tuple<std::decay_t<Params>...> values{(next++)->As<std::decay_t<Params>>()...};
        if constexpr (std::is_void_v<decltype(std::apply(function, values))>) {
            return std::apply(function, values), Any();
        } else {
            return std::apply(function, values);
        }
    }
};

/// What a class offers as `static NamedMethods<T> Methods()`: its static methods and its non-public hooks.
template <class T>
using NamedMethods = std::vector<NamedMethod<T>>;

/// Works on types by their descriptions, and keeps pools of objects.
class ObjectHelper {
public:
    /// Calls `action(method, attribute)` for each `AT` on each handler that `T` itself declares.
    template <class T, class AT, class F>
    static void OprationMethsAttribute(F action) {
        if constexpr (DeclaresHandlers<T>) {
            for (int index = 0; HandlerMethod & method : T::Handlers()) {
                method.index = index++;
                for (const auto& attribute : method.attributes) {
                    if (const auto* match = dynamic_cast<const AT*>(attribute.get())) action(method, *match);
                }
            }
        }
    }

    /// These two give none, and do nothing, when `T` has no such method.
    template <class T>
    static Any CallPrivateMethod(std::type_identity_t<T>& obj, std::string_view key, const std::vector<Any>& par = {}) {
        return CallByName<T>(&obj, key, par);
    }
    template <class T>
    static Any CallStaticMethod(std::string_view key, const std::vector<Any>& par = {}) {
        return CallByName<T>(nullptr, key, par);
    }

    /// A static method gets `obj` as its first argument.
    template <class T>
    static void Run(const NamedMethod<T>& method, T& obj, std::vector<Any> param) {
        if (method.isStatic) param.insert(param.begin(), Any(&obj));
        method.call(method.isStatic ? nullptr : &obj, param);
    }

    template <class T>
    static std::shared_ptr<T> Instance() {
        return std::make_shared<T>();
    }

    /// The names of a record's public fields, in order.
    template <DescribedRecord T>
    static std::vector<std::string_view> GetMemberInfos() {
        std::vector<std::string_view> names;
        const T sample{};
        ForEachField(sample, [&](std::string_view name, const auto&) { names.push_back(name); });
        return names;
    }

    /// Copies each present field of `inner` onto the field of that name in `outer`, unless `excluder(name)` holds.
    /// A field whose type does not fit is an `InvalidCastError`.
    template <DescribedRecord Inner, DescribedRecord Outer>
    static void LCBFN(const Inner& inner, Outer& outer, const std::function<bool(std::string_view)>& excluder = {}) {
        ForEachField(inner, [&](std::string_view name, const auto& value) {
            if (excluder && excluder(name)) return;
            ForEachField(outer, [&](std::string_view target, auto& field) {
                if (target == name) CopyPresent(value, field, name);
            });
        });
    }

    /// The pools are separate for each type and key, and may be used from any thread.
    template <class T>
    static void PushToPool(const std::string& key, std::shared_ptr<T> obj) {
        if (obj && !key.empty()) Push(PoolName<T>(key), std::move(obj));
    }
    template <class T>
    static std::shared_ptr<T> GetFromPool(const std::string& key,
                                          const std::function<std::shared_ptr<T>()>& creater = {}) {
        if (key.empty()) return nullptr;
        const auto pooled = std::static_pointer_cast<T>(Take(PoolName<T>(key)));
        return pooled || !creater ? pooled : creater();
    }
    template <class T>
    static void ClearnPool(const std::string& key) {
        Drop(PoolName<T>(key));
    }

    /// The value's place among the enumeration's values in ascending order, or -1.
    template <DescribedEnum T>
    static int EnumIndex(int value) {
        const auto& members = EnumMembers<T>();
        if (std::ranges::count(members, value, &EnumMember::value) == 0) return -1;
        return static_cast<int>(
            std::ranges::count_if(members, [&](const EnumMember& each) { return each.value < value; }));
    }

    template <DescribedEnum T>
    static T ParseEnum(std::string_view str) {
        return EnumFromName<T>(str).value_or(T{});
    }

    template <class T>
    static std::vector<T> ArrayAlloc(int length, const T& value) {
        return std::vector<T>(static_cast<std::size_t>(length), value);
    }

    template <class T>
    static void Swap(T& t1, T& t2) {
        std::swap(t1, t2);
    }

    template <class T, class Get, class Set>
    static void Swap(T& t1, T& t2, Get geter, Set seter) {
        auto first = geter(t1);
        auto second = geter(t2);
        seter(t1, std::move(second));
        seter(t2, std::move(first));
    }

    /// Equal, or one stands for the other, or both stand for a third.
    template <class T, class Map = std::map<T, std::vector<T>>>
    static bool IsSuperEqual(const T& a, const T& b, const Map& standsFor = {}) {
        if (IsSuperEqualAngle(a, b, standsFor) || IsSuperEqualAngle(b, a, standsFor)) return true;
        const auto ofA = standsFor.find(a);
        return ofA != standsFor.end() &&
               std::ranges::any_of(ofA->second, [&](const T& third) { return IsSuperEqualAngle(b, third, standsFor); });
    }

    /// Equal, or `t` stands for `nt`.
    template <class T, class Map = std::map<T, std::vector<T>>>
    static bool IsSuperEqualAngle(const T& t, const T& nt, const Map& standsFor = {}) {
        const auto list = standsFor.find(t);
        return t == nt || (list != standsFor.end() && std::ranges::count(list->second, nt) > 0);
    }

private:
    template <class T>
    static Any CallByName(T* obj, std::string_view key, const std::vector<Any>& par) {
        if constexpr (requires { NamedMethods<T>(T::Methods()); }) {
            for (const NamedMethod<T>& method : T::Methods()) {
                if (method.name == key && method.isStatic == (obj == nullptr)) return method.call(obj, par);
            }
        }
        return {};
    }

    template <class From, class To>
    static void CopyPresent(const From& value, To& field, std::string_view name) {
        constexpr bool widens = !std::is_arithmetic_v<From> || requires {
            To{value};
        };
        if constexpr (requires { value.has_value(), *value; }) {
            if (value) CopyPresent(*value, field, name);
        } else if constexpr (std::is_convertible_v<From, To> && widens) {
            if constexpr (IsSharedPtr<From> || IsRef<From>) {
                if (!value) return;
            } else if constexpr (std::same_as<From, Any>) {
                if (!value.HasValue()) return;
            }
            field = value;
        } else {
            Throw<InvalidCastError>("the field " + std::string(name) + " has another type in the target");
        }
    }

    template <class T>
    static std::string PoolName(const std::string& key) {
        return TypeName(typeid(T)) + "_" + key;
    }
    static void Push(const std::string& pool, std::shared_ptr<void> obj);
    static std::shared_ptr<void> Take(const std::string& pool);
    static void Drop(const std::string& pool);
};

}  // namespace velmor
