#include "shared/core/Guard.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <utility>

#include "shared/core/Errors.h"
#include "shared/core/LogSink.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

constexpr std::size_t MostFaultsKept = 100;
/// Beyond as many different faults, each is logged in full again.
constexpr std::size_t MostFaultsCounted = 1000;

/// A fault as the log shows it: what was thrown, and where. One fault is one description, which names the place of
/// the throw where it is known: a plain throw that reaches several guards is one fault, shown at the first.
struct LoggedFault {
    std::string description;
    std::string place;

    bool operator<(const LoggedFault& other) const { return description < other.description; }
};

std::mutex faultsMutex;
std::vector<std::string> faults;
std::map<LoggedFault, int> repeats;  // the faults logged, and how often each came again since
const RestartHook forgetFaults([] {
    Faults::Take();
    const std::lock_guard lock(faultsMutex);
    repeats.clear();
});

/// True the first time, when the fault is to be logged; a repeat is only counted.
bool IsNew(const LoggedFault& fault) {
    const std::lock_guard lock(faultsMutex);
    if (const auto known = repeats.find(fault); known != repeats.end()) {
        ++known->second;
        return false;
    }
    if (repeats.size() < MostFaultsCounted) repeats.emplace(fault, 0);
    return true;
}

}  // namespace

void Faults::Record(const std::exception& error) {
    Record(DescribeException(error));
}

void Faults::Record(std::string description) {
    const std::lock_guard lock(faultsMutex);
    if (faults.size() < MostFaultsKept) faults.push_back(std::move(description));
}

void Faults::Report(const std::exception& error, SourcePlace guard) {
    Record(error);
    // A plain throw does not say where it happened: the guard that caught it is all there is.
    const ThrowPlace* thrown = ThrowPlaceOf(error);
    const SourcePlace where = thrown ? thrown->Where() : guard;
    LogOnce(DescribeException(error),
            fmt::format("{}:{}{}", where.file_name(), where.line(), thrown ? "" : ", where it was caught"));
}

void Faults::LogOnce(std::string description, std::string place) {
    LoggedFault fault{std::move(description), std::move(place)};
    if (IsNew(fault)) LogSink::Write(LogType::Exception, fault.description, fault.place);
}

void Faults::LogRepeats() {
    std::vector<std::pair<LoggedFault, int>> again;
    {
        const std::lock_guard lock(faultsMutex);
        for (auto& [fault, times] : repeats) {
            if (times > 0) again.emplace_back(fault, std::exchange(times, 0));
        }
    }
    for (const auto& [fault, times] : again) {
        const std::string count = fmt::format("{} more time{}", times, times == 1 ? "" : "s");
        LogSink::Write(LogType::Exception, fmt::format("{} (again, {})", fault.description, count), fault.place);
    }
}

std::vector<std::string> Faults::Take() {
    const std::lock_guard lock(faultsMutex);
    return std::exchange(faults, {});
}

std::string DescribeException(const std::exception& error) {
    const ThrowPlace* thrown = ThrowPlaceOf(error);
    if (!thrown) return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
    const SourcePlace where = thrown->Where();
    return fmt::format("{}: {} (thrown in {}, {}:{})", TypeName(thrown->Kind()), error.what(), where.function_name(),
                       where.file_name(), where.line());
}

}  // namespace velmor
