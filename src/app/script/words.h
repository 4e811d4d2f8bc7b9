#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace orvenfold {

/// One line of a script, read word by word. Double quotes make one word of several, and # starts a comment.
/// What does not fit raises `ArgumentError`; `what` names the thing that was expected.
class Words {
public:
    explicit Words(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }
    void RequireEnd() const;

    std::string Take(std::string_view what);
    /// Takes the next word if it is this one, without quotes.
    bool Accept(std::string_view keyword);
    void Require(std::string_view keyword);

    std::optional<float> AcceptNumber();
    float TakeNumber(std::string_view what);
    /// A number that is not negative.
    float TakeAmount(std::string_view what);

    /// The entry of a table that the next word names.
    template <class Table>
    const auto& Choose(std::string_view what, const Table& table) {
        const std::string word = Take(what);
        std::vector<std::string_view> names;
        for (const auto& [name, entry] : table) {
            if (name == word) return entry;
            names.push_back(name);
        }
        Fail(UnknownName(what, word, names));
    }

    [[noreturn]] static void Fail(const std::string& problem);

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    [[noreturn]] void FailToFind(std::string_view what) const;

    std::vector<Word> words_;
    size_t next_ = 0;
};

}  // namespace orvenfold
