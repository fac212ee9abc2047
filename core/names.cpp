/*
 * Builds the square and tally names once, on the first call that needs them, then hands out
 * references to the stored strings, which last for the rest of the program; kind_codes alone makes
 * a new string per call. The square name table takes its two-digit numbers from square_digits,
 * whose own table is filled on the way. No lookup checks its index, so callers must keep to the
 * ranges.
 */
#include "core/names.h"

namespace dc {

namespace {

// The stem of each square object's name, and whether its number has two digits.
struct SquareFormat {
    const char* stem;
    bool two_digits;
};
constexpr SquareFormat kSquareFormats[] = {
    {"chess", true}, {"chessSprite", true}, {"Last_Call_", false}, {"Stop_", false}, {"c_", false}};
// Checks only the number of rows; their order must also follow the enumerators of SquareObject,
// whose value is the row index.
static_assert(std::size(kSquareFormats) == static_cast<size_t>(SquareObject::SQUARE_OBJECT_NB));

using NameTable = std::array<std::array<std::string, kSquares>, std::size(kSquareFormats)>;

const NameTable& square_names() {
    static const NameTable t = [] {
        NameTable a;
        for (size_t what = 0; what < a.size(); ++what)
            for (int n = 0; n < kSquares; ++n)
                a[what][n] = kSquareFormats[what].stem +
                             (kSquareFormats[what].two_digits ? square_digits(n) : std::to_string(n));
        return a;
    }();
    return t;
}

}  // namespace

const std::string& square_digits(int n) {
    static const auto t = [] {
        std::array<std::string, kSquares> a;
        for (int i = 0; i < kSquares; ++i) a[i] = (i < 10 ? "0" : "") + std::to_string(i);
        return a;
    }();
    return t[static_cast<size_t>(n)];
}

std::string kind_codes(Kind k) {
    return "B" + std::to_string(code_of(Black, k)) + "_R" + std::to_string(code_of(Red, k));
}

const std::string& square_object_name(SquareObject what, int n) {
    return square_names()[static_cast<size_t>(what)][static_cast<size_t>(n)];
}

const std::string& tally_name(Captor who, Side captured, int kind) {
    // [captor][colour: 0 black, 1 red][kind 1..7]
    static const auto t = [] {
        std::array<std::array<std::array<std::string, KIND_NB>, 2>, 2> a;
        const char* captor[] = {"Play", "Com"};
        const char* colour[] = {"Back", "Red"};
        for (int w = 0; w < 2; ++w)
            for (int c = 0; c < 2; ++c)
                for (int k = 1; k < KIND_NB; ++k)
                    a[w][c][k] = std::string(captor[w]) + colour[c] + std::to_string(k);
        return a;
    }();
    // A side other than Red reads the black row: the player's capture of black kind 7 gives
    // "PlayBack7".
    return t[static_cast<size_t>(who)][captured == Red ? 1 : 0][static_cast<size_t>(kind)];
}

}  // namespace dc
