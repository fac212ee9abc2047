#pragma once
// Opening a link in the system's browser or store. Only http and https links are opened; the URL
// goes to `xdg-open` as one argument (no shell), and the child is reaped when it ends. Headless
// only records it.

#include <string>
#include <vector>

namespace plat {

class Log;

class UrlOpener {
public:
    void set_launch(bool on) { launch_ = on; }
    // Log for refusals and failures to start (none: they are only returned).
    void set_log(Log* log) { log_ = log; }
    // Records the URL and, when launching is on, starts `xdg-open URL`. False when the URL is not
    // an http or https link (refused, logged) or xdg-open could not start.
    bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

    // An http:// or https:// link without blanks or control characters.
    static bool openable(const std::string& url);

private:
    bool launch_ = false;
    Log* log_ = nullptr;
    std::vector<std::string> opened_;
};

}  // namespace plat
