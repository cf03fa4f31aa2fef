/*
 * Starts another program with posix_spawn and talks to it a line at a time over pipes wrapped in
 * stdio streams. The process id ties the rest together: StatusFigure and Stop need it, and Wait
 * resets it to -1 once the child is reaped, after which no memory figure can be read.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace velmor {
namespace {

std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    // Close-on-exec leaves the child only the dup2 copies. If it inherited the write end of its
    // own input, it would never see that input end.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    return ends;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           bool readErrors) {
    const auto input = Pipe(), output = Pipe(), errors = Pipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (readErrors) posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must not grow or change from here
    // until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the child's write ends, ReadLine would never meet the end of a
    // stream.
    for (const int end : {input[0], output[1], errors[1]}) close(end);
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
    if (readErrors) {
        _errors = fdopen(errors[0], "r");
    } else {
        close(errors[0]);
    }
    if (failure != 0) throw std::runtime_error("cannot start " + program.string());
}

ChildProcess::~ChildProcess() {
    // A pid of -1 would make kill signal every process it may.
    if (_pid > 0) Stop();
    for (std::FILE* stream : {_input, _output, _errors}) {
        if (stream) std::fclose(stream);
    }
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), _input);
    // A pipe is fully buffered, so without the flush the child could wait for a line still held
    // here.
    std::fflush(_input);
}

void ChildProcess::CloseInput() {
    std::fclose(std::exchange(_input, nullptr));
}

std::optional<std::string> ChildProcess::ReadLine(std::FILE* stream) {
    std::string line;
    for (int c; (c = std::fgetc(stream)) != EOF;) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    // A last line without a newline still counts; an empty line in mid-stream comes back as an
    // empty string, not as the end.
    return line.empty() ? std::nullopt : std::optional(line);
}

double ChildProcess::StatusFigure(const std::string& label) const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        // The label must carry its colon, since whole words are compared. The kernel counts in kB:
        // "VmRSS: 2048 kB" gives 2.
        if (word == label && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the kernel tells nothing of " + label);
}

void ChildProcess::Stop() {
    kill(_pid, SIGTERM);
    Wait();
}

int ChildProcess::Wait() {
    int status = 0;
    if (_pid <= 0 || waitpid(_pid, &status, 0) != _pid) return -1;
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace velmor
