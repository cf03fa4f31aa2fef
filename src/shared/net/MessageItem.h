#pragma once

#include <optional>
#include <string>

#include "shared/collections/STuple.h"

namespace velmor {

template <class... Payload>
struct MessageItemOf;

/// The envelope of every server reply, and of the results that the clients make up when there is none.
struct MessageItem {
    /// The state: 1 is success, anything else failure.
    int SC = 0;
    /// The error's code and message.
    int EC = 0;
    std::optional<std::string> EM;

    static MessageItem Create(int state) { return {state}; }

    template <class... Payload>
    static MessageItemOf<Payload...> Create(int state, Payload... payload) {
        return {{state}, {std::move(payload)...}};
    }

    static MessageItem CreateError(int state, int errorCode, std::optional<std::string> errorMessage = std::nullopt) {
        return {state, errorCode, std::move(errorMessage)};
    }
};
DESCRIBE_RECORD(MessageItem, (), SC, EC, EM)

/// An envelope with payload fields named `A` to `E`.
template <class... Payload>
struct MessageItemOf : MessageItem, STuple<Payload...> {
    BOOST_DESCRIBE_CLASS(MessageItemOf, (MessageItem, STuple<Payload...>), (), (), ())
};

}  // namespace velmor
