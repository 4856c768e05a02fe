#pragma once
// LIGOGPSINFO blocks, which many budget cameras write (as ExifTool's
// documentation of the format describes them): "LIGOGPSINFO\0", a flags word
// and a word of unknown use, then records of 132 bytes. A record holds one
// fix as a line of text, "2024/06/01 12:34:56 N:52.232969 E:11.652621 26.97
// km/h A:87.5 x:0.010 y:-0.020 z:0.980" after four bytes of a counter: in
// plain text, or (after "####" and a byte count) encrypted by control bytes
// whose high bits steer how the bytes after them come out. Most cameras also
// obfuscate the position ("fuzzed"): the units and fractions of latitude and
// longitude are swapped and scaled, the tens left alone. Enciphered records
// (a substitution whose table each file's seconds give away) are not read.
//
// The blocks come after an MP4's media (a trailer ending in "&&&&" and its
// length), in a top-level skip box, in an MPEG transport stream's PID 0x300,
// or as the samples of a timed-metadata track (ssmd).

#include "TimedSamples.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class BinaryFile;
struct MovieIndex;

struct LigoFix {
    double utc = -1;  // the record's date and time, taken as UTC (the format does not say)
    double latitude = 0, longitude = 0;
    double kmh = 0;
    double course = -1;  // -1: the record gives none
    bool hasG = false;
    float gx = 0, gy = 0, gz = 0;  // as written, in g
};

inline constexpr std::size_t kLigoHeaderSize = 20;
inline constexpr std::size_t kLigoRecordSize = 132;

// Whether `p` starts with "LIGOGPSINFO\0".
bool StartsLigoBlock(const unsigned char* p, std::size_t size);

// The fixes of a block's records in order; a record that is blank, of an
// unknown kind or out of range is left out. `plainByContainer`: the
// container says the positions are not fuzzed, whatever the flags word says.
std::vector<LigoFix> ReadLigoBlock(const unsigned char* block, std::size_t size, bool plainByContainer = false);

// One record (132 bytes, or what there is of it) of a block whose positions
// are fuzzed or not.
std::optional<LigoFix> DecodeLigoRecord(const unsigned char* record, std::size_t size, bool fuzzed);

// An encrypted record's bytes after its count: control bytes, each steering
// the one, three or four bytes after it (the top three bits choose where a
// space goes in and which of the control byte's low bits are or-ed in).
// Nothing when the bytes end inside a group or a control byte is of the one
// kind never written.
std::optional<std::string> DecryptLigoBytes(const unsigned char* bytes, std::size_t size);

// A block after the file's media ("&&&&" or "####" and a big-endian length
// in its last eight bytes, the block eight bytes into that stretch), or in a
// top-level skip box: its fixes one a second from the recording's start.
// False when the file has neither.
bool ReadLigoTrailer(BinaryFile& file, const MovieIndex& index, TimedSamples& out);

// A fix as a GPS sample at `time`, with its accelerometer reading (a
// position of zeros is no fix).
void AppendLigoFix(const LigoFix& fix, double time, TimedSamples& out);
