#include "Platform/base/BlockList.h"
#include "Platform/base/Random.h"

#include <gmock/gmock.h>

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

TEST(BlockList, ComparesElementsWhateverTheBlocks)
{
    const List whole = numbers(3 * capacity);
    List rebuilt = numbers(3 * capacity);
    EXPECT_EQ(whole, rebuilt);

    List split = numbers(3 * capacity + 1);
    split.erase(capacity / 2);  // the first block is now short, so the others sit at different positions
    List shifted = numbers(3 * capacity);
    shifted.erase(capacity / 2);
    shifted.push_back(3 * capacity);
    EXPECT_EQ(split, shifted);
    shifted.set(2 * capacity, -1);
    EXPECT_NE(split, shifted);
    EXPECT_NE(whole, numbers(3 * capacity - 1));
    EXPECT_EQ(List{}, numbers(0));
}

}  // namespace
}  // namespace vxm
