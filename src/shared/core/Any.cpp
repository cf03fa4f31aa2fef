/*
 * Names and prints the value that an `Any` holds, and finds the object behind a stored pointer or
 * handle.
 */
#include "shared/core/Any.h"

#include "shared/core/Errors.h"

namespace velmor {

std::string Any::FullTypeName() const {
    if (!HasValue()) return "";
    if (_printer && !_printer->fullName.empty()) return std::string(_printer->fullName);
    if (Holds<std::string>()) return "string";
    const Object* object = Pointee();
    // `typeid(*object)` gives the target's runtime class, where the stored type would name only a
    // pointer or handle to `Object`. With a null target that stored type is what remains.
    return TypeName(object ? typeid(*object) : _value.type());
}

std::string Any::ToString() const {
    if (const auto* text = Peek<std::string>()) return *text;
    return HasValue() && _printer ? _printer->print(_value) : FullTypeName();
}

Object* Any::Pointee() const {
    if (const auto* shared = Peek<std::shared_ptr<Object>>()) return shared->get();
    if (const auto* handle = Peek<Ref<Object>>()) return handle->Get();
    return nullptr;
}

void Any::ThrowInvalidCast(const std::type_info& wanted) const {
    Throw<InvalidCastError>(
        fmt::format("cannot read {} as {}", HasValue() ? FullTypeName() : "none", TypeName(wanted)));
}

}  // namespace velmor
