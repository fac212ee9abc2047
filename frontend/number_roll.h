#pragma once
// A number that rolls linearly from where it stood towards a target: `rate` parts of the distance
// per second, never past the target.

#include <cmath>
#include <string>

namespace fe {

// One frame of the roll; false when the number already stands at the target.
inline bool roll_towards(float& current, float initial, float desired, float rate, float dt) {
    if (current == desired) return false;
    if (initial < desired)
        current = std::fmin(current + rate * dt * (desired - initial), desired);
    else
        current = std::fmax(current - rate * dt * (initial - desired), desired);
    return true;
}

// A new target: the roll starts again from where the number stands.
inline void roll_to(float& initial, float& desired, float current, float target) {
    desired = target;
    initial = current;
}
inline void roll_by(float& initial, float& desired, float current, float step) {
    initial = current;
    desired += step;
}

// A rolled number as shown: the nearest whole number, in plain decimal.
inline std::string roll_text(float v) {
    return std::to_string(std::llround(static_cast<double>(v)));
}

}  // namespace fe
