// Blocks made on several threads come out in block order, and a failed output stops the work.
#include "ordered_blocks.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>

namespace biteclock {
namespace {

TEST(OrderedBlocks, ComeOutInOrderAtAnyNumberOfJobs) {
    for (const int jobs : {1, 2, 3, 8, 100}) {
        for (const int blocks : {0, 1, 5, 57}) {
            std::vector<int> taken;
            const bool done = runOrderedBlocks(
                blocks, jobs,
                [](int block) {
                    // Later blocks are often ready first.
                    std::this_thread::sleep_for(std::chrono::microseconds((block * 7919) % 13 * 50));
                    return std::to_string(block);
                },
                [&taken](std::string& text) {
                    taken.push_back(std::stoi(text));
                    return true;
                });
            EXPECT_TRUE(done);
            ASSERT_EQ(taken.size(), static_cast<std::size_t>(blocks)) << jobs;
            for (int i = 0; i < blocks; ++i) {
                EXPECT_EQ(taken[static_cast<std::size_t>(i)], i) << jobs;
            }
        }
    }
}

// Threads that cannot start (a process limit, or here a stack no memory can hold) leave the work to
// those that did, or to the calling thread: the blocks still all come, in order, and nothing throws.
TEST(OrderedBlocks, ThreadsThatCannotStartLeaveTheWorkToTheOthers) {
    pthread_attr_t saved;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    constexpr std::size_t kNoSuchStack = std::size_t{1} << 46; // 64 TiB
    ASSERT_EQ(pthread_attr_setstacksize(&huge, kNoSuchStack), 0);
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    std::vector<int> taken;
    bool done = false;
    EXPECT_NO_THROW(done = runOrderedBlocks(
                        20, 4, [](int block) { return std::to_string(block); },
                        [&taken](std::string& text) {
                            taken.push_back(std::stoi(text));
                            return true;
                        }));
    pthread_setattr_default_np(&saved);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    EXPECT_TRUE(done);
    ASSERT_EQ(taken.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(taken[static_cast<std::size_t>(i)], i);
    }
}

TEST(OrderedBlocks, AFailedTakeStopsTheWorkAndIsReported) {
    for (const int jobs : {1, 4}) {
        std::atomic<int> made = 0;
        int takes = 0;
        const bool done = runOrderedBlocks(
            10000, jobs,
            [&made](int block) {
                ++made;
                return std::to_string(block);
            },
            [&takes](std::string&) { return ++takes < 3; });
        EXPECT_FALSE(done);
        EXPECT_EQ(takes, 3);
        // Only the few blocks already under way were made.
        EXPECT_LT(made.load(), 3 + 4 * jobs * 4);
    }
}

TEST(OrderedBlocks, FewBlocksAreMadeAheadOfTheOneTaken) {
    std::atomic<int> made = 0;
    int most = 0;
    int taken = 0;
    runOrderedBlocks(
        500, 2,
        [&made](int block) {
            ++made;
            return std::to_string(block);
        },
        [&](std::string&) {
            ++taken;
            most = std::max(most, made.load() - taken);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            return true;
        });
    EXPECT_EQ(taken, 500);
    EXPECT_LE(most, 2 * 3);
}

} // namespace
} // namespace biteclock
