// The square judgements of the game manager: the template run on the game's own objects, through a
// final port so that its calls are direct.
#include "ai/evaluators/ChessAttribute.h"
#include "ai/judgements/judgement_run.h"
#include "core/GP2_GM.h"

namespace {

using dc::Kind;

// Holds a reference to the manager and no state of its own, so one is built on the stack for each
// judgement.
class GamePort final : public dc::jm::Port {
public:
    explicit GamePort(GP2_GM& gm) : gm_(gm) {}

    plat::PrefStore& store() override { return gm_.store(); }
    bool player_status() const override { return gm_.PlayerStatus; }
    bool f_kill() const override { return gm_.F_Kill; }
    void set_f_kill() override { gm_.F_Kill = true; }
    void log(std::string_view line) override { gm_.log().info(line); }
    void log(plat::MakeLine make) override { gm_.log().info(make); }
    void enable(int m) override { gm_.light_target(m); }

    void att(Kind k, int m) override {
        // The lookup comes first, so missing evaluators are reported even for a kind outside
        // Jiang..Bing, which is itself dropped silently.
        if (ChessAttribute* ca = evaluators(); ca && k >= dc::Jiang && k <= dc::Bing) ca->Att(k, m);
    }
    void move(Kind k, int m) override {
        if (ChessAttribute* ca = evaluators()) ca->Kind_Move(k, m);
    }
    void run_kill(Kind k, int m) override {
        if (ChessAttribute* ca = evaluators()) ca->RunKill_RC(k, m);
    }
    void pao_run(int m) override {
        if (ChessAttribute* ca = evaluators()) ca->Run(dc::Pao, m);
    }
    void p_can_att_rc(int t) override {
        if (ChessAttribute* ca = evaluators()) ca->P_Can_Att_RC(t);
    }
    void p_can_pt_rc(int t) override {
        if (ChessAttribute* ca = evaluators()) ca->P_Can_PT_RC(t);
    }

    // This call and the three after it go to the manager itself, so they still work in a scene
    // without evaluators.
    void can_att_rc(int t) override { gm_.record(key::Family::Att, t); }
    void kill_att(int m) override { gm_.Kill_Att(m); }
    void com_can_att(int s) override { gm_.Com_Can_Att(s); }
    void com_on_bet() override { gm_.Com_ON_Bet(); }

private:
    // The scene's evaluators; a scene without them is logged once and its calls are skipped.
    ChessAttribute* evaluators() {
        // Read afresh on each call, so a pointer set or cleared during a judgement counts from the
        // next call on.
        ChessAttribute* ca = gm_.ca;
        if (!ca) missing();
        return ca;
    }
    [[gnu::cold]] void missing() {
        // Static because each judgement makes a new port: a flag held in the object would repeat
        // the warning at every judgement.
        static bool logged = false;
        if (!logged)
            gm_.log().warn("GP2_GM: no ChessAttribute in the scene; the square judgements call no evaluator");
        logged = true;
    }

    GP2_GM& gm_;
};

}  // namespace

// The template argument is the judged piece's colour, which is the opposite of the one in the
// method's name. A square outside 0..31 is only logged: JM_Back(32) returns before any plan is
// looked up.
void GP2_GM::JM_Back(int n) {
    GamePort port(*this);
    dc::jm::run_judgement<dc::Red>(port, n);
}

void GP2_GM::JM_Red(int n) {
    GamePort port(*this);
    dc::jm::run_judgement<dc::Black>(port, n);
}
