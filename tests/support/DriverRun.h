#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace velmor {

/// A run of the driver, which lies beside the test program, on a data folder, with its output in a log beside the
/// script. It is killed if it has not ended when the run is dropped.
class DriverRun {
public:
    /// `launcher` comes before the driver's own words, as a program that runs it as another user.
    DriverRun(const std::filesystem::path& dataFolder, const std::filesystem::path& script,
              std::vector<std::string> options, std::vector<std::string> launcher = {}) {
        const std::filesystem::path driver =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bingo-drive";
        const std::string log = script.string() + ".log";
        std::vector<std::string> words = launcher;
        words.insert(words.end(), {driver, "--data-dir", dataFolder});
        words.insert(words.end(), options.begin(), options.end());
        words.push_back(script);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        const int failed = posix_spawn(&_child, words.front().c_str(), &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed) throw std::system_error(failed, std::generic_category(), "cannot start " + driver.string());
    }
    DriverRun(const DriverRun&) = delete;
    ~DriverRun() {
        if (!_status) Kill();
    }

    /// The exit code once it has ended, -1 for a signal.
    std::optional<int> Ended() {
        if (!_status) {
            int status = 0;
            if (waitpid(_child, &status, WNOHANG) != _child) return std::nullopt;
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return _status;
    }

    /// The exit code; none when it had to be killed after `longest`.
    std::optional<int> Finish(std::chrono::seconds longest) {
        for (const auto end = std::chrono::steady_clock::now() + longest; !Ended();) {
            if (std::chrono::steady_clock::now() > end) {
                Kill();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return _status;
    }

    void Kill() {
        kill(_child, SIGKILL);
        int status = 0;
        waitpid(_child, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _child = 0;
    std::optional<int> _status;
};

}  // namespace velmor
