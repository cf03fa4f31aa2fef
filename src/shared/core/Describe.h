#pragma once

// One description per record or enumeration, for JSON, table rows, templates and copying by member name.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// After an enumeration, at namespace scope: its stored full name, then its members.
#define DESCRIBE_ENUM(Enum, fullName, ...)                                \
    BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)                                \
    [[maybe_unused]] constexpr std::string_view FullNameOf(const Enum*) { \
        return fullName;                                                  \
    }

/// After a record, at namespace scope: its described bases in brackets, then its public fields in order.
#define DESCRIBE_RECORD(Record, Bases, ...) BOOST_DESCRIBE_STRUCT(Record, Bases, (__VA_ARGS__))

namespace velmor {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, field)` for each field of a record, those of its bases first.
template <class Record, class Visitor>
requires DescribedRecord<std::remove_const_t<Record>>
void ForEachField(Record& record, Visitor&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<Record>, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

struct EnumMember {
    std::string_view name;
    long long value;
};

template <template <class...> class List, class... Members>
std::vector<EnumMember> ListEnumMembers(List<Members...>) {
    return {EnumMember{Members::name, static_cast<long long>(Members::value)}...};
}

/// In the order of the description.
template <DescribedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members = ListEnumMembers(boost::describe::describe_enumerators<E>{});
    return members;
}

template <DescribedEnum E>
constexpr std::string_view EnumFullName() {
    return FullNameOf(static_cast<const E*>(nullptr));
}

/// The member's name, or the number when the value names none.
template <DescribedEnum E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<long long>(value)) return std::string(member.name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// Case matters.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace velmor
