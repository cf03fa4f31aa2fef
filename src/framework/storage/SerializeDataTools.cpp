/*
 * Writes and reads the bare value of a variant by a tag that the caller passes in. Neither
 * direction handles the tag itself, so the caller has to store it ahead of the value and read it
 * back first.
 */
#include "framework/storage/SerializeDataTools.h"

#include "shared/core/Errors.h"

namespace velmor {
namespace {

template <class T>
const T& As(const TypedValue& data) {
    if (const T* value = std::get_if<T>(&data)) return *value;
    Throw<InvalidCastError>("the value does not match its tag");
}

}  // namespace

void SerializeDataTools::WriteDataByType(ByteBuffer& buffer, SerializeDataType type, const TypedValue& data) {
    switch (type) {
        case SerializeDataType::Long: return buffer.WriteLong(As<std::int64_t>(data));
        case SerializeDataType::Double: return buffer.WriteDouble(As<double>(data));
        case SerializeDataType::String: return buffer.WriteString(As<std::string>(data));
        case SerializeDataType::Bytes: return buffer.WriteBytes(As<Bytes>(data));
        default: return;
    }
}

TypedValue SerializeDataTools::ReadDataByType(SerializeDataType type, ByteBuffer& buffer) {
    switch (type) {
        case SerializeDataType::Long: return buffer.ReadLong();
        case SerializeDataType::Double: return buffer.ReadDouble();
        case SerializeDataType::String: return buffer.ReadString();
        case SerializeDataType::Bytes: return buffer.ReadBytes();
        // The empty result holds `std::monostate`, for which TypeOf gives None; that is how
        // ReadEntry in the save file tells an unknown tag from a value.
        default: return {};
    }
}

}  // namespace velmor
