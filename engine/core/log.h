#pragma once

#include <fmt/core.h>

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>

namespace vantorel {

enum class Severity { Info, Warning, Error };

/// The log of the run. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(Severity, const std::string&)>;

    static inline std::atomic<bool> enabled = true;

    static void setSink(Sink sink);

    template <class... Args>
    static void write(Severity severity, fmt::format_string<Args...> format, Args&&... args) {
        if (enabled) deliver(severity, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void deliver(Severity severity, const std::string& message);
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Severity::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Severity::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Severity::Error, format, std::forward<Args>(args)...);
}

/// Records a programming error. Each distinct one is printed once, whether or not the log is on.
void reportFault(const std::string& what);

/// Runs game code so that an exception ends that one call, as a fault, and not the program.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportFault(error.what());
    }
}

/// The name of a type as it is written in the source, without namespaces.
std::string typeName(const std::type_info& type);

} // namespace vantorel
