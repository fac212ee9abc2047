#pragma once
// A behaviour's scene objects, found into its fields from one table of {&Class::field, "name"}:
//
//   static constexpr plat::ObjectField<Menu> kObjects[] = {{&Menu::play_bt, "play_bt"}, ...};
//   plat::find_objects(*this, kObjects);

#include <cstddef>
#include <string_view>

#include "platform/engine/engine.h"

namespace plat {

template <class B>
struct ObjectField {
    ObjRef B::*field;
    std::string_view name;
};

// Each field of `b` gets the scene object of its name; a miss is logged, as find() logs it.
template <class B, size_t N>
void find_objects(B& b, const ObjectField<B> (&fields)[N]) {
    for (const ObjectField<B>& f : fields) b.*f.field = b.find(f.name);
}

}  // namespace plat
