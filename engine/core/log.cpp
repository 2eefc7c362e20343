/*
 * Hands log messages to one replaceable sink under a mutex, and shortens type names for display.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace vantorel {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;

} // namespace

void Log::setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void Log::deliver(Severity severity, const std::string& message) {
    // The lock is held while the sink runs, so messages arrive one at a time and a sink must not
    // log or call setSink itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) currentSink(severity, message);
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name;
    // A colon drops the letters back to the last '<' or ',', so a::B<c::D> becomes B<D>.
    for (const char letter : std::string_view(full ? full.get() : type.name())) {
        if (letter != ':') {
            name += letter;
            continue;
        }
        while (!name.empty() && name.back() != '<' && name.back() != ',') name.pop_back();
    }
    return name;
}

} // namespace vantorel
