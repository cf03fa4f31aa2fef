#pragma once

#include <functional>

#include "shared/json/JsonHelper.h"

namespace velmor {

/// A described record or enumeration, for code that learns its name only at run time. Values travel as `Any`.
struct RuntimeType {
    struct Field {
        std::string_view name;
        /// Takes exactly the field's type, or an `AnyList` for a list; throws `InvalidCastError` otherwise.
        std::function<void(Any& record, const Any& value)> set;
    };

    /// Without a namespace.
    std::string name;
    /// Of a record: a new one, and its fields in order.
    Any empty;
    std::vector<Field> fields;
    /// Of an enumeration.
    AnyMap members;
    /// Makes one from the untyped form of JSON.
    Any (*fromJson)(const Any& json) = nullptr;

    template <class T>
    static const RuntimeType& Of() {
        static const RuntimeType type = [] {
            RuntimeType described = Describe<T>();
            described.fromJson = [](const Any& json) { return Any(JsonHelper::FromValue<T>(json)); };
            return described;
        }();
        return type;
    }

    const Field* FindField(std::string_view fieldName) const;
    /// In any letter case. Throws `std::invalid_argument` when there is no such member.
    Any ParseMember(std::string_view memberName) const;

private:
    template <DescribedEnum E>
    static RuntimeType Describe() {
        RuntimeType type{TypeName(typeid(E))};
        for (const auto& [name, value] : EnumMembers<E>()) type.members[std::string(name)] = static_cast<E>(value);
        return type;
    }

    template <DescribedRecord T>
    static RuntimeType Describe() {
        using namespace boost::describe;
        RuntimeType type{TypeName(typeid(T)), T()};
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>([&](auto field) {
            const auto set = [field](Any& record, const Any& value) {
                Assign(Require(record.Peek<T>()).*field.pointer, value);
            };
            type.fields.push_back({field.name, set});
        });
        return type;
    }

    template <class T>
    static void Assign(T& field, const Any& value) {
        field = value.As<T>();
    }

    template <class T>
    static void Assign(std::vector<T>& field, const Any& value) {
        field.clear();
        for (const Any& item : value.As<AnyList>()) field.push_back(item.As<T>());
    }
};

/// What the full names of the row types begin with.
inline constexpr std::string_view TableRowNamespace = "ExcelReadCode";

/// Finds records and enumerations by full name. It starts out with the table rows and their enumerations.
class TypeRegistry {
public:
    template <DescribedRecord T>
    static void Register(std::string_view space) {
        const RuntimeType& type = RuntimeType::Of<T>();
        Add(fmt::format("{}.{}", space, type.name), type);
    }

    template <DescribedEnum E>
    static void Register() {
        Add(std::string(EnumFullName<E>()), RuntimeType::Of<E>());
    }

    /// Null for an unknown name.
    static const RuntimeType* Find(const std::string& fullName);
    /// Throws for an unknown name.
    static const RuntimeType& Get(const std::string& fullName);

private:
    static void Add(const std::string& fullName, const RuntimeType& type);
};

}  // namespace velmor
