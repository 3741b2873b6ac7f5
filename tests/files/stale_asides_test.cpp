// The sweep of outputs written aside that runs stopped hard left behind: it
// takes only what it can prove is such an aside of the running user's, and
// nothing that a run still holds.
#include "files/stale_asides.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvandel {
namespace {

    // Sorted, because a directory iterator gives its entries in no set order and the tests compare
    // whole lists.
    std::vector<std::string> filesIn(const testing::TempDir& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Wall-clock time, the clock that file modification times are kept in, so the two can be
    // compared.
    timespec now()
    {
        timespec time {};
        ::clock_gettime(CLOCK_REALTIME, &time);
        return time;
    }

    TEST(StaleAsides, AnAsideNameIsProvenOnlyForTheOwnerItWasMadeFor)
    {
        const uid_t owner = ::geteuid();
        const std::string name = asideName(owner);
        EXPECT_TRUE(isAsideName(name, owner)) << name;
        EXPECT_FALSE(isAsideName(name, owner + 1)) << name;
        // Two names made for the same owner must differ, or two runs could write to the same
        // aside.
        EXPECT_NE(asideName(owner), name);
        std::string otherCheck = name;
        // Changes the last character and nothing else: a 0 becomes 1, anything else becomes 0, so
        // the copy is sure to differ.
        otherCheck.back() = otherCheck.back() == '0' ? '1' : '0';
        std::string upperCase = name;
        std::transform(upperCase.begin(), upperCase.end(), upperCase.begin(), ::toupper);
        for (const std::string& lookalike : { std::string(".orvandel-notes1"), std::string(".orvandel-Stale1"),
                 otherCheck, upperCase, name + "0", name.substr(1), name.substr(0, name.size() - 1) })
            EXPECT_FALSE(isAsideName(lookalike, owner)) << lookalike;
    }

    // An hour-old file of each kind beside a true stale aside: only that
    // one goes.
    TEST(StaleAsides, OnlyOldUnheldAsidesOfTheUsersOwnGo)
    {
        testing::TempDir dir;
        const uid_t owner = ::geteuid();
        const std::string stale = asideName(owner);
        const std::string held = asideName(owner);
        const std::string linked = asideName(owner);
        const std::string othersName = asideName(owner + 1);
        // The names expected to survive, which is not the list written below: the second link is
        // made later, and the stale aside is written but must go.
        const std::vector<std::string> lookalikes { ".orvandel-notes1", ".orvandel-Stale1", othersName,
            linked, linked + ".second", held };
        for (const std::string& name : std::vector<std::string> { stale, ".orvandel-notes1", ".orvandel-Stale1",
                 othersName, linked, held }) {
            testing::writeFile(dir.file(name), "half an export");
            // Dated back after the write, since writing sets the modification time to the present.
            std::filesystem::last_write_time(dir.file(name), std::filesystem::file_time_type::clock::now()
                    - std::chrono::hours(1));
        }
        // The file now has two names, so its link count is 2; neither name may be removed,
        // although the first is a valid aside name and an hour old.
        std::filesystem::create_hard_link(dir.file(linked), dir.file(linked + ".second"));
        const int holder = ::open(dir.file(held).c_str(), O_RDONLY | O_CLOEXEC);
        // A flock belongs to the open file description, so this lock also stands against a
        // descriptor the sweep opens in the same process. It must last until the sweep has
        // returned.
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        const std::string fresh = asideName(owner);
        const timespec runStart = now();
        testing::writeFile(dir.file(fresh), "an export on its way");
        // An hour ahead puts the file clearly after runStart, however coarse the file system's
        // timestamps are.
        std::filesystem::last_write_time(dir.file(fresh), std::filesystem::file_time_type::clock::now()
                + std::chrono::hours(1));

        removeStaleAsides(dir.path().string(), runStart);
        ::close(holder);
        std::vector<std::string> kept = lookalikes;
        kept.push_back(fresh);
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(filesIn(dir), kept);
    }

    TEST(StaleAsides, AnotherUsersAsideStays)
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file to another user";
        testing::TempDir dir;
        // Open to all users with the sticky bit set, as a shared temporary folder is. Root may
        // delete here regardless, so the folder's permissions do not protect the file.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        const std::string name = asideName(::geteuid());
        testing::writeFile(dir.file(name), "another user's file");
        // The name is proven for root, and the file is old, unlocked and has one link, which
        // leaves its owner as the one reason to spare it.
        ASSERT_EQ(::chown(dir.file(name).c_str(), 65534, 65534), 0);
        std::filesystem::last_write_time(dir.file(name), std::filesystem::file_time_type::clock::now()
                - std::chrono::hours(1));
        removeStaleAsides(dir.path().string(), now());
        EXPECT_EQ(filesIn(dir), std::vector<std::string> { name });
    }

} // namespace
} // namespace orvandel
