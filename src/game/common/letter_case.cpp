/*
 * Lower-cases UTF-8 text one character at a time. `LowerCaseLetters` finds a sequence, checks it,
 * decodes it to a code point, maps that through `Lower` and encodes the result again. A byte that
 * starts no complete sequence is copied alone, and the scan goes on at the next byte. Nothing is
 * shared between calls.
 */
#include "game/common/letter_case.h"

namespace orvenfold {
namespace {

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

/// In the blocks where capitals and small letters alternate, the capital is the one at even or odd offset.
bool Paired(char32_t c, char32_t first, char32_t last) { return Within(c, first, last) && (c - first) % 2 == 0; }

char32_t Lower(char32_t c) {
    if (Within(c, U'A', U'Z')) return c + 32;
    if (c < 0xC0) return c;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    if (Within(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
    if (c == 0x130) return U'i';
    // The small form of this letter lies back in the Latin-1 block, so neither the fixed offset
    // nor the pairing rule fits it.
    if (c == 0x178) return 0xFF;
    if (Paired(c, 0x100, 0x12F) || Paired(c, 0x132, 0x137) || Paired(c, 0x139, 0x148) || Paired(c, 0x14A, 0x177) ||
        Paired(c, 0x179, 0x17E)) {
        // Each range begins on a capital, because the parity changes between them: 0x139 is odd
        // but at offset 0, so it becomes 0x13A, while 0x13A is at offset 1 and falls through
        // unchanged.
        return c + 1;
    }
    // The further Latin letters of Romanian, Vietnamese, Pinyin and the Slavic digraphs
    if (Within(c, 0x1C4, 0x1CB) && (c - 0x1C4) % 3 != 2) return c + 2 - (c - 0x1C4) % 3;
    if (c == 0x1F1 || c == 0x1F2) return 0x1F3;
    if (c == 0x1AF) return 0x1B0;
    if (Paired(c, 0x1A0, 0x1A5) || Paired(c, 0x1CD, 0x1DC) || Paired(c, 0x1DE, 0x1EF) || c == 0x1F4 ||
        Paired(c, 0x1F8, 0x21F) || Paired(c, 0x222, 0x233) || Paired(c, 0x246, 0x24F)) {
        return c + 1;
    }
    // Greek, with its accented capitals
    if (c == 0x386) return 0x3AC;
    if (Within(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (Within(c, 0x38E, 0x38F)) return c + 63;
    // 0x3A2 is an unassigned gap in the row of capitals.
    if (Within(c, 0x391, 0x3AB) && c != 0x3A2) return c + 32;
    if (Paired(c, 0x3D8, 0x3EF)) return c + 1;
    // Cyrillic
    if (Within(c, 0x400, 0x40F)) return c + 80;
    if (Within(c, 0x410, 0x42F)) return c + 32;
    if (Paired(c, 0x460, 0x481) || Paired(c, 0x48A, 0x4BF) || Paired(c, 0x4D0, 0x52F)) return c + 1;
    // This capital's partner stands at the end of the block, so the pairs after it start at the
    // odd code 0x4C1.
    if (c == 0x4C0) return 0x4CF;
    if (Paired(c, 0x4C1, 0x4CE)) return c + 1;
    // Armenian, the Latin letters with further marks, and the full-width Latin ones
    if (Within(c, 0x531, 0x556)) return c + 48;
    if (Within(c, 0x10A0, 0x10C5)) return c + 0x1C60;  // Georgian
    if (Paired(c, 0x1E00, 0x1E95) || Paired(c, 0x1EA0, 0x1EFF)) return c + 1;
    if (Within(c, 0xFF21, 0xFF3A)) return c + 32;
    return c;
}

/// The length of the sequence that starts with this byte, or 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // Continuation bytes, 0x80 to 0xBF, end up here, as do 0xF8 and above.
    return 0;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string LowerCaseLetters(std::string_view text) {
    std::string lower;
    // Enough for the whole result, since no mapping in `Lower` needs more bytes than its capital.
    lower.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(text[at]));
        // The length is tested first, so the loop below never reads past the end of a text that is
        // cut off in mid-sequence.
        bool whole = length > 0 && at + length <= text.size();
        for (int i = 1; whole && i < length; ++i) whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        if (!whole) {
            lower += text[at++];
            continue;
        }
        // The shift leaves only the lead byte's payload bits. For the bytes C3 89 the mask is
        // 0x1F, which gives 3; the next byte adds 9 to make 0xC9. `Lower` returns 0xE9, written as
        // C3 A9.
        char32_t c = length == 1 ? static_cast<unsigned char>(text[at])
                                 : static_cast<unsigned char>(text[at]) & (0x7F >> length);
        for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        Encode(Lower(c), lower);
        at += length;
    }
    return lower;
}

}  // namespace orvenfold
