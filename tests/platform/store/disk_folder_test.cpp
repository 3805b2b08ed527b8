/*
 * Tests file storage under one root folder, above all that an interrupted overwrite leaves the old
 * text readable. UnluckyLayer stands between DiskFolder and the real file calls and makes one
 * chosen call fail or end the process. The tests repeat the same overwrite with the accident moved
 * on by one call each time, then look at the folder through a second, ordinary DiskFolder. The
 * remaining tests cover listing, paths that lead outside, and a DiskFolder made without a root.
 */
#include "platform/store/disk_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support/scratch_folder.h"

namespace {

using Names = std::vector<std::string>;
using Path = std::filesystem::path;

// Takes four bytes at a time, and meets with an accident at one of its calls.
class UnluckyLayer : public FileLayer {
public:
    UnluckyLayer(int callsThatWork, std::function<void()> accident) : callsLeft_(callsThatWork), accident_(accident) {}

    int Create(const Path& path) override { return Works() ? FileLayer::Create(path) : -1; }
    // Short writes force the caller to go on with the rest: the 11 bytes of "the new one" take
    // calls of 4, 4 and 3 bytes.
    long Write(int file, std::string_view bytes) override {
        return Works() ? FileLayer::Write(file, bytes.substr(0, 4)) : -1;
    }
    bool Sync(int file) override { return Works() && FileLayer::Sync(file); }
    // Closes the file before the accident is considered, so a close that is reported as failed
    // leaves no descriptor open.
    bool Close(int file) override { return FileLayer::Close(file) && Works(); }
    bool Rename(const Path& from, const Path& to) override { return Works() && FileLayer::Rename(from, to); }

private:
    // Counts down over all the calls. With 2 the first two work, the third finds 0 and meets the
    // accident, and later ones find a negative count and work again, so cleaning up is not
    // disturbed.
    bool Works() {
        if (callsLeft_-- != 0) return true;
        accident_();
        return false;
    }

    int callsLeft_;
    std::function<void()> accident_;
};

struct DiskFolderTest : testing::Test {
    // Has to equal the number of layer calls in one overwrite: with fewer calls the last step
    // would meet no accident, and with more the final overwrite with kSteps would fail.
    static constexpr int kSteps = 7;  // create, three writes, sync, close, rename

    void SetUp() override { ASSERT_TRUE(folder.Write("Maps/a.txt", "old")); }

    bool Overwrite(int callsThatWork, std::function<void()> accident) {
        return DiskFolder(root, std::make_unique<UnluckyLayer>(callsThatWork, accident))
            .Write("Maps/a.txt", "the new one");
    }

    // The order of these members matters, as root is built from scratch and folder from root.
    ScratchFolder scratch;
    std::string root = scratch.path + "/data";
    DiskFolder folder{root};
};

TEST_F(DiskFolderTest, AWriteThatFailsAtAnyStepSaysSoAndLeavesOnlyTheOldFile) {
    for (int step = 0; step < kSteps; ++step) {
        EXPECT_FALSE(Overwrite(step, [] { errno = ENOSPC; })) << step;
        EXPECT_EQ(folder.Read("Maps/a.txt"), "old") << step;
        // Counts the raw directory entries, so a temporary file left behind would show even if
        // ListFiles passed over it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "/Maps"), {}), 1) << step;
    }
    EXPECT_TRUE(Overwrite(kSteps, [] {}));
    EXPECT_EQ(folder.Read("Maps/a.txt"), "the new one");
}

// What is left beside the old file is listed, under a name that tells it for a leftover.
TEST_F(DiskFolderTest, AProcessThatDiesAtAnyStepLeavesTheOldFileAndAtMostANamedLeftover) {
    for (int step = 0; step < kSteps; ++step) {
        const pid_t child = fork();
        // The child leaves through _exit, which skips the test framework's cleanup and the
        // destructors it shares with the parent.
        if (child == 0) _exit(Overwrite(step, [] { _exit(9); }));
        int status = 0;
        waitpid(child, &status, 0);
        // Status 9 comes from the accident alone. Had Overwrite returned, the child would have
        // ended with 0 or 1.
        EXPECT_EQ(WEXITSTATUS(status), 9);
        EXPECT_EQ(folder.Read("Maps/a.txt"), "old") << step;
        // The leftover's name ends in the process id of the writer, which here is the child.
        const Names leftover{"a.txt", "a.txt.tmp." + std::to_string(child)};
        const Names listed = folder.ListFiles("Maps");
        EXPECT_TRUE(listed == Names{"a.txt"} || listed == leftover) << step;
        if (listed.size() > 1) {
            // Removes the leftover so that the next step starts with the old file alone.
            EXPECT_TRUE(folder.Delete("Maps/" + listed[1]));
        }
    }
}

TEST_F(DiskFolderTest, ListsRenamesAndDeletesFilesButNotFolders) {
    ASSERT_TRUE(folder.Write("Maps/empty", "") && folder.CreateDirectory("Maps/folder"));
    EXPECT_TRUE(folder.Rename("Maps/a.txt", "Maps/地图.txt"));
    EXPECT_EQ(folder.ListFiles("Maps/"), (Names{"empty", "地图.txt"}));
    EXPECT_EQ(folder.Read("Maps/empty"), "");
    EXPECT_TRUE(folder.Delete("Maps/empty"));
    EXPECT_FALSE(folder.Delete("Maps/empty") || folder.Rename("Maps/a.txt", "Maps/b.txt"));
    EXPECT_FALSE(folder.Exists("Maps/folder") || folder.Read("Maps/folder") || folder.Write("Maps/folder", "x"));
    EXPECT_EQ(folder.ListFiles("Nowhere"), Names{});
}

TEST_F(DiskFolderTest, NoPathLeadsOutOfTheFolder) {
    scratch.Put("outside", "theirs");
    // The length of 12 keeps the zero byte and the "b" after it. Without it the string would end
    // at "Maps/a.txt", a file that exists and may be read.
    for (const std::string& path :
         Names{"../outside", "Maps/../../outside", scratch.File("outside"), {"Maps/a.txt\0b", 12}}) {
        EXPECT_FALSE(folder.Read(path) || folder.Write(path, "x") || folder.Delete(path)) << path;
        EXPECT_FALSE(folder.Rename("Maps/a.txt", path) || folder.Rename(path, "mine")) << path;
    }
    // Seen from the parent folder the same file is a plain name, which shows that its text was
    // left alone.
    EXPECT_EQ(DiskFolder(scratch.path).Read("outside"), "theirs");
}

TEST_F(DiskFolderTest, WithoutAFolderOnlyWhatItKeepsIsThere) {
    const Path working = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path);  // where a path taken as relative would go
    DiskFolder nowhere("");
    EXPECT_FALSE(nowhere.Write("settings.txt", "x") || nowhere.CreateDirectory("Maps") ||
                 nowhere.Exists("data/Maps/a.txt"));
    // Reports false because nothing reached a disk, but the text is kept and can then be read and
    // listed.
    EXPECT_FALSE(nowhere.WriteOrKeep("Maps/b.txt", "kept"));
    EXPECT_EQ(nowhere.Read("Maps/b.txt"), "kept");
    EXPECT_EQ(nowhere.ListFiles("Maps"), Names{"b.txt"});
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(working);
    // The one entry is "data" from SetUp; a file written relative to the working directory would
    // be a second.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path), {}), 1);
}

}  // namespace
