// SPDX-License-Identifier: MIT

// Saves that must fail without harm, and the file properties a save keeps. Every failure case checks
// that the user is told, the original is intact byte for byte, and no temporary file is left.
// Cases that need another user, a mount or a resource limit run in a child process.

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "recipe/file_calls.h"
#include "recipe/undo_snapshot.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

constexpr uid_t NOBODY = 65534;
const std::string OPEN_FAILED = "Failed to open recipe file";
const std::string WRITE_FAILED = "Failed to write recipe file";
const std::string ORIGINAL = "the user's own bytes, which no failed save may touch\r\n";

struct stat StatOf(const std::string& path) {
    struct stat status = {};
    lstat(path.c_str(), &status);
    return status;
}

// Runs body in a forked child and returns what it returned, or why it did not return.
std::string InChild(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string result = body();
        ssize_t written = write(channel[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child process failed";
    }
    return result;
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

// As root, becomes the unprivileged user; otherwise already is one.
bool DropPrivileges() {
    if (!RunningAsRoot()) {
        return true;
    }
    return setgroups(0, nullptr) == 0 && setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
           setresuid(NOBODY, NOBODY, NOBODY) == 0;
}

class SaveFailureTest : public RecipeTest {
protected:
    void SetUp() override {
        RecipeTest::SetUp();
        target = PathIn("recipes.txt");
        WriteFileBytes(target, ORIGINAL);
        SetTable({{"Milk", "Churn", "Butter"}, {"Butter", "Bread", "Buttered Bread", true}});
        TakeUndoSnapshot();
        isDirty = 1;
    }

    // The save of path failed with message and changed nothing the user relies on.
    void ExpectFailedSave(const std::string& path, const std::string& message) {
        EXPECT_FALSE(SaveTo(path));
        EXPECT_EQ(reports, std::vector<std::string>{message});
        EXPECT_EQ(isDirty, 1);
        EXPECT_EQ(undoAvailable, 1);
        EXPECT_EQ(ReadFileBytes(target), ORIGINAL);
        reports.clear();
    }

    // The outcome of a save as text, for saves made in a child process.
    std::string SaveOutcome(const std::string& path) {
        bool saved = SaveTo(path);
        std::string outcome = saved ? "saved" : "failed";
        for (const std::string& report : reports) {
            outcome += ": " + report;
        }
        return outcome;
    }

    // A folder of the scratch folder that the unprivileged user owns.
    std::string FolderForNobody() {
        std::string path = PathIn("nobody");
        EXPECT_EQ(mkdir(path.c_str(), 0755), 0);
        if (RunningAsRoot()) {
            EXPECT_EQ(chmod(folder.c_str(), 0711), 0);
            EXPECT_EQ(chown(path.c_str(), NOBODY, NOBODY), 0);
        }
        return path;
    }

    std::string target;
};

ssize_t ShortWriteThenFail(int fd, const void* buffer, size_t count) {
    static bool wroteOnce;
    if (!wroteOnce) {
        wroteOnce = true;
        return ::write(fd, buffer, count / 2);
    }
    wroteOnce = false;
    errno = ENOSPC;
    return -1;
}
int FailFsync(int) {
    errno = EIO;
    return -1;
}
int CloseThenFail(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}
int FailRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}
int FailAllocate(int, off_t, off_t) {
    return ENOSPC;
}

struct SeamCase {
    const char* name;
    void (*install)(FileCalls& calls);
};

const SeamCase SEAM_CASES[] = {
    {"short write", [](FileCalls& calls) { calls.write = ShortWriteThenFail; }},
    {"flush", [](FileCalls& calls) { calls.fsync = FailFsync; }},
    {"close", [](FileCalls& calls) { calls.close = CloseThenFail; }},
    {"rename", [](FileCalls& calls) { calls.rename = FailRename; }},
};

TEST_F(SaveFailureTest, FailingFileCallsKeepTheOriginal) {
    for (const SeamCase& seamCase : SEAM_CASES) {
        SCOPED_TRACE(seamCase.name);
        seamCase.install(fileCalls);
        ExpectFailedSave(target, WRITE_FAILED);
        fileCalls = systemFileCalls;
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
    }
}

TEST_F(SaveFailureTest, InPlaceSaveReservesSpaceFirst) {
    ASSERT_EQ(link(target.c_str(), PathIn("second name.txt").c_str()), 0);
    fileCalls.allocate = FailAllocate;
    ExpectFailedSave(target, WRITE_FAILED);
    EXPECT_EQ(ReadFileBytes(PathIn("second name.txt")), ORIGINAL);
    for (const SeamCase& seamCase : SEAM_CASES) {
        if (seamCase.name == std::string("rename")) {
            continue;
        }
        fileCalls = systemFileCalls;
        seamCase.install(fileCalls);
        EXPECT_FALSE(SaveTo(target)) << seamCase.name;
        EXPECT_EQ(reports, std::vector<std::string>{WRITE_FAILED}) << seamCase.name;
        reports.clear();
    }
}

TEST_F(SaveFailureTest, TargetsThatAreNoRegularFile) {
    ASSERT_EQ(mkdir(PathIn("folder.txt").c_str(), 0755), 0);
    ASSERT_EQ(symlink("loop-b", PathIn("loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", PathIn("loop-b").c_str()), 0);
    ASSERT_EQ(mkfifo(PathIn("pipe.txt").c_str(), 0644), 0);
    for (const char* name : {"folder.txt", "loop-a", "pipe.txt", "missing/recipes.txt"}) {
        SCOPED_TRACE(name);
        ExpectFailedSave(PathIn(name), OPEN_FAILED);
    }
    EXPECT_TRUE(S_ISDIR(StatOf(PathIn("folder.txt")).st_mode));
    EXPECT_EQ(FolderEntries(),
              (std::vector<std::string>{"folder.txt", "loop-a", "loop-b", "pipe.txt", "recipes.txt"}));
}

TEST_F(SaveFailureTest, DiskFullMidWrite) {
    std::string outcome = InChild([&]() -> std::string {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return "skip: no private mount namespace";
        }
        std::string small = PathIn("small");
        if (mkdir(small.c_str(), 0755) != 0 || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return "skip: cannot mount a tmpfs";
        }
        target = small + "/recipes.txt";
        WriteFileBytes(target, ORIGINAL);
        int filler = open((small + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        char block[4096] = {};
        while (write(filler, block, sizeof block) > 0) {
        }
        if (ftruncate(filler, lseek(filler, 0, SEEK_CUR) - 8192) != 0) {
            return "cannot free room";
        }
        close(filler);
        std::vector<RowNames> rows(140, {"Flour", "Water", "Dough"});
        SetTable(rows);
        std::string result = SaveOutcome(target);
        if (ReadFileBytes(target) != ORIGINAL) {
            return "original damaged";
        }
        folder = small;
        if (FolderEntries() != std::vector<std::string>{"filler", "recipes.txt"}) {
            return "temporary file left";
        }
        return result;
    });
    if (outcome.starts_with("skip: ")) {
        GTEST_SKIP() << outcome.substr(6);
    }
    EXPECT_EQ(outcome, "failed: " + WRITE_FAILED);
}

TEST_F(SaveFailureTest, FileSizeLimit) {
    std::vector<RowNames> rows(140, {"Flour", "Water", "Dough"});
    SetTable(rows);
    std::string outcome = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4000, 4000};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveOutcome(target);
    });
    EXPECT_EQ(outcome, "failed: " + WRITE_FAILED);
    EXPECT_EQ(ReadFileBytes(target), ORIGINAL);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
}

TEST_F(SaveFailureTest, PermissionCases) {
    std::string own = FolderForNobody();
    std::string closed = PathIn("closed");
    ASSERT_EQ(mkdir(closed.c_str(), 0755), 0);
    WriteFileBytes(own + "/read-only.txt", ORIGINAL);
    WriteFileBytes(closed + "/writable.txt", ORIGINAL);
    WriteFileBytes(own + "/root's.txt", ORIGINAL);
    ASSERT_EQ(chmod((own + "/read-only.txt").c_str(), 0444), 0);
    ASSERT_EQ(chmod((closed + "/writable.txt").c_str(), 0666), 0);
    ASSERT_EQ(chmod((own + "/root's.txt").c_str(), 0666), 0);
    if (RunningAsRoot()) {
        ASSERT_EQ(chown((own + "/read-only.txt").c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(closed.c_str(), NOBODY, NOBODY), 0);
    }
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    struct stat writableBefore = StatOf(closed + "/writable.txt");
    struct stat rootsBefore = StatOf(own + "/root's.txt");

    const struct {
        std::string path;
        std::string outcome;
    } cases[] = {
        {own + "/read-only.txt", "failed: " + OPEN_FAILED},
        {closed + "/writable.txt", "saved"},
        {closed + "/new.txt", "failed: " + OPEN_FAILED},
        {own + "/root's.txt", "saved"},
    };
    for (const auto& permissionCase : cases) {
        std::string outcome = InChild([&] {
            if (!DropPrivileges()) {
                return std::string("skip: cannot become an unprivileged user");
            }
            return SaveOutcome(permissionCase.path);
        });
        if (outcome.starts_with("skip: ")) {
            GTEST_SKIP() << outcome.substr(6);
        }
        EXPECT_EQ(outcome, permissionCase.outcome) << permissionCase.path;
    }
    EXPECT_EQ(ReadFileBytes(own + "/read-only.txt"), ORIGINAL);
    EXPECT_EQ(access((closed + "/new.txt").c_str(), F_OK), -1);
    EXPECT_EQ(StatOf(closed + "/writable.txt").st_ino, writableBefore.st_ino);
    struct stat rootsAfter = StatOf(own + "/root's.txt");
    EXPECT_EQ(rootsAfter.st_uid, rootsBefore.st_uid);
    EXPECT_EQ(rootsAfter.st_ino, rootsBefore.st_ino);
    SaveTo(PathIn("expected.txt"));
    for (const std::string& saved : {closed + "/writable.txt", own + "/root's.txt"}) {
        EXPECT_EQ(ReadFileBytes(saved), ReadFileBytes(PathIn("expected.txt"))) << saved;
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"closed", "expected.txt", "nobody", "recipes.txt"}));
}

class SaveKeepsTest : public SaveFailureTest {};

TEST_F(SaveKeepsTest, ModeAndOwner) {
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    if (RunningAsRoot()) {
        ASSERT_EQ(chown(target.c_str(), NOBODY, NOBODY), 0);
    }
    struct stat before = StatOf(target);
    ASSERT_TRUE(SaveTo(target));
    struct stat after = StatOf(target);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino) << "an ordinary file is replaced, not overwritten";
    EXPECT_NE(ReadFileBytes(target), ORIGINAL);
}

TEST_F(SaveKeepsTest, NewFileGetsTheUsualMode) {
    mode_t mask = umask(027);
    EXPECT_TRUE(SaveTo(PathIn("new.txt")));
    umask(mask);
    EXPECT_EQ(StatOf(PathIn("new.txt")).st_mode & 07777, 0640u);
}

TEST_F(SaveKeepsTest, SymbolicLinksAreWrittenThrough) {
    ASSERT_EQ(mkdir(PathIn("links").c_str(), 0755), 0);
    ASSERT_EQ(symlink("../recipes.txt", PathIn("links/current").c_str()), 0);
    ASSERT_EQ(symlink("current", PathIn("links/again").c_str()), 0);
    ASSERT_EQ(symlink("created.txt", PathIn("links/dangling").c_str()), 0);
    ASSERT_TRUE(SaveTo(PathIn("links/again")));
    ASSERT_TRUE(SaveTo(PathIn("links/dangling")));
    SaveTo(PathIn("expected.txt"));
    std::string expected = ReadFileBytes(PathIn("expected.txt"));
    EXPECT_EQ(ReadFileBytes(target), expected);
    EXPECT_EQ(ReadFileBytes(PathIn("links/created.txt")), expected);
    for (const char* link : {"links/current", "links/again", "links/dangling"}) {
        EXPECT_TRUE(S_ISLNK(StatOf(PathIn(link)).st_mode)) << link;
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"expected.txt", "links", "recipes.txt"}));
}

int RefuseTemporary(char*) {
    errno = EACCES;
    return -1;
}

TEST_F(SaveKeepsTest, WithoutATemporaryFileTheTargetIsWrittenDirectly) {
    fileCalls.makeTemporary = RefuseTemporary;
    struct stat before = StatOf(target);
    ASSERT_TRUE(SaveTo(target));
    ASSERT_TRUE(SaveTo(PathIn("new.txt")));
    fileCalls = systemFileCalls;
    SaveTo(PathIn("expected.txt"));
    EXPECT_EQ(StatOf(target).st_ino, before.st_ino);
    EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(PathIn("expected.txt")));
    EXPECT_EQ(ReadFileBytes(PathIn("new.txt")), ReadFileBytes(PathIn("expected.txt")));
}

TEST_F(SaveKeepsTest, HardLinksStayLinked) {
    std::string other = PathIn("other name.txt");
    ASSERT_EQ(link(target.c_str(), other.c_str()), 0);
    struct stat before = StatOf(target);
    ASSERT_TRUE(SaveTo(other));
    struct stat after = StatOf(target);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(other));
    EXPECT_EQ(ReadFileBytes(target).size(), 2 * 144u);
}

}  // namespace
