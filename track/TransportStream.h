#pragma once
// MPEG transport streams (.TS) as Novatek cameras record them: 188-byte
// packets (192 with a time code before each), the pictures and sound in the
// programme the PMT lists, and the GPS records on PID 0x300, which the PMT
// leaves out. A record is one PES packet's payload: six 32-bit clock values
// (hour, minute, second, year - 2000, month, day; UTC), the status and
// hemisphere letters, latitude and longitude (DDMM.mmmm), knots and course
// as little-endian floats, then the accelerometer in 1/256 g: the freeGPS
// compact layout without its 16-byte block header. Some cameras put 164
// bytes of their own before it.

#include "TimedSamples.h"

#include <cstdint>
#include <optional>

class BinaryFile;

struct TransportStreamInfo {
    bool gps = false;        // PID 0x300 carried a GPS record
    double duration = 0;     // seconds, from the first to the last picture's time; 0 when unknown
};

// Whether the file's first packets are transport stream packets.
bool IsTransportStream(BinaryFile& file);

// The stream's length in seconds, from its first and last few megabytes:
// the first picture's time to the last one's; 0 when unknown.
double TransportStreamSeconds(BinaryFile& file);

// The GPS records and the length of a transport stream; nothing when the file
// is not one. Each record's time is its PES packet's presentation time less
// the first picture's; a record without one is placed a second after the
// one before. Reading stops where the packets end: a cut stream gives what
// comes before the cut. Fixes the receiver reports before it has one are
// left out (InventedFixes.h).
std::optional<TransportStreamInfo> ReadTransportStream(BinaryFile& file, TimedSamples& out);
