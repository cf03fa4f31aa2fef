#pragma once

#include "framework/Schudler.h"
#include "framework/SingleObject.h"

namespace velmor {

/// The scheduler that the whole app shares. Its pass runs late in every frame, after all updates.
class SchudleManger : public SingleObject<SchudleManger>, public Schudler {
public:
    SchudleManger() : Schudler(&DefaultExceptionHandler) {}

    /// After `time` seconds of game time, out of reach of `IsStop` and of cancelling.
    void MustExecuteSchudle(Action action, float time) { StartRoutine(ExecuteMustSchdle(std::move(action), time)); }

    /// Hands the exception to `ExceptionHandler`, or without one logs it once, and then counts its repeats.
    static void DefaultExceptionHandler(const std::exception& e);
    static ErrorHandler ExceptionHandler;

protected:
    void OnLateUpdate() override { Update(Time().delta); }

private:
    static Routine ExecuteMustSchdle(Action action, float time);
};

}  // namespace velmor
