#pragma once

#include <string>
#include <vector>

#include "shared/core/LogSink.h"

namespace velmor {

/// Keeps the lines that are logged while it lives, and keeps them off the terminal.
class LogRecorder : public Object {
public:
    LogRecorder() {
        LogSink::SetEcho(false);
        LogSink::AddListener({this, &LogRecorder::Record});
    }
    ~LogRecorder() override {
        LogSink::RemoveListener({this, &LogRecorder::Record});
        LogSink::SetEcho(true);
    }

    std::vector<std::string> lines;
    std::vector<std::string> places;  // where each line says it comes from, when it says

private:
    void Record(const std::string& text, const std::string& place, LogType) {
        lines.push_back(text);
        places.push_back(place);
    }
};

}  // namespace velmor
