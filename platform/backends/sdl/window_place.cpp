/*
 * Computes the window's rectangle and keeps it in a small text file. A remembered rectangle goes
 * from read_place, which refuses malformed or out-of-range numbers, to fitted_place, which moves
 * and shrinks it into one of the given work areas; either may answer with none, while
 * largest_place needs only a work area. Rectangles describe the window's inside, so the frame's
 * thickness is taken off wherever one meets a work area.
 */
#include "platform/backends/sdl/window_place.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/backends/sdl/view_state.h"
#include "platform/services/data_files.h"
#include "platform/services/files.h"

namespace plat::sdl {

namespace {

constexpr int kMaxSide = 1 << 15;  // larger than any screen: a file that says more is not ours

}  // namespace

WindowPlace largest_place(const WindowPlace& work, const Frame& frame) {
    const int room_w = work.w - frame.left - frame.right, room_h = work.h - frame.top - frame.bottom;
    // Height leads and width follows from the shape; the roles swap only if that width overflows a
    // room of at least kMinWindowW. In a narrower room the height-led size stands, overflow
    // included.
    int h = std::max(kMinWindowH, room_h);
    int w = static_cast<int>(h * kScreenW / kScreenH);
    if (w > room_w && room_w >= kMinWindowW) {
        w = room_w;
        h = static_cast<int>(w * kScreenH / kScreenW);
    }
    const int x = work.x + frame.left + std::max(0, (room_w - w) / 2);
    const int y = work.y + frame.top + std::max(0, (room_h - h) / 2);
    return {x, y, w, h};
}

std::optional<WindowPlace> fitted_place(const WindowPlace& kept, const std::vector<WindowPlace>& works,
                                        const Frame& frame) {
    if (kept.w < kMinWindowW || kept.h < kMinWindowH) return std::nullopt;
    // The area that holds the top edge's middle (where the frame is taken hold of), else the one
    // nearest to it: the first of them where several are as near.
    const long long top_x = kept.x + kept.w / 2, top_y = kept.y - frame.top / 2;
    // Distance from v to a span, 0 inside it: for a span from 0 of size 1920, -5 gives 5, 1919
    // gives 0 and 1930 gives 11.
    const auto off = [](long long v, int from, int size) {
        return std::max({0LL, from - v, v - (static_cast<long long>(from) + size - 1)});
    };
    const WindowPlace* area = nullptr;
    long long nearest = 0;
    for (const WindowPlace& a : works) {
        const long long dx = off(top_x, a.x, a.w), dy = off(top_y, a.y, a.h);
        if (area && dx * dx + dy * dy >= nearest) continue;
        area = &a;
        nearest = dx * dx + dy * dy;
    }
    if (!area) return std::nullopt;
    const WindowPlace& a = *area;
    WindowPlace p = kept;
    // Too large for the area: scaled down in its own shape, as far as the least window allows.
    const int room_w = std::max(kMinWindowW, a.w - frame.left - frame.right);
    const int room_h = std::max(kMinWindowH, a.h - frame.top - frame.bottom);
    if (p.w > room_w || p.h > room_h) {
        const long long w = p.w, h = p.h;
        // Cross-multiplied to compare the shapes without division. A kept 900x1600 in a room of
        // 1000x800 is not wide, so it becomes 900 * 800 / 1600 = 450 by 800.
        const bool wide = w * room_h > h * room_w;  // the width is what must give
        p.w = static_cast<int>(wide ? room_w : w * room_h / h);
        p.h = static_cast<int>(wide ? h * room_w / w : room_h);
        // The least size wins over the shape: 300x1600 in the same room scales to a width of 150,
        // which is raised to 270.
        p.w = std::max(p.w, kMinWindowW);
        p.h = std::max(p.h, kMinWindowH);
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a window too large for the area is pinned to its left and top.
    p.x = std::clamp(p.x, a.x + frame.left, std::max(a.x + frame.left, a.x + a.w - frame.right - p.w));
    p.y = std::clamp(p.y, a.y + frame.top, std::max(a.y + frame.top, a.y + a.h - frame.bottom - p.h));
    return p;
}

std::optional<WindowPlace> read_place(const std::filesystem::path& file, std::string* odd) {
    // One short line: anything else (a FIFO, a device, a large file) is not read.
    std::string text, why;
    if (const files::ReadResult r = files::read_small(file, 256, text, why); r != files::ReadResult::Read) {
        if (r == files::ReadResult::NotAFile && odd) *odd = why;
        return std::nullopt;
    }
    std::istringstream words(text.substr(0, text.find('\n')));
    WindowPlace p;
    std::string rest;
    if (!(words >> p.x >> p.y >> p.w >> p.h) || (words >> rest)) return std::nullopt;
    const auto sane = [](int v) { return v > -kMaxSide && v < kMaxSide; };
    // Positions may be negative, as on a display left of the main one, but sizes may not.
    if (!sane(p.x) || !sane(p.y) || p.w <= 0 || p.h <= 0 || p.w >= kMaxSide || p.h >= kMaxSide)
        return std::nullopt;
    return p;
}

bool write_place(const std::filesystem::path& file, const WindowPlace& p, std::string* err,
                 std::string* note) {
    const std::filesystem::path tmp = data_files::beside(file, data_files::PlaceNew);
    const std::string line = std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(p.w) +
                             ' ' + std::to_string(p.h) + '\n';
    const files::Replaced r = files::replace_whole(file, {.temp = tmp}, [&](const files::NewFile& f) {
        // An empty string means success; errno is read right after the failed write, before
        // another call can change it.
        return files::write_all(f.fd, line.data(), line.size()) ? std::string() : std::strerror(errno);
    });
    if (!r.ok()) {
        if (err)
            *err = (r.failed == files::Replaced::Failed::Write ? "cannot write " + tmp.string()
                                                               : "cannot replace " + file.string()) +
                   ": " + r.why;
        return false;
    }
    if (!r.was.empty() && note)
        *note = tmp.string() + " was " + r.was + ": " +
                (r.was == files::kind_of(S_IFLNK) ? "the link was removed, not followed"
                                                  : "it was removed, not opened");
    return true;
}

}  // namespace plat::sdl
