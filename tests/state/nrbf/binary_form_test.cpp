/*
 * Feeds hand-made streams to ReadStream and compares the result as compact JSON, or the text of
 * the Error it throws. The small Choir record with its list of Singers, bound by the macros below,
 * takes the place of the game's own records. The streams are put together record by record, with
 * the root under the id 1. Two further tests send a long list through WriteStream and back, and
 * cut a saved profile short at each length.
 */
#include "state/nrbf/binary_form.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "state/nrbf/binding.h"
#include "state/nrbf/error.h"
#include "state/nrbf/json_form.h"
#include "state/nrbf/stream_builder.h"
#include "state/records/record_file.h"
#include "support/common/project_paths.h"

namespace wc::nrbf {
namespace {

using enum RecordType;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stored by its number: the JSON expected below shows kCalm as 0 and kLoud as 1.
enum class Mood { kCalm, kLoud };

struct Singer {
  std::string name;
  Mood mood;
};

struct Choir {
  int size;
  std::array<int, 2> range;
  std::vector<Singer> singers;
};

}  // namespace

WC_STORED_ENUM(Mood);
// The quoted name is the class name a stream must carry. An object named "Process" in a list of
// these is refused.
WC_STORED_RECORD(Singer, "Singer", WC_FIELD(name), WC_FIELD(mood));
WC_STORED_RECORD(Choir, "Choir", WC_FIELD(size), WC_FIELD(range), WC_FIELD(singers));

namespace {

// Members that the stream lacks are left out of this JSON, which is how the tests tell a missing
// member from a null one. With the quotes and blanks removed, a text 7 and a number 7 look the
// same here.
std::string ChoirJson(const std::string& stream) {
  std::string json = WriteJson(TypeOf<Choir>(), ReadStream(stream, {&TypeOf<Choir>()}).value, JsonStyle::kAsStored);
  std::erase_if(json, [](char c) { return c == ' ' || c == '\n' || c == '"'; });
  return json;
}

// The value lands directly behind the head, where the reader expects the single member, so it has
// to begin with the record for that member.
std::string ChoirWith(const char* member, const std::string& value) { return Instance(1, "Choir", {member}) + value; }

// A choir whose list of `size` singers is stored in the array 3.
std::string Singers(int size) { return ChoirWith("singers", ListOf("Singer", 2, 3, size)); }

// For valid streams `expected` is the whole JSON, for refused ones only a part of the error
// message.
struct Case {
  const char* name;
  std::string stream;
  const char* expected;
};

TEST(BinaryForm, ReadsEveryValidLayout) {
  // Takes the ids 4 and 5, so a stream that contains it can refer to the singer by Ref(4) but must
  // not give either id to another object.
  const std::string ann = Instance(4, "Singer", {"name"}) + Text(5, "Ann");
  // "kClassWithId, 6, 4" makes an object 6 with the members described for object 4, so only its
  // values follow. In the case of the vast capacity the array announces 2,000,000,001 entries, one
  // singer and 2,000,000,000 nulls, yet the list's size of 1 decides what is built. The -3 is
  // stored in two bytes and must keep its sign when it is widened to an int.
  const Case kCases[] = {
      {"members in another order, one missing", Stream(Instance(1, "Choir", {"singers", "size"}), kObjectNull, Int(7)),
       "{size:7,singers:null}"},
      {"the root last, after a library of another name",
       Stream(kBinaryLibrary, 9, "Other", ann, ArrayHead(3, 1), Ref(4), Singers(1)), "{singers:[{name:Ann}]}"},
      {"objects inside their owners", Stream(Singers(1), ArrayHead(3, 1), kBinaryLibrary, 9, "Late", ann),
       "{singers:[{name:Ann}]}"},
      {"a shared object and a null entry", Stream(Singers(3), ArrayHead(3, 3), ann, kObjectNull, Ref(4)),
       "{singers:[{name:Ann},null,{name:Ann}]}"},
      {"texts that all have the id -1",
       Stream(Singers(2), ArrayHead(3, 2), Instance(4, "Singer", {"name"}), Text(-1, "Ann"), kClassWithId, 6, 4,
              Text(-1, "Bo")),
       "{singers:[{name:Ann},{name:Bo}]}"},
      {"a vast unused capacity", Stream(Singers(1), ArrayHead(3, 2'000'000'001), ann, Nulls(2'000'000'000)),
       "{singers:[{name:Ann}]}"},
      {"stale entries beyond the size", Stream(Singers(0), ArrayHead(3, 1), ann), "{singers:[]}"},
      {"an enumeration as an object and as a number",
       Stream(Singers(2), ArrayHead(3, 2), Instance(4, "Singer", {"mood"}), Instance(-5, "Mood", {"value__"}), Int(1),
              kClassWithId, 6, 4, Int(0)),
       "{singers:[{mood:1},{mood:0}]}"},
      {"a class without member types", Stream(kClassWithMembers, 1, "Choir", 2, "range", "size", 2, kObjectNull, 7),
       "{size:7,range:null}"},
      {"numbers of another width in a general array",
       Stream(ChoirWith("range", Bytes(kBinaryArray, 2, ArrayShape::kSingle, 1, 1, BinaryType::kPrimitive,
                                       PrimitiveType::kInt16, int16_t{-3}))),
       "{range:[-3]}"},
      {"a newer build's members, with a foreign class that refers to itself",
       Stream(Instance(1, "Choir", {"hall", "fee", "size"}), Instance(2, "Hall", {"self", "owner"}), Ref(2), Ref(1),
              kMemberPrimitiveTyped, PrimitiveType::kDecimal, "1.5", Int(7)),
       "{size:7}"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ChoirJson(c.stream), c.expected) << c.name;
}

TEST(BinaryForm, RefusesBadStreams) {
  // The length is written by hand because Bytes puts only a single byte before a text. It is
  // stored in groups of seven bits, lowest first: 0x80 0x80 0x40 gives 0 + 0 + 64 * 16,384 =
  // 1,048,576, which is 1 << 20.
  const std::string longName = Bytes(kObjectString, 5) + "\x80\x80\x40" + std::string(1 << 20, 'a');
  // Many of these are a few bytes that announce a huge amount, and they must end in an Error
  // instead of an attempt to allocate it. The text that is not there has the length bytes ff ff ff
  // ff 07, which mean 2^31 - 1. The shared megabyte takes about 1.1 MB in the stream, since a
  // reference needs five bytes, but 10,000 separate copies would take over 10 GB. 1L << 31 is one
  // more than an int can hold.
  const Case kCases[] = {
      {"no stream", "hello", "not an MS-NRBF"},
      {"another root class", Stream(Instance(1, "Process", {})), "another kind of record"},
      {"a text as the root", Stream(Text(1, "Choir")), "another kind of record"},
      {"a foreign class in a list", Stream(Singers(1), ArrayHead(3, 1), Instance(4, "Process", {})), "not a Singer"},
      {"a list of something else", Stream(ChoirWith("singers", ListOf("Singers", 2, 3, 0))), "not a System"},
      {"a text for a number", Stream(ChoirWith("size", Text(2, "7"))), "not a System.Int32"},
      {"a number too wide", Stream(ChoirWith("size", Bytes(kMemberPrimitiveTyped, PrimitiveType::kInt64, 1L << 31))),
       "not a System.Int32"},
      {"a dangling reference", Stream(Singers(1)), "object 3 is not in the stream"},
      {"a cycle through the root", Stream(Singers(1), ArrayHead(3, 1), Ref(1)), "not a Singer"},
      {"an id used twice", Stream(ChoirWith("size", Int(1)), Text(1, "again")), "same id"},
      {"a class never described", Stream(kClassWithId, 1, 9), "not described"},
      {"a size beyond the storage", Stream(Singers(2), ArrayHead(3, 1), kObjectNull), "does not fit"},
      {"a negative size", Stream(Singers(-1), ArrayHead(3, 1), kObjectNull), "does not fit"},
      {"more nulls than entries", Stream(ArrayHead(1, 2), Nulls(3)), "does not fit"},
      {"a negative length", Stream(ArrayHead(1, -1)), "negative"},
      {"numbers that are not there", Stream(kArraySinglePrimitive, 1, INT32_MAX, PrimitiveType::kInt64), "too early"},
      {"members that are not there", Stream(kClassWithMembersAndTypes, 1, "Choir", INT32_MAX), "too early"},
      {"a text that is not there", Stream(kObjectString, 1, std::string("\xff\xff\xff\xff\x07")), "too early"},
      {"endless nesting", Stream(Repeated(ArrayHead(1, 1), 100'000)), "too deeply"},
      {"two billion nulls in use", Stream(Singers(INT32_MAX), ArrayHead(3, INT32_MAX), Nulls(INT32_MAX)), "more data"},
      {"two billion nulls before an entry", Stream(ArrayHead(1, INT32_MAX), Nulls(INT32_MAX - 1), Ref(1)), "more data"},
      {"a megabyte shared ten thousand times",
       Stream(Singers(10'000), ArrayHead(3, 10'000), Repeated(Ref(4), 10'000), Instance(4, "Singer", {"name"}),
              longName),
       "more data"},
  };
  for (const Case& c : kCases) {
    EXPECT_THAT([&] { ChoirJson(c.stream); }, ThrowsMessage<Error>(HasSubstr(c.expected))) << c.name;
  }
}

TEST(BinaryForm, LongListsAndTextsComeBack) {
  // 257 entries leave 255 unused, the most that the short record for nulls holds; 513 need the long one.
  for (size_t count : {257, 513}) {
    Choir choir{.singers = std::vector<Singer>(count)};
    // Only the last entry is filled, so it comes back right only if everything before it was read
    // in step. A length of 20,000 is above 16,383, the most that two groups of seven bits can
    // hold, so it needs a third byte.
    choir.singers.back() = {std::string(20'000, 'a'), Mood::kLoud};
    const std::string stream = WriteStream(TypeOf<Choir>(), ToValue(choir));
    const auto copy = FromValue<Choir>(ReadStream(stream, {&TypeOf<Choir>()}).value);
    ASSERT_EQ(copy.singers.size(), count);
    EXPECT_EQ(copy.singers.back().name, choir.singers.back().name);
    EXPECT_EQ(copy.singers.back().mood, Mood::kLoud);
  }
}

TEST(BinaryForm, AProfileCutAnywhereIsAnError) {
  const std::string whole = ReadFile(SourcePath("tests/fixtures/saves/gb.bin")).value();
  // Runs from the empty text to one byte short of the whole, so even a profile that lacks nothing
  // but its last byte must be refused rather than returned in part.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(ReadStream(whole.substr(0, length), {&ProfileType()}), Error) << length;
  }
}

}  // namespace
}  // namespace wc::nrbf
