/*
 * Decodes a reply as a MessageItem and reports success only for an SC of 1, with unreadable text
 * counting as failure.
 */
#include "app/services/NetWorkExtent.h"

#include "shared/json/JsonHelper.h"
#include "shared/net/MessageItem.h"

namespace velmor {

bool NetWorkExtent::IsNetSucceed(std::string_view reply) {
    try {
        return JsonHelper::DecodeJosn<MessageItem>(reply).SC == 1;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace velmor
