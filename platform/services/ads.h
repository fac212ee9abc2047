#pragma once
// Advertising stand-in: placements that become ready, video showings with a countdown, a banner.
// A placement is ready once the service is initialised unless scripted otherwise; listeners hear
// "ready" once per placement they have asked about, in the first frame after it became ready (or
// at once when a script makes it ready). A showing runs on the engine clock and ends with the
// placement's scripted result (finished by default); a skippable placement can be skipped while it
// shows. The window draws the overlay and the banner strip.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

enum class ShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void on_ads_ready(const std::string& placement) = 0;
    virtual void on_ads_error(const std::string& message) = 0;
    virtual void on_ads_start(const std::string& placement) = 0;
    virtual void on_ads_finish(const std::string& placement, ShowResult result) = 0;
};

enum class BannerPosition : uint8_t { TopCenter, BottomCenter };

class Ads {
public:
    struct Showing {
        std::string placement;
        double left;  // seconds
        bool skippable;
    };

    void initialize(const std::string& game_id, bool test_mode);
    bool initialized() const { return initialized_; }
    const std::string& game_id() const { return game_id_; }
    bool test_mode() const { return test_mode_; }

    bool is_ready(const std::string& placement) const;
    // Shows a video placement; a placement that is not ready fails at once (error, then finish failed).
    void show(const std::string& placement);
    void add_listener(AdsListener* l);
    void remove_listener(AdsListener* l);

    void set_banner_position(BannerPosition p) { banner_position_ = p; }
    BannerPosition banner_position() const { return banner_position_; }
    void show_banner(const std::string& placement);
    bool banner_shown() const { return banner_shown_; }

    // The stand-in's own configuration and controls.
    void set_skippable(const std::string& placement, bool on) { skippable_[placement] = on; }
    // What a viewer reads of a placement on its showing (its id is the game's own); empty: none.
    void set_title(const std::string& placement, std::string title) { titles_[placement] = std::move(title); }
    std::string title(const std::string& placement) const {
        auto it = titles_.find(placement);
        return it == titles_.end() ? std::string() : it->second;
    }
    void set_duration(double seconds) { duration_ = seconds; }
    void script_ready(const std::string& placement, bool ready);
    void script_result(const std::string& placement, ShowResult result) { results_[placement] = result; }
    // The viewer skipped the showing (only a skippable one).
    void skip();
    // Advances the showing's countdown; the engine calls it every frame.
    void advance(double dt);
    const std::optional<Showing>& showing() const { return showing_; }

private:
    void finish(const std::string& placement, ShowResult r);
    void announce_ready(const std::string& placement);

    bool initialized_ = false;
    bool test_mode_ = false;
    std::string game_id_;
    std::map<std::string, bool> not_ready_;          // placements scripted as not ready
    mutable std::map<std::string, bool> announced_;  // placements asked about: ready already told
    mutable bool untold_ = false;                    // some placement of announced_ may be untold
    std::map<std::string, bool> skippable_;
    std::map<std::string, std::string> titles_;
    std::map<std::string, ShowResult> results_;
    std::vector<AdsListener*> listeners_;
    std::optional<Showing> showing_;
    double duration_ = 5.0;
    // The screen keeps its top strip for the banner until a position is set.
    BannerPosition banner_position_ = BannerPosition::TopCenter;
    bool banner_shown_ = false;
};

}  // namespace plat
