/*
 * Finds keys by name in a table made from the enumeration's own names, the characters that keys
 * print and a few aliases. Names are simplified alike when stored and when looked up, so "Left
 * Shift" and "leftshift" meet in one entry.
 */
#include "engine/input/key_code.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

using KeyTable = std::map<std::string, KeyCode, std::less<>>;

std::string Simplified(std::string_view name) {
    std::string simple = ToLower(name);
    std::erase(simple, ' ');
    return simple;
}

KeyTable MakeKeyTable() {
    using enum KeyCode;
    // These aliases go in as they are, so they must be written in lower case and without spaces.
    KeyTable keys{{"up", UpArrow},       {"down", DownArrow},       {"left", LeftArrow},
                  {"right", RightArrow}, {"leftctrl", LeftControl}, {"rightctrl", RightControl},
                  {"[+]", KeypadPlus},   {"[-]", KeypadMinus},      {"enter", KeypadEnter}};
    for (const auto& [name, code] : Enumerators<KeyCode>()) {
        keys[Simplified(name)] = static_cast<KeyCode>(code);
        // `Alpha1`, with code 49, is also found as "1". The space is left out, since `Simplified`
        // would strip it to nothing.
        if (code > ' ' && code <= '~') keys[{static_cast<char>(code)}] = static_cast<KeyCode>(code);
    }
    return keys;
}

}  // namespace

KeyCode KeyNamed(std::string_view name) {
    static const KeyTable keys = MakeKeyTable();
    if (const auto found = keys.find(Simplified(name)); found != keys.end()) return found->second;

    std::vector<std::string_view> known;
    for (const auto& entry : keys) known.push_back(entry.first);
    throw ArgumentError(UnknownName("key", name, known));
}

}  // namespace orvenfold
