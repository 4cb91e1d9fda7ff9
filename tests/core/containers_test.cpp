/*
 * Exercises the containers at their edges: growth, wrap-around, reuse of keys, duplicates, and
 * misuse that has to throw. The list edits run from a table: a string becomes a list, is edited,
 * and is rendered back with its spare storage visible, so what an edit leaves behind is compared
 * along with the elements. The other tests are mostly short sequences in which later expectations
 * rest on the state left by earlier calls, so their statements can't be reordered freely.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/containers/auto_indexed_map.h"
#include "core/containers/basic_pool.h"
#include "core/containers/combination_key_dictionary.h"
#include "core/containers/consistancy_cache.h"
#include "core/containers/enumeration_extensions.h"
#include "core/containers/exposed_list.h"
#include "core/containers/exposed_queue.h"
#include "core/containers/exposed_sorted_list.h"
#include "core/containers/multi_key_dictionary.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

ExposedList<char> ListOf(std::string_view letters) {
    ExposedList<char> list;
    for (char letter : letters) list.Add(letter);
    return list;
}

/// The elements, a bar, and the rest of the storage with dots for cleared slots.
std::string Slots(const ExposedList<char>& list) {
    // Reads the whole storage, not just the first Count() elements, so that stale values behind
    // the end show up.
    std::string text(list.array.begin(), list.array.end());
    std::ranges::replace(text, '\0', '.');
    return text.insert(list.Count(), "|");
}

std::vector<int> Collect(auto enumerator) {
    std::vector<int> values;
    for (int value : enumerator) values.push_back(value);
    return values;
}

TEST(ExposedList, EachEditLeavesTheSlotsItPromises) {
    using List = ExposedList<char>;
    // The part after the bar tells the variants apart. RemoveLast clears the slot it gives up,
    // while RemoveLastFast leaves the old 'b' there. RemoveFast(0) on "abcd" fills the hole with
    // the last element, giving "dbc". RemoveRangeFast(1, 2) on "abcdef" moves "ef" into the gap
    // and leaves 'd' in place, giving "aefd". The length of the text is the capacity, so adding to
    // a full "abcd" shows growth from four slots to eight.
    const struct {
        const char* before;
        void (*edit)(List&);
        const char* after;
    } cases[] = {
        {"abcd", [](List& l) { l.Add('e'); }, "abcde|..."},
        {"abcd", [](List& l) { l.Insert(1, 'x'); }, "axbcd|..."},
        {"abc", [](List& l) { l.Insert(3, 'x'); }, "abcx|"},
        {"abcd", [](List& l) { l.RemoveAt(1); }, "acd|."},
        {"abcd", [](List& l) { EXPECT_EQ(l.RemoveFast(0), 'a'); }, "dbc|."},
        {"abcdef", [](List& l) { l.RemoveRangeFast(1, 2); }, "aefd|...."},
        {"abc", [](List& l) { l.RemoveRangeFast(0, 2); }, "c|..."},
        {"ab", [](List& l) { l.RemoveLast(); }, "a|..."},
        {"ab", [](List& l) { l.RemoveLastFast(); }, "a|b.."},
        {"abc", [](List& l) { l.SetCount(1); }, "a|..."},
        {"abc", [](List& l) { l.SetCount(4); }, "abc.|...."},
        {"abc", [](List& l) { l.SetCountFast(4); }, "abc.|"},
        {"a", [](List& l) { l.SetCountFast(9); }, "a........|"},
        {"abc", [](List& l) { l.ClearFast(); }, "|abc."},
        {"abc", [](List& l) { l.Clear(); }, "|...."},
        {"abcde", [](List& l) { l.Reverse(); }, "edcba|..."},
        {"", [](List& l) { l.Trim(), l.Add('a'); }, "a|..."},
        {"abc", [](List& l) { EXPECT_TRUE(l.Trim()); }, "abc|"},
    };
    for (const auto& [before, edit, after] : cases) {
        List list = ListOf(before);
        edit(list);
        EXPECT_EQ(Slots(list), after) << "from " << before;
    }
}

TEST(ExposedList, MisuseThrowsAndChangesNothing) {
    ExposedList<char> list = ListOf("ab");
    // The storage has four slots for two elements, so index 4 is the first one outside it; slots 2
    // and 3 are within the array although beyond Count().
    EXPECT_THROW(list.array[4], IndexOutOfRangeError);
    EXPECT_THROW(list.Swap(0, -1), IndexOutOfRangeError);
    EXPECT_THROW(list.RemoveFast(2), IndexOutOfRangeError);
    // Index 2 would append; 3 would leave a gap.
    EXPECT_THROW(list.Insert(3, 'x'), IndexOutOfRangeError);
    // Starting at 1, two elements would reach index 2, one past the last.
    EXPECT_THROW(list.RemoveRangeFast(1, 2), IndexOutOfRangeError);
    EXPECT_THROW(list.SetCapacity(1), ArgumentError);
    EXPECT_THROW(list.SetArray(Array<char>(1), 2), IndexOutOfRangeError);
    // One check after the whole series is enough, since a change made by a failed call would still
    // show here.
    EXPECT_EQ(Slots(list), "ab|..");

    list.Clear();
    EXPECT_THROW(list.RemoveLast(), IndexOutOfRangeError);
    // The count must not have dropped to -1.
    EXPECT_EQ(list.Count(), 0);
}

TEST(ExposedList, GrowsWhileAddingItsOwnElementsDuringAWalk) {
    ExposedList<std::string> list(1);
    // Forty characters exceed the usual inline buffer of a string, so the text lives on the heap
    // and a stale reference to it would not go unnoticed.
    list.Add(std::string(40, 'x'));
    for (const std::string& text : list) {
        // The argument refers to an element of the list itself, so Add has to copy it before the
        // old storage goes away. The walk must also follow the list to its new storage and visit
        // the elements added meanwhile.
        if (list.Count() < 9) list.Add(text);
    }
    EXPECT_EQ(list.ToArray(), std::vector(9, std::string(40, 'x')));
    EXPECT_FALSE(list.Contains(""));
}

TEST(AutoIndexedMap, ReusesTheLowestFreeKeyAndNeverRenumbers) {
    AutoIndexedMap<char> map;
    for (char letter : {'a', 'b', 'c', 'b', 'e'}) map.AddElement(letter);
    // Removes just the first match, key 1; the second 'b' stays under key 3.
    EXPECT_TRUE(map.RemoveByValue('b'));
    EXPECT_TRUE(map.RemoveElement(0));
    EXPECT_FALSE(map.RemoveElement(0));
    EXPECT_THAT(Collect(map.GetKeyEnumerator()), ElementsAre(2, 3, 4));
    // Index counts the keys in use: with 2, 3 and 4 left, index 1 is key 3 and index 3 has no key.
    EXPECT_EQ(map.IndexToKey(1), 3);
    EXPECT_EQ(map.IndexToKey(3), -1);

    // The freed keys 0 and 1 are filled first, then the map extends to 5.
    for (int expected : {0, 1, 5}) EXPECT_EQ(map.AddElement('x'), expected);

    for (auto [key, letter] : map.AllPairs()) {
        // Removing the current element must not disturb the walk.
        if (letter != 'c') map.RemoveElement(key);
    }
    map.Trim();
    EXPECT_EQ(map.Count(), 1);
    // Keys are positions in the storage, so the surviving key 2 keeps three slots alive for a
    // single element.
    EXPECT_EQ(map.Capacity(), 3);
    EXPECT_EQ(map[2], 'c');
}

TEST(AutoIndexedMap, TellsAFreeKeyFromOneOutOfRange) {
    AutoIndexedMap<int> map;
    // Key 0 has been handed out and freed, whereas key 1 was not handed out at all; the two give
    // different errors.
    map.RemoveElement(map.AddElement(7));
    EXPECT_THAT([&] { map[0]; }, ThrowsMessage<InvalidOperationError>("There is no such key in map."));
    EXPECT_THAT([&] { map.Set(0, 1); },
                ThrowsMessage<InvalidOperationError>("Set only works if there is already an element at given index"));
    EXPECT_THROW(map[1], ArgumentOutOfRangeError);
    int value = 7;
    EXPECT_FALSE(map.TryGetElement(-1, value));
    // A failed lookup overwrites the output with a default value instead of leaving the 7.
    EXPECT_EQ(value, 0);
}

TEST(ExposedQueue, WrapsThenUnrollsWhenItGrows) {
    ExposedQueue<char> queue;
    EXPECT_THAT([&] { queue.Dequeue(); }, ThrowsMessage<Error>("The queue is empty."));
    for (char letter : {'a', 'b', 'c', 'd'}) queue.Enqueue(letter);
    EXPECT_EQ(queue.Dequeue(), 'a');
    // The four slots are full but for the one 'a' left, so 'e' wraps to slot 0 and the order of
    // slots becomes 1, 2, 3, 0.
    queue.Enqueue('e');
    EXPECT_THAT(Collect(queue.GetIndexEnumerator()), ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(Collect(queue.GetReversedIndexEnumerator()), ElementsAre(0, 3, 2, 1));

    // The queue is full again, so it grows, and the elements are laid out from slot 0. The
    // explicit length in the next line keeps the zero characters in the comparison.
    queue.Enqueue('f');
    EXPECT_EQ(std::string(queue.array.begin(), queue.array.end()), std::string("bcdef\0\0\0", 8));
    // The tail index is that of the last element, not of the next free slot.
    EXPECT_EQ(queue.TailIndex(), 4);

    queue.TrimExcess();
    EXPECT_EQ(queue.array.Length(), 5);
    EXPECT_EQ(queue.TailIndex(), 4);
}

TEST(ExposedSortedList, OrdersKeysUnsignedAndRefusesDuplicates) {
    ExposedSortedList<int> list;
    for (int key : {5, -1, 0, INT_MAX, 9}) list.Add(key, key / 2);
    std::vector<int> keys;
    for (const auto& pair : list) keys.push_back(pair.key);
    // Compared as unsigned, -1 is the largest value and sorts behind INT_MAX.
    EXPECT_THAT(keys, ElementsAre(0, 5, 9, INT_MAX, -1));
    EXPECT_EQ(list[9], 4);
    // A missing key gives the complement of its insertion index: 7 belongs between 5 and 9, at
    // index 2.
    EXPECT_EQ(list.GetIndex(7), ~2);
    EXPECT_THROW(list[7], IndexOutOfRangeError);
    EXPECT_THAT([&] { list.Add(5, 0); }, ThrowsMessage<ArgumentError>("The key is already present in the list."));

    list.Trim();
    list.SetCountFast(5);
    EXPECT_EQ(list.Capacity(), 10);
}

TEST(CollectionExtensions, ShiftWrapsInBothDirections) {
    // Positive amounts shift to the right and wrap at the length: 7 on five letters acts as 2, and
    // 5 changes nothing. The first entry spells out its type so that the bare braces after it
    // convert to it.
    for (auto [amount, expected] : {std::pair{1, "eabcd"}, {7, "deabc"}, {-2, "cdeab"}, {5, "abcde"}}) {
        std::string letters = "abcde";
        CollectionExtensions::Shift(letters, amount);
        EXPECT_EQ(letters, expected);
    }
    std::string letters = "abcdef";
    // The arguments are a start and a length: "cde" from index 2 becomes "edc". Three from index 4
    // would run past the end.
    CollectionExtensions::Reverse(letters, 2, 3);
    EXPECT_EQ(letters, "abedcf");
    EXPECT_THROW(CollectionExtensions::Reverse(letters, 4, 3), IndexOutOfRangeError);
}

TEST(EnumerationExtensions, HasNeedsEveryBit) {
    using namespace EnumExtensions::EnumerationExtensions;
    // Without enumerators the enum can still hold arbitrary int bit patterns.
    enum class Bits {};
    EXPECT_TRUE(Has(Bits{0b110}, Bits{0b010}));
    EXPECT_FALSE(Has(Bits{0b110}, Bits{0b011}));
    // Bit 2 is taken away; bit 1 was not set, and removing it has no effect.
    EXPECT_TRUE(Is(Remove(Bits{0b101}, Bits{0b110}), Bits{0b001}));
}

TEST(BasicPool, HandsBackTheLatestObjectUntouched) {
    BasicPool<int> pool;
    pool.Release(std::make_unique<int>(1));
    pool.Release(std::make_unique<int>(2));
    // The last one released comes back first; the 0 is a new object made once the pool is empty.
    for (int expected : {2, 1, 0}) EXPECT_EQ(*pool.Get(), expected);
}

TEST(CombinationKeyDictionary, IgnoresOrderAndRepetition) {
    CombinationKeyDictionary<int, char> dictionary;
    dictionary.NewKey().AddKey(1).AddKey(2).Add('a');
    dictionary.NewKey().AddKey(-1).AddKey(2).Add('b');  // The same hash.
    // A key with no parts is a valid key of its own.
    dictionary.NewKey().Add('c');

    char value;
    EXPECT_TRUE(dictionary.NewKey().AddKey(2).AddKey(1).AddKey(2).TryGet(value, true));
    EXPECT_EQ(value, 'a');
    // The pair 2 and -1 is already there in the other order.
    EXPECT_THROW(dictionary.NewKey().AddKey(2).AddKey(-1).Add('x'), DuplicateKeyError);
    EXPECT_TRUE(dictionary.NewKey().AddKey(1).AddKey(2).Remove(true));
    // If the key still carried 1 and 2, it would look for the entry just removed instead of
    // finding 'c'.
    EXPECT_TRUE(dictionary.NewKey().Contains(true)) << "a recycled key starts empty";
    EXPECT_EQ(dictionary.Count(), 2);
}

TEST(MultiKeyDictionary, KeepsOrderAndChecksTheKeyCount) {
    MultiKeyDictionary<int, char> dictionary(2);
    dictionary.NewKey().AddKey(1).AddKey(2).Add('a');
    EXPECT_TRUE(dictionary.NewKey().AddKey(1).AddKey(2).Contains(true));
    EXPECT_FALSE(dictionary.NewKey().AddKey(2).AddKey(1).Contains(true));
    EXPECT_THROW(dictionary.NewKey().AddKey(1).Contains(true), KeyCountMismatchException);
    // Clearing also sets a new key count, so a single part is now accepted and merely finds
    // nothing.
    dictionary.Clear(1);
    EXPECT_FALSE(dictionary.NewKey().AddKey(1).Contains(true));
}

TEST(ConsistancyCache, IdsKeepTheirResourcesAndNeverShareOne) {
    ConsistancyCache<char, float> cache({'a', 'b'});
    // One pass states the ids needed this time, then consumes the pairs; the letters come out in
    // the order the ids were requested.
    const auto pass = [&](std::vector<int> ids) {
        for (int id : ids) cache.AddRequirement(id, 0);
        std::string resources;
        for (const auto& pair : cache.ConsumePairs()) resources += pair.resource;
        return resources;
    };
    EXPECT_EQ(pass({7}), "a");
    EXPECT_FALSE(cache.IsResourceUsed(1));
    // Although 8 is asked for first, it gets 'b', because 7 held 'a' in the previous pass.
    EXPECT_EQ(pass({8, 7}), "ba");
    EXPECT_TRUE(cache.IsResourceUsed(0) && cache.IsResourceUsed(1));
    // 7 is absent from this pass, so its 'a' is free for 9, while 8 keeps 'b'.
    EXPECT_EQ(pass({8, 9}), "ba");
    EXPECT_EQ(pass({8}), "b");
    EXPECT_FALSE(cache.IsResourceUsed(0));
    // Three ids can't be served by two resources.
    EXPECT_THROW(pass({1, 2, 3}), IndexOutOfRangeError);
    // The requirement for id 1 is still pending from the pass that threw.
    EXPECT_THROW(cache.AddRequirement(1, 0), DuplicateKeyError);
}

}  // namespace
}  // namespace Varkel
