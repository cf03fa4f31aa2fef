#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

/// Another program, started beside this one, with its standard streams on pipes.
class ChildProcess {
public:
    /// Its error stream is this program's own unless `readErrors` asks for a pipe.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 bool readErrors = false);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Ends it, if it is still running.
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Closes its input, which ends a script read from there.
    void CloseInput();
    /// Empty at the end of the stream.
    std::optional<std::string> ReadOutputLine() { return ReadLine(_output); }
    std::optional<std::string> ReadErrorLine() { return ReadLine(_errors); }

    /// From the kernel's account of it, in mebibytes.
    double ResidentMemory() const { return StatusFigure("VmRSS:"); }
    double PeakResidentMemory() const { return StatusFigure("VmHWM:"); }

    /// Sends SIGTERM, then waits.
    void Stop();
    /// Its exit status; -1 when a signal ended it.
    int Wait();

private:
    static std::optional<std::string> ReadLine(std::FILE* stream);
    double StatusFigure(const std::string& label) const;

    pid_t _pid = -1;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
    std::FILE* _errors = nullptr;
};

/// The folder of this program, where its siblings lie.
std::filesystem::path ProgramFolder();

}  // namespace velmor
