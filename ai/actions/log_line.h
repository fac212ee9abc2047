#pragma once
// Log lines of a fixed text followed directly by a value in decimal ("ComOnAtt=13").

#include <string>
#include <string_view>

#include "platform/services/log.h"

namespace dc {

inline void log_value(plat::Log& log, std::string_view text, int v) {
    log.info([&] { return std::string(text) + std::to_string(v); });
}

}  // namespace dc
