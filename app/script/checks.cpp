// The checks a scenario makes: the store, the fields and objects, and the event streams searched
// forward from their cursors.
#include <ostream>

#include "app/script/file_run.h"
#include "scenes/scenes.h"

namespace script {

namespace {

// Searches a stream forward from its cursor; on a match the cursor moves past it.
template <class Seq, class Pred>
bool seek(const Seq& seq, size_t& cursor, Pred pred) {
    // Without a match the cursor stays put, so a failed check uses up no events and the next one
    // searches from the same place.
    for (size_t i = cursor; i < seq.size(); ++i)
        if (pred(seq[i])) {
            // A match at index 3 leaves the cursor at 4: entries 0 to 3 are behind it, and the
            // same event cannot satisfy two checks. Entries skipped on the way are passed over for
            // good.
            cursor = i + 1;
            return true;
        }
    return false;
}

// Describes what a failed search had in front of it, at most five entries. The closing count
// covers everything from the cursor on, shown entries included: 12 entries with the cursor at 4
// give five of them and "(8 in all)".
template <class Seq, class Show>
std::string after_cursor(const Seq& seq, size_t cursor, Show show_one) {
    if (cursor >= seq.size()) return "nothing after the cursor";
    std::string s;
    size_t shown = 0;
    for (size_t i = cursor; i < seq.size() && shown < 5; ++i, ++shown)
        s += (shown ? ", " : "") + show_one(seq[i]);
    if (seq.size() - cursor > shown) s += ", ... (" + std::to_string(seq.size() - cursor) + " in all)";
    return s;
}

// Copies out the clips of one kind, in event order. A cursor into the result counts entries of
// this filtered list, not of the raw events, so each kind needs a cursor of its own.
std::vector<std::string> audio_stream(plat::Engine& e, plat::AudioEvent::Kind kind) {
    std::vector<std::string> out;
    for (const auto& ev : e.audio().events())
        if (ev.kind == kind) out.push_back(ev.clip);
    return out;
}

}  // namespace

// A failed check is counted and printed, then returns normally, so the commands after it still
// run. Only failures print.
void FileRun::check(bool ok, const std::string& expected, const std::string& got) {
    if (ok) {
        ++totals_.passed;
        return;
    }
    ++totals_.failed;
    *opt_.out << "FAIL " << file_ << ":" << line_ << ": expected " << expected << ", got " << got << "\n";
}

void FileRun::expect_key(const Words& w) {
    const plat::PrefStore& st = engine_->store();
    plat::Key k = plat::Key::find(w[0].text);
    if (w[1].quoted) {
        // A key that holds no text matches the quoted empty string and no other quoted word.
        bool ok = st.is_text(k) ? st.get_string(k) == w[1].text : w[1].text.empty();
        check(ok, "key " + w[0].text + " " + quote(w[1].text), stored(w[0].text));
    } else {
        int want = to_int(w[1]);
        // A key holding text fails against a number even if the text reads as that number.
        check(!st.is_text(k) && st.get_int(k) == want, "key " + w[0].text + " " + std::to_string(want),
              stored(w[0].text));
    }
}
void FileRun::expect_field(const Words& w) {
    auto [f, b] = field(w[0].text);
    // The expected word is converted by the field's own type, so both sides of the comparison hold
    // the same kind of value.
    plat::FieldValue want = field_value(*f, w[1]);
    plat::FieldValue got = f->get(*b);
    check(want == got, "field " + w[0].text + " " + show(want), show(got));
}
void FileRun::expect_active(const Words& w) {
    bool want = to_bool(w[1]);
    bool got = object(w[0])->active();
    check(want == got, w[0].text + (want ? " shown" : " hidden"), got ? "shown" : "hidden");
}
void FileRun::expect_interactable(const Words& w) {
    plat::UiObject* o = object(w[0]);
    // Asking this of an object of the wrong kind is a mistake in the scenario, so it goes to
    // fail() and is not counted as a failed check.
    if (!o->is_button) fail("\"" + w[0].text + "\" is not a button");
    bool want = to_bool(w[1]);
    check(want == o->interactable, w[0].text + (want ? " interactable" : " not interactable"),
          o->interactable ? "interactable" : "not interactable");
}
void FileRun::expect_text(const Words& w) {
    plat::UiObject* o = object(w[0]);
    if (!o->is_text) fail("\"" + w[0].text + "\" is not a text");
    check(o->text == w[1].text, "text " + quote(w[1].text), quote(o->text));
}
void FileRun::expect_sprite(const Words& w) {
    plat::UiObject* o = object(w[0]);
    if (!o->is_image) fail("\"" + w[0].text + "\" is not an image");
    check(o->sprite == w[1].text, "sprite " + quote(w[1].text), quote(o->sprite));
}
void FileRun::expect_trigger(const Words& w) {
    plat::Engine& e = *engine_;
    // Called only for its failure on an unknown name; otherwise a misspelt object would be
    // reported as a trigger that did not come.
    object(w[0]);
    bool ok = seek(e.triggers(), trigger_cur_, [&](const plat::TriggerEvent& ev) {
        return ev.object == w[0].text && ev.trigger == w[1].text;
    });
    check(ok, "trigger " + quote(w[1].text) + " on " + w[0].text,
          after_cursor(e.triggers(), trigger_cur_,
                       [](const plat::TriggerEvent& ev) { return ev.object + ":" + quote(ev.trigger); }));
}
// Exact and partial searches share log_cur_, so log expectations of both forms must stand in the
// order the lines were logged.
void FileRun::expect_log_line(const Words& w, bool exact) {
    const auto& lines = engine_->log().lines();
    bool ok = seek(lines, log_cur_, [&](const plat::Log::Line& l) {
        return exact ? l.text == w[0].text : l.text.find(w[0].text) != std::string::npos;
    });
    check(ok, (exact ? "log line " : "log line containing ") + quote(w[0].text),
          after_cursor(lines, log_cur_, [](const plat::Log::Line& l) { return quote(l.text); }));
}
void FileRun::expect_log(const Words& w) {
    expect_log_line(w, true);
}
void FileRun::expect_log_contains(const Words& w) {
    expect_log_line(w, false);
}
void FileRun::expect_no_log(const Words& w) {
    const auto& lines = engine_->log().lines();
    // Searches with a copy of the cursor, so this check moves nothing whether it passes or fails.
    // It looks at the lines logged so far, from the last matched one on.
    size_t probe = log_cur_;
    bool found = seek(lines, probe,
                      [&](const plat::Log::Line& l) { return l.text.find(w[0].text) != std::string::npos; });
    check(!found, "no log line containing " + quote(w[0].text),
          found ? quote(lines[probe - 1].text) : std::string("-"));
}
// The cursor comes in by reference, so a match moves the caller's sound or stop cursor and leaves
// the other alone.
void FileRun::expect_clip(const Words& w, plat::AudioEvent::Kind kind, size_t& cur, const char* what) {
    const auto seq = audio_stream(*engine_, kind);
    bool ok = seek(seq, cur, [&](const std::string& s) { return s == w[0].text; });
    check(ok, what + quote(w[0].text), after_cursor(seq, cur, [](const std::string& s) { return quote(s); }));
}
void FileRun::expect_sound(const Words& w) {
    expect_clip(w, plat::AudioEvent::Kind::Play, sound_cur_, "sound ");
}
void FileRun::expect_stopped(const Words& w) {
    expect_clip(w, plat::AudioEvent::Kind::Stop, stop_cur_, "stopped ");
}
void FileRun::expect_opened(const Words& w) {
    const auto& seq = engine_->urls().opened();
    bool ok = seek(seq, url_cur_, [&](const std::string& s) { return s == w[0].text; });
    check(ok, "opened " + quote(w[0].text),
          after_cursor(seq, url_cur_, [](const std::string& s) { return quote(s); }));
}
void FileRun::expect_scene(const Words& w) {
    // The scenario's word for a scene is first turned into the engine's name for it; the
    // comparison is between engine names.
    std::string want = opt_.scene_name(*engine_, w[0].text);
    check(engine_->scene_name() == want, "scene " + w[0].text, quote(engine_->scene_name()));
}
void FileRun::expect_whole_board(const Words& w, bool faces) {
    std::string want, got;
    bool ok = true;
    for (int n = 0; n < 32; ++n) {
        int v = to_int(w[static_cast<size_t>(n)]);
        int g = engine_->store().get_int(board_key(faces, n));
        // A mismatch does not end the loop, so the message shows all 32 values of both boards.
        ok = ok && v == g;
        want += (n ? " " : "") + std::to_string(v);
        got += (n ? " " : "") + std::to_string(g);
    }
    check(ok, (faces ? "faces " : "board ") + want, got);
}
void FileRun::expect_board(const Words& w) {
    expect_whole_board(w, false);
}
void FileRun::expect_faces(const Words& w) {
    expect_whole_board(w, true);
}
void FileRun::expect_reported(const Words& w) {
    const int n = to_int(w[0]);
    const int64_t score = to_int(w[1]);
    const std::string board = game::leaderboard_id(*engine_, n);
    const auto& seq = engine_->game_services().reports();
    // Board and score must match in the same report. A report of the right score to another
    // leaderboard is passed over.
    bool ok = seek(seq, report_cur_,
                   [&](const plat::GameServices::Report& r) { return r.board == board && r.score == score; });
    check(ok, "report of " + std::to_string(score) + " to leaderboard " + std::to_string(n),
          after_cursor(seq, report_cur_, [](const plat::GameServices::Report& r) {
              return std::to_string(r.score) + " to " + r.board;
          }));
}
void FileRun::expect_banner(const Words& w) {
    bool want = to_bool(w[0]);
    const bool shown = engine_->ads().banner_shown();
    check(shown == want, want ? "banner shown" : "no banner", shown ? "banner shown" : "no banner");
}

}  // namespace script
