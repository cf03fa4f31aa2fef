/*
 * Stores a row's time as the decimal text of its ticks and parses it back, throwing on other text
 * so that the table's reader takes it for damaged.
 */
#include "framework/storage/RecordBase.h"

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {

void RecordBase::ReadLine(ByteBuffer& buffer) {
    const std::string text = buffer.ReadWholeString();
    const auto ticks = StringHelper::TryParse<std::int64_t>(text);
    if (!ticks) Throw<std::invalid_argument>("a record's time is no number: " + text);
    time = DateTime(*ticks);
}

void RecordBase::WriteLine(ByteBuffer& buffer) const {
    buffer.WriteString(std::to_string(time.Ticks()));
}

}  // namespace velmor
