// A full disk, as only POSIX lets a test make one: a small tmpfs mounted by root.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include <sys/mount.h>

#include "anecdotes/sql_export.h"
#include "core/exceptions.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

namespace {

// A file system of a few pages, where it can be mounted (root with the right to mount).
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::filesystem::path& at) : at_(at)
    {
        mounted_ = mount("hohmodar-full", at.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            umount(at_.c_str());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool Mounted() const { return mounted_; }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

} // namespace

TEST(SqlExport, AFullDiskLeavesTheOldStatementFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "full");
    const SmallFileSystem disk(folder / "full");
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    // Fill the disk so that not even a small statement file fits beside the old one.
    WriteBytes(folder / "full" / "anec.sql", "the old statements");
    WriteBytes(folder / "anecs2.dat", "0=" + std::string(200000, 'a') + "\r\n");
    ReportView view;
    try {
        ExportSql(view, FileLookup(folder.Path()), folder / "full" / "anec.sql", nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), "Cannot create file \"" + (folder / "full" / "anec.sql").string() + "\". " +
                                       std::strerror(ENOSPC));
    }
    EXPECT_EQ(ReadBytes(folder / "full" / "anec.sql"), "the old statements");
    EXPECT_EQ(NamesIn(folder / "full"), std::set<std::string>{"anec.sql"});
}
