/*
 * Keeps the values in one global Store, which loads them from the data folder when it is built.
 * Setters go through Change, which marks the store unsaved, and the callback at the frame's end
 * writes once however many changes there were. The flags unsaved_, failing_ and damaged_ decide
 * whether a write is due, who retries it and whether the old file must first be moved.
 */
#include "engine/platform/player_prefs.h"

#include "engine/core/content.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/stage.h"
#include "engine/core/text.h"
#include "engine/platform/file.h"
#include "engine/platform/saved_values.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

bool IsTaken(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as taken too.
    return fs::exists(fs::symlink_status(path, error));
}

class Store {
public:
    Store() {
        // Without a data folder path_ stays empty, which keeps unsaved_ false and so prevents any
        // write.
        if (Runtime::options().dataFolder.empty()) return;
        path_ = fs::path(Runtime::options().dataFolder) / PlayerPrefs::fileName;
        if (IsTaken(path_)) Load();
        Global<Stages>().Schedule(Stage::FrameEnd, [this] {
            // After a failed write the frame's end stops trying; the next Change tries again, and
            // so does the destructor.
            if (!failing_) SaveOrLog();
        });
    }
    ~Store() { SaveOrLog(); }

    const SavedValues& values() const { return values_; }

    /// The values, for a change that the frame's end will write.
    SavedValues& Change() {
        // Throws before the caller gets the values, so a change made while saving still fails is
        // not applied. If this write succeeds, failing_ is cleared and the change goes ahead.
        if (failing_) Save();
        unsaved_ = !path_.empty();
        return values_;
    }

private:
    void Load() {
        try {
            const std::optional<std::string> text = ReadWholeFile(path_);
            if (!text) throw ContentError(Format("{} cannot be read", path_.string()));
            values_ = ReadSavedValues(*text, path_.string());
        } catch (const ContentError& error) {
            Debug::LogWarning(
                Format("the saved values are damaged, and the game starts without them: {}", error.what()));
            // Set before the attempt to move the file: if that fails the flag stays, and Save
            // tries the move again.
            damaged_ = true;
            Guard(nullptr, [this] { MoveDamagedFileAside(); });
        }
    }

    void MoveDamagedFileAside() {
        std::string aside;
        int number = 0;
        // Takes the first free number from 1 up, so damaged files kept earlier are not replaced.
        do {
            aside = Format("{}.damaged-{}", path_.string(), ++number);
        } while (IsTaken(aside));

        std::error_code error;
        fs::rename(path_, aside, error);
        if (error) throw FileError(Format("{} cannot be moved aside: {}", path_.string(), error.message()));
        damaged_ = false;
        Debug::LogWarning(Format("the damaged file is kept as {}", aside));
    }

    void Save() {
        try {
            // A move that fails throws FileError and skips the write, which leaves the damaged
            // file untouched.
            if (damaged_) MoveDamagedFileAside();
            File::WriteAllText(path_, WriteSavedValues(values_));
            unsaved_ = failing_ = false;
        } catch (const FileError& error) {
            failing_ = true;
            throw PreferenceError(Format("progress could not be saved: {}", error.what()));
        }
    }

    void SaveOrLog() {
        if (unsaved_) Guard(nullptr, [this] { Save(); });
    }

    fs::path path_;
    SavedValues values_;
    bool unsaved_ = false;
    bool failing_ = false;  // the last write failed
    bool damaged_ = false;  // the file could not be read and must not be overwritten
};

const SavedValue* Find(std::string_view key) {
    const SavedValues& values = Global<Store>().values();
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class Number>
Number Get(std::string_view key) {
    // get_if gives null for a null pointer and for the other kind alike, so a missing key and a
    // float read as an int both end as 0.
    const Number* const number = std::get_if<Number>(Find(key));
    return number ? *number : 0;
}

void Set(std::string_view key, SavedValue value) {
    // Setting an equal value causes no write. The kind counts as well: an int 1 over a float 1 is
    // a change.
    if (const SavedValue* const old = Find(key); old && *old == value) return;
    Global<Store>().Change().insert_or_assign(std::string(key), value);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key) { return Get<int>(key); }
float PlayerPrefs::GetFloat(std::string_view key) { return Get<float>(key); }
bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::DeleteAll() { Global<Store>().Change().clear(); }

}  // namespace orvenfold
