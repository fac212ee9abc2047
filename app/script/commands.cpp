// What each command does on the engine, and the table of the commands with the words they take.
#include <ostream>

#include "app/script/file_run.h"
#include "platform/services/stop.h"

namespace script {

// The commands by name, with the kinds of word each takes and the method that runs it. The methods
// read their words by position, so a row's list must agree with the indexes its method uses:
// run_store reads w[0] and w[1] and has two kinds. Names of two words, such as "expect key", are
// one string with a space. The table is built on the first call and lasts for the program, so the
// reference stays valid.
const std::vector<FileRun::Command>& FileRun::vocabulary() {
    using A = Arg;
    static const std::vector<Command> v = {
        {"seed", {A::Int}, &FileRun::run_seed},
        {"draws", {A::Ints}, &FileRun::run_draws},
        {"scene", {A::Scene}, &FileRun::run_scene},
        {"store", {A::Name, A::Stored}, &FileRun::run_store},
        {"field", {A::Name, A::FieldValue}, &FileRun::run_field},
        {"board", {A::Board}, &FileRun::run_board},
        {"faces", {A::Board}, &FileRun::run_faces},
        {"call", {A::Name}, &FileRun::run_call},
        {"click", {A::Name}, &FileRun::run_click},
        {"wait", {A::Seconds}, &FileRun::run_wait},
        {"frames", {A::Frames}, &FileRun::run_frames},
        {"ads ready", {A::Text, A::Bool}, &FileRun::run_ads_ready},
        {"ads result", {A::Text, A::AdResult}, &FileRun::run_ads_result},
        {"signin", {A::SignIn}, &FileRun::run_signin},
        {"print key", {A::Name}, &FileRun::print_key},
        {"print board", {}, &FileRun::print_board},
        {"print log", {}, &FileRun::print_log},
        {"expect key", {A::Name, A::Value}, &FileRun::expect_key},
        {"expect field", {A::Name, A::FieldValue}, &FileRun::expect_field},
        {"expect active", {A::Name, A::Bool}, &FileRun::expect_active},
        {"expect interactable", {A::Name, A::Bool}, &FileRun::expect_interactable},
        {"expect text", {A::Name, A::Text}, &FileRun::expect_text},
        {"expect sprite", {A::Name, A::Text}, &FileRun::expect_sprite},
        {"expect trigger", {A::Name, A::Text}, &FileRun::expect_trigger},
        {"expect log", {A::Text}, &FileRun::expect_log},
        {"expect log-contains", {A::Text}, &FileRun::expect_log_contains},
        {"expect no-log", {A::Text}, &FileRun::expect_no_log},
        {"expect sound", {A::Text}, &FileRun::expect_sound},
        {"expect stopped", {A::Text}, &FileRun::expect_stopped},
        {"expect opened", {A::Text}, &FileRun::expect_opened},
        {"expect scene", {A::Scene}, &FileRun::expect_scene},
        {"expect board", {A::Board}, &FileRun::expect_board},
        {"expect faces", {A::Board}, &FileRun::expect_faces},
        {"expect reported", {A::Leaderboard, A::Int}, &FileRun::expect_reported},
        {"expect banner", {A::Bool}, &FileRun::expect_banner},
    };
    return v;
}

// Callers use the result without a null test, so an unknown name has to end in fail() here.
plat::UiObject* FileRun::object(const Token& t) {
    plat::UiObject* o = engine_->find_quiet(t.text).get();
    if (!o) fail("unknown object \"" + t.text + "\" in scene \"" + engine_->scene_name() + "\"");
    return o;
}

// Needs two things: the registry's entry, which knows how to get and set the field, and a live
// behaviour of the entry's class to apply it to. Each has its own message, as a known field may
// belong to a class not present in the scene.
std::pair<const plat::Registry::Field*, plat::Behaviour*> FileRun::field(const std::string& name) {
    const plat::Registry* reg = engine_->registry();
    const plat::Registry::Field* f = reg ? reg->find_field(name) : nullptr;
    if (!f) fail("unknown field \"" + name + "\"");
    plat::Behaviour* b = engine_->find_behaviour(f->cls);
    if (!b) fail("no live " + f->cls + " for the field \"" + name + "\"");
    return {f, b};
}

plat::FieldValue FileRun::field_value(const plat::Registry::Field& f, const Token& t) {
    switch (f.type) {
        case plat::Registry::FieldType::Bool:
            return to_bool(t);
        case plat::Registry::FieldType::Int:
            return to_int(t);
        case plat::Registry::FieldType::Float:
            return to_seconds_or_number(t);
        case plat::Registry::FieldType::Text:
            return to_text(t);
    }
    // Reached only by a type outside the four cases above.
    return 0;
}

// Text comes back quoted and a number bare, so a message tells the text "3" from the number 3.
std::string FileRun::stored(const std::string& key) const {
    plat::Key k = plat::Key::find(key);
    if (engine_->store().is_text(k)) return quote(engine_->store().get_string(k));
    return std::to_string(engine_->store().get_int(k));
}

void FileRun::run_seed(const Words& w) {
    // A negative seed wraps around: -1 becomes 18446744073709551615.
    engine_->random().seed(static_cast<uint64_t>(static_cast<int64_t>(to_int(w[0]))));
}
void FileRun::run_draws(const Words& w) {
    // Handed over one by one in the order written.
    for (size_t i = 0; i < w.size(); ++i) engine_->random().script(to_int(w[i]));
}
void FileRun::run_scene(const Words& w) {
    std::string name = opt_.scene_name(*engine_, w[0].text);
    if (!engine_->load_scene_now(name)) fail("the scene " + w[0].text + " (\"" + name + "\") does not exist");
}
void FileRun::run_store(const Words& w) {
    // The quotes choose the type: "5" is stored as text, a bare 5 as a number. expect_key reads
    // its word by the same rule.
    if (w[1].quoted)
        engine_->store().set_string(w[0].text, w[1].text);
    else
        engine_->store().set_int(w[0].text, to_int(w[1]));
}
void FileRun::run_field(const Words& w) {
    auto [f, b] = field(w[0].text);
    f->set(*b, field_value(*f, w[1]));
}
// Word n goes to square n, for n from 0 to 31; `faces` chooses between the key of the piece and
// the key of its face.
void FileRun::write_board(const Words& w, bool faces) {
    for (int n = 0; n < 32; ++n)
        engine_->store().set_int(board_key(faces, n), to_int(w[static_cast<size_t>(n)]));
}
void FileRun::run_board(const Words& w) {
    write_board(w, false);
}
void FileRun::run_faces(const Words& w) {
    write_board(w, true);
}
void FileRun::run_call(const Words& w) {
    plat::Engine& e = *engine_;
    std::string err;
    // Without a registry the test stops before call(), so err is still empty and the message says
    // "no registry".
    if (!e.registry() || !e.registry()->call(e, w[0].text, &err)) fail(err.empty() ? "no registry" : err);
    e.end_step();
}
void FileRun::run_click(const Words& w) {
    // An unknown name fails in object(), before the engine is asked to click.
    engine_->click(object(w[0]));
}
void FileRun::run_wait(const Words& w) {
    engine_->advance(to_seconds(w[0]));
}
void FileRun::run_frames(const Words& w) {
    // The stop request is looked at before each frame, so a long count ends early. Zero or a
    // negative count runs no frame.
    for (int i = to_int(w[0]); i > 0 && !plat::stop_requested(); --i) engine_->frame();
}
void FileRun::run_ads_ready(const Words& w) {
    engine_->ads().script_ready(w[0].text, to_bool(w[1]));
}
void FileRun::run_ads_result(const Words& w) {
    engine_->ads().script_result(w[0].text, ad_result(w[1]));
}
void FileRun::run_signin(const Words& w) {
    engine_->game_services().script_sign_in(sign_in_word(w[0]));
}

void FileRun::print_key(const Words& w) {
    *opt_.out << w[0].text << " = " << stored(w[0].text) << "\n";
}
// Prints eight rows of four, square 11 being row 2, column 3, both counted from 0. A "?" marks a
// square whose face key is not 1, and codes below 10 are padded to keep the columns straight: a
// face-down 7 prints "? 7", a face-up 12 prints " 12".
void FileRun::print_board(const Words&) {
    std::ostream& out = *opt_.out;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 4; ++col) {
            int n = row * 4 + col;
            int code = engine_->store().get_int(board_key(false, n));
            bool up = engine_->store().get_int(board_key(true, n)) == 1;
            out << (col ? " " : "") << (up ? " " : "?") << (code < 10 ? " " : "") << code;
        }
        out << "\n";
    }
}
// Prints the log from its first line, whatever the expectations have matched, and leaves their
// cursor alone.
void FileRun::print_log(const Words&) {
    for (const auto& l : engine_->log().lines()) *opt_.out << l.text << "\n";
}

}  // namespace script
