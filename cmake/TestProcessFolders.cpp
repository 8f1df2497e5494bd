// Linked into every test suite (corvalt_add_test): before main runs, the process
// gets folders of its own for everything a user's program keeps outside its work,
// so that suites and copies of one suite started at once share no file: the home
// folder, the configuration, data, cache, state and runtime folders (QSettings,
// Qt's dialogs, the workspace's default folder, fontconfig), and the temporary
// folder (the offscreen screen's description the window suites write, the test
// databases, the instance locks). They are made under CORVALT_TEST_USER_FOLDERS
// (the runner's folder for its pass, removed after it, so that a process killed at
// its time limit leaves nothing behind), else under TMPDIR or /tmp, and removed
// when the process ends.
//
// A process started by a test (a copy of the program, a child that holds a lock)
// belongs to that test: it finds CORVALT_TEST_PROCESS_FOLDER set and keeps the
// folders of the process that started it.
//
// It also sets CORVALT_DOOR_STRICT for the process and those it starts: in the tests a
// write of a month's table that does not pass the month's door fails.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

const char* const kMarker = "CORVALT_TEST_PROCESS_FOLDER";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "test process folders: %s\n", what.c_str());
    std::abort();
}

class ProcessFolders {
public:
    ProcessFolders() {
        // Every suite keeps to the month's door: a write of a month's table that does not
        // pass it fails (data/WriteDoor.h); the processes a test starts inherit it.
        ::setenv("CORVALT_DOOR_STRICT", "1", 0);
        if (!environment(kMarker).empty()) return;
        std::string base = environment("CORVALT_TEST_USER_FOLDERS");
        if (base.empty()) base = environment("TMPDIR");
        if (base.empty()) base = "/tmp";
        std::string pattern = base + "/corvalt-process.XXXXXX";
        if (!::mkdtemp(pattern.data())) fail("cannot make a folder under " + base);
        root_ = pattern;
        // The database server's password and service files stay those of the user
        // who runs the suite (libpq looks for them in the home folder).
        const std::string home = environment("HOME");
        if (!home.empty()) {
            keepUserFile("PGPASSFILE", home + "/.pgpass");
            keepUserFile("PGSERVICEFILE", home + "/.pg_service.conf");
        }
        point("HOME", "home");
        point("XDG_CONFIG_HOME", "home/.config");
        point("XDG_DATA_HOME", "home/.local/share");
        point("XDG_CACHE_HOME", "home/.cache");
        point("XDG_STATE_HOME", "home/.local/state");
        point("XDG_RUNTIME_DIR", "runtime");
        point("TMPDIR", "tmp");
        ::setenv(kMarker, root_.c_str(), 1);
    }
    ~ProcessFolders() {
        if (root_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ProcessFolders(const ProcessFolders&) = delete;
    ProcessFolders& operator=(const ProcessFolders&) = delete;

private:
    void point(const char* variable, const std::string& relative) {
        const std::string path = root_ + "/" + relative;
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error) fail("cannot make " + path + ": " + error.message());
        // The runtime folder is the user's alone, as Qt requires of it.
        ::chmod(path.c_str(), 0700);
        ::setenv(variable, path.c_str(), 1);
    }
    static void keepUserFile(const char* variable, const std::string& path) {
        if (environment(variable).empty() && ::access(path.c_str(), R_OK) == 0) ::setenv(variable, path.c_str(), 1);
    }

    std::string root_;
};

const ProcessFolders folders;

}  // namespace
