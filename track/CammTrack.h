#pragma once
// Camera motion metadata: a "camm" track (phones, 360° cameras and some
// dashcams write it for street-level imagery) whose every sample is one
// little-endian packet: a reserved 16-bit zero, a 16-bit type, then the
// type's fields. Type 6 is a GPS fix with its time, velocity and accuracy,
// type 5 a bare position, type 3 the accelerometer in m/s².

#include "TimedSamples.h"

#include <cstddef>
#include <cstdint>

class BinaryFile;
struct MovieIndex;

// The packet's length by its type (reserved and type included); 0 for a
// type the format does not define.
std::size_t CammPacketSize(std::uint16_t type);

// Whether the bytes begin a whole packet whose fields are what a sensor
// gives (finite numbers, a position on the globe, a fix type the format
// knows): how a packet is told from other bytes where no index says.
bool IsCammPacket(const unsigned char* data, std::size_t size);

// One packet at `time` seconds into the recording; false when the bytes are
// not one (a reserved word not zero, an unknown type, too few bytes).
// `createdSeconds` (the movie's creation, seconds since 1970, or -1) tells a
// GPS time counted from 1980 from one counted from 1970.
bool ReadCammPacket(const unsigned char* data, std::size_t size, double time, double createdSeconds,
                    TimedSamples& out);

// False when the movie has no camm track. Time rule: each packet is at its
// sample's time in the track; the GPS time of a type 6 fix dates it but does
// not place it. Speed and course come from the fix's velocity; a type 5
// position's course is the bearing of the movement and its speed 0 (the
// packet carries neither).
bool ReadCammTrack(BinaryFile& file, const MovieIndex& index, TimedSamples& out);
