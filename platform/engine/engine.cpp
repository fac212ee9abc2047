/*
 * Runs scenes of objects and behaviours on a clock that frame() advances. A load turns a
 * PreparedScene into objects and behaviours; the behaviours' coroutines and delayed calls then
 * share one id counter and one timer queue. Updates, clicks, routine steps and scene switches
 * raise step_depth_ while they run. Destroyed behaviours are first only marked, and a scene asked
 * for with load_scene() waits until end_step() runs at depth zero, so that running code keeps the
 * objects it stands on.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <limits>

#include "platform/engine/registry.h"
#include "platform/services/stop.h"

namespace plat {

namespace {
constexpr double kEpsilon = 1e-6;  // clock comparisons: a wait of 0.2 s fires on frame 12, not 13

// The pending routine or delayed call of this id, or the end.
template <class Pendings>
auto find_id(Pendings& v, uint64_t id) {
    // The binary search relies on both lists staying sorted by id: ids come from a growing
    // counter, entries are appended as soon as they get one, and erasing keeps the order.
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const auto& p, uint64_t i) { return p.id < i; });
    return it != v.end() && it->id == id ? it : v.end();
}
template <class Pendings>
bool has_id(const Pendings& v, uint64_t id) {
    return find_id(v, id) != v.end();
}
}  // namespace

// ---- Behaviour ----

ObjRef Behaviour::host() const {
    return ObjRef(host_, engine_);
}
ObjRef Behaviour::find(std::string_view name) const {
    return engine_->find(name);
}
void Behaviour::start(Routine r) {
    engine_->start_routine(this, std::move(r));
}
void Behaviour::invoke(std::string name, double delay, std::function<void()> fn) {
    engine_->schedule_invoke(this, std::move(name), delay, std::move(fn));
}
void Behaviour::stop_routines() {
    engine_->stop_routines(this);
}
void Behaviour::cancel_invokes() {
    engine_->cancel_invokes(this);
}
bool Behaviour::invoking(std::string_view name) const {
    return engine_->invoking(this, name);
}
void Behaviour::keep_across_scenes() {
    engine_->keep_behaviour(this);
}
void Behaviour::destroy() {
    engine_->destroy_behaviour(this);
}

// ---- awaiters ----

void WaitSeconds::await_suspend(Routine::Handle h) const {
    // The promise's engine and id are filled in by start_routine(), so a routine can wait only
    // once it was started there.
    h.promise().engine->schedule_resume(h, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    // A zero delay still does not fire within the same frame, because run_timers() holds back
    // timers stamped with the current frame number.
    h.promise().engine->schedule_resume(h, 0.0);
}

// ---- ObjRef parts that need the engine ----

void ObjRef::set_sprite(std::string_view s) const {
    if (o_) o_->sprite = s;
}

void ObjRef::trigger(std::string_view name) const {
    if (o_ && e_) e_->record_trigger(o_, name);
}

// ---- Engine ----

Engine::Engine() {
    urls_.set_log(&log_);
    // The store written anew at its path keeps the leaderboards; one that lost it loses them too.
    store_.on_database_change([this](sqlite3* db) {
        if (db)
            game_services_.set_database(db, &log_);
        else
            game_services_.database_lost();
    });
}

Engine::~Engine() {
    // Routines first: their frames may refer to behaviours.
    for (PendingRoutine& r : routines_) r.handle.destroy();
    // The list holds bare handles, so clearing it frees no coroutine frame; the loop above has to
    // do that first.
    routines_.clear();
    invokes_.clear();
    behaviours_.clear();
    // The last write, while the log that reports its failure still lives: the store's (which may
    // write it anew at its path), then the leaderboards' into the same database.
    store_.finish();
    game_services_.detach();
    store_.close();
}

PreparedScene::PreparedScene(SceneDef d, const Registry* ops) : def(std::move(d)), ops_of(ops) {
    first.reserve(def.objects.size());
    links.reserve(def.objects.size());
    for (uint32_t i = 0; i < def.objects.size(); ++i) {
        const ObjectDef& o = def.objects[i];
        const auto it = o.parent.empty() ? first.end() : first.find(o.parent);
        // The parent is looked up before the object's own name is added, so a parent must come
        // earlier in the list and an object cannot be its own. For A, B (parent A), A the parents
        // are -1, 0, -1, and only the last is marked repeated.
        links.push_back({.parent = it == first.end() ? -1 : static_cast<int32_t>(it->second),
                         .repeated = !first.emplace(o.name, i).second});
    }
    if (ops) {
        // Runs parallel to def.objects. A null entry stands both for no operation and for an
        // unknown one; build_scene() tells them apart by on_click.
        clicks.reserve(def.objects.size());
        for (const ObjectDef& o : def.objects)
            clicks.push_back(o.on_click.empty() ? nullptr : ops->find(o.on_click));
    }
}

void Engine::add_scene(SceneDef def) {
    add_scene(std::make_shared<const PreparedScene>(std::move(def)));
}

void Engine::add_scene(std::shared_ptr<const PreparedScene> scene) {
    std::string name = scene->def.name;
    // Replaces an earlier scene of the same name. If that one is being played, scene_ still shares
    // ownership of it until the next unload.
    scenes_[name] = std::move(scene);
}

void Engine::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        log_.error("scene load failed: no scene named \"" + std::string(name) + "\"; staying in \"" +
                   scene_name_ + "\"");
        return;
    }
    // Only names found in scenes_ get here, which lets end_step() use its lookup result unchecked.
    // A later request overwrites an earlier one that has not been applied yet.
    pending_scene_ = name;
}

bool Engine::load_scene_now(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_.error("scene load failed: no scene named \"" + std::string(name) + "\"; staying in \"" +
                   scene_name_ + "\"");
        return false;
    }
    // The immediate load overrides a waiting request; one made while the new scene starts is set
    // after this and is handled by end_step().
    pending_scene_.clear();
    switch_scene(it->second);
    end_step();
    return true;
}

void Engine::switch_scene(std::shared_ptr<const PreparedScene> scene) {
    ++activity_;
    // Raised so that a click or another step made from on_created() or on_start() cannot reach the
    // work of end_step() while the scene is half built.
    ++step_depth_;
    unload_scene();
    build_scene(std::move(scene));
    --step_depth_;
}

void Engine::unload_scene() {
    // Behaviours that are not kept go, with their routines and delayed calls.
    for (auto& b : behaviours_)
        if (!b->kept_ && b->alive_) {
            b->alive_ = false;
            drop_owner(b.get());
        }
    drop_dead();
    // Runs after the dead behaviours are freed, so it compares addresses only and does not look
    // through in.second.
    std::erase_if(instances_, [&](const auto& in) {
        return std::none_of(behaviours_.begin(), behaviours_.end(),
                            [&](const auto& b) { return b.get() == in.second; });
    });

    // Objects go, but those of kept behaviours (and their children) stay.
    std::unordered_set<const UiObject*> keep;
    for (auto& b : behaviours_)
        if (b->host_) keep.insert(b->host_);
    // An object stays if it or an ancestor hosts a remaining behaviour. A host's own parent is not
    // kept on that account.
    auto kept = [&](const UiObject* o) {
        for (const UiObject* p = o; p; p = p->parent())
            if (keep.count(p)) return true;
        return false;
    };
    object_order_.clear();
    kept_by_name_.clear();
    if (keep.empty()) blocks_.clear();
    // A block is freed whole or not at all: erasing single objects would move the others and break
    // pointers to them. Objects not kept in a surviving block merely lose their place in the order
    // and their name.
    std::erase_if(blocks_, [&](std::vector<UiObject>& block) {
        bool any = false;
        for (UiObject& o : block)
            if (kept(&o)) {
                any = true;
                object_order_.push_back(&o);
                kept_by_name_.emplace(o.name(), &o);
            }
        return !any;
    });
    // named_ is indexed like the scene's object list, so the two are dropped together. Clearing
    // missed_ lets the next scene warn about the same names again.
    scene_.reset();
    named_.clear();
    missed_.clear();
}

UiObject* Engine::lookup(std::string_view name) const {
    // Kept objects answer before the scene's own. An entry of named_ is null when the object lost
    // its name to an earlier one or was destroyed.
    if (UiObject* o = lookup_kept(name)) return o;
    if (!scene_) return nullptr;
    auto it = scene_->first.find(name);
    return it == scene_->first.end() ? nullptr : named_[it->second];
}

void Engine::build_scene(std::shared_ptr<const PreparedScene> scene) {
    // Stays valid after the move below, since the scene itself does not move and scene_ now owns a
    // share of it.
    const SceneDef& def = scene->def;
    scene_ = std::move(scene);
    scene_name_ = def.name;
    ++scene_serial_;
    std::vector<UiObject>& block = blocks_.emplace_back();
    // Reserved to the scene's size: objects never move.
    block.reserve(def.objects.size());
    named_.assign(def.objects.size(), nullptr);
    object_order_.reserve(object_order_.size() + def.objects.size());
    for (size_t i = 0; i < def.objects.size(); ++i) {
        const ObjectDef& d = def.objects[i];
        UiObject* parent = nullptr;
        if (!d.parent.empty()) {
            UiObject* kept = lookup_kept(d.parent);
            const int32_t p = scene_->links[i].parent;
            // A kept object is preferred to one of this scene with the same name. Otherwise the
            // index points at an earlier object, whose entry in named_ is already settled. With
            // neither, the object is still built, without a parent.
            parent = kept ? kept : p >= 0 ? named_[static_cast<size_t>(p)] : nullptr;
            if (!parent)
                log_.error("scene \"" + def.name + "\": object \"" + d.name + "\" names a missing parent \"" +
                           d.parent + "\"");
        }
        UiObject* o = &block.emplace_back(d.name, parent);
        o->rect = d.rect;
        o->style = d.style;
        o->set_active(d.active);
        o->is_button = d.button;
        o->interactable = d.interactable;
        o->is_text = d.text;
        o->text = d.text_value;
        o->font_size = d.font_size;
        o->align = d.align;
        o->text_color = d.text_color;
        o->is_image = d.image;
        o->sprite = d.sprite;
        o->color = d.color;
        o->is_slider = d.slider;
        o->slider_min = d.slider_min;
        o->slider_max = d.slider_max;
        o->slider_value = d.slider_value;
        o->is_animator = d.animator;
        object_order_.push_back(o);
        // A name an earlier object holds (of this scene or a kept one) keeps answering with that one.
        if (scene_->links[i].repeated || lookup_kept(d.name))
            log_.error("scene \"" + def.name + "\": two objects named \"" + o->name() + "\"");
        else
            named_[i] = o;
        if (!d.on_click.empty()) {
            // Prepared operation pointers belong to the registry they were looked up in, so they
            // are used only if that is the engine's registry now; otherwise the name is looked up
            // here.
            const bool prepared = registry_ && scene_->ops_of == registry_;
            bind_click(o, d.on_click,
                       prepared    ? scene_->clicks[i]
                       : registry_ ? registry_->find(d.on_click)
                                   : nullptr);
        }
    }

    std::vector<Behaviour*> fresh;
    fresh.reserve(def.behaviours.size());
    behaviours_.reserve(behaviours_.size() + def.behaviours.size());
    for (const BehaviourDef& bd : def.behaviours) {
        std::unique_ptr<Behaviour> b = bd.make(*this);
        if (!b) continue;
        // Set only after make() returns, so a behaviour's constructor cannot count on its engine,
        // id or host; on_created() is the first place that can.
        b->engine_ = this;
        b->id_ = next_behaviour_id_++;
        if (!bd.host.empty()) {
            b->host_ = lookup(bd.host);
            if (!b->host_)
                log_.error("scene \"" + def.name + "\": behaviour " + b->class_name() +
                           " sits on a missing object \"" + bd.host + "\"");
        }
        fresh.push_back(b.get());
        updating_.push_back(b.get());
        behaviours_.push_back(std::move(b));
    }
    // Separate passes: each behaviour is made and placed on its host before the first
    // on_created(), and those calls are through before the first on_start().
    for (Behaviour* b : fresh)
        if (b->alive_) b->on_created();
    purge_destroyed();
    for (Behaviour* b : fresh) {
        // The purge above, or an earlier on_start(), may have freed this behaviour. Its address is
        // therefore looked for among the living owners before alive_ is read through it.
        bool live =
            std::any_of(behaviours_.begin(), behaviours_.end(), [&](const auto& p) { return p.get() == b; });
        if (live && b->alive_) b->on_start();
    }
}

void Engine::bind_click(UiObject* o, const std::string& op, const RegistryOp* resolved) {
    // Resolved before: a click then costs a behaviour lookup, not a name lookup.
    if (!resolved) {
        // The button stays without a handler; click() on it still returns true but runs nothing.
        log_.error("scene \"" + scene_name_ + "\": button \"" + o->name() +
                   "\" names an unknown operation \"" + op + "\"");
        return;
    }
    // Holds a bare pointer to the operation, which must therefore outlive the button's handler.
    o->on_click.push_back([this, resolved] {
        std::string err;
        if (!registry_->call(*this, *resolved, &err)) log_.error("click on a button: " + err);
    });
}

ObjRef Engine::find(std::string_view name) {
    if (UiObject* o = lookup(name)) return ObjRef(o, this);
    // The insert succeeds only the first time, so a name searched for every frame warns once per
    // scene.
    if (missed_.insert(std::string(name)).second)
        log_.warn("object not found: \"" + std::string(name) + "\" in scene \"" + scene_name_ + "\"");
    return ObjRef(nullptr, this);
}

ObjRef Engine::find_quiet(std::string_view name) {
    return ObjRef(lookup(name), this);
}

Behaviour* Engine::find_behaviour(std::string_view class_name) const {
    for (const auto& b : behaviours_)
        if (b->alive_ && b->class_name() == class_name) return b.get();
    return nullptr;
}

void Engine::record_trigger(UiObject* o, std::string_view trigger) {
    o->last_trigger = trigger;
    o->trigger_time = time_;
    ++o->trigger_count;
    if (keep_events_) triggers_.push_back({o->name(), std::string(trigger)});
}

// ---- routines and timers ----

void Engine::start_routine(Behaviour* owner, Routine r) {
    if (!r || !owner->alive_) return;
    Routine::Handle h = r.release();
    uint64_t id = next_id_++;
    // The promise and the list entry must be complete before the first step below: the routine
    // runs at once up to its first wait, which reads the engine and id.
    h.promise().engine = this;
    h.promise().owner = owner;
    h.promise().id = id;
    routines_.push_back(PendingRoutine{id, h, owner});
    step_routine(id, h);
}

void Engine::step_routine(uint64_t id, Routine::Handle h) {
    ++step_depth_;
    h.resume();
    --step_depth_;
    if (h.done()) {
        // The routine may have started others: it is found again.
        if (auto it = find_id(routines_, id); it != routines_.end()) routines_.erase(it);
        // Taken out before destroy(), because the promise dies with the coroutine frame.
        const std::exception_ptr escaped = std::move(h.promise().escaped);
        h.destroy();
        if (escaped) std::rethrow_exception(escaped);
    }
}

void Engine::schedule_resume(Routine::Handle h, double delay) {
    // A negative delay counts as zero. Each wait of a routine pushes a new timer under the same
    // id.
    push_timer(time_ + std::max(0.0, delay), h.promise().id);
}

void Engine::schedule_invoke(Behaviour* owner, std::string name, double delay, std::function<void()> fn) {
    uint64_t id = next_id_++;
    invokes_.push_back(PendingInvoke{id, owner, std::move(name), std::move(fn)});
    push_timer(time_ + std::max(0.0, delay), id);
}

void Engine::push_timer(double due, uint64_t id) {
    timers_.push(Timer{due, seq_++, frame_, id});
}

void Engine::cancel_invokes(Behaviour* owner) {
    // The timers stay queued; their ids no longer match an entry, so next_due() discards them and
    // resume() finds nothing to run.
    std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.owner == owner; });
}

bool Engine::invoking(const Behaviour* owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const PendingInvoke& p) { return p.owner == owner && p.name == name; });
}

double Engine::next_due() {
    while (!timers_.empty()) {
        uint64_t id = timers_.top().id;
        if (has_id(routines_, id) || has_id(invokes_, id)) return timers_.top().due;
        timers_.pop();
    }
    return std::numeric_limits<double>::infinity();
}

bool Engine::moving() {
    if (ads_.showing()) return true;
    for (const Behaviour* b : updating_)
        if (b->alive_ && b->updates_ && b->moving()) return true;
    // True too when a live timer falls due by the next frame, with the same tolerance run_timers()
    // uses; with no timer left, next_due() is infinite and this is false.
    return next_due() <= time_ + kFrame + kEpsilon;
}

void Engine::run_timers() {
    while (!timers_.empty()) {
        const Timer t = timers_.top();
        // A timer set in this frame waits for a later one even if it is due. Without that, a
        // routine awaiting NextFrame in a loop would be resumed here endlessly.
        if (t.due > time_ + kEpsilon || t.frame >= frame_) break;
        timers_.pop();
        resume(t.id);
    }
}

void Engine::resume(uint64_t id) {
    ++activity_;
    if (auto it = find_id(routines_, id); it != routines_.end()) {
        if (it->owner->alive_) step_routine(id, it->handle);
        return;
    }
    if (auto it = find_id(invokes_, id); it != invokes_.end()) {
        // Moved out and erased before the call, because fn may schedule or cancel calls and so
        // invalidate the iterator. While fn runs, invoking() no longer counts this call, and fn
        // can schedule itself again under the same name.
        std::function<void()> fn = std::move(it->fn);
        bool live = it->owner->alive_;
        invokes_.erase(it);
        if (live) fn();
    }
}

void Engine::stop_routines(Behaviour* owner) {
    std::erase_if(routines_, [owner](const PendingRoutine& r) {
        if (r.owner != owner) return false;
        r.handle.destroy();
        return true;
    });
}

void Engine::drop_owner(Behaviour* b) {
    stop_routines(b);
    cancel_invokes(b);
}

void Engine::destroy_behaviour(Behaviour* b) {
    if (!b->alive_) return;
    // Only marks it: the caller may be inside one of this behaviour's own methods or routines.
    // purge_destroyed() frees it later.
    b->alive_ = false;
    destroy_pending_ = true;
}

void Engine::keep_behaviour(Behaviour* b) {
    b->kept_ = true;
}

void Engine::drop_dead() {
    // updating_ goes first, since its test reads behaviours that the next line frees.
    std::erase_if(updating_, [](const Behaviour* b) { return !b->alive_; });
    std::erase_if(behaviours_, [](const std::unique_ptr<Behaviour>& b) { return !b->alive_; });
}

void Engine::purge_destroyed() {
    if (!destroy_pending_) return;
    destroy_pending_ = false;
    std::vector<UiObject*> hosts;
    for (auto& b : behaviours_)
        if (!b->alive_) {
            drop_owner(b.get());
            // Collected now, because the behaviours holding these pointers are freed before the
            // hosts are dealt with.
            if (b->host_) hosts.push_back(b->host_);
            std::erase_if(instances_, [&](const auto& in) { return in.second == b.get(); });
        }
    drop_dead();
    // The destroyed behaviour's object goes with it, unless another live behaviour sits on it.
    for (UiObject* h : hosts) {
        bool used =
            std::any_of(behaviours_.begin(), behaviours_.end(), [&](const auto& b) { return b->host_ == h; });
        if (used) continue;
        // The object leaves the drawing order and both name tables, so lookup() no longer returns
        // it.
        h->set_active(false);
        std::erase(object_order_, h);
        std::erase_if(kept_by_name_, [h](const auto& kv) { return kv.second == h; });
        std::replace(named_.begin(), named_.end(), h, static_cast<UiObject*>(nullptr));
        // The object's memory stays with the scene: an ObjRef held elsewhere must not dangle.
    }
}

void Engine::end_step() {
    // An inner step leaves the work to the outermost one, which calls this again at depth zero.
    if (step_depth_ > 0) return;
    purge_destroyed();
    // A scene's start may itself request a load; each one is applied in turn.
    for (int guard = 0; !pending_scene_.empty(); ++guard) {
        // Emptied before the switch, so a name found here afterwards is a new request from the
        // scene just started.
        std::string next = std::exchange(pending_scene_, {});
        // Guards 0 to 15 apply sixteen loads in a row; a seventeenth is dropped, which ends a
        // cycle of scenes loading each other.
        if (guard == 16) {
            log_.error("scene load of \"" + next + "\" dropped: scenes keep loading each other");
            break;
        }
        switch_scene(scenes_.find(next)->second);
        purge_destroyed();
    }
}

// ---- frames and input ----

void Engine::frame(double dt) {
    ++frame_;
    delta_ = dt;
    time_ += dt;
    for (size_t k = 0; k < static_cast<size_t>(KeyCode::KEY_NB); ++k) {
        // Presses gathered since the last frame count as down for this frame alone; the loop at
        // the end of frame() clears them.
        down_[k] = pressed_[k];
        pressed_[k] = false;
    }
    ++step_depth_;
    ads_.advance(dt);
    // Behaviours made during an update get their first update next frame.
    const size_t n = updating_.size();
    // Indexed, since an update may grow or shrink the list: n leaves out newcomers, and the size
    // check covers a list that became shorter.
    for (size_t i = 0; i < n && i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        if (b->alive_ && b->updates_) b->on_update();
    }
    std::erase_if(updating_, [](const Behaviour* b) { return !b->updates_; });
    run_timers();
    --step_depth_;
    end_step();
    // After end_step(), so that what a scene switch in this frame changed in the store is flushed
    // with the rest.
    if (store_.dirty()) {
        ++activity_;
        store_.flush();
        // A store that was locked at start and opened since keeps the leaderboards too.
        if (store_.db() && !game_services_.has_database()) game_services_.set_database(store_.db(), &log_);
    }
    for (bool& d : down_) d = false;
}

void Engine::advance(double seconds) {
    // Rounded to whole frames: at 60 frames a second 0.2 s is 12 frames, and less than half a
    // frame runs none.
    const uint64_t frames = static_cast<uint64_t>(std::llround(seconds / kFrame));
    for (uint64_t i = 0; i < frames && !stop_requested(); ++i) frame(kFrame);
}

bool Engine::click(std::string_view name) {
    return click(find_quiet(name).get());
}

bool Engine::click(UiObject* o) {
    if (!o || !o->is_button || !o->interactable || !o->active()) return false;
    ++activity_;
    ++step_depth_;
    // Handlers may change the object's own list (a scene load does not free it before the step ends);
    // a button's one handler is copied without a list.
    if (o->on_click.size() == 1) {
        const std::function<void()> only = o->on_click.front();
        only();
    } else {
        const std::vector<std::function<void()>> handlers = o->on_click;
        for (const auto& h : handlers) h();
    }
    --step_depth_;
    // A load_scene() made by a handler takes effect here, so an outermost click returns with the
    // new scene already started.
    end_step();
    return true;
}

}  // namespace plat
