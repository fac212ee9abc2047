#pragma once
// Scene objects found by name: shown or hidden, and any of button, text, image, slider and
// animator. Game code reaches them through ObjRef, which is a no-op on an object that was not found.

#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // logical units of the 720 x 1280 screen
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// How the window backend draws an object; headless ignores it.
enum class Style : uint8_t {
    Plain,   // image or text as given
    Panel,   // a filled rounded panel (backdrops, notes)
    Dialog,  // a modal panel: the screen behind it is dimmed and takes no pointer while it shows
    Button,  // a labelled push button
    Cell,    // a cell of a board: a button filled and framed in the looks' cell colours, showing its mark
    Token,   // a sprite alone, as its look draws it: nothing for a sprite without a look
    Marker,  // a board marker lit while interactable (last move, ban)
    Lamp,    // an indicator lit while interactable (turn lamps, tallies)
    Door,    // the doors between scenes, moved by the trigger the game told (Looks::door)
    Toggle,  // a switch button
};

enum class Align : uint8_t { Left, Center, Right };

// What the game marks on a button for the window to show (a Cell draws it; headless ignores it): the
// one it has selected, and the targets that a tap completes the selection on.
enum class Mark : uint8_t { None, Selected, Target };

class UiObject {
public:
    UiObject(std::string name, UiObject* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    UiObject* parent() const { return parent_; }

    bool active_self() const { return active_; }
    // Shown: active itself and every parent active.
    bool active() const { return active_ && (parent_ == nullptr || parent_->active()); }
    void set_active(bool on) { active_ = on; }

    // Layout and look (scene data).
    Rect rect;
    Style style = Style::Plain;
    int font_size = 32;
    Align align = Align::Center;
    Color text_color{30, 30, 30, 255};

    // Button.
    bool is_button = false;
    bool interactable = true;
    Mark mark = Mark::None;
    std::vector<std::function<void()>> on_click;

    // Text.
    bool is_text = false;
    std::string text;

    // Image.
    bool is_image = false;
    std::string sprite;
    Color color;

    // Slider.
    bool is_slider = false;
    float slider_min = 0, slider_max = 1, slider_value = 0;

    // Animator: the triggers given so far, and when the last one was given (engine time).
    bool is_animator = false;
    std::string last_trigger;
    double trigger_time = -1;
    int trigger_count = 0;

private:
    std::string name_;
    UiObject* parent_;
    bool active_ = true;
};

// The decimal text of an integer, as std::to_string writes it, made on the stack: for a text that
// is set often.
class IntText {
public:
    explicit IntText(int v)
        : len_(static_cast<size_t>(std::to_chars(buf_, buf_ + sizeof buf_, v).ptr - buf_)) {}
    operator std::string_view() const { return {buf_, len_}; }

private:
    char buf_[12];
    size_t len_;
};

class Engine;

// A possibly-missing scene object. Every operation on a missing object does nothing and every
// query answers false / empty, so a find that fails never leads to a null dereference.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(UiObject* o, Engine* e) : o_(o), e_(e) {}

    explicit operator bool() const { return o_ != nullptr; }
    UiObject* get() const { return o_; }
    std::string_view name() const { return o_ ? std::string_view(o_->name()) : std::string_view(); }

    void set_active(bool on) const {
        if (o_) o_->set_active(on);
    }
    bool active() const { return o_ && o_->active(); }

    // Buttons.
    void set_interactable(bool on) const {
        if (o_) o_->interactable = on;
    }
    bool interactable() const { return o_ && o_->is_button && o_->interactable; }
    bool is_button() const { return o_ && o_->is_button; }
    void set_mark(Mark m) const {
        if (o_) o_->mark = m;
    }
    Mark mark() const { return o_ ? o_->mark : Mark::None; }
    void add_click(std::function<void()> fn) const {
        if (o_) o_->on_click.push_back(std::move(fn));
    }

    // Texts.
    void set_text(std::string_view t) const {
        if (o_) o_->text = t;
    }
    std::string_view text() const { return o_ ? std::string_view(o_->text) : std::string_view(); }

    // Images.
    void set_sprite(std::string_view s) const;
    std::string_view sprite() const { return o_ ? std::string_view(o_->sprite) : std::string_view(); }
    void set_color(Color c) const {
        if (o_) o_->color = c;
    }
    Color color() const { return o_ ? o_->color : Color{}; }

    // Sliders.
    void set_slider(float v) const {
        if (o_) o_->slider_value = v;
    }
    float slider() const { return o_ ? o_->slider_value : 0.f; }

    // Animators.
    void trigger(std::string_view name) const;

private:
    UiObject* o_ = nullptr;
    Engine* e_ = nullptr;
};

}  // namespace plat
