/*
 * Checks the file helpers and the stored object store on the real file system. Each test works in
 * a new folder that SetUp makes and TearDown removes. Results are judged by the return value and
 * also by what lies in the folder afterwards, so a temporary file left behind shows up in
 * listing().
 */
#include "platform/storage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "amb-storage-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer that ends
    // with them.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    // With an error code remove_all does not throw for file system errors, so a failed clean-up
    // does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // A directory iterator has no fixed order, hence the sort. Subfolders are named but not entered.
  std::vector<std::string> listing(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(StorageTest, AtomicWriteReplacesTheTargetAndLeavesNoTemporaryFile) {
  const std::string target = path("saveGame.sav");
  ASSERT_TRUE(rt::writeFileAtomic(target, "first version, rather long"));
  // The length of 6 keeps the NUL byte, where a bare literal would end after "sec". The text is
  // shorter than the first one, so a tail left over from that would be noticed.
  ASSERT_TRUE(rt::writeFileAtomic(target, std::string("sec\0nd", 6)));
  EXPECT_EQ(rt::readFile(target), std::string("sec\0nd", 6));
  EXPECT_EQ(listing(dir_), std::vector<std::string>{"saveGame.sav"});

  // An empty file reads as an empty string, unlike a missing one, which reads as nullopt.
  ASSERT_TRUE(rt::writeFileAtomic(target, ""));
  EXPECT_EQ(rt::readFile(target), "");
}

TEST_F(StorageTest, WriteIntoAMissingFolderFailsAndCreatesNothing) {
  // The parent folder is not created on the way; callers need makeFolders first.
  EXPECT_FALSE(rt::writeFileAtomic(path("missing/saveGame.sav"), "data"));
  EXPECT_TRUE(listing(dir_).empty());
}

TEST_F(StorageTest, FailedRenameRemovesTheTemporaryFileAndKeepsTheOldContent) {
  // The target is a folder that holds something: the rename over it fails
  // after the temporary file was written in full.
  const fs::path target = dir_ / "occupied";
  fs::create_directory(target);
  ASSERT_TRUE(rt::writeFileAtomic((target / "inside").string(), "old"));

  EXPECT_FALSE(rt::writeFileAtomic(target.string(), "new"));
  EXPECT_EQ(listing(dir_), std::vector<std::string>{"occupied"});
  EXPECT_EQ(rt::readFile((target / "inside").string()), "old");
}

TEST_F(StorageTest, FilesAndFolders) {
  EXPECT_EQ(rt::readFile(path("none")), std::nullopt);
  EXPECT_EQ(rt::readFile(dir_.string()), std::nullopt);  // a folder is no file
  EXPECT_FALSE(rt::fileExists(path("none")));
  EXPECT_FALSE(rt::fileExists(dir_.string()));

  const std::string deep = path("a/b/c");
  EXPECT_TRUE(rt::makeFolders(deep));
  EXPECT_TRUE(rt::makeFolders(deep));  // already there
  ASSERT_TRUE(rt::writeFileAtomic(deep + "/f", "x"));
  EXPECT_FALSE(rt::makeFolders(deep + "/f"));  // a file is in the way
  EXPECT_TRUE(rt::fileExists(deep + "/f"));

  ASSERT_TRUE(rt::copyFile(deep + "/f", path("copy")));
  EXPECT_EQ(rt::readFile(path("copy")), "x");
  // The source is missing, so the copy must fail before it empties or removes the target.
  EXPECT_FALSE(rt::copyFile(path("none"), path("copy")));
  EXPECT_EQ(rt::readFile(path("copy")), "x");  // a failed copy leaves the target

  ASSERT_TRUE(rt::moveFile(path("copy"), path("moved")));
  EXPECT_FALSE(rt::fileExists(path("copy")));
  EXPECT_EQ(rt::readFile(path("moved")), "x");
  // The first move took the source away, so this one has nothing to move, and it reports failure
  // even though the target exists.
  EXPECT_FALSE(rt::moveFile(path("copy"), path("moved")));
}

TEST_F(StorageTest, StoredObjectsStayInTheirFolder) {
  const rt::StoredObjectStore store(path("store"));
  EXPECT_EQ(store.read("Ambrelle"), std::nullopt);
  ASSERT_TRUE(store.write("Ambrelle", "record"));  // creates the folder
  EXPECT_EQ(store.read("Ambrelle"), "record");
  EXPECT_EQ(fs::path(store.pathOf("Ambrelle")).parent_path(), dir_ / "store");

  // Two dots are refused anywhere in a name, even in x..y. The last name holds a NUL, at which a C
  // path would end, so that it would name another file.
  const std::string refused[] = {"", "a/b", "/abs", "..", "../up", "x..y", std::string("nul\0x", 5)};
  for (const auto& name : refused) {
    // An empty path is how pathOf reports a refused name.
    EXPECT_EQ(store.pathOf(name), "") << name;
    EXPECT_FALSE(store.write(name, "evil")) << name;
    EXPECT_EQ(store.read(name), std::nullopt) << name;
  }
  // ../up would have landed here, beside the store; the one file inside is that of the accepted
  // name.
  EXPECT_EQ(listing(dir_), std::vector<std::string>{"store"});
  EXPECT_EQ(listing(dir_ / "store").size(), 1u);
}

}  // namespace
