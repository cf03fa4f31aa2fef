#pragma once

#include <mutex>

#include "framework/LogLevel.h"
#include "framework/SingleObject.h"
#include "shared/core/LogSink.h"
#include "shared/core/SourcePlace.h"

namespace velmor {

/// The static calls write to the log, filtered by `AppConfigs::logLevel`, from any thread.
/// The component, once it is told to, copies the log into "app.log", filtered by a level of its own.
class CLoger : public SingleObject<CLoger> {
public:
    using Caller = SourcePlace;

    static void Log(const std::string& log, Caller caller = Caller::current());
    static void LogWarning(const std::string& log, Caller caller = Caller::current());
    static void LogException(const std::string& log, Caller caller = Caller::current());
    static void LogException(const std::exception& e, Caller caller = Caller::current());
    static void LogError(const std::string& log, Caller caller = Caller::current());

    /// Ends in "/".
    static std::string LogFolder();
    static std::string logFilePath() { return LogFolder() + "app.log"; }

    void Init(bool isLogToFile, LogLevel logLevel);
    void ApplicationLog(const std::string& condition, const std::string& stackTrace, LogType type);
    /// Lines that cannot be written are dropped.
    void WriteLogToFile();

    LogLevel loglevel = LogLevel::Exception;
    bool islogToFile = true;
    /// Seconds between two appends.
    float logToFileSpeed = 2;

protected:
    void OnDestroy() override;

private:
    static LogLevel EngineLogToMyLogLevel(LogType type);

    std::mutex _cacheMutex;
    std::string _logToFileLogCache;
};

}  // namespace velmor
