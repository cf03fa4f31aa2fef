/*
 * Writes filtered messages to the log sink and, after Init, copies what the sink reports into a
 * file. ApplicationLog formats each line into a cache in memory, and WriteLogToFile appends that
 * cache to the file at intervals and once more on destruction. The two filters are independent: a
 * message must pass AppConfigs::logLevel to reach the sink from here, and then loglevel to reach
 * the file.
 */
#include "framework/CLoger.h"

#include <filesystem>
#include <fstream>

#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

constexpr std::uintmax_t LargestLogFile = 5 * 1024 * 1024;

bool Admits(LogLevel level) {
    return AppConfigs::logLevel <= level;
}

std::string PlaceOf(CLoger::Caller caller) {
    return fmt::format("{}:{}", caller.file_name(), caller.line());
}

}  // namespace

void CLoger::Log(const std::string& log, Caller caller) {
    if (Admits(LogLevel::Log)) LogSink::Write(LogType::Log, Util::GetIntoMethName(caller) + "|" + log);
}

void CLoger::LogWarning(const std::string& log, Caller caller) {
    if (Admits(LogLevel::Warning)) LogSink::Write(LogType::Warning, Util::GetIntoMethName(caller) + "|" + log);
}

void CLoger::LogException(const std::string& log, Caller caller) {
    // Exceptions and errors hand their source place over as the stack trace, where Log and
    // LogWarning put the method name in front of the text.
    if (Admits(LogLevel::Exception)) LogSink::Write(LogType::Exception, log, PlaceOf(caller));
}

void CLoger::LogException(const std::exception& e, Caller caller) {
    LogException(DescribeException(e), caller);
}

void CLoger::LogError(const std::string& log, Caller caller) {
    if (Admits(LogLevel::Error)) LogSink::Write(LogType::Error, log, PlaceOf(caller));
}

std::string CLoger::LogFolder() {
    return AppConst::TempDir() + "Log/";
}

void CLoger::Init(bool isLogToFile, LogLevel logLevel) {
    loglevel = logLevel;
    islogToFile = isLogToFile;
    if (!islogToFile) return;

    LogSink::AddListener({this, &CLoger::ApplicationLog});
    std::error_code error;
    std::filesystem::create_directories(LogFolder(), error);
    const auto size = std::filesystem::file_size(logFilePath(), error);
    // A file over 5,242,880 bytes is emptied, not rotated. The size is tested only here, so the
    // file may grow past the limit during a run. If there is no file yet, file_size sets the error
    // and this step is skipped.
    if (!error && size > LargestLogFile) std::filesystem::resize_file(logFilePath(), 0, error);
    SchudleManger::I().LoopSchudle({this, [this](float, int) { return WriteLogToFile(), true; }}, logToFileSpeed);
}

void CLoger::ApplicationLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    const LogLevel level = EngineLogToMyLogLevel(type);
    if (!islogToFile || level < loglevel) return;
    const bool withStack = level == LogLevel::Error || level == LogLevel::Exception;
    const std::string text = withStack ? condition + " \r\n  StackTrace:-->" + stackTrace : condition;
    const std::string line =
        fmt::format("{0}|{1}|{2}\n", DateTime::Now().ToString("yy-MM-dd HH:mm:ss"), EnumName(level), text);
    // Messages may come from several threads. The line is formatted before the lock is taken,
    // which keeps the wait short.
    const std::lock_guard lock(_cacheMutex);
    _logToFileLogCache += line;
}

void CLoger::WriteLogToFile() {
    // Must come before the lock: what it logs can return through ApplicationLog, which takes the
    // same mutex, and that mutex cannot be locked twice by one thread.
    Faults::LogRepeats();
    std::unique_lock lock(_cacheMutex);
    const std::string lines = std::exchange(_logToFileLogCache, {});
    // Released before the file is opened, so that threads that log do not wait for the disk.
    lock.unlock();
    if (!lines.empty()) std::ofstream(logFilePath(), std::ios::app | std::ios::binary) << lines;
}

void CLoger::OnDestroy() {
    SingleObject::OnDestroy();
    // The listener goes first, so the last write below is not followed by lines that nobody would
    // save.
    LogSink::RemoveListener({this, &CLoger::ApplicationLog});
    WriteLogToFile();
}

LogLevel CLoger::EngineLogToMyLogLevel(LogType type) {
    switch (type) {
        case LogType::Error: return LogLevel::Error;
        case LogType::Assert: return LogLevel::Assert;
        case LogType::Warning: return LogLevel::Warning;
        case LogType::Exception: return LogLevel::Exception;
        default: return LogLevel::Log;
    }
}

}  // namespace velmor
