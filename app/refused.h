#pragma once
// What the tools say when memory or a thread is refused to them.

#include <exception>
#include <new>
#include <string>

namespace cli {

inline constexpr const char* kOutOfMemory = "out of memory";

// "out of memory", or the refusal's own words ("Resource temporarily unavailable").
inline std::string plainly(const std::exception& e) {
    return dynamic_cast<const std::bad_alloc*>(&e) ? kOutOfMemory : e.what();
}
inline std::string plainly(const std::exception_ptr& p) {
    try {
        if (p) std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return plainly(e);
    }
    return {};
}

}  // namespace cli
