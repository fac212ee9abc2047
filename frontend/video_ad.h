#pragma once
// The shared part of the two video-ad behaviours: a singleton that listens to the ads service for
// its placement and makes its own button clickable once that placement is ready. `Self` provides
// kClass, kPlacement, show() and finished(result).

#include <string>

#include "frontend/singleton.h"
#include "platform/engine/engine.h"

namespace fe {

template <class Self>
class VideoAd : public plat::Behaviour, public plat::AdsListener {
public:
    VideoAd() : Behaviour(Self::kClass), myPlacementId(Self::kPlacement) {}
    ~VideoAd() override {
        if (listening_) engine().ads().remove_listener(this);
    }

    // The live instance of the engine, or nullptr; every caller goes through it.
    static Self* live(plat::Engine& e) { return e.instance<Self>(); }

    std::string gameId;
    plat::ObjRef myButton;
    std::string myPlacementId;

    void on_created() override { claim_single(self()); }

    void on_start() override {
        plat::Ads& ads = engine().ads();
        if (host().is_button()) {
            myButton = host();
            myButton.set_interactable(ads.is_ready(myPlacementId));
            plat::Engine* e = &engine();
            myButton.add_click([e] {
                if (Self* s = live(*e)) s->show();
            });
        }
        ads.add_listener(this);
        listening_ = true;
        ads.initialize(gameId, true);
    }

    void Ads_Is_Ok() {
        if (!myButton.interactable()) log().info("廣告還沒好");
    }

    void on_ads_ready(const std::string& placement) override {
        if (placement == myPlacementId) myButton.set_interactable(true);
    }
    void on_ads_error(const std::string&) override {}
    void on_ads_start(const std::string&) override {}
    void on_ads_finish(const std::string& placement, plat::ShowResult result) override {
        if (placement == myPlacementId) self().finished(result);
    }

protected:
    void show_placement() { engine().ads().show(myPlacementId); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    bool listening_ = false;
};

}  // namespace fe
