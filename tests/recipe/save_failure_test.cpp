// SPDX-License-Identifier: MIT

// Saves that must fail without harm, the file properties a save keeps, and opens of what is no
// regular file. Every failure case checks that the user is told, the original is intact byte for
// byte, and no temporary file is left. Cases that need another user, a mount, a resource limit or
// a time limit run in a child process.

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>

#include "recipe/files/file_calls.h"
#include "recipe/undo_history.h"
#include "tests/recipe/recipe_fixture.h"
#include "tests/support/child_process.h"

namespace {

using quillax_test::InChild;

// Makes saves fail, or meet unusual targets, and checks the file, its folder, the reported outcome
// and the undo history afterwards. SaveFailureTest sets up a target with known bytes and a changed
// document; failures come from replaced entries in fileCalls or from real limits of the system.
// Scenarios that alter the process run through InChild and hand back a text, because a child's
// variables do not reach the parent. The later tests cover what a successful save keeps: mode,
// owner, links, attributes and ACL.
constexpr uid_t NOBODY = 65534;
const std::string OPEN_FAILED = "open failed";
const std::string WRITE_FAILED = "write failed";
// This is no record line, so a file that a save has written cannot equal it by chance.
const std::string ORIGINAL = "the user's own bytes, which no failed save may touch\r\n";

// Uses lstat, so a symbolic link is described itself and not what it points to. If the call fails,
// the result stays all zero.
struct stat StatOf(const std::string& path) {
    struct stat status = {};
    lstat(path.c_str(), &status);
    return status;
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

// As root, becomes the unprivileged user; otherwise already is one.
bool DropPrivileges() {
    if (!RunningAsRoot()) {
        return true;
    }
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. Real, effective and saved ids all change, so there is no way back, and callers do
    // this in a child process.
    return setgroups(0, nullptr) == 0 && setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
           setresuid(NOBODY, NOBODY, NOBODY) == 0;
}

bool WriteSystemFile(const char* path, const std::string& text) {
    int fd = open(path, O_WRONLY | O_CLOEXEC);
    // The text goes out in a single write because the kernel takes an id map in one piece. A
    // partial write counts as a failure.
    bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) {
        close(fd);
    }
    return written;
}

// Gives the calling process mounts of its own. A user without root gets them inside a user
// namespace of its own, in which it keeps its user and group ids.
bool EnterPrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        // The ids are read before unshare, since inside a new user namespace without a map they
        // would show as the overflow id.
        const std::string uid = std::to_string(geteuid());
        const std::string gid = std::to_string(getegid());
        // Without privileges the kernel accepts a gid_map only after setgroups has been denied, so
        // that line comes first. Each map covers one id and keeps it, such as "1000 1000 1".
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteSystemFile("/proc/self/setgroups", "deny") ||
            !WriteSystemFile("/proc/self/uid_map", uid + " " + uid + " 1") ||
            !WriteSystemFile("/proc/self/gid_map", gid + " " + gid + " 1")) {
            return false;
        }
    }
    // Makes the whole mount tree private, so that mounts made from here on do not spread to the
    // rest of the system.
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Sorted as FolderEntries gives them. The list also holds recipes.txt from SetUp and loop-b, which
// MakeSpecialFiles creates but does not return.
const std::vector<std::string> WITH_SPECIAL_FILES = {"folder.txt", "loop-a",      "loop-b",
                                                     "pipe.txt",   "recipes.txt", "zero.txt"};

class SaveFailureTest : public RecipeTest {
protected:
    void SetUp() override {
        RecipeTest::SetUp();
        target = PathIn("recipes.txt");
        WriteFileBytes(target, original);
        SetTable({{"Milk", "Churn", "Butter"}, {"Butter", "Bread", "Buttered Bread", true}});
        // The flag turns from 0 to 1 inside the step, so undo must give 0 and redo 1 for as long
        // as no save has succeeded.
        BeginUndoStep();
        isDirty = 1;
        EndUndoStep();
    }

    // Undo and Redo of the one step still give the changed flags from before the failed save.
    static void ExpectHistoryNotSaved() {
        ASSERT_TRUE(CanUndo());
        // The undo and redo cancel out and leave isDirty at 1, so this check can be repeated for
        // one failing case after another.
        UndoChange();
        EXPECT_EQ(isDirty, 0);
        RedoChange();
        EXPECT_EQ(isDirty, 1);
    }

    // The save of path failed with message and changed nothing the user relies on.
    void ExpectFailedSave(const std::string& path, const std::string& message) {
        EXPECT_FALSE(SaveTo(path));
        EXPECT_EQ(Described(lastSave), message);
        EXPECT_EQ(isDirty, 1);
        ExpectHistoryNotSaved();
        // Looks at target even when path names something else, so a save that fails elsewhere must
        // not have touched it either.
        EXPECT_EQ(ReadFileBytes(target), original);
    }

    // Names that lead to no regular file: a folder, a loop of links, a FIFO and a device. The
    // folder then holds WITH_SPECIAL_FILES.
    std::vector<std::string> MakeSpecialFiles() {
        EXPECT_EQ(mkdir(PathIn("folder.txt").c_str(), 0755), 0);
        EXPECT_EQ(symlink("loop-b", PathIn("loop-a").c_str()), 0);
        // The two links point at each other, so resolving either name never reaches a file.
        EXPECT_EQ(symlink("loop-a", PathIn("loop-b").c_str()), 0);
        EXPECT_EQ(mkfifo(PathIn("pipe.txt").c_str(), 0666), 0);
        EXPECT_EQ(symlink("/dev/zero", PathIn("zero.txt").c_str()), 0);
        return {"folder.txt", "loop-a", "pipe.txt", "zero.txt"};
    }

    // The outcome of a save as text, for saves made in a child process.
    std::string SaveAndDescribe(const std::string& path) {
        // Joins the save and its description in one call, because lastSave set in a child stays in
        // the child's memory.
        SaveTo(path);
        return Described(lastSave);
    }

    // A folder of the scratch folder that the unprivileged user owns.
    std::string FolderForNobody() {
        std::string path = PathIn("nobody");
        EXPECT_EQ(mkdir(path.c_str(), 0755), 0);
        if (RunningAsRoot()) {
            // Mode 0711 lets the unprivileged user pass through the scratch folder to its own one
            // without listing it or creating files in it.
            EXPECT_EQ(chmod(folder.c_str(), 0711), 0);
            EXPECT_EQ(chown(path.c_str(), NOBODY, NOBODY), 0);
        }
        return path;
    }

    std::string target;
    // A derived fixture that wants other content sets this before it calls SaveFailureTest::SetUp,
    // which writes it to target.
    std::string original = ORIGINAL;
};

// The first call really writes half of the bytes, and the next one, asking for the rest, fails as
// on a full disk. The flag is then reset, so the pair of calls can be played again.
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
// Closes the descriptor for real before reporting an error, so the test itself leaks none.
int CloseThenFail(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}
// Fails at the last step of replacing a file, when the new content is already complete under its
// temporary name.
int FailRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}
// Returns the error number itself and leaves errno alone, as posix_fallocate does.
int FailAllocate(int, off_t, off_t) {
    return ENOSPC;
}

// install is a plain function pointer, so the lambdas in the tables capture nothing and keep their
// state in globals or statics.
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
        // The real calls return before the next case, so that failures do not add up.
        fileCalls = systemFileCalls;
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
    }
}

// The in-place overwrite is the one save that reserves space, so the descriptor it reserves on is
// the target's; writes to it fail once the first bytesBeforeFailure went through.
int overwrittenFd = -1;
// What may still be written to the target before its writes fail. FailTargetWrites sets it back to
// 1000 for each use.
std::size_t bytesBeforeFailure = 1000;
// Decides whether the failure lasts. When false, one write fails and later ones work, so the old
// content can be put back; when true, putting it back fails as well.
bool failsForGood = false;

int ReserveAndNoteTarget(int fd, off_t offset, off_t length) {
    overwrittenFd = fd;
    return systemFileCalls.allocate(fd, offset, length);
}
// Writes to other descriptors pass through. On the target, a write of 8640 bytes is cut to 1000,
// and the next one finds the allowance at 0 and fails with EIO.
ssize_t FailTargetWriteAfterSomeBytes(int fd, const void* buffer, size_t count) {
    if (fd != overwrittenFd) {
        return ::write(fd, buffer, count);
    }
    if (bytesBeforeFailure == 0) {
        if (!failsForGood) {
            // No descriptor equals -1, so from here on writes to the target go through again.
            overwrittenFd = -1;
        }
        errno = EIO;
        return -1;
    }
    ssize_t written = ::write(fd, buffer, std::min(count, bytesBeforeFailure));
    // An error must not be counted: -1 cast to size_t would turn the allowance into a wrong
    // number.
    bytesBeforeFailure -= written > 0 ? static_cast<std::size_t>(written) : 0;
    return written;
}
void FailTargetWrites(FileCalls& calls, bool forGood) {
    // Forgets the descriptor of an earlier case; until a reservation names a new one, no write is
    // held back.
    overwrittenFd = -1;
    bytesBeforeFailure = 1000;
    failsForGood = forGood;
    calls.allocate = ReserveAndNoteTarget;
    calls.write = FailTargetWriteAfterSomeBytes;
}

// A hard-linked file of 50 records, which a save of 60 rows overwrites in place, making it longer.
class InPlaceSaveTest : public SaveFailureTest {
protected:
    void SetUp() override {
        // Built before the base SetUp, which writes these bytes to target. 50 records make 7200
        // bytes, and the 60 rows set below need 8640.
        original.clear();
        for (int record = 0; record < 50; ++record) {
            original += RecordLine("Flour", "Water", "Dough " + std::to_string(record)) + "\r\n";
        }
        SaveFailureTest::SetUp();
        // The second name is what rules out replacing the file: a new file moved over one name
        // would leave the other with the old content.
        ASSERT_EQ(link(target.c_str(), PathIn("second name.txt").c_str()), 0);
        SetTable(std::vector<RowNames>(60, {"Milk", "Churn", "Butter"}));
        // Taken after the link, so it already shows two names.
        before = StatOf(target);
    }

    struct stat before;
};

const SeamCase IN_PLACE_CASES[] = {
    {"reservation", [](FileCalls& calls) { calls.allocate = FailAllocate; }},
    {"write after the reservation", [](FileCalls& calls) { FailTargetWrites(calls, false); }},
    {"flush", [](FileCalls& calls) { calls.fsync = FailFsync; }},
    {"close", [](FileCalls& calls) { calls.close = CloseThenFail; }},
};

TEST_F(InPlaceSaveTest, FailuresPutTheOldContentAndSizeBack) {
    // Makes sure that the start is a file of 7200 bytes, since the size is compared with this
    // value after each failure.
    ASSERT_EQ(before.st_size, 50 * 144);
    for (const SeamCase& seamCase : IN_PLACE_CASES) {
        SCOPED_TRACE(seamCase.name);
        seamCase.install(fileCalls);
        ExpectFailedSave(target, WRITE_FAILED);
        fileCalls = systemFileCalls;
        struct stat after = StatOf(target);
        // A file left at the reserved length, or cut off after the first 1000 bytes, would show
        // here.
        EXPECT_EQ(after.st_size, before.st_size);
        // The same inode and still two links: the old content went back into this file and not
        // into a new one.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"recipes.txt", "second name.txt"}));
    }
}

std::string SixtyButterRecords() {
    std::string expected;
    for (int row = 0; row < 60; ++row) {
        expected += RecordLine("Milk", "Churn", "Butter") + "\r\n";
    }
    return expected;
}

// Stands for a file system without the feature. Unlike ENOSPC in FailAllocate, this answer must
// not stop the save.
int CannotReserve(int, off_t, off_t) {
    return EOPNOTSUPP;
}

// A file system that cannot reserve space is written without a reservation.
TEST_F(InPlaceSaveTest, AFileSystemThatCannotReserveSpaceIsWrittenAll) {
    fileCalls.allocate = CannotReserve;
    EXPECT_TRUE(SaveTo(target));
    fileCalls = systemFileCalls;
    EXPECT_EQ(ReadFileBytes(target), SixtyButterRecords());
    EXPECT_EQ(StatOf(target).st_ino, before.st_ino);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"recipes.txt", "second name.txt"}));
}

// The same on real file systems without a reservation of their own: ramfs, and ext2 in a loop-mounted
// image where the tools and a loop device are there.
TEST_F(InPlaceSaveTest, InPlaceSaveOnFileSystemsWithoutReservation) {
    for (const std::string system : {"ramfs", "ext2"}) {
        SCOPED_TRACE(system);
        // The mounts are made in a child process, so they vanish with its namespace.
        const std::string outcome = InChild([&]() -> std::string {
            if (!EnterPrivateMounts()) {
                return "skip: no private mount namespace";
            }
            const std::string mounted = PathIn(system);
            if (mkdir(mounted.c_str(), 0755) != 0) {
                return "cannot make the mount point";
            }
            if (system == "ramfs" && mount("ramfs", mounted.c_str(), "ramfs", 0, nullptr) != 0) {
                return "skip: cannot mount a ramfs";
            }
            const std::string image = PathIn("ext2.img");
            const std::string commands = "mkfs.ext2 -q -F '" + image +
                                         "' 1024 >/dev/null 2>&1 && mount -o loop '" + image + "' '" +
                                         mounted + "' >/dev/null 2>&1";
            // The std:: is needed, because the loop variable named system hides the function. The
            // command runs in the child's namespace, so its mount is visible to the lines below.
            if (system == "ext2" && std::system(commands.c_str()) != 0) {
                return "skip: cannot mount an ext2 image";
            }
            target = mounted + "/recipes.txt";
            WriteFileBytes(target, original);
            if (link(target.c_str(), (mounted + "/second name.txt").c_str()) != 0) {
                return "cannot link";
            }
            const std::string result = SaveAndDescribe(target);
            // Compared before the unmount, after which the path would lead to the empty folder
            // underneath.
            const bool whole = ReadFileBytes(target) == SixtyButterRecords();
            umount2(mounted.c_str(), MNT_DETACH);
            return whole ? result : result + ", content differs";
        });
        // The parent never saw the mount, so for it the mount point is an empty folder that remove
        // can delete. In the ramfs round there is no image, which remove reports without throwing.
        std::filesystem::remove(PathIn("ext2.img"));
        std::filesystem::remove(PathIn(system));
        // Goes on with the next system rather than calling GTEST_SKIP, which would end the test
        // for both.
        if (outcome.starts_with("skip: ")) {
            std::cout << "[ skipped  ] " << system << ": " << outcome.substr(6) << "\n";
            continue;
        }
        EXPECT_EQ(outcome, "saved");
    }
}

TEST_F(InPlaceSaveTest, WhenTheOldContentCannotBePutBackTheMessageSaysWhereItIs) {
    // Lets the restoring writes fail too, so the target stays damaged and the copy of the old
    // content is all that is left.
    FailTargetWrites(fileCalls, true);
    EXPECT_FALSE(SaveTo(target));
    fileCalls = systemFileCalls;
    std::vector<std::string> entries = FolderEntries();
    ASSERT_EQ(entries.size(), 3u);
    // The names are sorted, and the leading dot puts the kept copy before recipes.txt and "second
    // name.txt".
    const std::string kept = entries[0];
    EXPECT_TRUE(kept.starts_with(".quillax-")) << kept;
    EXPECT_EQ(Described(lastSave), "damaged, kept in " + PathIn(kept));
    EXPECT_EQ(ReadFileBytes(PathIn(kept)), original);
    EXPECT_EQ(StatOf(PathIn(kept)).st_mode & 07777, 0600u) << "the copy is the user's alone";
    EXPECT_EQ(isDirty, 1);
    // Even after a damaged target the document must count as unsaved, so the user can still save
    // it elsewhere.
    ExpectHistoryNotSaved();
}

// Only the target's folder refuses temporary files.
std::string refusingFolder;
int RefuseTemporaryBesideTarget(char* pathTemplate) {
    // Compares the start of the path alone, so a template in another folder is handed on to the
    // real call.
    if (std::string(pathTemplate).starts_with(refusingFolder)) {
        errno = EACCES;
        return -1;
    }
    return systemFileCalls.makeTemporary(pathTemplate);
}
int RefuseTemporary(char*) {
    errno = EACCES;
    return -1;
}

TEST_F(InPlaceSaveTest, TheOldContentIsCopiedToTheTemporaryFolderOrNothingIsOverwritten) {
    const std::string temporary = PathIn("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    const char* oldTemporary = std::getenv("TMPDIR");
    // Copied at once, since the setenv below may invalidate the pointer that getenv gave.
    const std::string restore = oldTemporary != nullptr ? oldTemporary : "";
    setenv("TMPDIR", temporary.c_str(), 1);

    // Refuses temporary files everywhere. With no place to keep the old content, the save must
    // fail before it touches the target.
    fileCalls.makeTemporary = RefuseTemporary;
    ExpectFailedSave(target, WRITE_FAILED);
    EXPECT_TRUE(SaveTo(PathIn("new.txt"))) << "a new file has no old content to keep";

    // The trailing dot matters: it matches hidden names beside the target but not those under
    // folder + "/temporary", which also lies in the scratch folder.
    refusingFolder = folder + "/.";
    fileCalls.makeTemporary = RefuseTemporaryBesideTarget;
    EXPECT_TRUE(SaveTo(target));
    fileCalls = systemFileCalls;
    // A variable that was not set is removed again, since an empty TMPDIR is not the same as none.
    oldTemporary != nullptr ? setenv("TMPDIR", restore.c_str(), 1) : unsetenv("TMPDIR");

    const std::string expected = SixtyButterRecords();
    EXPECT_EQ(ReadFileBytes(target), expected);
    EXPECT_EQ(ReadFileBytes(PathIn("new.txt")), expected);
    EXPECT_EQ(StatOf(target).st_ino, before.st_ino);
    // The copy has served its purpose once the save succeeds, so it must be gone.
    EXPECT_EQ(EntriesIn(temporary), std::vector<std::string>{});
    EXPECT_EQ(FolderEntries(),
              (std::vector<std::string>{"new.txt", "recipes.txt", "second name.txt", "temporary"}));
}

TEST_F(SaveFailureTest, TargetsThatAreNoRegularFile) {
    std::vector<std::string> names = MakeSpecialFiles();
    // Here the folder itself does not exist, so no file can be created and the save must report a
    // failed open.
    names.push_back("missing/recipes.txt");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ExpectFailedSave(PathIn(name), OPEN_FAILED);
    }
    // The folder and the FIFO must still be what they were, not replaced by a regular file under
    // the same name.
    EXPECT_TRUE(S_ISDIR(StatOf(PathIn("folder.txt")).st_mode));
    EXPECT_TRUE(S_ISFIFO(StatOf(PathIn("pipe.txt")).st_mode));
    EXPECT_EQ(FolderEntries(), WITH_SPECIAL_FILES);
}

TEST_F(SaveFailureTest, OpenRefusesWhatIsNoRegularFileAtOnce) {
    const std::vector<std::string> names = MakeSpecialFiles();
    // A read of the FIFO or of /dev/zero would never end; the time limit turns that into a failure.
    std::string outcome = InChild(
        [&] {
            std::string loaded;
            for (const std::string& name : names) {
                loaded += name + (LoadRecipeFile(PathIn(name).c_str()).Loaded() ? ": loaded " : ": refused ");
            }
            return loaded;
        },
        10);
    EXPECT_EQ(outcome, "folder.txt: refused loop-a: refused pipe.txt: refused zero.txt: refused ");
    EXPECT_EQ(FolderEntries(), WITH_SPECIAL_FILES);
}

TEST_F(SaveFailureTest, DiskFullMidWrite) {
    std::string outcome = InChild([&]() -> std::string {
        if (!EnterPrivateMounts()) {
            return "skip: no private mount namespace";
        }
        std::string small = PathIn("small");
        // 64 KiB is little enough to fill quickly, and it belongs to this mount alone, so no real
        // disk fills up.
        if (mkdir(small.c_str(), 0755) != 0 || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return "skip: cannot mount a tmpfs";
        }
        target = small + "/recipes.txt";
        WriteFileBytes(target, ORIGINAL);
        int filler = open((small + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        char block[4096] = {};
        // Writes until the file system refuses; the empty body is intended.
        while (write(filler, block, sizeof block) > 0) {
        }
        // Gives back 8192 bytes. The 140 rows need 140 * 144 = 20160, so the save can begin to
        // write but cannot finish.
        if (ftruncate(filler, lseek(filler, 0, SEEK_CUR) - 8192) != 0) {
            return "cannot free room";
        }
        close(filler);
        std::vector<RowNames> rows(140, {"Flour", "Water", "Dough"});
        SetTable(rows);
        std::string result = SaveAndDescribe(target);
        if (ReadFileBytes(target) != ORIGINAL) {
            return "original damaged";
        }
        // Changes the child's copy of folder alone, so that FolderEntries lists the small mount
        // while the parent's fixture keeps its own path.
        folder = small;
        if (FolderEntries() != std::vector<std::string>{"filler", "recipes.txt"}) {
            return "temporary file left";
        }
        return result;
    });
    if (outcome.starts_with("skip: ")) {
        GTEST_SKIP() << outcome.substr(6);
    }
    EXPECT_EQ(outcome, WRITE_FAILED);
}

TEST_F(SaveFailureTest, FileSizeLimit) {
    std::vector<RowNames> rows(140, {"Flour", "Water", "Dough"});
    SetTable(rows);
    std::string outcome = InChild([&] {
        // By default this signal ends the process. Ignored, it lets the write beyond the limit
        // fail with an error the save can report.
        signal(SIGXFSZ, SIG_IGN);
        // The limit of 4000 bytes lies well below the 20160 to be written. It is set in the child
        // because a lowered hard limit could not be raised again without privileges.
        struct rlimit limit = {4000, 4000};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveAndDescribe(target);
    });
    EXPECT_EQ(outcome, WRITE_FAILED);
    EXPECT_EQ(ReadFileBytes(target), ORIGINAL);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
}

TEST_F(SaveFailureTest, PermissionCases) {
    std::string own = FolderForNobody();
    std::string closed = PathIn("closed");
    std::string temporary = own + "/temporary";
    ASSERT_EQ(mkdir(closed.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    WriteFileBytes(own + "/read-only.txt", ORIGINAL);
    WriteFileBytes(closed + "/writable.txt", ORIGINAL);
    WriteFileBytes(own + "/root's.txt", ORIGINAL);
    WriteFileBytes(PathIn("mine, read-only.txt"), ORIGINAL);
    ASSERT_EQ(chmod((own + "/read-only.txt").c_str(), 0444), 0);
    // The file may be written, but its folder is closed below, so no new file can take its place
    // and it has to be overwritten.
    ASSERT_EQ(chmod((closed + "/writable.txt").c_str(), 0666), 0);
    // Run as root, this file stays root's in a folder the unprivileged user owns: that user may
    // write it but could not give a new file to root.
    ASSERT_EQ(chmod((own + "/root's.txt").c_str(), 0666), 0);
    // This one is saved without dropping privileges. Root could write in spite of mode 0444, yet
    // the save is expected to refuse.
    ASSERT_EQ(chmod(PathIn("mine, read-only.txt").c_str(), 0444), 0);
    if (RunningAsRoot()) {
        ASSERT_EQ(chown((own + "/read-only.txt").c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(closed.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(temporary.c_str(), NOBODY, NOBODY), 0);
    }
    // The folder is closed last, since without root no file could be made in it afterwards.
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    struct stat writableBefore = StatOf(closed + "/writable.txt");
    struct stat rootsBefore = StatOf(own + "/root's.txt");

    const struct {
        std::string path;
        bool unprivileged;  // else saved by whoever runs the tests, root included
        std::string outcome;
    } cases[] = {
        {own + "/read-only.txt", true, OPEN_FAILED},
        {closed + "/writable.txt", true, "saved"},
        {closed + "/new.txt", true, OPEN_FAILED},
        {own + "/root's.txt", true, "saved"},
        {PathIn("mine, read-only.txt"), false, OPEN_FAILED},
    };
    for (const auto& permissionCase : cases) {
        // Each case gets its own child, because privileges once dropped cannot be taken back for
        // the next.
        std::string outcome = InChild([&] {
            if (permissionCase.unprivileged && !DropPrivileges()) {
                return std::string("skip: cannot become an unprivileged user");
            }
            // Where the old content of a file overwritten in place is copied when its folder is closed.
            setenv("TMPDIR", temporary.c_str(), 1);
            return SaveAndDescribe(permissionCase.path);
        });
        if (outcome.starts_with("skip: ")) {
            GTEST_SKIP() << outcome.substr(6);
        }
        EXPECT_EQ(outcome, permissionCase.outcome) << permissionCase.path;
    }
    EXPECT_EQ(ReadFileBytes(own + "/read-only.txt"), ORIGINAL);
    EXPECT_EQ(ReadFileBytes(PathIn("mine, read-only.txt")), ORIGINAL);
    EXPECT_EQ(access((closed + "/new.txt").c_str(), F_OK), -1);
    // The same inode shows that the file was overwritten and not replaced.
    EXPECT_EQ(StatOf(closed + "/writable.txt").st_ino, writableBefore.st_ino);
    struct stat rootsAfter = StatOf(own + "/root's.txt");
    EXPECT_EQ(rootsAfter.st_uid, rootsBefore.st_uid);
    // Only root can own a file that the unprivileged user may write but not give away: for any
    // other user it is the user's own file, replaced as usual.
    EXPECT_EQ(rootsAfter.st_ino == rootsBefore.st_ino, RunningAsRoot());
    // An ordinary save of the same table supplies the bytes that the children should have written.
    SaveTo(PathIn("expected.txt"));
    for (const std::string& saved : {closed + "/writable.txt", own + "/root's.txt"}) {
        EXPECT_EQ(ReadFileBytes(saved), ReadFileBytes(PathIn("expected.txt"))) << saved;
    }
    EXPECT_EQ(EntriesIn(temporary), std::vector<std::string>{});
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"closed", "expected.txt", "mine, read-only.txt",
                                                         "nobody", "recipes.txt"}));
}

// Adds nothing to the fixture; it gives the tests of successful saves a suite name of their own.
class SaveKeepsTest : public SaveFailureTest {};

TEST_F(SaveKeepsTest, ModeAndOwner) {
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    if (RunningAsRoot()) {
        ASSERT_EQ(chown(target.c_str(), NOBODY, NOBODY), 0);
    }
    struct stat before = StatOf(target);
    ASSERT_TRUE(SaveTo(target));
    struct stat after = StatOf(target);
    // The mask strips the file type from st_mode and leaves the permission and special bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino) << "an ordinary file is replaced, not overwritten";
    EXPECT_NE(ReadFileBytes(target), ORIGINAL);
}

TEST_F(SaveKeepsTest, NewFileGetsTheUsualMode) {
    mode_t mask = umask(027);
    // EXPECT and not ASSERT, so that the old umask is put back even when the save fails. The usual
    // mode 0666 without the bits of 027 is 0640.
    EXPECT_TRUE(SaveTo(PathIn("new.txt")));
    umask(mask);
    EXPECT_EQ(StatOf(PathIn("new.txt")).st_mode & 07777, 0640u);
}

TEST_F(SaveKeepsTest, SymbolicLinksAreWrittenThrough) {
    ASSERT_EQ(mkdir(PathIn("links").c_str(), 0755), 0);
    // A relative link is resolved from the folder that holds it, so "again" leads through
    // "current" up to recipes.txt, and "dangling" names links/created.txt, which does not exist
    // yet.
    ASSERT_EQ(symlink("../recipes.txt", PathIn("links/current").c_str()), 0);
    ASSERT_EQ(symlink("current", PathIn("links/again").c_str()), 0);
    ASSERT_EQ(symlink("created.txt", PathIn("links/dangling").c_str()), 0);
    ASSERT_TRUE(SaveTo(PathIn("links/again")));
    ASSERT_TRUE(SaveTo(PathIn("links/dangling")));
    SaveTo(PathIn("expected.txt"));
    std::string expected = ReadFileBytes(PathIn("expected.txt"));
    EXPECT_EQ(ReadFileBytes(target), expected);
    EXPECT_EQ(ReadFileBytes(PathIn("links/created.txt")), expected);
    // The links must still be links; a save that replaced the name it was given would have left a
    // regular file there.
    for (const char* link : {"links/current", "links/again", "links/dangling"}) {
        EXPECT_TRUE(S_ISLNK(StatOf(PathIn(link)).st_mode)) << link;
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"expected.txt", "links", "recipes.txt"}));
}

using Attributes = std::map<std::string, std::string>;

Attributes AttributesOf(const std::string& path) {
    Attributes attributes;
    char names[4096];
    ssize_t length = listxattr(path.c_str(), names, sizeof names);
    // The names lie one behind another, each ended by a NUL, so the step is the length plus one:
    // "user.tag" moves on by 9. A failed call gives -1 and leaves the map empty.
    for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        char value[4096];
        ssize_t size = getxattr(path.c_str(), names + at, value, sizeof value);
        // A value that is empty or cannot be read becomes an empty string, so -1 is never used as
        // a length.
        attributes[names + at] = std::string(value, size > 0 ? static_cast<std::size_t>(size) : 0);
    }
    return attributes;
}

// An access ACL in the form the system stores it: a version, then tag, permissions and id per entry.
std::string AccessAcl(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            // Puts the lowest byte first whatever the machine's own order: put(2, 4) gives 02 00
            // 00 00. Five entries of 8 bytes behind the version make 44 bytes.
            bytes += static_cast<char>((value >> (8 * byte)) & 0xff);
        }
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

// NO_ID fills the id of entries that name no particular user or group.
constexpr std::uint32_t ACL_USER_OBJ = 0x01, ACL_USER = 0x02, ACL_GROUP_OBJ = 0x04, ACL_MASK = 0x10,
                        ACL_OTHER = 0x20, NO_ID = 0xffffffff;

int RefuseAttribute(int, const char*, const void*, size_t, int) {
    errno = EPERM;
    return -1;
}

TEST_F(SaveKeepsTest, ExtendedAttributesAndTheAccessAcl) {
    if (setxattr(target.c_str(), "user.tag", "dessert", 7, 0) != 0) {
        GTEST_SKIP() << "the file system of " << folder
                     << " keeps no user attributes: " << std::strerror(errno);
    }
    // The group may only read, the other user granted by the ACL may write: the mode's group bits
    // show the mask, rw.
    const std::string acl = AccessAcl({{ACL_USER_OBJ, 6, NO_ID},
                                       {ACL_USER, 6, NOBODY},
                                       {ACL_GROUP_OBJ, 4, NO_ID},
                                       {ACL_MASK, 6, NO_ID},
                                       {ACL_OTHER, 0, NO_ID}});
    if (setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        GTEST_SKIP() << "the file system of " << folder << " has no ACLs: " << std::strerror(errno);
    }
    const Attributes attributes = AttributesOf(target);
    // The comparisons below rely on exactly the tag and the ACL being there.
    ASSERT_EQ(attributes.size(), 2u);
    const struct stat before = StatOf(target);
    ASSERT_EQ(before.st_mode & 07777, 0660u);

    // Where the new file cannot be given an attribute, the file is overwritten in place.
    for (bool attributeRefused : {false, true}) {
        SCOPED_TRACE(attributeRefused ? "attribute refused" : "replaced");
        fileCalls.setAttribute = attributeRefused ? RefuseAttribute : systemFileCalls.setAttribute;
        const ino_t inode = StatOf(target).st_ino;
        ASSERT_TRUE(SaveTo(target));
        // A new inode when the attributes can be set, the old one when they are refused;
        // attributes and mode must come out the same both ways.
        EXPECT_EQ(StatOf(target).st_ino == inode, attributeRefused);
        EXPECT_EQ(AttributesOf(target), attributes);
        EXPECT_EQ(StatOf(target).st_mode & 07777, 0660u);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
    }

    // A file without an ACL gets none from a default ACL of its folder, as a new file there would.
    fileCalls = systemFileCalls;
    ASSERT_EQ(mkdir(PathIn("shared").c_str(), 0755), 0);
    const std::string plain = PathIn("shared/plain.txt");
    // Written before the folder gets its default ACL, so the file has none of its own.
    WriteFileBytes(plain, ORIGINAL);
    const std::string folderAcl =
        AccessAcl({{ACL_USER_OBJ, 7, NO_ID}, {ACL_GROUP_OBJ, 7, NO_ID}, {ACL_OTHER, 5, NO_ID}});
    ASSERT_EQ(
        setxattr(PathIn("shared").c_str(), "system.posix_acl_default", folderAcl.data(), folderAcl.size(), 0),
        0);
    ASSERT_TRUE(SaveTo(plain));
    // A new file made in this folder would inherit the ACL, so the save has to take it off again
    // before the file counts as unchanged.
    EXPECT_EQ(AttributesOf(plain), Attributes{});
}

TEST_F(SaveKeepsTest, HardLinksStayLinked) {
    std::string other = PathIn("other name.txt");
    ASSERT_EQ(link(target.c_str(), other.c_str()), 0);
    struct stat before = StatOf(target);
    // Saves through the second name; both names must then show the same inode and the two new
    // records, 288 bytes.
    ASSERT_TRUE(SaveTo(other));
    struct stat after = StatOf(target);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(other));
    EXPECT_EQ(ReadFileBytes(target).size(), 2 * 144u);
}

}  // namespace
