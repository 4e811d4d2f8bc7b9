/*
 * Runs the built program as a child process and gathers its exit status and output. The ways of
 * running it share Start, which sends both output streams to scratch files, and Collect, which
 * must come after waitpid, when the child has finished writing. The scratch folder lives as long
 * as the Program object, so data carries over between runs, while the two output files are
 * overwritten by each run.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/core/content.h"
#include "engine/platform/file.h"
#include "engine/platform/project_folder.h"

namespace orvenfold {

namespace fs = std::filesystem;

Program::Program() {
    // mkdtemp replaces the X's in place, so afterwards the string holds the real path.
    std::string pattern = fs::temp_directory_path() / "orvenfold-play-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder could be made");
    scratch_ = pattern;
    fs::create_directory(scratch_ / "content");
}

Program::~Program() {
    // An exception leaving a destructor would end the whole test process, so a failed removal is
    // passed over.
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

Program::Outcome Program::Run(const Arguments& arguments, const Arguments& launcher) {
    int status = 0;
    waitpid(Start(arguments, launcher), &status, 0);
    return Collect(status);
}

testing::AssertionResult Program::Succeeds(const Arguments& arguments) {
    const Outcome outcome = Run(arguments);
    return testing::AssertionResult(outcome.status == 0) << "exit status " << outcome.status << "\n" << outcome.errors;
}

Program::Outcome Program::RunAndKill(const Arguments& arguments, const std::function<bool()>& when) {
    const pid_t process = Start(arguments, {});
    int status = 0;
    // With WNOHANG, 0 means that the child is still running. Its id cannot pass to another process
    // until it has been waited for, so the kill cannot hit a stranger. The loop goes on after the
    // kill until the child is collected.
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (when()) kill(process, SIGKILL);
        usleep(1000);
    }
    return Collect(status);
}

Program::Outcome Program::RunWatched(const Arguments& arguments, const std::function<void(pid_t)>& watch,
                                     const Arguments& launcher) {
    const pid_t process = Start(arguments, launcher);
    // A child that this stops must also be continued or killed by it, since the waitpid below does
    // not return for a stopped process.
    watch(process);
    int status = 0;
    waitpid(process, &status, 0);
    return Collect(status);
}

std::string Program::WriteContent(std::string_view name, std::string_view text) {
    const fs::path file = scratch_ / "content" / name;
    File::WriteAllText(file, text);
    return file;
}

pid_t Program::Start(const Arguments& arguments, const Arguments& launcher) {
    // env applies these settings and then replaces itself with the first word that is not one of
    // them, so every setting has to come before the launcher. Without a launcher, the child's id
    // is the program's own.
    Arguments words{"env",
                    "-u",
                    "DISPLAY",
                    "-u",
                    "SDL_VIDEODRIVER",
                    "WAYLAND_DISPLAY=none",
                    "ALSOFT_DRIVERS=null",
                    "XDG_DATA_HOME=" + scratch_.string()};
#ifdef __SANITIZE_ADDRESS__
    // The GL driver is unloaded with the window and leaves allocations behind that no frame can be traced to, and
    // D-Bus keeps its own until SDL shuts down. A run without the picture is still checked for leaks.
    if (std::ranges::find(arguments, "--headless") == arguments.end()) words.push_back("LSAN_OPTIONS=detect_leaks=0");
#endif
    words.insert(words.end(), launcher.begin(), launcher.end());
    words.insert(words.end(), {fs::read_symlink("/proc/self/exe").replace_filename("orvenfold"), "--content",
                               scratch_ / "content", "--content", ProjectFolder() / "content"});
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    constexpr int replace = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, ScratchFile("stdout").c_str(), replace, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, ScratchFile("stderr").c_str(), replace, 0600);
    pid_t process = 0;
    // This starts env, so a missing program raises no error here; env itself then exits with 127.
    const int error = posix_spawnp(&process, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("the program could not be started");
    return process;
}

Program::Outcome Program::Collect(int waitStatus) const {
    // An exit code of 3 stays 3; death by SIGKILL, signal 9, gives 128 + 9 = 137.
    return {.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus),
            .output = ReadWholeFile(ScratchFile("stdout")).value_or(""),
            .errors = ReadWholeFile(ScratchFile("stderr")).value_or("")};
}

}  // namespace orvenfold
