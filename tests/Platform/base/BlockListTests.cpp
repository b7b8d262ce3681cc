#include "Platform/base/BlockList.h"
#include "Platform/base/Random.h"

#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <ranges>

namespace vxm {
namespace {

using List = BlockList<int>;
constexpr std::size_t capacity = List::blockCapacity;

List numbers(int count)
{
    std::vector<int> elements(static_cast<std::size_t>(count));
    std::iota(elements.begin(), elements.end(), 0);
    return elements;
}

/// How many blocks of `edited` are not shared with `original`.
std::size_t copiedBlocks(const List& original, const List& edited)
{
    return std::ranges::count_if(edited.blocks(), [&](const Shared<List::Block>& block) {
        return std::ranges::none_of(original.blocks(), [&](const auto& other) { return other.isSameObject(block); });
    });
}

void expectCompact(const List& list)
{
    const auto& blocks = list.blocks();
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        EXPECT_FALSE(blocks[block]->empty()) << block;
        if (block > 0) {
            EXPECT_GT(blocks[block - 1]->size() + blocks[block]->size(), capacity) << block;
        }
    }
}

TEST(BlockList, EditsAsAVectorWouldAndStaysCompact)
{
    RandomGenerator random(7);
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    List list(expected);
    for (int step = 0; step < 3000; ++step) {
        const auto position = static_cast<std::size_t>(random.integer(0, std::ssize(expected) - 1));
        switch (random.integer(0, 5)) {
        case 0:
        case 1:
            list.erase(position);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(position));
            break;
        case 2:
            list.push_back(step);
            expected.push_back(step);
            break;
        case 3: {
            const std::vector<int> added(static_cast<std::size_t>(random.integer(0, 70)), step);
            list.append(added);
            expected.insert(expected.end(), added.begin(), added.end());
            break;
        }
        case 4:
            list.set(position, -step);
            expected[position] = -step;
            break;
        case 5: {
            const auto matches = [&](int value) { return value % 97 == step % 97; };
            list.removeIf(matches);
            std::erase_if(expected, matches);
            break;
        }
        }
    }
    EXPECT_TRUE(std::ranges::equal(list, expected));
    EXPECT_TRUE(std::ranges::equal(list | std::views::reverse, expected | std::views::reverse));
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t position = 0; position < expected.size(); position += 37)
        EXPECT_EQ(list[position], expected[position]) << position;
    expectCompact(list);
}

TEST(BlockList, AnEditCopiesOnlyTheBlocksItTouches)
{
    const List original = numbers(100 * capacity);
    struct Case {
        const char* edit;
        std::function<void(List&)> apply;
        std::size_t copied;
    };
    const std::vector<Case> cases{
        {"set", [](List& list) { list.set(capacity * 50 + 3, -1); }, 1},
        {"append", [](List& list) { list.push_back(-1); }, 1},
        {"append a hundred", [](List& list) { list.append(std::vector<int>(100, -1)); }, 2},
        {"erase, then append", [](List& list) { list.erase(5), list.push_back(5); }, 2},
        {"remove two", [](List& list) { list.removeIf([](int value) { return value == 1 || value == 4000; }); }, 2},
        {"change one", [](List& list) { list.changeIf([](int value) { return value == 9; }, [](int& v) { v = 0; }); },
         1},
        {"change none", [](List& list) { list.changeIf([](int) { return false; }, [](int& v) { v = 0; }); }, 0},
    };
    for (const Case& test : cases) {
        List edited = original;
        test.apply(edited);
        EXPECT_EQ(copiedBlocks(original, edited), test.copied) << test.edit;
        EXPECT_EQ(std::ranges::equal(original, numbers(100 * capacity)), true) << test.edit << " left the original";
    }
    List unchanged = original;
    unchanged.removeIf([](int) { return false; });
    EXPECT_TRUE(unchanged.isSameObject(original)) << "an edit that matches nothing keeps the list shared";
}

/// `numbers(count)` cut into other blocks: the first holds `first` elements.
List numbersCutAfter(int first, int count)
{
    constexpr int marker = -1000;
    std::vector<int> elements;
    for (int value = 0; value < count; ++value) {
        elements.push_back(value);
        if (value + 1 == first)
            elements.insert(elements.end(), capacity - static_cast<std::size_t>(first), marker);
    }
    List list(elements);
    list.removeIf([](int value) { return value == marker; });
    return list;
}

std::vector<std::size_t> layout(const List& list)
{
    std::vector<std::size_t> sizes;
    for (const auto& block : list.blocks())
        sizes.push_back(block->size());
    return sizes;
}

TEST(BlockList, ComparesElementsWhateverTheBlocks)
{
    constexpr int count = 5 * capacity + 8;
    const List whole = numbers(count);
    const List cut = numbersCutAfter(30, count);
    ASSERT_EQ(layout(whole), (std::vector<std::size_t>{64, 64, 64, 64, 64, 8}));
    ASSERT_EQ(layout(cut), (std::vector<std::size_t>{30, 64, 64, 64, 64, 42}));

    struct Case {
        const char* change;
        std::function<void(List&)> apply;
        bool equal;
    };
    const std::vector<Case> cases{
        {"none", [](List&) {}, true},
        {"the first element", [](List& list) { list.set(0, -1); }, false},
        {"the last of a block in one list, inside one in the other", [](List& list) { list.set(63, -1); }, false},
        {"the first of a block in one list, inside one in the other", [](List& list) { list.set(64, -1); }, false},
        {"inside a block in both", [](List& list) { list.set(3 * capacity - 10, -1); }, false},
        {"the last element", [](List& list) { list.set(count - 1, -1); }, false},
        {"one element fewer", [](List& list) { list.erase(count - 1); }, false},
        {"one more", [](List& list) { list.push_back(-1); }, false},
        {"one taken out and put back", [](List& list) { list.set(100, -1), list.set(100, 100); }, true},
    };
    for (const Case& test : cases) {
        List changed = cut;
        test.apply(changed);
        EXPECT_EQ(whole == changed, test.equal) << test.change;
        EXPECT_EQ(changed == whole, test.equal) << test.change;
        List changedWhole = whole;
        test.apply(changedWhole);
        EXPECT_EQ(cut == changedWhole, test.equal) << test.change << ", on the other side";
    }
    EXPECT_EQ(List{}, numbers(0));
    EXPECT_NE(List{}, numbers(1));
}

/// An element that counts how often it is compared.
struct Counted {
    int value = 0;
    static inline std::size_t comparisons = 0;
    bool operator==(const Counted& other) const
    {
        ++comparisons;
        return value == other.value;
    }
};

TEST(BlockList, ComparesOnlyTheBlocksThatTwoListsDoNotShare)
{
    std::vector<Counted> elements(10 * capacity);
    for (std::size_t position = 0; position < elements.size(); ++position)
        elements[position].value = static_cast<int>(position);
    const BlockList<Counted> original(elements);

    struct Case {
        const char* edit;
        std::function<void(BlockList<Counted>&)> apply;
        bool equal;
        /// Elements of the blocks that the edit copied.
        std::size_t compared;
    };
    const std::vector<Case> cases{
        {"none", [](auto&) {}, true, 0},
        {"one element changed", [](auto& list) { list.set(5 * capacity + 3, {-1}); }, false, 4},
        {"one element set to itself", [](auto& list) { list.set(5 * capacity + 3, {5 * capacity + 3}); }, true,
         capacity},
        {"one taken out of the first block", [](auto& list) { list.erase(10); }, false, 0},
    };
    for (const Case& test : cases) {
        BlockList<Counted> edited = original;
        test.apply(edited);
        Counted::comparisons = 0;
        EXPECT_EQ(edited == original, test.equal) << test.edit;
        EXPECT_EQ(Counted::comparisons, test.compared) << test.edit;
    }

    // The same edit made to two copies: the first blocks differ in identity, the rest are shared.
    BlockList<Counted> one = original;
    BlockList<Counted> other = original;
    one.erase(10);
    other.erase(10);
    Counted::comparisons = 0;
    EXPECT_EQ(one, other);
    EXPECT_EQ(Counted::comparisons, capacity - 1);
    one.set(one.size() - capacity, {-1});  // the first of the last block
    Counted::comparisons = 0;
    EXPECT_NE(one, other);
    EXPECT_EQ(Counted::comparisons, capacity - 1 + 1);
}

}  // namespace
}  // namespace vxm
