/*
 * Parses text and passes the untyped value to the run-time type's `fromJson`; "" and "null" return
 * before that call.
 */
#include "shared/json/JsonHelper.h"

#include "shared/tables/TypeRegistry.h"

namespace velmor {

Any JsonHelper::DecodeJosn(std::string_view json, const RuntimeType& type) {
    const Any value = JsonText::Parse(json);
    return value.HasValue() ? type.fromJson(value) : Any();
}

Any JsonHelper::FromBytes(const RuntimeType& type, ByteView datas) {
    return DecodeJosn(StringHelper::Utf8ToString(datas), type);
}

}  // namespace velmor
