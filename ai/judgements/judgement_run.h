#pragma once
// The square judgement template: one run of a member's plan on a port of type P, which has the
// members of Port (judgement.h). Every test reads the store when it is made, so what an evaluator
// just recorded is seen by the tests after it. The game runs it on its own final port, whose calls
// are then direct; judge<> runs it on any Port.

#include <string>

#include "ai/judgements/highlight.h"
#include "ai/judgements/judgement.h"
#include "core/board_view.h"
#include "core/keys.h"
#include "core/slots.h"

namespace dc::jm {

namespace run {

// How a step of the cannon's ray walk ends: the walk goes on, or the judgement returns.
enum class End : uint8_t { FallThrough, Return };

inline constexpr KindSet kAnyKind = kAllKinds;
inline constexpr KindSet kNotSoldier = kinds(Jiang, Pao);

// A step's own order, or the neighbour order when it has none.
inline const Squares& order_or(const Squares& own, const Squares& neighbours) {
    return own.empty() ? neighbours : own;
}

// The number of square t in a log line, with a leading zero when `padded` names it.
inline std::string square_text(int t, uint32_t padded) {
    return (t < 10 && (padded >> t & 1u) ? "0" : "") + std::to_string(t);
}

template <Side Own, class P>
class Judgement {
public:
    Judgement(P& port, int n, const MemberPlan& plan)
        : port_(port),
          st_(port.store()),
          board_(st_),
          n_(n),
          plan_(plan),
          side_(st_.get_int(key::Com_is_red_or_back)) {}

    void run() {
        if (side_value() == Own && st_.get_int(key::Chess_Cant_Move) == n_) {
            port_.log([&] { return "電腦被禁手了--JM_" + std::to_string(n_) + "--"; });
            return;
        }
        // Only the section of the code on n is entered: a section that falls through has changed
        // nothing on n, so every later section's code test fails.
        const int code = board_.code(n_);
        if (side_of(code) != Own) return;
        const Kind k = kind_of(code);
        if (k == Pao)
            cannon_section();
        else
            piece_section(k);
    }

private:
    static constexpr Side kEnemy = other(Own);

    // ---- reads ----
    int side_value() const { return side_; }
    bool computers() const { return side_value() == Own; }
    bool players() const { return side_value() == kEnemy; }
    bool enemy_up(int m, KindSet s) const { return board_.up(m) && is_of(board_.code(m), kEnemy, s); }
    bool own_up(int m, KindSet s) const { return board_.up(m) && is_of(board_.code(m), Own, s); }
    bool own_down(int m, KindSet s) const { return board_.down(m) && is_of(board_.code(m), Own, s); }
    bool cannon_threat() const {
        for (const int s : key::P_Pao_Kill_values(st_))
            if (s == n_) return true;
        return false;
    }
    bool adjacent_threat(const Section& s) const {
        for (int8_t m : s.neighbours)
            if (enemy_up(m, s.threat)) return true;
        return false;
    }
    // "P_B6_R14_1" or "P_B6_R14_2" holds one of `squares`.
    bool player_cannon_on(const Squares& squares) const {
        return squares.has(st_.get_int(key::player_loc(Pao, 1))) ||
               squares.has(st_.get_int(key::player_loc(Pao, 2)));
    }
    // The attacker slot of the judged piece of kind k by rank, 0 when the piece is not in it.
    // Cannons and soldiers make no forced action.
    int slot(Kind k, Rank r) const {
        if (!stepping(k)) return 0;
        const SlotPair& p = kPairs[first_pair(k)];
        if (k == Jiang) return r == First ? p.first : 0;
        return st_.get_int(key::com_loc(k, r + 1)) == n_ ? (r == First ? p.first : p.second) : 0;
    }

    // ---- target highlight ----
    void enable(uint32_t squares) {
        for (int m = 0; m < kSquares; ++m)
            if (squares & (1u << m)) port_.enable(m);
    }
    // The neighbours of n the piece may go to; a cannon's hits are the ray walk's.
    void highlight_neighbours(const Section& s) {
        if (!port_.player_status()) return;
        uint32_t neighbours = 0;
        for (int8_t m : s.neighbours) neighbours |= 1u << m;
        enable(target_squares(st_, n_) & neighbours);
    }

    // ---- general, advisor, elephant, chariot, horse, soldier ----
    void piece_section(Kind k) {
        const Section& s = plan_.section[k];
        highlight_neighbours(s);
        if (!computers()) return;
        const bool adjacent = adjacent_threat(s);
        if (cannon_threat()) {
            cannon_threat_branch(k, s);
            return;
        }
        if (!adjacent) {
            option_scan(k, s);
            return;
        }
        for (int8_t m : order_or(s.escape, s.neighbours)) port_.run_kill(k, m);
        if (immediate_capture(s)) return;
        if (s.exchange) forced_exchange(k, s);
    }

    void option_scan(Kind k, const Section& s) {
        for (const Call& c : s.option) c.eval == Eval::Att ? port_.att(k, c.m) : port_.move(k, c.m);
    }

    void cannon_threat_branch(Kind k, const Section& s) {
        for (const Placement& p : s.chain.placements) {
            if (!p.when.empty() && !player_cannon_on(p.when)) continue;
            Then then = p.on_miss;
            if (p.guard >= 0 && own_up(p.guard, s.guard)) {
                then = p.on_guard;
            } else {
                for (int8_t m : p.scan) port_.run_kill(k, m);
                if (cannon_threat_action(k, s, p.tries)) return;
            }
            if (then == Then::Return) return;
            if (then == Then::Fallback) break;
        }
        cannon_threat_action(k, s, s.chain.fallback);
    }

    // The first try whose slot holds the judged piece and whose target fits gets the forced action.
    bool cannon_threat_action(Kind k, const Section& s, const Tries& tries) {
        for (const Try& t : tries) {
            const int sl = slot(k, t.rank);
            if (sl == 0) continue;
            if (fits(k, s, s.flip[t.rank] | t.also_flips, t.rank, t.t)) {
                forced_action(s, t.t, sl, s.threat_action_logs);
                return true;
            }
        }
        return false;
    }

    // Target m takes the slot of rank r: a face-up enemy in range, or a face-down own piece of the
    // kinds `flip` allows there.
    bool fits(Kind k, const Section& s, KindSet flip, Rank r, int m) const {
        if (s.flip_except.t == m && s.flip_except.rank == r) flip = flip - s.flip_except.kinds;
        return enemy_up(m, kRange[k]) || own_down(m, flip);
    }

    // A threatening neighbour that some slot's first capture entry names is taken at once.
    bool immediate_capture(const Section& s) {
        for (int8_t m : s.neighbours) {
            if (s.occupant_tested && !enemy_up(m, s.takes)) continue;
            for (int sl = 1; sl <= kAttackerSlots; ++sl)
                if (st_.get_int(key::candidate(key::Family::Att, sl, 1)) == m) {
                    port_.kill_att(m);
                    return true;
                }
        }
        return false;
    }

    // With neither an escape nor a capture of its own, the piece takes the first neighbour it can.
    bool forced_exchange(Kind k, const Section& s) {
        for (Rank r : {First, Second}) {
            const int sl = slot(k, r);
            if (sl == 0 || st_.get_int(key::candidate(key::Family::Run, sl, 1)) != kNone ||
                st_.get_int(key::candidate(key::Family::Att, sl, 1)) != kNone)
                continue;
            for (int8_t m : order_or(s.exchange_order, s.neighbours))
                if (fits(k, s, s.exchange_flip, r, m)) {
                    forced_action(s, m, sl, true);
                    return true;
                }
        }
        return false;
    }

    // Both clicks of the computer's move at once: the judged piece's slot, then target t.
    void forced_action(const Section& s, int t, int sl, bool logs) {
        if (s.forced_checks_f_kill && port_.f_kill()) return;
        port_.set_f_kill();
        st_.set_int(key::ComOnAtt, t);
        if (logs && s.forced_log == ForcedLog::Target)
            port_.log([&] { return "ComOnAtt=" + std::to_string(st_.get_int(key::ComOnAtt)); });
        else if (logs)
            port_.log(kForcedLog);
        port_.com_can_att(sl);
        port_.com_on_bet();
    }

    // ---- cannon ----
    void cannon_section() {
        const Section& s = plan_.section[Pao];
        highlight_neighbours(s);
        if (ray_walk(s) == End::Return) return;
        if (!computers()) return;
        const bool adjacent = adjacent_threat(s);
        if (!adjacent && !cannon_threat()) {
            for (int8_t m : plan_.cannon_moves) port_.move(Pao, m);
            return;
        }
        for (int8_t m : s.neighbours) port_.pao_run(m);
        if (!cannon_threat()) immediate_capture(s);
    }

    bool occupied(int m) const { return board_.down(m) || board_.code(m) != kEmpty; }

    End ray_walk(const Section& s) {
        for (Dir d : plan_.rays) {
            const int len = kGeo.ray_len[n_][d];
            const auto& ray = kGeo.ray[n_][d];
            int screen = 0;
            while (screen < len - 1 && !occupied(ray[screen])) ++screen;
            if (screen >= len - 1) continue;
            for (int i = screen + 1; i < len; ++i) {
                const int t = ray[i];
                const int c = board_.code(t);
                if (is_of(c, kEnemy, kAnyKind)) {
                    if (port_.player_status()) port_.enable(t);
                    if (players()) {
                        port_.log(
                            [&] { return "敵人炮可攻擊的位子" + square_text(t, s.padded_log[HitLog]); });
                        port_.p_can_att_rc(t);
                    } else if (computers() && record_hit(s, d, screen, i) == End::Return) {
                        return End::Return;
                    }
                    break;
                }
                if (players()) {
                    port_.log([&] {
                        return "敵人炮在++保護++這個位子上的棋=" + square_text(t, s.padded_log[CoverLog]);
                    });
                    port_.p_can_pt_rc(t);
                }
                if (c != kEmpty) break;
            }
        }
        return End::FallThrough;
    }

    // The computer's cannon hit on ray d, position `at` beyond the screen at `screen`.
    End record_hit(const Section& s, Dir d, int screen, int at) {
        const int t = kGeo.ray[n_][d][at];
        if (adjacent_threat(s) || cannon_threat()) {
            if (!(s.threatened_face_up_only >> t & 1u) || board_.up(t)) port_.can_att_rc(t);
            return End::FallThrough;
        }
        // Rear-cannon rule: a player's cannon right behind the computer's, opposite this ray.
        if (const int rear = kGeo.step[n_][opposite(d)];
            rear >= 0 &&
            (st_.get_int(key::player_loc(Pao, 1)) == rear || st_.get_int(key::player_loc(Pao, 2)) == rear)) {
            if (board_.up(t) && board_.code(t) == code_of(kEnemy, Shi)) port_.can_att_rc(t);
            return End::Return;
        }
        if (screen == 0 && at == 1) {
            const int sq = kGeo.ray[n_][d][0];
            if (s.screen_face_tested && board_.down(sq))
                port_.att(Pao, t);
            else if ((!s.screen_face_tested || board_.up(sq)) && enemy_up(t, kNotSoldier))
                port_.can_att_rc(t);
            return End::FallThrough;
        }
        port_.att(Pao, t);
        return End::FallThrough;
    }

    P& port_;
    plat::PrefStore& st_;
    const BoardView board_;
    const int n_;
    const MemberPlan& plan_;
    // "Com_is_red_or_back", read once: a judgement ends at its first action, and nothing it calls
    // before one writes the key.
    const int side_;
};

}  // namespace run

// The member of square n judging a piece of colour `Judged`, on port P.
template <Side Judged, class P>
void run_judgement(P& port, int n) {
    if (n < 0 || n >= kSquares) {
        port.log("JM: no square " + std::to_string(n));
        return;
    }
    run::Judgement<Judged, P>(port, n, plan_of(n, Judged)).run();
}

}  // namespace dc::jm
