#pragma once
// A recording whose index was written first and survived while its media
// data was cut short (a camera that writes the index ahead, a file copied
// off a card pulled out): the index itself says where every sample lies, so
// the samples it places wholly inside the file are kept, with their own
// sizes, times, order and key frames, in every track, and nothing is guessed.

#include "BoxBytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BinaryFile;

struct KeptTrack {
    std::string handler, format;
    std::uint32_t timescale = 0;
    std::uint64_t kept = 0, listed = 0;  // samples kept, of those the index lists
    std::uint64_t duration = 0;          // of the kept ones, in `timescale`
};

// A box inside the index's bytes.
struct IndexNode {
    std::size_t start = 0, payload = 0, end = 0;
    std::string type;
};

struct KeptChunk {
    std::uint64_t offset = 0;
    std::uint32_t samples = 0;      // kept of it
    std::uint32_t description = 1;  // its sample description, as stsc says
};

// One track's sample tables as the index has them, up to its first sample
// not wholly inside the file.
struct KeptTables {
    std::uint64_t kept = 0;
    std::uint64_t end = 0;                 // of its last kept sample
    std::uint64_t mediaDuration = 0;       // of the kept samples, in the track's time scale
    // When the last kept sample shown ends, in the movie's time scale: with
    // B-frames a picture kept may be shown after pictures that were not.
    std::uint64_t shownEnd = 0;
    std::uint64_t editStart = 0;           // where its edit begins showing the media, in the movie's time scale
    std::uint64_t TrackDuration() const { return shownEnd > editStart ? shownEnd - editStart : 0; }
    std::vector<KeptChunk> chunks;
    std::uint32_t uniformSize = 0;         // stsz's one size for all, or 0
    std::vector<std::uint32_t> sizes;      // of the kept samples, when not uniform
    std::vector<std::pair<std::uint32_t, std::uint32_t>> durations;  // stts: count, duration
    std::vector<std::pair<std::uint32_t, std::uint32_t>> showings;   // ctts: count, offset as stored
    std::uint8_t showingsVersion = 0;
    std::vector<std::uint32_t> keys;       // stss: 1-based sample numbers
    ByteString dependencies;               // sdtp: a byte a sample
};

class KeptIndex {
public:
    // The index in the file's box `moov` (at `moovStart`, `moovSize` bytes),
    // its samples kept where they lie wholly within [mediaStart, mediaEnd).
    // nullopt with `error` said when it cannot be read.
    static std::optional<KeptIndex> Read(BinaryFile& file, std::uint64_t moovStart, std::uint64_t moovSize,
                                         std::uint64_t mediaStart, std::uint64_t mediaEnd, std::string& error);

    const std::vector<KeptTrack>& Tracks() const { return kept_; }
    std::size_t FreeGpsBlocks() const { return freeGpsBlocks_.size(); }
    bool HasFreeGpsIndex() const { return hasFreeGpsIndex_; }
    // The end of the last sample kept: the media data copied ends there.
    std::uint64_t KeptEnd() const { return keptEnd_; }

    // The index of the repaired recording, every offset moved by `moveBy`,
    // 64-bit chunk offsets when `wide`.
    ByteString Moov(std::int64_t moveBy, bool wide) const;

private:
    struct Moving {
        std::int64_t moveBy = 0;
        bool wide = false;
        std::size_t track = 0;  // the trak being rebuilt
    };

    void ReadTrack(const IndexNode& trak, std::uint32_t movieTimescale, std::size_t& budget);
    void ReadFreeGpsIndex(const IndexNode& gps);
    void EndWithPicturesAndSound(std::uint32_t movieTimescale);
    std::uint64_t MovieDuration() const;
    ByteString Rebuilt(const IndexNode& parent, Moving& moving, int depth) const;
    ByteString RebuiltLeaf(const IndexNode& box, const std::string& parent, const Moving& moving) const;
    ByteString SampleTable(const IndexNode& box, const KeptTables& t, const Moving& moving) const;
    ByteString FreeGpsIndex(const IndexNode& gps, std::int64_t moveBy) const;

    ByteString moov_;
    std::vector<KeptTables> tables_;  // one a trak, in order
    std::vector<KeptTrack> kept_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> freeGpsBlocks_;  // offset, size
    bool hasFreeGpsIndex_ = false;
    std::uint64_t mediaStart_ = 0, mediaEnd_ = 0, keptEnd_ = 0;
};
