/*
 * Reads a script's text into steps and plays them in order. The constructor parses the whole text
 * first, so a fault in the last line shows before the first step runs. Each step keeps its source
 * line, which Play puts before the message of a failure.
 */
#include "app/script/script.h"

#include "app/script/words.h"
#include "engine/core/content.h"
#include "engine/core/errors.h"
#include "engine/core/global.h"

namespace orvenfold {

Script::Script(std::string_view text, std::string_view fileName) {
    std::string chapter;
    for (int number = 0; const std::string_view line : Split(text, '\n')) {
        // Counted for blank and comment lines as well, so the number matches the file.
        const std::string source = Format("{}:{}: {}", fileName, ++number, Trim(line));
        try {
            Words words(line);
            if (words.Accept("chapter")) {
                chapter = words.Take("a title");
            } else if (steps_.empty() && words.Accept("start")) {
                // Known only until the first step is stored; after that `start` goes to
                // ReadCommand.
                scene_ = words.Take("a scene");
            } else if (!words.atEnd()) {
                steps_.push_back({source, chapter, ReadCommand(words)});
            }
            words.RequireEnd();
        } catch (const ArgumentError& error) {
            throw ContentError(Format("{}: {}", source, error.what()));
        }
    }
}

Script Script::Load(const std::string& nameOrFile) {
    // `intro` is read from the content as scripts/intro.txt, `./intro` and `intro.txt` from disk.
    if (nameOrFile.find('.') == nameOrFile.npos && !nameOrFile.starts_with('/')) {
        const std::string file = Format("scripts/{}.txt", nameOrFile);
        return {Global<Content>().ReadFile(file), file};
    }
    const std::optional<std::string> text = ReadWholeFile(nameOrFile);
    if (!text) throw ContentError(Format("{}: the file cannot be read", nameOrFile));
    return {*text, nameOrFile};
}

void Script::Play(Hands& hands, const Progress& showProgress) const {
    for (float done = 0; const Step& step : steps_) {
        // With 4 steps the shares are 0, 0.25, 0.5 and 0.75, then 1 below; whole numbers would
        // divide to 0.
        if (showProgress) showProgress(done++ / steps_.size(), step.chapter);
        try {
            step.command(hands);
        } catch (const std::runtime_error& error) {
            throw ScriptFailure(Format("{}: {}", step.source, error.what()));
        }
    }
    if (showProgress) showProgress(1, "done");
}

}  // namespace orvenfold
