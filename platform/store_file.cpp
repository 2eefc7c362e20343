/*
 * Keeps the stored values in a TOML file that is replaced as a whole and not edited in place.
 * Writing builds a table and hands its text to replaceFile; reading turns top-level integers,
 * floats and strings back into values. A file that does not parse is moved away by setAside, so
 * that the next write does not destroy it.
 */
#include "platform/store_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <sstream>
#include <utility>

#include "platform/sdl.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must come straight after the call that it judges.
void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// Writes a temporary file, syncs it and renames it over `path`.
void replaceFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Its own name for each process, so that two copies of the game cannot write into one file.
    const fs::path temporary = fmt::format("{}.{}.new", path.string(), getpid());
    try {
        const Owned<std::FILE, std::fclose> file(std::fopen(temporary.c_str(), "we"));
        check(file != nullptr);
        check(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size());
        // fflush hands the buffer to the system, and only then can fsync put it on the disk. Both
        // come before the rename, or the final name could point at half a file after a power cut.
        check(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        // Removing with an error code keeps the first failure as the one that is rethrown.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename itself is a change to the folder, and lasts through a power cut only once that is
    // synced too.
    if (const int folder = open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

fs::path StoreFile::usualPath() {
    const auto variable = [](const char* name) {
        return fs::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const fs::path data = variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so with HOME=/home/me the
    // result is /home/me/.local/share/vantorel/store.toml.
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "vantorel/store.toml";
}

StoredValues StoreFile::read() {
    StoredValues values;
    if (std::error_code ignored; !fs::exists(path_, ignored)) return values;
    try {
        for (const auto& [key, node] : toml::parse_file(path_.string())) {
            const std::string name(key.str());
            if (node.is_integer()) values[name] = node.as_integer()->get();
            if (node.is_floating_point()) values[name] = node.as_floating_point()->get();
            if (node.is_string()) values[name] = node.as_string()->get();
        }
    } catch (const toml::parse_error& error) {
        // Parsing fails before the loop takes its first key, so `values` is still empty here.
        setAside(error.description());
    }
    return values;
}

void StoreFile::setAside(std::string_view reason) const {
    std::error_code failure;
    fs::path aside = path_.string() + ".damaged";
    for (int number = 2; fs::exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged{}", path_.string(), number);
    }
    fs::rename(path_, aside, failure);
    fmt::print(stderr, "vantorel: {} is damaged ({}); {}\n", path_.string(), reason,
               failure ? "it cannot be set aside" : "it is now " + aside.string());
}

void StoreFile::write(const StoredValues& values) {
    toml::table table;
    for (const auto& entry : values) {
        // Each value goes in with its own type: a real 1 is written as 1.0 and is read back as a
        // real.
        std::visit([&](const auto& value) { table.insert(entry.first, value); }, entry.second);
    }
    try {
        replaceFile(path_, (std::ostringstream() << table << '\n').str());
    } catch (const std::system_error& error) {
        // exchange returns the old flag: false the first time, which goes on to print, and true
        // from then on.
        if (std::exchange(failureReported_, true)) return;
        fmt::print(stderr, "vantorel: cannot write {}: {}\n", path_.string(),
                   error.code().message());
    }
}

} // namespace vantorel
