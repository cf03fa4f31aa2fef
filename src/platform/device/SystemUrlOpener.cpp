#include "platform/device/SystemUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/device/DeviceBridge.h"
#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"

extern char** environ;

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the opener's failure still answers the tap. An opener that has found the link's app may wait until that
/// app closes, hours later, and how it ends then is nothing the player is still waiting to hear.
constexpr auto LongestAnswer = std::chrono::seconds(10);

std::string Ending(int status) {
    if (WIFEXITED(status)) return fmt::format("ended with {}", WEXITSTATUS(status));
    return fmt::format("was stopped by signal {}", WTERMSIG(status));
}

/// Waits, frame by frame and without blocking, for the openers that are still running.
class RunningOpeners : public Object {
public:
    RunningOpeners() { Scene::Current().readingInput.Add({this, &RunningOpeners::Check}); }

    void Watch(pid_t pid, std::string url, UrlOpener::Failure onFailure) {
        _running.push_back({pid, std::move(url), std::move(onFailure), Clock::now()});
    }

private:
    struct Opener {
        pid_t pid;
        std::string url;
        UrlOpener::Failure onFailure;
        Clock::time_point started;
    };

    void Check() {
        std::vector<Action> failures;  // told after the list is settled, since a failure may open another link
        std::erase_if(_running, [&](const Opener& opener) {
            int status = 0;
            const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
            if (ended == 0) return false;
            const bool failed = ended == opener.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            if (failed && Clock::now() - opener.started <= LongestAnswer) {
                failures.emplace_back([opener, why = Ending(status)] {
                    opener.onFailure(fmt::format("xdg-open could not open {}: it {}", opener.url, why));
                });
            }
            return true;
        });
        for (const Action& failure : failures) Guarded(failure);
    }

    std::vector<Opener> _running;
};

/// The opener reads and writes nothing of the game's terminal: its failure comes back through its ending.
struct QuietStreams {
    QuietStreams() {
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null",
                                             stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
    ~QuietStreams() { posix_spawn_file_actions_destroy(&actions); }

    posix_spawn_file_actions_t actions;
};

}  // namespace

void SystemUrlOpener::Open(const std::string& url, Failure onFailure) {
    // The link goes to the opener as one argument; no shell sees it.
    std::string program = "xdg-open";
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    QuietStreams streams;
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), &streams.actions, nullptr, arguments, environ)) {
        return DeviceBridge::Later(
            [=] { onFailure(fmt::format("cannot start xdg-open for {}: {}", url, std::strerror(error))); });
    }
    Scene::Current().Service<RunningOpeners>().Watch(pid, url, std::move(onFailure));
}

}  // namespace velmor
