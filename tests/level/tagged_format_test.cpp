/*
 * Pins down a binary format in which a value is stored as a tag followed by its contents. Helpers
 * turn values into hex text and hex text back into data, so that expected bytes can be read in the
 * test. The tests go from exact output and field order, through number conversion and changed
 * types, to scene objects kept in a separate list. Later ones feed in damaged data and expect a
 * particular error, then check that the same reader still works. The last lets a surrogate store a
 * type that the format leaves out.
 */
#include <bit>

#include "level/components/spawners/prefab_spawner_component.h"
#include "level/components/values/comparator_component.h"
#include "level/serialization/binary_deserializer.h"
#include "level/serialization/binary_serializer.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

// Hearts is 7 and not 1, so the stored bytes show that the enumerator's value is written and not
// its position.
enum class Suit { Clubs, Hearts = 7 };

// The defaults are deliberately neither zero nor empty, so a field that was overwritten can be
// told from one left alone.
struct Counted {
    VARKEL_RECORD(Counted);
    int count = 9;
    std::string name = "unnamed";
};

// Shares the names `count` and `name` with Counted, but declares `name` as a number. Reading one
// type's data into the other therefore meets a match, a conflict and fields known to one side.
struct Everything {
    VARKEL_RECORD(Everything);
    std::vector<Counted> list;
    OrderedMap<std::string, double> map;
    std::shared_ptr<Everything> next;
    int count = 0;
    float name = 1;
    Rect area;
};

VARKEL_FIELDS(Counted, count, name);
VARKEL_FIELDS(Everything, list, map, next, count, name, area);

template <class T>
std::string Hex(const T& value) {
    std::string text;
    for (const std::uint8_t byte : BinaryObjectData::Of(value).data) text += fmt::format("{:02X} ", byte);
    return std::string(Trim(text));
}

BinaryObjectData Bytes(std::string_view hex) {
    // Only the bytes are filled in; the list of scene objects stays empty.
    BinaryObjectData data;
    for (const std::string& byte : Split(hex, ' ', SplitOptions::RemoveEmptyEntries))
        data.data.push_back(std::stoi(byte, nullptr, 16));
    return data;
}

std::vector<std::string_view> StoredOrder(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const FieldInfo* field : BinarySerializationBase::FindFields(type)) names.push_back(field->name);
    return names;
}

TEST(TaggedFormat, WritesEachKindOfValueByteForByte) {
    // Tag 14 opens a record of 02 fields. A field is the length of its name, the name and a tagged
    // value, so "count" comes as 05 with five letters, then 03 and the number 5 in four bytes,
    // lowest first.
    EXPECT_EQ(Hex(Counted{5, "hi"}), "14 02 05 63 6F 75 6E 74 03 05 00 00 00 04 6E 61 6D 65 0A 02 68 69");
    EXPECT_EQ(Hex(Vector3(1, 2, 3)), "14 03 01 78 05 00 00 80 3F 01 79 05 00 00 00 40 01 7A 05 00 00 40 40");
    EXPECT_EQ(Hex(kIdentity),
              "14 04 01 78 05 00 00 00 00 01 79 05 00 00 00 00 01 7A 05 00 00 00 00 01 77 05 00 00 80 3F");
    EXPECT_EQ(Hex(true), "01 01");
    EXPECT_EQ(Hex(std::int16_t{-2}), "02 FE FF");
    EXPECT_EQ(Hex(4294967295u), "03 FF FF FF FF");
    EXPECT_EQ(Hex(std::int64_t{258}), "04 02 01 00 00 00 00 00 00");
    EXPECT_EQ(Hex(-2.0), "06 00 00 00 00 00 00 00 C0");
    EXPECT_EQ(Hex(Suit::Hearts), "03 07 00 00 00");
    EXPECT_EQ(Hex(std::string()), "0A 00");
    // The lone C3 at the end begins a character that never finishes, so it is replaced by EF BF
    // BD. The length of 05 counts the bytes after that replacement.
    EXPECT_EQ(Hex(std::string("\xC3\xA9\xC3")), "0A 05 C3 A9 EF BF BD");
    EXPECT_EQ(Hex(std::optional<std::string>()), "00");
    EXPECT_EQ(Hex(std::vector<std::uint8_t>{4, 5}), "0F 02 01 04 01 05");
    // Counts are stored seven bits at a time, lowest first, with the top bit meaning that more
    // follows: AC gives 44 and 02 gives 2 * 128, together 300.
    EXPECT_EQ(Hex(std::vector<std::uint8_t>(300)).substr(0, 8), "0F AC 02");
    // The map's entries keep the order in which they were added, b before a, and are not sorted.
    EXPECT_EQ(Hex(OrderedMap<std::string, bool>{{"b", true}, {"a", false}}), "16 02 0A 01 62 01 01 0A 01 61 01 00");
    EXPECT_EQ(Hex(Vector2Int(3, 4)), "14 00");
    // A Rect is written as null, the same byte as an empty optional.
    EXPECT_EQ(Hex(Rect{1, 2, 3, 4}), "00");
}

TEST(TaggedFormat, StoresPrivateFieldsFirstAndDerivedBeforeBase) {
    // This order decides the byte sequence of a stored record, so changing it changes the output
    // for equal values.
    EXPECT_THAT(StoredOrder(TypeOf<PrefabSpawnerComponent::Data>()),
                ElementsAre("_rotation", "_scale", "_parent", "res", "position"));
    EXPECT_THAT(StoredOrder(TypeOf<ComparatorComponent::Data>()),
                ElementsAre("_connections", "value", "comparisonMode", "triggerMode", "startValue", "position"));
}

TEST(TaggedFormat, ConvertsNumbersToTheDeclaredType) {
    EXPECT_EQ(BinaryObjectData::Of(7).GetObject<float>(), 7);
    // Fractions are cut off towards zero, giving -2 and not -3.
    EXPECT_EQ(BinaryObjectData::Of(-2.9f).GetObject<int>(), -2);
    // An unsigned number too large for an int keeps its 32 bits, which read as -1.
    EXPECT_EQ(BinaryObjectData::Of(4294967295u).GetObject<int>(), -1);
    // The number is reduced to its lowest byte before the test for zero, and that byte of 256 is
    // 0.
    EXPECT_EQ(BinaryObjectData::Of(256).GetObject<bool>(), false);
    EXPECT_EQ(BinaryObjectData::Of(kNaN).GetObject<int>(), 0);
    EXPECT_EQ(BinaryObjectData::Of(7).GetObject<std::string>(), "");
}

TEST(TaggedFormat, KeepsAnIntegerStoredInTheBitsOfAFloat) {
    // As float bits this is FFB3B4C0, a NaN whose quiet bit is clear. Widening it to double and
    // back would set that bit and turn the integer into -805696, so a float has to be copied
    // without conversion.
    const int signallingNaN = -5'000'000;
    EXPECT_EQ(std::bit_cast<int>(BinaryObjectData::Of(std::bit_cast<float>(signallingNaN)).GetObject<float>()),
              signallingNaN);
}

TEST(TaggedFormat, ReadsDataWrittenForAnotherShapeOfTheType) {
    Everything old{.list = {{1, "a"}}, .map = {{"k", 2}}, .next = std::make_shared<Everything>(), .count = 5};
    // The list, map and next have no counterpart in Counted and are passed over. The stored `name`
    // is a number, so the text becomes empty instead of keeping "unnamed".
    const auto shrunk = BinaryObjectData::Of(old).GetObject<Counted>();
    EXPECT_EQ(shrunk.count, 5);
    EXPECT_EQ(shrunk.name, "") << "a number where a text is now declared";

    // Updates the existing object in place, so fields missing from the data keep their contents.
    // The data itself must be a record, which is why a bare 1 is refused below.
    BinaryObjectData::Of(Counted{3, "x"}).UpdateValues({&TypeOf<Everything>(), &old});
    EXPECT_EQ(old.count, 3);
    EXPECT_EQ(old.list.at(0).name, "a") << "a field that the data does not name";
    EXPECT_THROW(BinaryObjectData::Of(1).UpdateValues({&TypeOf<Everything>(), &old}), SerializationError);
}

TEST(TaggedFormat, KeepsObjectsInASideList) {
    TestEngine engine;
    using Objects = std::vector<Ref<SceneObject>>;
    SceneObject& kept = SceneObject::Create();
    const Objects objects = {kept, SceneObject::Create(), kept};
    objects[1]->DestroyImmediate();
    // The destroyed object is stored as null and takes no place in the side list. The kept one is
    // stored twice, as entries 0 and 1, because repeats are not merged.
    EXPECT_EQ(Hex(objects), "0F 03 15 00 00 15 01");

    BinaryObjectData data = BinaryObjectData::Of(objects);
    EXPECT_EQ(data.GetObject<Objects>().at(2).Get(), &kept);
    // One target remains, so index 1 of the third element points past the end. With no targets at
    // all, the error below is a different one.
    data.targets.pop_back();
    EXPECT_THROW(data.GetObject<Objects>(), ArgumentOutOfRangeError);
    data.targets.clear();
    EXPECT_THROW(data.GetObject<Objects>(), NullReferenceError);
}

TEST(TaggedFormat, RefusesDamagedDataAndReadsOnAfterwards) {
    // One reader serves the failing reads that go through `read`, so the good read at the end also
    // shows that no failure left anything behind in it.
    BinaryDeserializer reader;
    std::vector<int> list;
    const auto read = [&](const BinaryObjectData& data) {
        reader.Deserialize(data, {&TypeOf<std::vector<int>>(), &list});
    };
    // The count still announces another byte after its fifth, more than a 32-bit number can need.
    EXPECT_THROW(read(Bytes("0F 80 80 80 80 80 00")), FormatError);
    // In turn: no data, a number with one of its four bytes, a count of 2147483647 with one
    // element behind it, a count whose 32 bits are all set, and a text of five bytes with one
    // present.
    for (const char* hex : {"", "0F 01 03 01", "0F FF FF FF FF 07 00", "0F FF FF FF FF 0F 00", "0A 05 61"}) {
        EXPECT_THROW(read(Bytes(hex)), ArgumentOutOfRangeError) << hex;
    }
    // Were room made for the stored count first, this one would ask for more memory than any machine has.
    EXPECT_THROW(Bytes("0F FF FF FF FF 07 00").GetObject<std::vector<Everything>>(), ArgumentOutOfRangeError);
    // A list in a list, 100,000 deep. The reader has to stop with an error before such nesting
    // uses up the stack.
    BinaryObjectData bottomless;
    for (int i = 0; i < 100'000; ++i) bottomless.data.insert(bottomless.data.end(), {0x0F, 0x01});
    EXPECT_THROW(read(bottomless), FormatError);

    using Map = OrderedMap<std::string, int>;
    // Both entries have the same key, which is refused instead of letting the later one win. A
    // null key is refused as well.
    EXPECT_THROW(Bytes("16 02 0A 00 00 0A 00 00").GetObject<Map>(), DuplicateKeyError);
    EXPECT_THROW(Bytes("16 01 00 00").GetObject<Map>(), ArgumentNullError);

    // A tag that no writer makes, wherever it stands, and bytes after the value.
    for (const char* hex : {"07", "0F 01 0B", "0F 01 16 01 03 00 00 00 00 FF"}) {
        EXPECT_THROW(read(Bytes(hex)), FormatError) << hex;
    }
    // Counted has no field z, yet its value must still be parsed to find where it ends, so the bad
    // tag is noticed.
    EXPECT_THROW(Bytes("14 01 01 7A 09").GetObject<Counted>(), FormatError) << "in a field the type lacks";
    EXPECT_THROW(read(Bytes("0F 01 01 04 00")), FormatError);
    Counted counted;
    EXPECT_THROW(Bytes("14 00 00").UpdateValues({&TypeOf<Counted>(), &counted}), FormatError);

    // The same bytes with a count of 01 were refused above for the byte left over. With 02 the
    // final 00 is the second element, a null that reads as 0.
    read(Bytes("0F 02 01 04 00"));
    EXPECT_THAT(list, ElementsAre(4, 0));
}

TEST(TaggedFormat, LetsASurrogateStoreWhatTheFormatCannot) {
    struct WidthOnly : ISurrogate {
        const TypeInfo& FieldType(const std::string&) override { return TypeOf<float>(); }
        void Serialize(const void* rect, Values& values) override {
            values["w"] = std::make_shared<float>(static_cast<const Rect*>(rect)->width);
            // A null value is left out altogether, which is why the expected bytes announce one
            // field and not two.
            values["absent"] = nullptr;
        }
        void Deserialize(void* rect, const Values& values) override {
            static_cast<Rect*>(rect)->width = *static_cast<float*>(values.At("w").get());
        }
    };
    Formatter formatter;
    formatter.surrogates.AddSurrogate(TypeOf<Rect>(), std::make_shared<WidthOnly>());
    Rect rect{1, 1, 2, 1};
    const auto data = BinaryObjectData::From({&TypeOf<Rect>(), &rect}, formatter);
    EXPECT_EQ(data.data, Bytes("14 01 01 77 05 00 00 00 40").data);
    data.ReadInto({&TypeOf<Rect>(), &rect}, formatter);
    // The other sides held 1 before and are 0 now: reading starts from a fresh Rect and does not
    // keep what the surrogate leaves unset.
    EXPECT_EQ(rect, (Rect{0, 0, 2, 0}));
}

}  // namespace
}  // namespace Varkel
