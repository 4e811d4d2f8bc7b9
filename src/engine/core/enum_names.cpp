/*
 * Turns the compiler's spelling of a run of enumeration values into pairs of name and value, and
 * finds a name by its value. The names are views into the spelling, so that text must outlive
 * them.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"

namespace orvenfold::detail {

// The spelling ends in "values = {(Colour)-1, Colour::red, Colour::green, (Colour)2}]", give or take the brackets.
std::vector<Enumerator> ParseEnumerators(std::string_view spelling, int firstValue) {
    const auto isInName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    spelling = spelling.substr(0, spelling.find_last_not_of("}>]") + 1);

    std::vector<Enumerator> enumerators;
    int value = firstValue;
    for (const std::string_view item : Split(spelling, ',')) {
        // An unnamed item such as "(Colour)2" leaves "2", whose leading digit gives it away. It
        // still counts in `value`, so the names after it keep their right numbers.
        const std::string_view name(std::find_if_not(item.rbegin(), item.rend(), isInName).base(), item.end());
        if (!std::isdigit(static_cast<unsigned char>(name.front()))) enumerators.push_back({name, value});
        ++value;
    }
    return enumerators;
}

std::string_view EnumeratorName(const std::vector<Enumerator>& enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::string_view() : found->name;
}

}  // namespace orvenfold::detail
