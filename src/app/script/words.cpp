/*
 * Cuts a line into words once, then hands them out through next_, which moves forward when a word
 * is taken. The Accept methods leave a word that does not fit for the next reader; the Take
 * methods and Require raise an error instead.
 */
#include "app/script/words.h"

#include <cmath>

#include "engine/core/errors.h"

namespace orvenfold {

Words::Words(std::string_view line) {
    // A comment starts only where a word would begin: `a #b` is the word a, while `a#b` is one
    // word with the # in it.
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        const size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == line.npos) Fail("a quotation is not closed");
        // The flag lets a name look like a keyword or a number: Accept and AcceptNumber refuse a
        // quoted word.
        words_.push_back({std::string(line.substr(0, end)), quoted});
        line = end == line.npos ? "" : line.substr(end + 1);
    }
}

void Words::RequireEnd() const {
    if (!atEnd()) FailToFind("the end of the line");
}

std::string Words::Take(std::string_view what) {
    if (atEnd()) FailToFind(what);
    return words_[next_++].text;
}

bool Words::Accept(std::string_view keyword) {
    const bool matches = !atEnd() && !words_[next_].quoted && words_[next_].text == keyword;
    next_ += matches;
    return matches;
}

void Words::Require(std::string_view keyword) {
    if (!Accept(keyword)) FailToFind(Format("'{}'", keyword));
}

std::optional<float> Words::AcceptNumber() {
    if (atEnd() || words_[next_].quoted) return {};
    const std::optional<float> number = ParseFloat(words_[next_].text);
    // An infinity or a NaN is not taken as a number and stays the next word.
    if (!number || !std::isfinite(*number)) return {};
    ++next_;
    return number;
}

float Words::TakeNumber(std::string_view what) {
    const std::optional<float> number = AcceptNumber();
    if (!number) FailToFind(what);
    return *number;
}

float Words::TakeAmount(std::string_view what) {
    const float amount = TakeNumber(what);
    if (amount < 0) Fail(Format("{} cannot be negative", what));
    return amount;
}

void Words::Fail(const std::string& problem) { throw ArgumentError(problem); }

void Words::FailToFind(std::string_view what) const {
    Fail(atEnd() ? Format("expected {}", what) : Format("expected {}, not '{}'", what, words_[next_].text));
}

}  // namespace orvenfold
