// Damaged scene files and saved-value stores: each one loads cleanly or is refused with a clear error that names the
// file and line, and never crashes, hangs, grows without bound or loads wrong values without a word.
//
// A failure names its seed. `ORVENFOLD_MUTANT_SEED=N` runs that one mutant alone, and the mutant's text is kept in the
// file that the failure names.

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/content.h"
#include "engine/platform/file.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/project_folder.h"
#include "engine/platform/saved_values.h"
#include "engine/scene/scene_loader.h"
#include "soak/soak.h"
#include "support/engine_test.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace orvenfold {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

#ifdef __SANITIZE_ADDRESS__
constexpr auto longestMutant = std::chrono::seconds(120);  // a world's terrain takes some seconds under the sanitizers
#else
constexpr auto longestMutant = std::chrono::seconds(30);
#endif
// What one mutant may add to the memory that the process holds. The process keeps much of what earlier mutants freed,
// which is theirs and not the one running.
constexpr long long mostResidentGrowth = 3LL << 30;

// ---------------------------------------------------------------------------------------------------------------------
// The mutator: what a bad disk, a bad merge or a bad hand does to a text file.

class Mutator {
public:
    // The seed decides the whole course of the damage, so the same seed on the same text gives the
    // same mutant again. A replay rests on this.
    explicit Mutator(uint64_t seed) : random_(seed) {}

    /// One to three kinds of damage, each noted in `damage`.
    std::string Mutate(std::string text) {
        // A draw of 0 to 6 gives one round, and 7 to 9 gives two or three, so seven mutants in ten
        // carry a single kind of damage.
        const int rounds = Below(10) < 7 ? 1 : 2 + Below(2);
        // A long run of text or nesting ends the damage: the patterns below would take too long over it.
        const size_t longest = text.size() + 2000;
        // The size is checked before a round and not within it, so one round may overshoot: a
        // 5000-byte text that grows by a megabyte is kept, but gets no second round.
        for (int i = 0; i < rounds && text.size() < longest; ++i) MutateOnce(text);
        return text;
    }

    // The notes stand in the order in which the damage was done. A line number is that of the text
    // at that moment, so a later round that adds or drops lines can shift it.
    std::vector<std::string> damage;
    // This and `Choose` draw from the same stream as the damage, so a call added or removed before
    // `Mutate` changes what the seed stands for.
    bool Chance(size_t in) { return Below(in) == 0; }
    size_t Choose(size_t count) { return Below(count); }

    /// True while the damage only cut, repeated, moved or re-indented whole lines of the text.
    bool onlyRearranged = true;

private:
    using Kind = void (Mutator::*)(std::string&);

    void MutateOnce(std::string& text) {
        // A kind listed twice comes up twice as often: `ReplaceNumber` has 2 chances in 24 and
        // `FlipBit` has 1. The order of the table is part of what a seed means, so a change here
        // gives old seeds other mutants.
        static constexpr Kind kinds[] = {
            &Mutator::FlipBit,        &Mutator::InsertBytes,    &Mutator::DeleteBytes,  &Mutator::Truncate,
            &Mutator::DuplicateLine,  &Mutator::DropLine,       &Mutator::Reindent,     &Mutator::ReplaceNumber,
            &Mutator::ReplaceNumber,  &Mutator::WrongType,      &Mutator::WrongType,    &Mutator::OtherClass,
            &Mutator::OtherClass,     &Mutator::AddComponent,   &Mutator::AddComponent, &Mutator::UnknownField,
            &Mutator::BreakReference, &Mutator::BreakReference, &Mutator::DeepNesting,  &Mutator::LongText,
            &Mutator::EscapedNul,     &Mutator::InvalidUtf8,    &Mutator::SwapLines,    &Mutator::CopyBlock,
        };
        const Kind kind = kinds[Below(std::size(kinds))];
        const size_t noted = damage.size();
        (this->*kind)(text);
        static constexpr Kind rearranging[] = {&Mutator::Truncate,  &Mutator::DuplicateLine, &Mutator::DropLine,
                                               &Mutator::SwapLines, &Mutator::CopyBlock,     &Mutator::Reindent};
        // A kind that found nothing to damage falls back on another, which the note names.
        const bool fellBack = damage.size() == noted + 1 && damage.back().find("inserted") != std::string::npos;
        // Once cleared the flag stays cleared: a single round of another kind is enough for
        // `CheckStore` to leave out its strictest comparison.
        if (std::ranges::find(rearranging, kind) == std::end(rearranging) || fellBack) onlyRearranged = false;
    }

    // All the random choices come through here. The result is 0 to bound - 1, and a bound of 0
    // gives 0 instead of a division by zero, which is what lets the kinds below run on an empty
    // text.
    size_t Below(size_t bound) { return bound == 0 ? 0 : random_() % bound; }
    // The length comes from the array's type, so a table can grow with no count to keep in step.
    template <class T, size_t n>
    const T& Pick(const T (&items)[n]) {
        return items[Below(n)];
    }

    static int LineOf(const std::string& text, size_t at) {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n'));
    }
    // Bytes outside printable ASCII become `\x` and two hex digits, so a newline or a NUL cannot
    // break up the note. Past 80 bytes the rest is cut and the full size given, as in "... (4096
    // bytes)".
    static std::string Shown(std::string_view bytes) {
        std::string shown;
        for (const unsigned char byte : bytes.substr(0, 80)) {
            shown += byte >= ' ' && byte < 127 ? std::string(1, static_cast<char>(byte)) : Format("\\x{:02x}", byte);
        }
        return bytes.size() > 80 ? Format("{}... ({} bytes)", shown, bytes.size()) : shown;
    }
    void Note(const std::string& text, size_t at, std::string_view what) {
        damage.push_back(Format("line {}: {}", LineOf(text, std::min(at, text.size())), what));
    }

    /// The offsets at which each line starts, and the text's end.
    static std::vector<size_t> LineStarts(const std::string& text) {
        // The first entry is there even for an empty text, so `SomeLine` has something to pick
        // from. A newline that ends the text opens no further line: "a\nb\n" gives 0 and 2.
        std::vector<size_t> starts{0};
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
        }
        return starts;
    }
    // A line as offsets from its start to just past its newline. The last line has no next start
    // and runs to the end of the text, perhaps without a newline, which the callers have to allow
    // for. An empty text gives 0 and 0.
    std::pair<size_t, size_t> SomeLine(const std::string& text) {
        const std::vector<size_t> starts = LineStarts(text);
        const size_t line = Below(starts.size());
        const size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
        return {starts[line], end};
    }

    /// Where a pattern matches, as [offset, length] of its group 1 (or the whole match).
    std::optional<std::pair<size_t, size_t>> SomeMatch(const std::string& text, const std::regex& pattern) {
        // The matches are gathered before one is picked, so that each is equally likely wherever
        // it stands. With none the caller gets nothing and turns to another kind of damage.
        std::vector<std::pair<size_t, size_t>> found;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
             ++match) {
            // An empty group 1 counts as well: patterns such as `\{()\w` use one to mark a place
            // just behind a bracket, with length 0, for an insertion.
            const int group = match->size() > 1 && (*match)[1].matched ? 1 : 0;
            found.emplace_back(match->position(group), match->length(group));
        }
        if (found.empty()) return std::nullopt;
        return found[Below(found.size())];
    }
    void Replace(std::string& text, std::pair<size_t, size_t> place, std::string_view by, std::string_view kind) {
        // The note comes before the change, while the offsets still fit the text and the old bytes
        // are there to be shown.
        Note(text, place.first,
             Format("{} '{}' -> '{}'", kind, Shown(text.substr(place.first, place.second)), Shown(by)));
        text.replace(place.first, place.second, by);
    }
    void InsertAt(std::string& text, size_t at, std::string_view what, std::string_view kind) {
        at = std::min(at, text.size());
        // The column counts from 0. The search starts one byte before `at`, so a newline that
        // stands at `at` is not taken for the start of its line. On the first line `rfind` gives
        // `npos`, and at - npos - 1 wraps round to `at` itself.
        Note(text, at, Format("{} '{}' at column {}", kind, Shown(what), at - text.rfind('\n', at - (at > 0)) - 1));
        text.insert(at, what);
    }

    // Bytes
    void FlipBit(std::string& text) {
        // An empty text, such as one that an earlier round cut to nothing, has no bit to flip.
        if (text.empty()) return InsertBytes(text);
        const size_t at = Below(text.size());
        const char old = text[at];
        // Exactly one bit changes: 'a' is 0x61, and with bit 5 flipped it becomes 0x41, 'A'. The
        // old byte was set aside first, because the note is written after the change.
        text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
        Note(text, at, Format("a bit flipped, '{}' -> '{}'", Shown({&old, 1}), Shown(text.substr(at, 1))));
    }
    void InsertBytes(std::string& text) {
        // The first piece needs its `s` suffix: as a plain literal it would end at the NUL and
        // insert nothing.
        static const std::string pieces[] = {
            "\0"s,       "\xff", "\t",           ":",     ": ", "[", "]",  "{",       "}", "-", "- ", "#", "&a ", "*a",
            "!!binary ", "!x ",  "\"",           "'",     "\n", "%", "..", "\n---\n", ",", "?", "|",  ">", "\r",  "@",
            "`",         "\\",   "\xef\xbb\xbf", "<<: *a"};
        // The bound is one more than the size, so a piece may also land behind the last byte.
        InsertAt(text, Below(text.size() + 1), Pick(pieces), "inserted");
    }
    void DeleteBytes(std::string& text) {
        const size_t at = Below(text.size());
        // Takes 1 to 16 bytes. Near the end `substr` and `replace` stop at the last byte, so no
        // check of the length is needed.
        Replace(text, {at, 1 + Below(16)}, "", "deleted");
    }
    void Truncate(std::string& text) {
        // The offset lies below the size, so at least one byte goes, and offset 0 leaves an empty
        // file.
        const size_t at = Below(text.size());
        Note(text, at, Format("cut short to {} of {} bytes", at, text.size()));
        text.resize(at);
    }

    // Lines
    void DuplicateLine(std::string& text) {
        const auto [start, end] = SomeLine(text);
        const std::string line = text.substr(start, end - start);
        // A last line without a newline gets one in front of its copy; otherwise "a: 1" would
        // become "a: 1a: 1" on one line instead of two equal lines.
        InsertAt(text, end, line.ends_with('\n') ? line : '\n' + line, "line repeated");
    }
    void DropLine(std::string& text) {
        const auto [start, end] = SomeLine(text);
        Replace(text, {start, end - start}, "", "line dropped");
    }
    void SwapLines(std::string& text) {
        const auto [start, end] = SomeLine(text);
        // The last line has no neighbour to change places with, so it is dropped instead.
        if (end >= text.size()) return DropLine(text);
        const size_t next = text.find('\n', end);
        const size_t nextEnd = next == text.npos ? text.size() : next + 1;
        std::string first = text.substr(start, end - start), second = text.substr(end, nextEnd - end);
        // When the second line ends the text without a newline, the first one hands over its own:
        // "a\nb" becomes "b\na", with the two lines still apart and the size unchanged.
        if (!second.ends_with('\n')) {
            first.pop_back();
            second += '\n';
        }
        Replace(text, {start, nextEnd - start}, second + first, "lines swapped");
    }
    void Reindent(std::string& text) {
        const auto [start, end] = SomeLine(text);
        // A last line of nothing but spaces makes the search return `npos`, and the `min` then
        // counts the indentation to the line's end.
        const size_t indent = std::min(text.find_first_not_of(' ', start), end) - start;
        static const std::string indents[] = {"", " ", "  ", "\t", "    ", "      ", "        "};
        std::string by = Pick(indents);
        // Half the time the line moves by one step of two spaces instead, which is the likelier
        // slip: 4 becomes 2, while 2 becomes 4 and 0 becomes 2.
        if (Below(2) == 0) by = std::string(indent > 2 ? indent - 2 : indent + 2, ' ');
        Replace(text, {start, indent}, by, "indentation");
    }
    void CopyBlock(std::string& text) {
        const auto [start, end] = SomeLine(text);
        const auto [from, to] = SomeLine(text);
        // A line holds at least one byte unless the whole text is empty, so this is the case of
        // the empty text.
        if (to <= from) return DuplicateLine(text);
        // The block is one line and up to 399 bytes after it, no further than the end of the text.
        // It may stop in the middle of a line, and the newline added below keeps that remnant from
        // running into the line it is put before.
        const std::string block = text.substr(from, std::min<size_t>(to - from + Below(400), text.size() - from));
        InsertAt(text, start, block.ends_with('\n') ? block : block + '\n', "lines copied");
    }

    // Values
    void ReplaceNumber(std::string& text) {
        // Group 1 leaves out the mark before the number, so that the mark survives. Digits that
        // follow a letter, as in "tree2", do not match.
        static const std::regex number(R"((?:^|[\s\[,:{])(-?\d+(?:\.\d+)?(?:e[-+]?\d+)?))");
        // Some lie just outside a range, such as 2147483648 for a 32-bit `int` or 1e39 for a
        // `float`; others only resemble a number or are another type altogether.
        static const std::string_view odd[] = {"1e39",       "-1e39",       "1e308",      "99999999999999999999",
                                               "2147483648", "-2147483649", "4294967296", "65536",
                                               "1000000",    "100000000",   "-1",         "-100000",
                                               "0",          "nan",         "-nan",       ".nan",
                                               "inf",        "-inf",        ".inf",       "1e-45",
                                               "0x10",       "1,5",         "three",      "\"7\"",
                                               "[]",         "{}",          "~",          "true",
                                               "-0",         "1e-320",      "+",          "0.0.0"};
        if (const auto place = SomeMatch(text, number)) return Replace(text, *place, Pick(odd), "number");
        InsertBytes(text);
    }
    void WrongType(std::string& text) {
        // The match stops at a comma, a closing bracket or the line's end. Of "size: [640, 100]"
        // it takes "[640", so a replacement can leave a stray closing bracket behind and damage
        // the syntax as well as the type.
        static const std::regex value(R"(\w: ([^\s,\]\}][^,\]\}\n]*))");
        static const std::string_view others[] = {
            "[1, 2, 3]", "{a: b}", "text", "\"#zzzzzz\"", "[[1]]",     "null",     "true",   "\"\"",
            "[]",        "{}",     "-1",   "[a, b]",      "{keys: 3}", "[1, [2]]", "\"#1\"", "[0, 0, 0, 0, 0]"};
        if (const auto place = SomeMatch(text, value)) return Replace(text, *place, Pick(others), "value");
        InsertBytes(text);
    }
    void OtherClass(std::string& text) {
        // This takes capitalised words of two characters or more, so the name of an object can be
        // hit as well as that of a class.
        static const std::regex word(R"(\b([A-Z][A-Za-z0-9]+)\b)");
        const auto place = SomeMatch(text, word);
        if (!place) return InsertBytes(text);
        // A quarter of the names belong to no class; the rest come from the engine's own list, so
        // that the loader goes on to build something unexpected.
        const std::string by = Below(4) == 0 ? "NoSuchClass" : SomeComponent();
        Replace(text, *place, by, "name");
    }
    /// Mostly a class that a scene can place, now and then another.
    std::string SomeComponent() {
        // The list is made once, at the first call, from the classes that have both `messages` and
        // `construct`. One pick in eight ignores it and takes from all classes, among them those
        // that the filter left out.
        static const std::vector<const ClassInfo*> placeable = [] {
            std::vector<const ClassInfo*> classes;
            for (const ClassInfo* const info : ClassInfo::All()) {
                if (info->messages && info->construct) classes.push_back(info);
            }
            return classes;
        }();
        const std::vector<const ClassInfo*>& from = Below(8) == 0 ? ClassInfo::All() : placeable;
        return std::string(from[Below(from.size())]->name);
    }
    /// Any class, with its defaults, on an object that does not expect it.
    void AddComponent(std::string& text) {
        // In the block form, group 1 is the indentation and dash of the first entry, which the new
        // line repeats to fit in above it. In the flow form it is an empty mark just behind the
        // bracket.
        static const std::regex block(R"(components:\n( *- ))"), flow(R"(components: \[())");
        const std::string name = SomeComponent();
        // The coin is tossed only when the block form matched. If it did not, or the coin says no,
        // the flow form is tried, and after that a name is changed instead.
        if (const auto place = SomeMatch(text, block); place && Below(2) == 0) {
            return InsertAt(text, place->first, Format("{}{}\n", text.substr(place->first, place->second), name),
                            "component added");
        }
        if (const auto place = SomeMatch(text, flow))
            return InsertAt(text, place->first, name + ", ", "component added");
        OtherClass(text);
    }
    void UnknownField(std::string& text) {
        // `map` marks the place just behind an opening brace, and `entry` captures the indentation
        // of a key on a line of its own.
        static const std::regex map(R"(\{()\w)"), entry(R"(\n( +)\w+: )");
        if (const auto place = SomeMatch(text, map); place && Below(2) == 0) {
            return InsertAt(text, place->first, "speeed: 1, ", "field added");
        }
        if (const auto place = SomeMatch(text, entry)) {
            // The new field goes in behind the old indentation and brings a copy of it for the key
            // it pushes down: "  base: 18" becomes "  colour: [1, 0, 0]" with "  base: 18" below
            // it.
            return InsertAt(text, place->first + place->second,
                            "colour: [1, 0, 0]\n" + text.substr(place->first, place->second), "field added");
        }
        InsertBytes(text);
    }
    void BreakReference(std::string& text) {
        // Group 1 is a path that starts with a slash, dots or a dollar sign, or an asset's name in
        // one of the listed folders. The colon, bracket, comma or dash before it stays in place.
        static const std::regex path(
            R"((?:: |\[|, |- )((?:\.\.?|\$)?/[^\s,\]\}]*|\.\.?|(?:prefabs|materials|textures|sounds|meshes|animations|terrains)/[\w/]+))");
        static const std::string_view others[] = {"/Nowhere",
                                                  "./Missing#3",
                                                  "../../../..",
                                                  "/#0",
                                                  "/#-1",
                                                  "/#99999999999",
                                                  "/:Nope",
                                                  "prefabs/none",
                                                  "materials/none",
                                                  "$/X",
                                                  "/Player:Transform#0",
                                                  "..:GameObject.Nope",
                                                  "../../../../etc/passwd",
                                                  "/",
                                                  ".:Transform.nothing",
                                                  "prefabs/../../x",
                                                  "/Player/../..",
                                                  "textures/none",
                                                  "sounds/none",
                                                  "prefabs/player/player",
                                                  ".#2",
                                                  "/Player:MonoBehaviour",
                                                  "prefabs/",
                                                  "./:",
                                                  "/a\\b"};
        if (const auto place = SomeMatch(text, path)) return Replace(text, *place, Pick(others), "reference");
        // A text without references still gets damaged: `OtherClass` changes a name, and falls
        // back on `InsertBytes` when there is none.
        OtherClass(text);
    }
    void DeepNesting(std::string& text) {
        static const size_t depths[] = {50, 199, 201, 1000, 20000};
        const size_t depth = Pick(depths);
        std::string nested;
        if (Below(2) == 0) {
            // The nested text closes as many brackets as it opens, so its depth is all that is odd
            // about it.
            nested = std::string(depth, '[') + "1" + std::string(depth, ']');
        } else {
            // A depth of 20000 makes 80000 bytes of openings, a 1 and 20000 closing braces: far
            // beyond the 2000 bytes of growth after which `Mutate` stops.
            for (size_t i = 0; i < depth; ++i) nested += "{a: ";
            nested += "1" + std::string(depth, '}');
        }
        static const std::regex value(R"(\w: ([^\s,\]\}][^,\]\}\n]*))");
        if (const auto place = SomeMatch(text, value)) return Replace(text, *place, nested, "nested");
        InsertAt(text, 0, nested, "nested");
    }
    void LongText(std::string& text) {
        static const std::regex value(R"(\w: ([^\s,\]\}][^,\]\}\n]*))");
        static const size_t lengths[] = {256, 4096, 70000, 1 << 20};
        // One character, repeated. The index runs from 0 to 4 and so cannot reach the literal's
        // terminating NUL.
        const std::string by(Pick(lengths), "aZ/. "[Below(5)]);
        // Quotes make the run a single value even when it consists of spaces or slashes. Where
        // there is no value to replace, the bare run goes in anywhere.
        if (const auto place = SomeMatch(text, value)) return Replace(text, *place, '"' + by + '"', "long text");
        InsertAt(text, Below(text.size() + 1), by, "long text");
    }
    void EscapedNul(std::string& text) {
        // The first pattern holds `)"`, which would end a plain raw string, hence the `re`
        // delimiter.
        static const std::regex quoted(R"re("([^"\n]*)")re"), value(R"(name: ([^\s,\]\}][^,\]\}\n]*))");
        // The backslashes are doubled, so the file receives the escape as text, and the character
        // arises only when a reader decodes it.
        static const std::string_view nuls[] = {"\\0",     "a\\0b",   "\\x00",      "\\u0000",
                                                "\\0/\\0", "\\uD800", "\\U0010FFFF"};
        if (const auto place = SomeMatch(text, Below(2) == 0 ? quoted : value)) {
            // Group 1 of `quoted` begins inside the quotes, which stay. A match of `value` begins
            // at the value itself, with any quotes included, so the replacement has to bring its
            // own. Both patterns have text before the group, so the index cannot go below 0.
            const bool isQuoted = text[place->first - 1] == '"';
            const std::string by = isQuoted ? std::string(Pick(nuls)) : Format("\"{}\"", Pick(nuls));
            return Replace(text, *place, by, "escaped text");
        }
        InsertAt(text, Below(text.size() + 1), "\0"s, "inserted");
    }
    void InvalidUtf8(std::string& text) {
        static const std::string_view bytes[] = {"\xc3",     "\xc3\x28", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80",
                                                 "\xc0\xaf", "\xfe\xff", "\xe2\x82",     "\xf4\x90\x80\x80"};
        static const std::regex word(R"(\b(\w+)\b)");
        const std::string_view by = Pick(bytes);
        if (const auto place = SomeMatch(text, word); place && Below(2) == 0) {
            // The extra 1 lets the bytes land before the word, inside it or right behind it; the
            // word's own letters stay.
            return InsertAt(text, place->first + Below(place->second + 1), by, "bad UTF-8");
        }
        InsertAt(text, Below(text.size() + 1), by, "bad UTF-8");
    }

    std::mt19937_64 random_;
};

// ---------------------------------------------------------------------------------------------------------------------
// A watch over each mutant: a crash, a sanitizer's report, a hang or runaway memory names the seed before the end.

class Watch {
public:
    // The first call sets up the handlers and starts the watching thread, which then serve the
    // mutants of both kinds for as long as the process lives.
    static Watch& Get() {
        static Watch watch;
        return watch;
    }

    /// Keeps the text of a mutant that failed, and says where.
    static std::string Keep(std::string_view kind, uint64_t seed, const std::string& text) {
        // The kind and the seed are in the name, so the failures of different mutants do not
        // overwrite one another. `End` leaves these files alone and removes only the one that
        // `Begin` wrote.
        const fs::path file = fs::temp_directory_path() / Format("orvenfold-{}-mutant-{}.yaml", kind, seed);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return Format("\nthe mutant is kept in {}", file.string());
    }

    void Begin(std::string_view kind, uint64_t seed, const std::string& text) {
        // The text goes to disk before the mutant is tried, since a crash leaves no chance to
        // write it. The temporary stream closes at the end of this statement, so the file is
        // complete by then.
        std::ofstream(keptFile_, std::ios::binary | std::ios::trunc) << text;
        const std::string note =
            Format("\n*** during the {} mutant of seed {} (ORVENFOLD_MUTANT_SEED={}), kept in {}\n", kind, seed, seed,
                   keptFile_);
        // The message is made ready here because a signal handler must not allocate memory or
        // format text. One that is too long is cut to fit the buffer.
        std::snprintf(note_, sizeof note_, "%s", note.c_str());
        // The thread reads these three together; without the lock it could measure a new mutant
        // against the start of the one before.
        const std::lock_guard lock(mutex_);
        started_ = Clock::now();
        residentAtStart_ = ResidentBytes();
        busy_ = true;
    }
    void End() {
        {
            const std::lock_guard lock(mutex_);
            // The watch stops before the note and the file go, so the thread cannot report a
            // mutant whose traces are half removed.
            busy_ = false;
        }
        // `Say` prints nothing once the note is empty, so a crash between two mutants is not
        // blamed on the last one.
        note_[0] = 0;
        fs::remove(keptFile_);
    }

private:
    using Clock = std::chrono::steady_clock;

    // The process id keeps shards that run at the same time from writing to the same file.
    Watch() : keptFile_(fs::temp_directory_path() / Format("orvenfold-mutant-{}.yaml", getpid())) {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(&Watch::Say);  // the sanitizers keep the signals for their own reports
#else
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, &Watch::OnSignal);
#endif
        std::thread([this] { Run(); }).detach();
    }

    static void Say() {
        // `write` may be called from a signal handler, which `printf` may not. Its result is
        // dropped, as nothing could be done about a failure here.
        if (Get().note_[0]) (void)!write(STDERR_FILENO, Get().note_, strlen(Get().note_));
    }
    static void OnSignal(int signal) {
        Say();
        // The default action is put back first, so that raising the signal again ends the process
        // in the usual way instead of coming back here.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    static long long ResidentBytes() {
        long long pages = 0, resident = 0;
        if (std::FILE* const statm = std::fopen("/proc/self/statm", "r")) {
            // The second number in `statm` is the resident size in pages, so it is multiplied by
            // the page size: 1000 pages of 4096 bytes are 4,096,000 bytes. A reading that fails
            // counts as 0.
            if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        return resident * sysconf(_SC_PAGESIZE);
    }

    void Run() {
        while (true) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The lock is taken after the sleep and released before the next one, so `Begin` and
            // `End` wait for a check at most and not for the pause.
            const std::lock_guard lock(mutex_);
            if (!busy_) continue;
            const char* problem = Clock::now() - started_ > longestMutant                   ? "it took too long"
                                  : ResidentBytes() - residentAtStart_ > mostResidentGrowth ? "its memory grew too far"
                                                                                            : nullptr;
            if (!problem) continue;
            std::fprintf(stderr, "\n*** %s", problem);
            Say();
            // `_Exit` runs no destructors or exit handlers, which could wait for the very thread
            // that hangs. `End` is not reached, so the mutant's file stays where the note says.
            std::_Exit(3);
        }
    }

    std::string keptFile_;
    char note_[1024] = {};
    std::mutex mutex_;
    Clock::time_point started_;
    long long residentAtStart_ = 0;
    bool busy_ = false;
};

/// Set for a replay of one mutant.
std::optional<uint64_t> ReplayedSeed() {
    const char* const seed = std::getenv("ORVENFOLD_MUTANT_SEED");
    if (!seed) return std::nullopt;
    // Text that does not start with a number makes `stoull` throw, so a mistyped variable does not
    // pass for an ordinary run.
    return std::stoull(seed);
}

/// Batches of mutants, so that the long form spreads over the shards.
constexpr int batches = 100;

/// The seeds of one batch out of `total`, or the replayed one when it falls in this batch.
std::vector<uint64_t> BatchOfSeeds(int total, int batch) {
    // Rounded up so that no seed is lost: 300 make 3 a batch, and 10,000 make 100. A total of 250
    // also makes 3, which leaves batch 83 with seed 249 alone and the later batches with none.
    const int perBatch = (total + batches - 1) / batches;
    const uint64_t first = static_cast<uint64_t>(batch) * perBatch;
    const uint64_t end = std::min<uint64_t>(first + perBatch, total);
    if (const std::optional<uint64_t> seed = ReplayedSeed()) {
        // With 300 seeds, seed 7 belongs to batch 2, which covers 6 to 8, and the other batches
        // come out empty. A seed that is not below `total` runs in no batch, so one found in a
        // longer run needs that run's total.
        return *seed >= first && *seed < end ? std::vector{*seed} : std::vector<uint64_t>{};
    }
    std::vector<uint64_t> seeds;
    for (uint64_t seed = first; seed < end; ++seed) seeds.push_back(seed);
    return seeds;
}

std::string Described(uint64_t seed, const std::vector<std::string>& damage) {
    std::string text = Format("seed {}:", seed);
    for (const std::string& one : damage) text += "\n    " + one;
    return text;
}

/// "scenes/mutant.yaml:12" or the like somewhere in the line.
bool NamesFileAndLine(const std::string& line, std::string_view file) {
    // `file` goes into the pattern as it stands, so it is itself a regular expression and its
    // callers escape the dot.
    return std::regex_search(line, std::regex(Format(R"({}:\d+)", file)));
}

// ---------------------------------------------------------------------------------------------------------------------
// Scenes

constexpr std::string_view mutantScene = "mutant";
// This has to stay the file of `mutantScene`: the text is written under this name and loaded under
// the other.
constexpr std::string_view mutantFile = "scenes/mutant.yaml";

// An unreadable file throws here, at `value()`, instead of passing for an empty scene.
std::string ReadContent(const std::string& name) { return ReadWholeFile(ProjectFolder() / "content" / name).value(); }

std::vector<std::string> PrefabsPlacedBy(const std::string& scene) {
    static const std::regex placed(R"(prefab: (prefabs/[\w/]+))");
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(scene.begin(), scene.end(), placed); match != std::sregex_iterator();
         ++match) {
        // The set holds a prefab once however often the scene places it, and in sorted order, so
        // the choice by index does not favour the frequent ones.
        names.insert((*match)[1]);
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> SceneFiles() {
    Content content;
    content.folders = {ProjectFolder() / "content"};
    // The names come from the project's own folder, and `MakeMutant` picks among them by the seed.
    // A scene added or removed therefore changes which one a seed damages.
    return content.ListFiles("scenes", ".yaml");
}

/// A scene to load, and the prefab that the damage is in when it is in one.
struct SceneMutant {
    uint64_t seed = 0;
    std::string described;  // the damage, for a failure's message
    std::string scene;
    std::string prefab;  // empty for damage in the scene itself
    std::string prefabText;

    // The text that a failure should keep: the scene is of little use when the damage is in the
    // prefab.
    const std::string& damaged() const { return prefab.empty() ? scene : prefabText; }
};

/// What one mutant came to.
struct SceneVerdict {
    bool loaded = false;
    int playErrors = 0;  // the errors of a loaded mutant, while it played and as its runtime ended
    // Empty for a mutant that behaved, and a clear refusal is good behaviour as much as a load is.
    std::vector<std::string> faults;
};

class SceneMutants : public EngineTest {
protected:
    SceneMutant MakeMutant(uint64_t seed) const {
        // Consecutive seeds go round the scenes in turn: with five scenes, seed 7 takes the one at
        // index 2.
        const std::string name = Format("scenes/{}.yaml", sceneNames_[seed % sceneNames_.size()]);
        SceneMutant mutant{.seed = seed, .scene = ReadContent(name)};
        // A quarter of the mutants are of a prefab that the scene places, which is the same form.
        Mutator mutator(seed);
        const std::vector<std::string> prefabs = PrefabsPlacedBy(mutant.scene);
        // The chance is drawn whether or not the scene places a prefab; a scene without one is
        // damaged itself.
        if (mutator.Chance(4) && !prefabs.empty()) mutant.prefab = prefabs[mutator.Choose(prefabs.size())] + ".yaml";
        if (mutant.prefab.empty()) {
            mutant.scene = mutator.Mutate(mutant.scene);
        } else {
            mutant.prefabText = mutator.Mutate(ReadContent(mutant.prefab));
        }
        // The source goes in front once `Mutate` has added its notes, so the description opens
        // with the file that the line numbers belong to.
        mutator.damage.insert(mutator.damage.begin(),
                              Format("of {}{}", name, mutant.prefab.empty() ? "" : ", in its " + mutant.prefab));
        mutant.described = Described(seed, mutator.damage);
        return mutant;
    }

    /// Loads the mutant in a runtime of its own, plays it, and ends that runtime before it gives its verdict: what
    /// its components log until they are gone, and a crash or a hang as they go, is this mutant's and nobody else's.
    SceneVerdict TryMutant(const SceneMutant& mutant) {
        SceneVerdict verdict;
        const auto fault = [&](std::string_view what) {
            verdict.faults.push_back(
                Format("{}\n{}{}", mutant.described, what, Watch::Keep("scene", mutant.seed, mutant.damaged())));
        };
        // A refusal is the loader's, and names the file and line; a fault inside a prefab names the prefab's file.
        // A load that goes on may log a missing asset with its place, and the script errors of what woke.
        const auto judge = [&](const std::vector<std::string>& errors) {
            for (const std::string& error : errors) {
                if (!verdict.loaded && !NamesFileAndLine(error, R"([\w/]+\.yaml)"))
                    fault("an error that names no file and line: " + error);
                if (error.size() >= 1000) fault("an error too long to read: " + error.substr(0, 200));
            }
        };

        // Both files have to be in place before the load, and the new runtime before them. The
        // watch begins last, so that its clock and its memory mark cover the mutant and not the
        // preparations.
        Restart();
        WriteContent(mutantFile, mutant.scene);
        if (!mutant.prefab.empty()) WriteContent(mutant.prefab, mutant.prefabText);
        Watch::Get().Begin("scene", mutant.seed, mutant.damaged());
        verdict.loaded = Global<SceneLoader>().LoadNow(mutantScene);
        // Taken before any frame runs, so that errors of the load are not mixed with those of
        // play, which are merely counted.
        std::vector<std::string> errors = TakeErrors();
        judge(errors);
        // A refusal without an error would leave whoever edits the file with nothing to go by, so
        // silence is a fault too.
        if (!verdict.loaded && errors.empty()) fault("the load failed without a word");
        if (verdict.loaded) {
            verdict.playErrors += static_cast<int>(errors.size());
            // What loaded can be written out as a scene again.
            try {
                Node::Parse(DumpScene(), "the dump");
            } catch (const std::exception& error) {
                // An exception from the dump becomes a fault of this mutant, and the rest of the
                // batch still runs.
                fault(Format("its dump cannot be read: {}", error.what()));
            }
            RunFrames(20);
            // One frame of half a second among ordinary ones puts the components through a jump in
            // time.
            RunFrames(1, 0.5f);
            RunFrames(10);
            verdict.playErrors += static_cast<int>(TakeErrors().size());
        }
        EndRuntime();
        const std::vector<std::string> asItEnded = TakeErrors();
        if (verdict.loaded) {
            verdict.playErrors += static_cast<int>(asItEnded.size());
        } else {
            // A refused mutant has nothing to play, so what it logs at the end is held to the same
            // rule as its refusal: it must name a file and line.
            judge(asItEnded);
        }
        // The watch outlasts `EndRuntime`, so a hang in the teardown is caught as well.
        Watch::Get().End();
        // The next mutant meets the content folder's own files.
        RemoveContent(mutantFile);
        if (!mutant.prefab.empty()) RemoveContent(mutant.prefab);

        // A replay prints what the mutant logged as it loaded and as it ended, even when no fault
        // was found.
        if (ReplayedSeed()) {
            errors.insert(errors.end(), asItEnded.begin(), asItEnded.end());
            std::printf("%s\n%s\n", mutant.described.c_str(), testing::PrintToString(errors).c_str());
        }
        return verdict;
    }

    std::vector<std::string> sceneNames_ = SceneFiles();
};

// The parameter comes in through a class of its own, so the plain `TEST_F` cases can use
// `SceneMutants` without one.
class MutatedScenes : public SceneMutants, public testing::WithParamInterface<int> {};

TEST_P(MutatedScenes, LoadCleanlyOrAreRefusedWithTheFileAndLine) {
    const std::vector<uint64_t> seeds = BatchOfSeeds(SoakLength(300, 10'000), GetParam());
    int loaded = 0, refused = 0, playErrors = 0;
    for (const uint64_t seed : seeds) {
        const SceneVerdict verdict = TryMutant(MakeMutant(seed));
        // These failures do not end the test, so the remaining seeds of the batch are still tried.
        for (const std::string& fault : verdict.faults) ADD_FAILURE() << fault;
        ++(verdict.loaded ? loaded : refused);
        playErrors += verdict.playErrors;
    }
    // A replay leaves all but one batch without seeds, and those print nothing.
    if (!seeds.empty())
        std::printf("scene mutants of batch %d: %d loaded, %d refused, %d errors while playing\n", GetParam(), loaded,
                    refused, playErrors);
}

// A component that meets what is not there logs an error as its runtime ends, and the mutant after it is refused:
// the error is the first one's, and the second is judged on its own errors.
TEST_F(SceneMutants, WhatARuntimeLogsAsItEndsIsTheMutantsThatRanIt) {
    const SceneMutant noCamera{.seed = 1, .scene = "objects: [{name: Islet, components: [CameraDepthTextureSwitch]}]"};
    const SceneVerdict first = TryMutant(noCamera);
    EXPECT_TRUE(first.loaded);
    EXPECT_THAT(first.faults, testing::IsEmpty());
    EXPECT_EQ(first.playErrors, 2) << "the switch logs as it wakes and as it goes";

    // Errors left behind by the first runtime would be judged here as part of this refusal, so a
    // leak would show as faults of the second mutant.
    const SceneVerdict second = TryMutant({.seed = 2, .scene = "objects: [{name: Islet, components: [NoSuchClass]}]"});
    EXPECT_FALSE(second.loaded);
    EXPECT_THAT(second.faults, testing::IsEmpty());
}

// A damaged prefab is the mutant's that damaged it: the next one that places it meets the whole one.
TEST_F(SceneMutants, ADamagedPrefabGoesWithItsMutant) {
    const std::string scene = "objects: [{name: Sign, prefab: prefabs/gallery_sign}]";
    const SceneVerdict damaged =
        TryMutant({.seed = 1, .scene = scene, .prefab = "prefabs/gallery_sign.yaml", .prefabText = "objects: ["});
    EXPECT_FALSE(damaged.loaded);
    EXPECT_THAT(damaged.faults, testing::IsEmpty());

    // With `prefab` left empty no prefab is written, so the scene places the content folder's own
    // one. Had the damaged copy stayed behind, this load would be refused.
    const SceneVerdict whole = TryMutant({.seed = 2, .scene = scene});
    EXPECT_TRUE(whole.loaded);
    EXPECT_THAT(whole.faults, testing::IsEmpty());
}

// The range ends before `batches`, so it gives 0 to 99, the batch numbers that `BatchOfSeeds`
// expects.
INSTANTIATE_TEST_SUITE_P(Soak, MutatedScenes, testing::Range(0, batches));

// ---------------------------------------------------------------------------------------------------------------------
// Stores

/// A store as the game leaves it, with every kind of key and number.
void FillStore() {
    // Many of these keys would be misread if written bare: an empty one, one with a comment sign,
    // one with line breaks. The `s` suffix keeps the key with a NUL from ending at it.
    const std::string keys[] = {"highestLevel",
                                "savedWorld",
                                "worlds/open_downs.stage",
                                "",
                                "a: [b] # c",
                                "%41",
                                "\"\\\n\t",
                                "nul\0nul"s,
                                "é\xff",
                                "  spaced  ",
                                "- [\"x\", int, 1]",
                                std::string(300, 'k')};
    // The values climb in steps of 7 from -20 to 57, so no two of these keys share one, and a
    // value that lands under the wrong key shows.
    for (int i = 0; const std::string& key : keys) PlayerPrefs::SetInt(key, i++ * 7 - 20);
    PlayerPrefs::SetInt("least", INT_MIN);
    PlayerPrefs::SetInt("most", INT_MAX);
    const float floats[] = {0.1f, -1e-45f, 3.4028235e38f, -INFINITY, INFINITY, NAN, 1.5f, -0.0f};
    for (int i = 0; const float value : floats) PlayerPrefs::SetFloat(Format("volume {}", i++), value);
}

bool SameValue(const SavedValue& a, const SavedValue& b) {
    // The type is part of the value: the integer 1 and the float 1 are not the same.
    if (a.index() != b.index()) return false;
    if (const int* const integer = std::get_if<int>(&a)) return *integer == std::get<int>(b);
    const float x = std::get<float>(a), y = std::get<float>(b);
    // Plain `==` would take -0 for 0 and find NaN unequal to itself. So equal numbers must also
    // agree in sign, and two NaNs count as the same.
    return x == y ? std::signbit(x) == std::signbit(y) : std::isnan(x) && std::isnan(y);
}

/// The values as `PlayerPrefs` shows them, for the keys given.
SavedValues Visible(const SavedValues& keys) {
    SavedValues shown;
    for (const auto& [key, value] : keys) {
        if (!PlayerPrefs::HasKey(key)) continue;
        // A key is read with the getter that fits its type in `keys`, so the caller's map decides
        // what type is looked for.
        shown[key] = std::holds_alternative<int>(value) ? SavedValue(PlayerPrefs::GetInt(key))
                                                        : SavedValue(PlayerPrefs::GetFloat(key));
    }
    return shown;
}

// Empty when both maps agree. The first loop finds what is missing or changed and the second what
// was added, so neither direction can be left out.
std::string Difference(const SavedValues& expected, const SavedValues& found) {
    std::string text;
    const auto show = [](const SavedValue& value) { return std::visit([](auto n) { return Format("{}", n); }, value); };
    for (const auto& [key, value] : expected) {
        const auto other = found.find(key);
        if (other == found.end())
            text += Format("\n    '{}' is missing", key);
        else if (!SameValue(value, other->second))
            text += Format("\n    '{}': {} became {}", key, show(value), show(other->second));
    }
    for (const auto& [key, value] : found) {
        if (!expected.contains(key)) text += Format("\n    '{}' = {} appeared", key, show(value));
    }
    return text;
}

class MutatedStores : public EngineTest, public testing::WithParamInterface<int> {
protected:
    MutatedStores() {
        FillStore();
        // The frame gives the store its chance to be written; without it there might be no file to
        // read.
        RunFrames();
        original_ = ReadWholeFile(StorePath()).value();
        originalValues_ = ReadSavedValues(original_, "the original");
    }

    std::string StorePath() const { return Format("{}/{}", dataFolder(), PlayerPrefs::fileName); }

    /// Each mutant's runtimes end before the next mutant's file is written, so that nothing the last one saves or logs
    /// as it goes is taken for this one's.
    void TryStore(uint64_t seed) {
        Mutator mutator(seed);
        const std::string text = mutator.Mutate(original_);
        const std::string described = Described(seed, mutator.damage) + "\n";

        EndRuntime();
        // The whole folder is emptied, so a copy that an earlier mutant had moved aside goes too,
        // and the one expected in `CheckStore` again gets the number 1.
        for (const fs::directory_entry& file : fs::directory_iterator(dataFolder())) fs::remove(file.path());
        File::WriteAllText(StorePath(), text);
        // The watch starts before the runtime does, so that a crash or hang while the damaged
        // store is read falls under it.
        Watch::Get().Begin("store", seed, text);
        Restart();
        // Passed on as a function because the message of a check is built only on failure: a
        // mutant that passes leaves no file.
        const auto kept = [&] { return Watch::Keep("store", seed, text); };
        CheckStore(text, mutator.onlyRearranged, described, kept);
        EndRuntime();
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << described << kept();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << described << kept();
        Watch::Get().End();
    }

    /// `kept` keeps the mutant for a failure's message, and says where.
    void CheckStore(const std::string& text, bool onlyRearranged, const std::string& described,
                    const std::function<std::string()>& kept) {
        // What the text says, if it can be read at all: the store must show exactly that, or nothing and a warning.
        std::optional<SavedValues> inFile;
        try {
            inFile = ReadSavedValues(text, StorePath());
        } catch (const ContentError&) {
        }
        const SavedValues keys = [&] {
            SavedValues all = inFile.value_or(SavedValues());
            // The original's keys are asked for as well, so a value that shows though the text no
            // longer holds it is noticed. `insert` keeps an entry that is already there, so the
            // text's own types win.
            all.insert(originalValues_.begin(), originalValues_.end());
            return all;
        }();
        const SavedValues shown = Visible(keys);
        const std::vector<std::string> warnings = TakeWarnings();
        if (!inFile) {
            ++refused_;
            EXPECT_THAT(shown, testing::IsEmpty()) << described << kept();
            EXPECT_EQ(warnings.size(), 2u) << described << testing::PrintToString(warnings) << kept();
            // The checks above do not stop the test, so the list may still be empty here and must
            // be tested before its first entry is read.
            EXPECT_TRUE(!warnings.empty() && NamesFileAndLine(warnings[0], R"(saved_values\.yaml)"))
                << described << testing::PrintToString(warnings) << kept();
            // The player's file must survive a refusal byte for byte, under another name.
            EXPECT_EQ(ReadWholeFile(StorePath() + ".damaged-1"), text) << described << kept();
            return;
        }
        ++loaded_;
        EXPECT_THAT(warnings, testing::IsEmpty()) << described << kept();
        EXPECT_EQ(Difference(*inFile, shown), "") << described << kept();
        // Damage that only cuts, repeats or reorders whole lines changes no value without a word.
        if (onlyRearranged) {
            EXPECT_EQ(Difference(originalValues_, *inFile), "") << described << kept();
        }

        // The next save keeps every value.
        PlayerPrefs::SetInt("after the mutant", 1);
        // The frame writes the store and the restart reads it back, so the comparison is with the
        // file and not with values still in memory.
        RunFrames();
        Restart();
        SavedValues expected = *inFile;
        expected.insert_or_assign("after the mutant", 1);
        EXPECT_EQ(Difference(expected, Visible(expected)), "") << described << kept();
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << described << kept();
    }

    std::vector<std::string> TakeWarnings() {
        std::vector<std::string> found;
        for (const std::string& line : logLines()) {
            if (line.find("saved values") != line.npos || line.find("damaged") != line.npos) found.push_back(line);
        }
        // The log keeps its old lines, so those already handed out are cut from the front: with 5
        // found and 3 seen, the last 2 are returned and 5 count as seen. The `min` covers a log
        // that holds fewer lines than were seen.
        found.erase(found.begin(), found.begin() + std::min(found.size(), seenWarnings_));
        seenWarnings_ += found.size();
        if (!found.empty()) ExpectWarning("damaged");
        return found;
    }

    std::string original_;
    SavedValues originalValues_;
    size_t seenWarnings_ = 0;
    int loaded_ = 0, refused_ = 0;
};

TEST_P(MutatedStores, LoadWhatTheySayOrAreMovedAsideWithAWarning) {
    const std::vector<uint64_t> seeds = BatchOfSeeds(SoakLength(300, 10'000), GetParam());
    for (const uint64_t seed : seeds) TryStore(seed);
    if (!seeds.empty())
        std::printf("store mutants of batch %d: %d loaded, %d refused\n", GetParam(), loaded_, refused_);
}

INSTANTIATE_TEST_SUITE_P(Soak, MutatedStores, testing::Range(0, batches));

}  // namespace
}  // namespace orvenfold
