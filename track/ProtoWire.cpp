#include "ProtoWire.h"

#include <cstring>

float WireField::Float() const
{
    const auto bits = static_cast<std::uint32_t>(value);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double WireField::Double() const
{
    double d;
    std::memcpy(&d, &value, sizeof d);
    return d;
}

bool WireReader::Varint(std::uint64_t& value)
{
    value = 0;
    // Ten bytes hold 64 bits; an eleventh continuation is not a varint.
    for (int shift = 0; shift < 70 && at_ < end_; shift += 7) {
        const unsigned char byte = *at_++;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

bool WireReader::Fixed(int bytes, std::uint64_t& value)
{
    if (end_ - at_ < bytes)
        return false;
    value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at_[i];  // little-endian
    at_ += bytes;
    return true;
}

bool WireReader::Next(WireField& field)
{
    if (failed_ || at_ >= end_)
        return false;
    std::uint64_t key = 0;
    bool ok = Varint(key) && (key >> 3) != 0 && (key >> 3) <= 0x1FFFFFFF;
    if (ok) {
        field = WireField();
        field.number = static_cast<std::uint32_t>(key >> 3);
        switch (key & 7) {
        case 0: field.type = WireType::Varint; ok = Varint(field.value); break;
        case 1: field.type = WireType::Fixed64; ok = Fixed(8, field.value); break;
        case 5: field.type = WireType::Fixed32; ok = Fixed(4, field.value); break;
        case 2:
            field.type = WireType::Delimited;
            ok = Varint(field.value) && field.value <= static_cast<std::uint64_t>(end_ - at_);
            if (ok) {
                field.data = at_;
                field.size = static_cast<std::size_t>(field.value);
                at_ += field.size;
            }
            break;
        default: ok = false;
        }
    }
    failed_ = !ok;
    return ok;
}
