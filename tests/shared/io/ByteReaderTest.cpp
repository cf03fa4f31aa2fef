/*
 * Writes values with ByteWriter, compares the raw bytes, and reads them back with ByteReader in
 * the same order, since the data holds no type marks.
 */
#include "shared/io/ByteReader.h"

#include <gtest/gtest.h>

#include "shared/io/ByteHelper.h"
#include "shared/io/ByteWriter.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

TEST(ByteReader, ReadsTheWritersLittleEndianLayout) {
    ByteWriter writer;
    writer.WriteByte(7);
    writer.WriteShort(-2);
    writer.WriteString("é");
    writer.WriteFloat(1);
    writer.WriteDecimal(-5);
    // By value: 07, FEFF for -2, 02000000 for the string's length in bytes, C3A9 for its one
    // letter, 0000803F for 1.0f.
    EXPECT_EQ(ByteHelper::ToHex(writer.ToBytes(), 0, 13), "07FEFF02000000C3A90000803F");

    ByteReader reader(writer.ToBytes());
    EXPECT_EQ(reader.ReadByte(), 7);
    EXPECT_EQ(reader.ReadShort(), -2);
    EXPECT_EQ(reader.ReadString(), "é");
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadDecimal(), -5);
    EXPECT_THROW(reader.ReadByte(), EndOfDataError);
    reader.Reset();
    EXPECT_EQ(reader.ReadAllBytes(), writer.ToBytes());

    reader.Close();
    writer.Close();
    EXPECT_THROW(reader.Reset(), MissingObjectError);
    EXPECT_THROW(writer.WriteInt(0), MissingObjectError);
}

TEST(ByteReader, NeverTrustsAStoredLength) {
    const Bytes huge = StringHelper::HexToBytes("FFFFFF7F6162");
    // The prefix claims 2147483647 bytes but two follow: ReadString returns those two, while
    // ReadWholeBytes insists on the full length. FFFFFFFF below is -1.
    EXPECT_EQ(ByteReader(huge).ReadString(), "ab");
    EXPECT_THROW(ByteReader(huge).ReadWholeBytes(), EndOfDataError);
    EXPECT_THROW(ByteReader(StringHelper::HexToBytes("FFFFFFFF")).ReadBytes(), std::out_of_range);
}

TEST(ByteHelper, StoresWhatFitsBeforeItFails) {
    Bytes bytes(3);
    // BB, 33 and 0A fill the three bytes before 11 finds no room, and they stay written.
    EXPECT_THROW(ByteHelper::WriteTo(bytes, 0, 0x110A33BBu), std::out_of_range);
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "bb330a");
    EXPECT_THROW(ByteHelper::ToHex(bytes, 2, 2), std::out_of_range);
}

}  // namespace
}  // namespace velmor
