#pragma once
// What a healthy recording of the same camera tells about the damaged one:
// each track's settings (codec configuration, time scale, handler, sample
// description), how its samples look (NAL unit length size, slices a
// picture, the largest sample) and the boxes of the movie around them.

#include "BoxBytes.h"
#include "PictureOrder.h"

#include <optional>
#include <string>
#include <vector>

// Fixed: samples of one size whose bits are partly the same in every one
// (a camera's descriptor written before each chunk), found by those bits.
// Camm: camera motion metadata, a packet a sample.
enum class SampleKind { H264, Hevc, Aac, Pcm, Gpmf, Text, Camm, Fixed, Other };

// What a track's handler and sample format say it holds.
SampleKind KindOf(const std::string& handler, const std::string& format);
// Whether samples of the kind are the GPS and G-sensor track.
bool CarriesTrack(SampleKind kind);

struct TemplateTrack {
    SampleKind kind = SampleKind::Other;
    std::string handler, format;
    std::uint32_t timescale = 0;
    std::uint32_t sampleDelta = 0;  // the most common duration of a sample
    // Where the reference's durations repeat every few samples (a chunk of
    // unlike packets, each at its own time): one round of them. Empty:
    // every sample lasts `sampleDelta`.
    std::vector<std::uint32_t> deltaCycle;
    // How long `count` samples from the first last, in `timescale`.
    std::uint64_t DurationOf(std::uint64_t count) const;
    std::uint32_t DeltaOf(std::uint64_t sample) const
    {
        return deltaCycle.empty() ? sampleDelta : deltaCycle[sample % deltaCycle.size()];
    }
    bool carriesTrack = false;      // its samples are the GPS and G-sensor track (GPMF, text, a recorder's blocks)
    // Boxes copied whole into the repaired index.
    ByteString tkhd, mdhd, hdlr, mediaHeader, dinf, stsd;

    // The low bits of the picture order count its slice headers carry; 0: none to reorder by.
    unsigned PocLsbBits() const
    {
        return kind == SampleKind::Hevc ? hevc.pocLsbBits : kind == SampleKind::H264 ? h264.pocLsbBits : 0;
    }
    bool hasSyncTable = false;       // stss: not every sample is a key frame
    bool hasCompositionTimes = false;  // ctts: pictures shown out of decoding order
    // Every chunk of the reference holds one sample: a reader may take each
    // chunk as one sample (the recorders' own data tracks), so samples that
    // follow each other are not made one chunk.
    bool oneSamplePerChunk = false;
    // Video.
    int nalLengthSize = 4;
    std::uint32_t largestSample = 0;
    int slicesPerPicture = 0;        // 0: not the same in every picture
    HevcParameters hevc;             // what HEVC slice headers' lengths depend on
    H264Parameters h264;             // and H.264's
    std::vector<unsigned> parameterSets;  // the ids of the picture parameter sets in avcC or hvcC
    // Audio.
    ByteString audioConfig;          // AAC's AudioSpecificConfig
    std::uint32_t pcmFrameBytes = 0; // bytes of one PCM sample of every channel
    std::vector<std::uint32_t> pcmChunkBytes;  // the camera's chunks of PCM, largest first
    // GPMF: the most devices' payloads (DEVC) one sample holds, one after another.
    int gpmfDevices = 1;
    // Fixed: the bits every sample has (`fixedMask`), and what they are.
    ByteString fixedMask, fixedBits;
    // A track of one sample (a time code) the camera writes right after a
    // sample of another track: which track, which of its samples (from 0),
    // and its size. It lasts as long as the pictures.
    struct Follows {
        std::uint32_t track = 0, sample = 0, size = 0;
    };
    std::optional<Follows> follows;
};

struct RepairTemplate {
    ByteString ftyp, mvhd, udta;
    std::optional<ByteString> freeGpsIndexHead;  // moov's "gps " box: its version word
    std::vector<TemplateTrack> tracks;

    // The first video track, the first audio track.
    const TemplateTrack* Video() const;
    const TemplateTrack* Audio() const;
    // What the tracks are, in order: "H264,Aac,Gpmf" — two recordings of one
    // camera show the same.
    std::string Layout() const;
};

// The template of a healthy recording; nullopt with `error` said otherwise.
std::optional<RepairTemplate> ReadRepairTemplate(const std::string& path, std::string& error);
// The same of a damaged recording's own index, which survived whole: what
// it lists shows how the camera writes the rest.
std::optional<RepairTemplate> ReadOwnIndexTemplate(const std::string& path, std::string& error);
