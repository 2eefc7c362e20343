#pragma once

#include "engine/storage/settings.h"

namespace vantorel {

/// The built-in settings, overridden by those of a TOML file. Throws, naming the file and the line,
/// for anything that is not a known setting with a proper value.
Settings readSettings(const std::string& path);

} // namespace vantorel
