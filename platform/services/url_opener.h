#pragma once
// Opening a link in the system's browser or store. The URL goes to `xdg-open` as one argument
// (no shell); headless only records it.

#include <string>
#include <vector>

namespace plat {

class UrlOpener {
public:
    void set_launch(bool on) { launch_ = on; }
    // Records the URL and, when launching is on, starts `xdg-open URL`. False when it could not start.
    bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    bool launch_ = false;
    std::vector<std::string> opened_;
};

}  // namespace plat
