#pragma once

namespace velmor {

/// The ids of the local bus that the framework itself sends or handles. `ProjectMessage` extends them.
class FrameworkMessage {
public:
    static constexpr int OnConnectServerError = 8;     // bool
    static constexpr int OnNetConnectStateChange = 9;  // bool
    static constexpr int PlayMusicSetChange = 12;      // bool
};

}  // namespace velmor
