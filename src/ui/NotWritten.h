// The error box's line for a file that could not be written.
#pragma once

#include "base/Message.h"

#include <QString>

#include <filesystem>
#include <string>

namespace gc::ui {

// "<what> <path> не записан: <why>", `why` being the core's reason.
QString NotWritten(const QString& what, const std::filesystem::path& path, const Message& why);

} // namespace gc::ui
