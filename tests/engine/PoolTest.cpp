/*
 * Puts the pool allocator under random and repeated load, then checks that a scene's nodes return
 * what they took from it. The pool is told size and alignment again when a block comes back, so
 * each test keeps or recomputes both. Its two counters, bytes held and bytes in use, show whether
 * memory is reused and whether any is lost.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/Pool.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

struct Block {
    std::byte* memory;
    std::size_t size;
    std::size_t alignment;
    // The byte that fills the whole block: any other value found later means that something else
    // wrote there.
    std::byte mark;

    bool isIntact() const {
        return std::all_of(memory, memory + size, [this](std::byte b) { return b == mark; });
    }
};

std::uintptr_t addressOf(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory);
}

TEST(PoolTest, BlocksOfAnySizeAreAlignedApartAndKeepWhatIsWrittenInThem) {
    Pool pool;
    std::mt19937 random(23);
    constexpr std::array<std::size_t, 12> kSizes{1,   8,   16,   24,   48,   100,
                                                 192, 256, 1000, 2048, 2049, 9000};
    constexpr std::array<std::size_t, 4> kAlignments{8, 16, 64, 128};
    std::vector<Block> live;
    // Checks the block before giving it back, while its memory may still be read. The last entry
    // then fills the gap, which keeps removal cheap and the order of giving back random.
    const auto giveBack = [&](std::size_t index) {
        const Block block = live[index];
        EXPECT_TRUE(block.isIntact()) << block.size << " bytes aligned to " << block.alignment;
        pool.give(block.memory, block.size, block.alignment);
        live[index] = live.back();
        live.pop_back();
    };
    for (int step = 0; step < 40000; ++step) {
        // Mostly taking at first, so that blocks outgrow a chunk, and then mostly giving back.
        const bool takes = live.empty() || random() % 100 < (step < 20000 ? 80u : 40u);
        if (!takes) {
            giveBack(random() % live.size());
            continue;
        }
        const std::size_t size = kSizes[random() % kSizes.size()];
        const std::size_t alignment = kAlignments[random() % kAlignments.size()];
        auto* memory = static_cast<std::byte*>(pool.take(size, alignment));
        ASSERT_EQ(addressOf(memory) % alignment, 0u) << size << " bytes";
        const auto mark = static_cast<std::byte>(random());
        std::fill(memory, memory + size, mark);
        live.push_back({memory, size, alignment, mark});
    }
    EXPECT_GT(pool.heldBytes(), std::size_t{2} << 20);
    // Sorted by address, blocks overlap nowhere if none reaches into its successor, so comparing
    // neighbours is enough.
    std::ranges::sort(live, {}, &Block::memory);
    for (std::size_t i = 1; i < live.size(); ++i)
        EXPECT_LE(live[i - 1].memory + live[i - 1].size, live[i].memory);
    while (!live.empty()) giveBack(live.size() - 1);
    EXPECT_EQ(pool.usedBytes(), 0u);
}

TEST(PoolTest, WhatIsGivenBackIsTakenAgainBeforeTheSystemIsAskedForMore) {
    Pool pool;
    constexpr int kBlocks = 30000;
    // Sizes cycle through 96, 160 and 224 bytes and alignments through 16 and 64. Both depend on
    // the index alone, so the same values can be worked out again for giving back.
    const auto sizeOf = [](int i) { return std::size_t{96} + i % 3 * 64; };
    const auto alignmentOf = [](int i) { return std::size_t{i % 2 ? 64u : 16u}; };
    std::size_t held = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<void*> blocks;
        for (int i = 0; i < kBlocks; ++i) blocks.push_back(pool.take(sizeOf(i), alignmentOf(i)));
        // Measured with all 30000 blocks out; later rounds ask for the same blocks and must not
        // raise it.
        if (round == 0) held = pool.heldBytes();
        EXPECT_GT(held, std::size_t{2} << 20);
        EXPECT_EQ(pool.heldBytes(), held) << "round " << round;
        for (int i = kBlocks - 1; i >= 0; --i) pool.give(blocks[i], sizeOf(i), alignmentOf(i));
        EXPECT_EQ(pool.usedBytes(), 0u);
    }
}

class ScenePoolTest : public EngineTest {};

TEST_F(ScenePoolTest, NodesTheirRunsAndTimersGiveBackAllTheyTook) {
    const std::size_t before = Pool::scene().usedBytes();
    int fired = 0;
    {
        const auto node = scene().add(make<Node>());
        EXPECT_EQ(addressOf(node.get()) % alignof(Node), 0u);
        // This run never ends by itself, so removing the node has to release it, while the next
        // one finishes within the half second waited.
        node->run(forever(sequence(scaleTo(0.2f, 2), delay(0.1f), scaleTo(0.2f, 1))));
        node->run(together(moveBy(0.3f, {5, 5}), fadeOut(0.2f)));
        node->every(0.1f, [&] { ++fired; });
        node->add(make<Node>());
        host.wait(0.5f);
        node->remove();
    }
    host.frame();
    EXPECT_GT(fired, 0);
    EXPECT_EQ(Pool::scene().usedBytes(), before);
}

}  // namespace
}  // namespace floe
