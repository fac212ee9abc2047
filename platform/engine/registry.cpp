/*
 * Stores operations and fields under full "Cls::Member" names and resolves the names that callers
 * pass in. Operations live in ops_, while two indexes hold pointers into it, so a lookup goes
 * through an index and a call then finds the live behaviour by class. Fields have no index and are
 * resolved through full_name.
 */
#include "platform/engine/registry.h"

namespace plat {

void Registry::add(std::string_view cls, std::string_view member, Call call) {
    std::string name = std::string(cls) + "::" + std::string(member);
    if (ops_.count(name)) {
        errors_.push_back("operation \"" + name + "\" is registered twice");
        return;
    }
    // Map nodes stay put as others are added, so both indexes may keep this pointer and views of
    // op.name, but not of the local name.
    const Op& op = ops_.emplace(name, Op{std::string(cls), name, std::move(call)}).first->second;
    by_name_.emplace(op.name, &op);
    index_member(op);
}

void Registry::set_default_class(std::string cls) {
    default_class_ = std::move(cls);
    // Rebuilt from ops_, so the default class may be set before or after operations are added.
    by_member_.clear();
    for (const auto& [name, op] : ops_) index_member(op);
}

void Registry::index_member(const Op& op) {
    // For "GP2_GM::Select_chess07" the class has 6 characters, so the key starts at 8:
    // "Select_chess07".
    if (op.cls == default_class_)
        by_member_.emplace(std::string_view(op.name).substr(op.cls.size() + 2), &op);
}

void Registry::add_field(std::string name, Field f) {
    if (fields_.count(name)) {
        errors_.push_back("field \"" + name + "\" is registered twice");
        return;
    }
    fields_.emplace(std::move(name), std::move(f));
}

std::string Registry::full_name(std::string_view name) const {
    if (name.find("::") != std::string_view::npos) return std::string(name);
    return default_class_ + "::" + std::string(name);
}

const Registry::Op* Registry::find(std::string_view name) const {
    const auto& index = name.find("::") != std::string_view::npos ? by_name_ : by_member_;
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

const Registry::Field* Registry::find_field(std::string_view name) const {
    auto it = fields_.find(full_name(name));
    return it == fields_.end() ? nullptr : &it->second;
}

bool Registry::call(Engine& e, std::string_view name, std::string* err) const {
    const Op* op = find(name);
    if (!op) {
        if (err) *err = "unknown operation \"" + std::string(name) + "\"";
        return false;
    }
    return call(e, *op, err);
}

bool Registry::call(Engine& e, const Op& op, std::string* err) const {
    Behaviour* b = e.find_behaviour(op.cls);
    if (!b) {
        if (err) *err = "no live " + op.cls + " in scene \"" + e.scene_name() + "\" for \"" + op.name + "\"";
        return false;
    }
    // The wrapper casts without a check, so the behaviour must be of op.cls.
    op.call(*b);
    return true;
}

}  // namespace plat
