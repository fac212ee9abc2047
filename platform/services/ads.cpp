/*
 * Simulates ad placements on the time passed to advance, which both delivers pending ready notices
 * and counts down the current showing. Asking is_ready about a placement enrols it for such a
 * notice. A showing ends through skip or advance, and both clear it before finish tells the
 * listeners, so a listener may start the next one from its callback.
 */
#include "platform/services/ads.h"

#include <algorithm>

namespace plat {

void Ads::initialize(const std::string& game_id, bool test_mode) {
    initialized_ = true;
    game_id_ = game_id;
    test_mode_ = test_mode;
}

bool Ads::is_ready(const std::string& placement) const {
    // Only a first question inserts an entry; later ones leave its told state alone.
    if (announced_.try_emplace(placement, false).second) untold_ = true;
    if (!initialized_) return false;
    auto it = not_ready_.find(placement);
    return it == not_ready_.end() || !it->second;
}

void Ads::add_listener(AdsListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void Ads::remove_listener(AdsListener* l) {
    std::erase(listeners_, l);
}

void Ads::script_ready(const std::string& placement, bool ready) {
    not_ready_[placement] = !ready;
    announced_[placement] = false;
    untold_ = true;
    // Scripted ready before initialize, the placement stays untold until the first advance
    // afterwards.
    if (ready && initialized_) announce_ready(placement);
}

void Ads::announce_ready(const std::string& placement) {
    announced_[placement] = true;
    // A copy: a listener may add or remove listeners.
    std::vector<AdsListener*> ls = listeners_;
    // A listener removed by an earlier callback is passed over, as its pointer may be dangling by
    // then.
    for (AdsListener* l : ls)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            l->on_ads_ready(placement);
}

void Ads::show(const std::string& placement) {
    if (showing_) return;  // one showing at a time
    std::vector<AdsListener*> ls = listeners_;
    if (!is_ready(placement)) {
        for (AdsListener* l : ls) l->on_ads_error("placement " + placement + " is not ready");
        finish(placement, ShowResult::Failed);
        return;
    }
    auto sk = skippable_.find(placement);
    showing_ = Showing{placement, duration_, sk != skippable_.end() && sk->second};
    for (AdsListener* l : ls) l->on_ads_start(placement);
}

void Ads::skip() {
    if (!showing_ || !showing_->skippable) return;
    std::string p = showing_->placement;
    showing_.reset();
    finish(p, ShowResult::Skipped);
}

void Ads::advance(double dt) {
    if (initialized_ && untold_) {
        // Cleared before the scan and the callbacks, so a listener that asks about a new placement
        // sets it again for the next frame.
        untold_ = false;
        std::vector<std::string> due;
        for (const auto& [placement, told] : announced_) {
            if (told) continue;
            if (is_ready(placement))
                due.push_back(placement);
            else
                untold_ = true;
        }
        for (const std::string& p : due) announce_ready(p);
    }
    if (!showing_) return;
    showing_->left -= dt;
    // The tolerance absorbs rounding: 5.0 less fifty steps of 0.1 may leave a tiny remainder,
    // which would cost another frame.
    if (showing_->left > 1e-9) return;
    std::string p = showing_->placement;
    showing_.reset();
    auto it = results_.find(p);
    ShowResult r = ShowResult::Finished;
    if (it != results_.end()) {
        r = it->second;
        // A scripted result serves one showing that runs to its end; a skipped showing leaves it
        // for the next.
        results_.erase(it);
    }
    finish(p, r);
}

void Ads::finish(const std::string& placement, ShowResult r) {
    std::vector<AdsListener*> ls = listeners_;
    for (AdsListener* l : ls)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            l->on_ads_finish(placement, r);
}

void Ads::show_banner(const std::string& placement) {
    if (is_ready(placement)) banner_shown_ = true;
}

}  // namespace plat
