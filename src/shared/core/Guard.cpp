#include "shared/core/Guard.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

#include "shared/core/Errors.h"
#include "shared/core/LogSink.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

constexpr std::size_t MostFaultsKept = 100;

std::mutex faultsMutex;
std::vector<std::string> faults;
const RestartHook forgetFaults([] { Faults::Take(); });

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
    const ThrowPlace* thrown = ThrowPlaceOf(error);
    const SourcePlace where = thrown ? thrown->Where() : guard;
    LogSink::Write(LogType::Exception, DescribeException(error), fmt::format("{}:{}", where.file_name(), where.line()));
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
