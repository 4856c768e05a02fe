#pragma once
// The data Tesla's cars write into the H.264 video of their dashcam files: in
// each frame an SEI message of unregistered user data, marked by a run of
// 0x42 bytes and a 0x69, holding one Protocol Buffers message with the car's
// speed, controls, position, heading and acceleration.

#include "TimedSamples.h"

#include <cstdint>
#include <vector>

class BinaryFile;
struct MovieIndex;

// One frame's message. The car leaves out a field whose value is 0 (proto3):
// a missing speed is standing still, a missing gear is P, missing
// coordinates are 0,0 (no fix).
struct TeslaFrame {
    double speedMps = 0;
    double latitude = 0, longitude = 0;
    double heading = 0;  // degrees
    bool hasAcceleration = false;  // a firmware that sends none leaves the G-sensor at 0
    double acceleration[3] = {};  // m/s², the car's x, y, z
    std::uint64_t frameNumber = 0;
    VehicleControls controls;  // known once the message decodes
};

// Decodes the message's fields; fields of a number it does not know, or of
// another wire type than the message's layout gives, are passed over. False
// when the bytes are not the wire format.
bool DecodeTeslaMessage(const unsigned char* data, std::size_t size, TeslaFrame& frame);

// The message inside one H.264 SEI NAL unit (its header byte first, its
// emulation prevention bytes still in); false when the unit holds none.
bool FindTeslaMessage(const unsigned char* nal, std::size_t size, std::vector<unsigned char>& message);

// False when the movie's H.264 video carries no message in the frames looked
// at first (the first and a few spread over the recording). Time rule: slot
// n takes the frame whose decoding time lies nearest n/10 s; speed comes from
// the car, whether or not it has a fix; a position only where the
// coordinates are not 0,0.
bool ReadTeslaSei(BinaryFile& file, const MovieIndex& index, TimedSamples& out);
