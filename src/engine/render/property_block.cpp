/*
 * Interns shader names, and keeps small unsorted lists of values and keywords that are searched
 * from front to back by comparing those interned pointers.
 */
#include "engine/render/property_block.h"

#include <set>

namespace orvenfold {

// The table belongs to the process, not to a runtime, because names are kept in constants.
ShaderName::ShaderName(std::string_view text) {
    static std::set<std::string, std::less<>> names;
    const auto known = names.find(text);
    // Nodes of a std::set never move, so the pointer stays good as names are added, and equal
    // texts give equal pointers.
    text_ = known != names.end() ? &*known : &*names.emplace(text).first;
}

void PropertyBlock::Set(ShaderName name, Value value) {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) {
        entries_.push_back({name, std::move(value)});
    } else {
        // A name has one entry at most, and a new value keeps the old one's place in the list.
        entry->value = std::move(value);
    }
}

const PropertyBlock::Value* PropertyBlock::Find(ShaderName name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? nullptr : &entry->value;
}

bool KeywordSet::Contains(ShaderName keyword) const { return std::ranges::find(keywords_, keyword) != keywords_.end(); }

void KeywordSet::Add(ShaderName keyword) {
    if (!Contains(keyword)) keywords_.push_back(keyword);
}

void KeywordSet::Remove(ShaderName keyword) { std::erase(keywords_, keyword); }

}  // namespace orvenfold
