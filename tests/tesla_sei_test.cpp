// The car's message as bytes: the wire format's bounds, the fields taken or
// passed over, and the SEI unit it is found in.

#include "track/ProtoWire.h"
#include "track/TeslaSei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

bool WireFormat(const Bytes& bytes)
{
    WireReader reader(bytes.data(), bytes.size());
    WireField field;
    while (reader.Next(field)) {
    }
    return !reader.Failed();
}

}  // namespace

TEST(ProtoWire, EveryLengthIsCheckedAgainstWhatIsLeft)
{
    struct Case {
        const char* what;
        Bytes bytes;
        bool valid;
    };
    const Case cases[] = {
        {"each wire type", {0x08, 0x96, 0x01, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x1A, 2, 'h', 'i', 0x25, 1, 2, 3, 4}, true},
        {"nothing", {}, true},
        {"a varint of eleven bytes", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, false},
        {"a varint cut short", {0x08, 0x96}, false},
        {"a length past the end", {0x1A, 5, 'h', 'i'}, false},
        {"a length of 2^62", {0x1A, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x40, 'x'}, false},
        {"a fixed64 cut short", {0x11, 1, 2, 3}, false},
        {"a fixed32 cut short", {0x25, 1, 2}, false},
        {"a group", {0x0B, 0x0C}, false},
        {"field number 0", {0x00, 0x01}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WireFormat(c.bytes), c.valid) << c.what;
}

TEST(TeslaMessage, FieldsOfAnotherWireTypeArePassedOver)
{
    // Speed 10 m/s as a float and gear D, then the speed again as a varint,
    // the gear as a fixed64, an unknown field and a latitude as a float.
    const Bytes message = {0x25, 0x00, 0x00, 0x20, 0x41, 0x10, 0x01, 0x20, 0x05, 0x11, 1, 0, 0, 0, 0, 0, 0, 0,
                           0xA2, 0x06, 0x01, 0x00, 0x5D, 0x00, 0x00, 0x40, 0x42};
    TeslaFrame frame;
    ASSERT_TRUE(DecodeTeslaMessage(message.data(), message.size(), frame));
    EXPECT_FLOAT_EQ(frame.speedMps, 10.0);
    EXPECT_EQ(frame.controls.gear, Gear::Drive);
    EXPECT_EQ(frame.latitude, 0.0);
    EXPECT_TRUE(frame.controls.known);
}

TEST(TeslaMessage, MissingFieldsAreTheirZeroValues)
{
    TeslaFrame frame;
    ASSERT_TRUE(DecodeTeslaMessage(nullptr, 0, frame));
    EXPECT_EQ(frame.controls.gear, Gear::Park);
    EXPECT_EQ(frame.controls.assist, DriverAssist::None);
    EXPECT_EQ(frame.speedMps, 0.0);
    const Bytes unknownGear = {0x10, 0x07};
    ASSERT_TRUE(DecodeTeslaMessage(unknownGear.data(), unknownGear.size(), frame));
    EXPECT_EQ(frame.controls.gear, Gear::Unknown);
}

TEST(TeslaMessage, FoundInItsSeiUnitOnly)
{
    struct Case {
        const char* what;
        Bytes unit;
        Bytes message;  // empty: none found
    };
    const Case cases[] = {
        {"plain", {0x06, 0x05, 0x06, 0x42, 0x42, 0x69, 0x08, 0x01, 0x10, 0x80}, {0x08, 0x01, 0x10}},
        // 00 00 03 01 in the unit is 00 00 01 in the message.
        {"emulation prevention", {0x06, 0x05, 0x06, 0x42, 0x69, 0x00, 0x00, 0x03, 0x01, 0x08, 0x80}, {0x00, 0x00, 0x01, 0x08}},
        {"no marker", {0x06, 0x05, 0x03, 0x69, 0x08, 0x01, 0x80}, {}},
        {"marker without its end", {0x06, 0x05, 0x03, 0x42, 0x42, 0x42, 0x80}, {}},
        {"registered user data", {0x06, 0x04, 0x04, 0x42, 0x69, 0x08, 0x01, 0x80}, {}},
        {"a picture", {0x65, 0x05, 0x04, 0x42, 0x69, 0x08, 0x01, 0x80}, {}},
        {"cut after its header", {0x06, 0x05}, {}},
        {"a size past the unit", {0x06, 0x05, 0xFF, 0x10, 0x42, 0x69, 0x08, 0x01}, {0x08, 0x01}},
    };
    for (const Case& c : cases) {
        Bytes found;
        const bool has = FindTeslaMessage(c.unit.data(), c.unit.size(), found);
        EXPECT_EQ(has, !c.message.empty()) << c.what;
        if (has) {
            EXPECT_EQ(found, c.message) << c.what;
        }
    }
}
