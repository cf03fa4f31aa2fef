/*
 * Queues saves by name and runs them in the next frame, or earlier when asked or when the app
 * loses focus. `waiting` holds at most one entry per name. The frame callback knows its entry only
 * by ticket, so one already run or cancelled is passed over, even if a new save of that name
 * waits.
 */
#include "app/player/PendingSaves.h"

#include <algorithm>
#include <vector>

#include "framework/SchudleManger.h"
#include "framework/SingleObject.h"
#include "framework/storage/AccountDataManager.h"
#include "platform/device/Preferences.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

struct WaitingSave {
    std::string name;
    int ticket;
    Action save;
};

std::vector<WaitingSave> waiting;
const RestartHook forgetWaiting([] { waiting.clear(); });

/// An app in the background may be ended without another frame.
class SaveOnFocusLoss : public SingleObject<SaveOnFocusLoss> {
    void OnFocusChanged(bool hasFocus) override {
        if (!hasFocus) PendingSaves::WriteToDisk();
    }
};

void RunTicket(int ticket) {
    const auto entry = std::ranges::find(waiting, ticket, &WaitingSave::ticket);
    if (entry == waiting.end()) return;
    // Copied and taken out before it runs: the save may request others, which can move the
    // entries, and one of its own name must queue anew.
    const Action save = entry->save;
    waiting.erase(entry);
    Guarded(save);
}

}  // namespace

void PendingSaves::Request(const std::string& name, Action save) {
    if (const auto entry = std::ranges::find(waiting, name, &WaitingSave::name); entry != waiting.end()) {
        // The entry keeps its ticket, so the callback already scheduled runs the newer save.
        entry->save = std::move(save);
        return;
    }
    const int ticket = NextIdentityKey();
    waiting.push_back({name, ticket, std::move(save)});
    SchudleManger::I().NextFrame([ticket] { RunTicket(ticket); });
    SaveOnFocusLoss::I();
}

void PendingSaves::Cancel(const std::string& name) {
    std::erase_if(waiting, [&](const WaitingSave& entry) { return entry.name == name; });
}

void PendingSaves::Run(const std::string& name) {
    if (const auto entry = std::ranges::find(waiting, name, &WaitingSave::name); entry != waiting.end())
        RunTicket(entry->ticket);
}

void PendingSaves::RunAll() {
    while (!waiting.empty()) RunTicket(waiting.front().ticket);
}

void PendingSaves::WriteToDisk() {
    // The saves come first, as they fill the store that is written next.
    RunAll();
    AccountDataManager::SaveData(true);
    Preferences::Save();
}

}  // namespace velmor
