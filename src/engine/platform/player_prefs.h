#pragma once

#include <string_view>

#include "engine/core/errors.h"

namespace orvenfold {

struct PreferenceError : ScriptError {
    using ScriptError::ScriptError;
};

/// The values that outlive the program: integers and floats under keys of any text.
///
/// A frame that changed them ends with one atomic write to the data folder; a runtime without a data folder keeps them
/// in memory. A write that fails is logged and keeps the old file. From then on, until the file can be written again,
/// every change raises `PreferenceError`.
class PlayerPrefs {
public:
    static constexpr std::string_view fileName = "saved_values.yaml";

    /// 0 when the key is absent or holds a float.
    static int GetInt(std::string_view key);
    /// 0 when the key is absent or holds an integer.
    static float GetFloat(std::string_view key);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteAll();
};

}  // namespace orvenfold
