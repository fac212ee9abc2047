#pragma once
// Where the window opens: as large as the screen's work area allows at the screen's shape, or
// where and as large as it was when the last run closed it (kept in a small file of the data
// directory). Plain logic, no SDL: the window feeds it the displays' work areas.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::sdl {

struct WindowPlace {
    int x = 0, y = 0, w = 0, h = 0;  // the window's inside, in screen coordinates
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The window frame's thickness on each side.
struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
};

inline constexpr int kMinWindowW = 270, kMinWindowH = 480;

// The largest window of the logical screen's shape whose frame fits in `work`, centred in it.
WindowPlace largest_place(const WindowPlace& work, const Frame& frame);

// A remembered place, moved into the work area that holds its top edge (where the frame is taken
// hold of), or into the nearest one when that lies off every area (a display gone, a screen made
// smaller): a size that fits comes back as it was, one too large for that area is scaled down in
// its own shape (no smaller than the least window). None for a size smaller than the least window,
// or without any work area.
std::optional<WindowPlace> fitted_place(const WindowPlace& kept, const std::vector<WindowPlace>& works,
                                        const Frame& frame);

// The place file: one line "x y w h". A missing or malformed file, or one that is not a small
// regular file, reads as none; `odd` then gets what stands there when it is no regular file ("is
// a FIFO, not a regular file"), never opened for reading.
std::optional<WindowPlace> read_place(const std::filesystem::path& file, std::string* odd = nullptr);
// Written whole or not at all (files::replace_whole): a new file, made anew (never through a link),
// renamed over the old one only while its name still names that file, so what another user puts at
// the new file's name meanwhile (a link) never becomes the place file. `err` says why it failed;
// `note`, on success, that something other than a regular file (a link, a FIFO) had the new file's
// name and was removed.
bool write_place(const std::filesystem::path& file, const WindowPlace& p, std::string* err,
                 std::string* note = nullptr);

}  // namespace plat::sdl
