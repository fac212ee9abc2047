#pragma once
// The engine: scenes of named objects and behaviours, the frame loop on a clock, routines and
// delayed calls, and the services every behaviour reaches through it.
//
// Order of one frame (`frame(dt)`):
//   1. the clock advances by dt; keys pressed since the last frame become this frame's key-downs;
//   2. the ads stand-in's showing counts down (and may finish, calling its listeners);
//   3. the per-frame hook `on_update` of every live behaviour, in creation order;
//   4. due timers, in order of due time and then of scheduling: routines resumed after `wait` or
//      `next_frame`, and delayed calls. A timer set during this frame runs in a later frame.
//   5. the end of the step: a requested scene load takes effect, destroyed behaviours go;
//   6. the store writes the keys changed in this frame (one transaction).
// A click (`click`) and a script's direct call are steps of their own and end the same way (5).
//
// Scene load: behaviours not kept across scenes are destroyed with their routines and delayed
// calls, the scene's objects go (except the objects of kept behaviours), the new scene's objects
// are made, then its behaviours: `on_created` for each in scene order, then `on_start` for each
// that is still alive, in the same order.

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/run_lock.h"
#include "platform/services/ads.h"
#include "platform/services/audio.h"
#include "platform/services/game_services.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/url_opener.h"
#include "platform/store/pref_store.h"
#include "platform/store/settings.h"
#include "platform/ui/looks.h"
#include "platform/ui/ui.h"

namespace plat {

class Engine;
class Registry;
struct RegistryOp;

enum class KeyCode : uint8_t { Escape, Return, Space, Back, KEY_NB };

// Whether a run keeps the player's progress, and where it cannot though it meant to (host.h).
enum class Keeping : uint8_t {
    ByChoice,  // in memory by choice: a tool, a picture without a data directory
    Kept,      // in the data directory's store
    NoHome,    // meant to be kept, but there is no home to keep it in
    NoStore,   // meant to be kept, but the data directory or its store cannot be used
    Forgone,   // the player plays on without the store that another program holds locked
};

class Behaviour {
public:
    explicit Behaviour(std::string_view class_name) : class_name_(class_name) {}
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // Hooks, called by the engine (see the order above).
    virtual void on_created() {}
    virtual void on_start() {}
    // A class without per-frame work leaves this one: the engine calls it once, then no more.
    virtual void on_update() { updates_ = false; }
    // Per-frame work under way that changes what shows from one frame to the next (a number that
    // rolls): a viewer that sleeps between frames keeps to its frame pace while it lasts.
    virtual bool moving() const { return false; }

    const std::string& class_name() const { return class_name_; }
    Engine& engine() const { return *engine_; }
    bool alive() const { return alive_; }

    // The object this behaviour sits on (may be missing).
    ObjRef host() const;
    // A scene object by name; a miss is logged once.
    ObjRef find(std::string_view name) const;

    // Starts a routine owned by this behaviour; its first step runs now.
    void start(Routine r);
    // Calls `fn` after `delay` seconds, under `name`; cancel_invokes() cancels all of them.
    void invoke(std::string name, double delay, std::function<void()> fn);
    void cancel_invokes();
    bool invoking(std::string_view name) const;
    // Ends every routine this behaviour started (never call it from one of them).
    void stop_routines();

    // The behaviour and its object survive scene loads.
    void keep_across_scenes();
    bool kept() const { return kept_; }
    // Destroys the behaviour and its object at the end of the current step.
    void destroy();

    PrefStore& store() const;
    Log& log() const;
    Random& random() const;
    Settings& settings() const;

private:
    friend class Engine;
    std::string class_name_;
    Engine* engine_ = nullptr;
    UiObject* host_ = nullptr;
    uint64_t id_ = 0;
    bool alive_ = true;
    bool kept_ = false;
    bool updates_ = true;
};

struct ObjectDef {
    std::string name;
    std::string parent;  // name of an earlier object of the scene, or empty
    Rect rect;
    Style style = Style::Plain;
    bool active = true;
    // Button: clicks call the operation named here (by the registry), if any.
    bool button = false;
    bool interactable = true;
    std::string on_click;
    // Text.
    bool text = false;
    std::string text_value;
    int font_size = 32;
    Align align = Align::Center;
    Color text_color{30, 30, 30, 255};
    // Image.
    bool image = false;
    std::string sprite;
    Color color;
    // Slider.
    bool slider = false;
    float slider_min = 0, slider_max = 1, slider_value = 0;
    // Animator.
    bool animator = false;
};

struct BehaviourDef {
    std::string host;  // object name, or empty
    std::function<std::unique_ptr<Behaviour>(Engine&)> make;
};

struct SceneDef {
    std::string name;
    std::vector<ObjectDef> objects;
    std::vector<BehaviourDef> behaviours;
};

// A scene definition with what follows from it alone, worked out once and shared by every engine
// that loads it: the first object of each name, and the earlier object each object names as parent.
struct PreparedScene {
    // With `ops`, the operation of each button is looked up in it once, for the engines that use it.
    explicit PreparedScene(SceneDef d, const Registry* ops = nullptr);
    // The indexes point into the definition's own names.
    PreparedScene(const PreparedScene&) = delete;
    PreparedScene& operator=(const PreparedScene&) = delete;

    struct Links {
        int32_t parent = -1;    // the first earlier object of the parent's name; -1: none
        bool repeated = false;  // an earlier object has the same name
    };
    const SceneDef def;
    std::unordered_map<std::string_view, uint32_t> first;
    std::vector<Links> links;  // by object
    const Registry* const ops_of;
    std::vector<const RegistryOp*> clicks;  // by object, with ops_of: its button's operation, or null
};

struct TriggerEvent {
    std::string object;
    std::string trigger;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    PrefStore& store() { return store_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Audio& audio() { return audio_; }
    Ads& ads() { return ads_; }
    GameServices& game_services() { return game_services_; }
    UrlOpener& urls() { return urls_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    // The data directory's lock, held for the engine's life once taken (see host.h).
    RunLock& run_lock() { return run_lock_; }
    // What the host made of the run's data directory (host.h): the directory, once it is there,
    // and whether the run keeps its progress in it.
    void set_data_dir(std::filesystem::path dir, Keeping k) {
        data_dir_ = std::move(dir);
        keeping_ = k;
    }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    Keeping keeping() const { return keeping_; }
    const PrefStore& store() const { return store_; }
    const Log& log() const { return log_; }
    // The looks the game tells the window (sprites, squares); headless ignores them.
    void set_looks(Looks l) { looks_ = std::move(l); }
    const Looks& looks() const { return looks_; }

    void set_registry(const Registry* r) { registry_ = r; }
    const Registry* registry() const { return registry_; }

    // Scenes.
    void add_scene(SceneDef def);
    // A definition shared with other engines (it is only read).
    void add_scene(std::shared_ptr<const PreparedScene> scene);
    bool has_scene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
    // Requests a load; it takes effect at the end of the current step. An unknown name is logged
    // as an error and the current scene stays.
    void load_scene(std::string_view name);
    // Loads at once (start-up, scripts): the previous scene ends and the new one is created and started.
    bool load_scene_now(std::string_view name);
    const std::string& scene_name() const { return scene_name_; }
    bool load_pending() const { return !pending_scene_.empty(); }
    // Rises by one at every scene load: tells a viewer that the objects it knew are gone.
    uint64_t scene_serial() const { return scene_serial_; }

    // Objects of the current scene (and of kept behaviours), in creation (= drawing) order.
    const std::vector<UiObject*>& objects() const { return object_order_; }
    ObjRef find(std::string_view name);        // a miss is logged once per scene
    ObjRef find_quiet(std::string_view name);  // no log

    // Behaviours.
    Behaviour* find_behaviour(std::string_view class_name) const;
    template <class T>
    T* find_behaviour() const {
        for (const auto& p : behaviours_) {
            Behaviour* b = p.get();
            if (!b->alive()) continue;
            // The exact class is told by its type alone; a cast looks for classes derived from T.
            if (typeid(*b) == typeid(T)) return static_cast<T*>(b);
            if (auto* t = dynamic_cast<T*>(b)) return t;
        }
        return nullptr;
    }
    // A class-wide instance slot (per engine), for behaviours that keep one live instance.
    template <class T>
    T* instance() const {
        for (const auto& [type, b] : instances_)
            if (type == typeid(T)) return static_cast<T*>(b);
        return nullptr;
    }
    template <class T>
    void set_instance(T* b) {
        for (auto& [type, held] : instances_)
            if (type == typeid(T)) {
                held = b;
                return;
            }
        instances_.emplace_back(typeid(T), b);
    }

    // Clock.
    double time() const { return time_; }
    double delta_time() const { return delta_; }
    uint64_t frame_count() const { return frame_; }
    static constexpr double kFrame = 1.0 / 60.0;
    void frame(double dt = kFrame);
    // Frames of kFrame until `seconds` have passed, or until the process is asked to stop (stop.h).
    void advance(double seconds);
    // Time of the earliest pending timer; +infinity when none.
    double next_due();
    // Rises with every timer run, click, scene load and frame that changed the store: a viewer
    // that sees it unchanged over a frame knows that only the per-frame hooks ran.
    uint64_t activity() const { return activity_; }
    bool has_timers() { return std::isfinite(next_due()); }
    // Something moves from frame to frame, whatever the picture of the last frame showed: a
    // behaviour's per-frame work under way, a routine or delayed call due by the next frame, the
    // ads stand-in's countdown. A viewer that sleeps between frames must not sleep through it.
    bool moving();

    // Input. A click on a missing, hidden, non-button or non-interactable object does nothing.
    bool click(std::string_view name);
    bool click(UiObject* o);
    void press_key(KeyCode k) { pressed_[static_cast<size_t>(k)] = true; }
    bool key_down(KeyCode k) const { return down_[static_cast<size_t>(k)]; }

    // Ends the current step: applies a pending scene load and pending destructions.
    void end_step();

    // Animator triggers given so far (all objects).
    const std::vector<TriggerEvent>& triggers() const { return triggers_; }
    void record_trigger(UiObject* o, std::string_view trigger);
    // Whether event streams (triggers) are kept; long simulations turn this off.
    void set_keep_events(bool on) {
        keep_events_ = on;
        log_.set_keep(on);
        audio_.set_keep(on);
    }

    // Routine and delayed-call plumbing (used by Behaviour and the awaiters).
    void start_routine(Behaviour* owner, Routine r);
    void schedule_resume(Routine::Handle h, double delay);
    void schedule_invoke(Behaviour* owner, std::string name, double delay, std::function<void()> fn);
    void cancel_invokes(Behaviour* owner);
    bool invoking(const Behaviour* owner, std::string_view name) const;
    void stop_routines(Behaviour* owner);
    void destroy_behaviour(Behaviour* b);
    void keep_behaviour(Behaviour* b);
    size_t pending_routines() const { return routines_.size(); }

private:
    struct Timer {
        double due;
        uint64_t seq;
        uint64_t frame;  // frame in which it was set
        uint64_t id;     // routine or invoke id
        bool operator>(const Timer& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct PendingRoutine {
        uint64_t id;
        Routine::Handle handle;
        Behaviour* owner;
    };
    struct PendingInvoke {
        uint64_t id;
        Behaviour* owner;
        std::string name;
        std::function<void()> fn;
    };

    void push_timer(double due, uint64_t id);
    void run_timers();
    void resume(uint64_t id);
    void step_routine(uint64_t id, Routine::Handle h);
    void unload_scene();
    void switch_scene(std::shared_ptr<const PreparedScene> scene);
    void build_scene(std::shared_ptr<const PreparedScene> scene);
    // A live object by name: the kept objects first, then the current scene's.
    UiObject* lookup(std::string_view name) const;
    UiObject* lookup_kept(std::string_view name) const {
        if (kept_by_name_.empty()) return nullptr;
        auto it = kept_by_name_.find(name);
        return it == kept_by_name_.end() ? nullptr : it->second;
    }
    void purge_destroyed();
    // Frees the behaviours that are no longer alive.
    void drop_dead();
    void drop_owner(Behaviour* b);
    // `resolved` is the operation named `op`, null when there is none.
    void bind_click(UiObject* o, const std::string& op, const RegistryOp* resolved);

    // Released last, once the store is closed; the log outlives every service that writes to it.
    RunLock run_lock_;
    std::filesystem::path data_dir_;
    Keeping keeping_ = Keeping::ByChoice;
    Log log_;
    PrefStore store_;
    Random random_;
    Audio audio_;
    Ads ads_;
    GameServices game_services_;
    UrlOpener urls_;
    Settings settings_;
    const Registry* registry_ = nullptr;
    Looks looks_;

    std::map<std::string, std::shared_ptr<const PreparedScene>, std::less<>> scenes_;
    std::string scene_name_;
    std::string pending_scene_;
    uint64_t scene_serial_ = 0;
    // The objects of each scene built, in creation order, one block a scene: a block stays while
    // any of its objects is kept, and an object's memory stays with its block.
    std::vector<std::vector<UiObject>> blocks_;
    std::vector<UiObject*> object_order_;
    // The current scene, and its objects that answer to their names (by index; null once gone).
    std::shared_ptr<const PreparedScene> scene_;
    std::vector<UiObject*> named_;
    // The kept objects of earlier scenes, keyed by their own names; they come before the scene's.
    std::unordered_map<std::string_view, UiObject*> kept_by_name_;
    std::unordered_set<std::string> missed_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    // The behaviours the frame calls, in creation order: those whose class may have per-frame work.
    std::vector<Behaviour*> updating_;
    // A few classes at most: a look through them costs less than a hash of the type's name.
    std::vector<std::pair<std::type_index, Behaviour*>> instances_;
    uint64_t next_behaviour_id_ = 1;
    bool destroy_pending_ = false;

    double time_ = 0;
    double delta_ = 0;
    uint64_t frame_ = 0;
    uint64_t seq_ = 0;
    uint64_t next_id_ = 1;
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
    // In rising order of id (ids are handed out rising): found by binary search.
    std::vector<PendingRoutine> routines_;
    std::vector<PendingInvoke> invokes_;

    bool pressed_[static_cast<size_t>(KeyCode::KEY_NB)] = {};
    bool down_[static_cast<size_t>(KeyCode::KEY_NB)] = {};
    std::vector<TriggerEvent> triggers_;
    bool keep_events_ = true;
    int step_depth_ = 0;
    uint64_t activity_ = 0;
};

// The services of a behaviour's engine, inline: the game's rules reach the store on every read.
inline PrefStore& Behaviour::store() const {
    return engine_->store();
}
inline Log& Behaviour::log() const {
    return engine_->log();
}
inline Random& Behaviour::random() const {
    return engine_->random();
}
inline Settings& Behaviour::settings() const {
    return engine_->settings();
}

}  // namespace plat
