#pragma once
// Protocol Buffers' wire format, read field by field from bytes already in
// memory: varints, 32- and 64-bit fixed values and length-delimited runs.
// Nothing is allocated and every length is checked against what is left, so
// a hostile message costs no more than its size.

#include <cstddef>
#include <cstdint>

enum class WireType { Varint = 0, Fixed64 = 1, Delimited = 2, Fixed32 = 5 };

struct WireField {
    std::uint32_t number = 0;
    WireType type = WireType::Varint;
    std::uint64_t value = 0;  // a varint's value, or a fixed field's bits
    const unsigned char* data = nullptr;  // a delimited field's bytes
    std::size_t size = 0;

    float Float() const;    // a Fixed32 field's bits
    double Double() const;  // a Fixed64 field's bits
};

class WireReader {
public:
    WireReader(const unsigned char* data, std::size_t size) : at_(data), end_(data + size) {}

    // The next field; false at the end or at bytes that are not the wire
    // format (Failed() then says which). Group markers and unknown wire types
    // are not the format here: no message the readers know uses them.
    bool Next(WireField& field);
    bool Failed() const { return failed_; }

private:
    bool Varint(std::uint64_t& value);
    bool Fixed(int bytes, std::uint64_t& value);

    const unsigned char* at_;
    const unsigned char* end_;
    bool failed_ = false;
};
