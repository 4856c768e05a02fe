#include "KeptIndex.h"

#include "SampleTables.h"

#include "track/BinaryFile.h"

#include <algorithm>

namespace {

// A camera's index for hours of pictures is a few megabytes.
constexpr std::uint64_t kLargestIndex = 256u << 20;
constexpr std::size_t kMostSamples = 1u << 22;

using Node = IndexNode;

std::uint64_t GetU64(const ByteString& b, std::size_t at)
{
    return (std::uint64_t(GetU32(b, at)) << 32) | GetU32(b, at + 4);
}

// The boxes between `from` and `end`; one whose size does not fit ends the list.
std::vector<Node> ChildrenOf(const ByteString& b, std::size_t from, std::size_t end)
{
    std::vector<Node> nodes;
    while (from + 8 <= end) {
        std::uint64_t size = GetU32(b, from);
        std::size_t header = 8;
        if (size == 1) {
            if (from + 16 > end)
                break;
            size = GetU64(b, from + 8);
            header = 16;
        } else if (size == 0) {
            size = end - from;
        }
        if (size < header || size > end - from)
            break;
        nodes.push_back({from, from + header, from + static_cast<std::size_t>(size),
                         std::string(reinterpret_cast<const char*>(&b[from + 4]), 4)});
        from += static_cast<std::size_t>(size);
    }
    return nodes;
}

std::vector<Node> ChildrenOf(const ByteString& b, const Node& parent)
{
    return ChildrenOf(b, parent.payload, parent.end);
}

const Node* Find(const std::vector<Node>& nodes, const char* type)
{
    for (const Node& n : nodes)
        if (n.type == type)
            return &n;
    return nullptr;
}

std::optional<Node> Descend(const ByteString& b, Node at, std::initializer_list<const char*> path)
{
    for (const char* type : path) {
        const std::vector<Node> children = ChildrenOf(b, at);
        const Node* child = Find(children, type);
        if (!child)
            return std::nullopt;
        at = *child;
    }
    return at;
}

bool IsContainer(const std::string& type)
{
    for (const char* t : {"moov", "trak", "mdia", "minf", "stbl", "edts"})
        if (type == t)
            return true;
    return false;
}

bool Version1(const ByteString& b, const Node& n)
{
    return n.payload < n.end && b[n.payload] == 1;
}

// A full box's entries of `width` bytes after its count (the last word of
// its `head`): as many as it claims and holds.
std::size_t EntryCount(const ByteString& b, const Node* n, std::size_t width, std::size_t head = 8)
{
    if (!n || n->payload + head > n->end)
        return 0;
    return std::min<std::size_t>(GetU32(b, n->payload + head - 4), (n->end - n->payload - head) / width);
}

std::string FourCc(const ByteString& b, std::size_t at)
{
    return at + 4 <= b.size() ? std::string(reinterpret_cast<const char*>(&b[at]), 4) : std::string();
}

std::uint32_t Timescale(const ByteString& b, const Node& header)
{
    return GetU32(b, header.payload + (Version1(b, header) ? 20 : 12));
}

// Where a header's duration lies: mvhd and mdhd, and tkhd (`track`), whose
// track number and a reserved word come before it.
std::size_t DurationAt(const ByteString& b, const Node& header, bool track)
{
    return header.payload + (Version1(b, header) ? 24 : 16) + (track ? 4 : 0);
}

void SetDuration(ByteString& box, const ByteString& b, const Node& header, bool track, std::uint64_t duration)
{
    const std::size_t at = DurationAt(b, header, track) - header.start;
    if (Version1(b, header))
        SetU64(box, at, duration);
    else
        SetU32(box, at, static_cast<std::uint32_t>(std::min<std::uint64_t>(duration, UINT32_MAX)));
}

ByteString Copy(const ByteString& b, const Node& n)
{
    return ByteString(b.begin() + long(n.start), b.begin() + long(n.end));
}

struct TrackBoxes {
    const Node *stts = nullptr, *ctts = nullptr, *stss = nullptr, *stsz = nullptr, *stsc = nullptr, *stco = nullptr,
               *co64 = nullptr, *sdtp = nullptr;
};

// The kept samples, chunk by chunk, up to the first one not wholly in [mediaStart, mediaEnd).
void KeepSamples(const ByteString& b, const TrackBoxes& boxes, std::uint64_t mediaStart, std::uint64_t mediaEnd,
                 std::size_t& budget, KeptTables& t, std::uint64_t& listed)
{
    if (!boxes.stsz || !boxes.stsc || (!boxes.stco && !boxes.co64))
        return;
    t.uniformSize = GetU32(b, boxes.stsz->payload + 4);
    listed = GetU32(b, boxes.stsz->payload + 8);
    const std::size_t sizes = t.uniformSize ? listed : EntryCount(b, boxes.stsz, 4, 12);
    const bool wide = !boxes.stco;
    const std::size_t chunkCount = EntryCount(b, wide ? boxes.co64 : boxes.stco, wide ? 8 : 4);
    const std::size_t runs = EntryCount(b, boxes.stsc, 12);
    std::size_t sample = 0, run = 0;
    for (std::size_t chunk = 0; chunk < chunkCount && sample < sizes; ++chunk) {
        while (run + 1 < runs && GetU32(b, boxes.stsc->payload + 8 + (run + 1) * 12) <= chunk + 1)
            ++run;
        const std::size_t entry = boxes.stsc->payload + 8 + run * 12;
        const std::uint32_t perChunk = runs ? GetU32(b, entry + 4) : 0;
        std::uint64_t offset = wide ? GetU64(b, boxes.co64->payload + 8 + chunk * 8)
                                    : GetU32(b, boxes.stco->payload + 8 + chunk * 4);
        for (std::uint32_t i = 0; i < perChunk && sample < sizes; ++i, ++sample) {
            const std::uint32_t size = t.uniformSize ? t.uniformSize : GetU32(b, boxes.stsz->payload + 12 + sample * 4);
            if (offset < mediaStart || offset > mediaEnd || size > mediaEnd - offset || budget == 0)
                return;
            if (i == 0)
                t.chunks.push_back({offset, 0, runs ? GetU32(b, entry + 8) : 1});
            ++t.chunks.back().samples;
            if (!t.uniformSize)
                t.sizes.push_back(size);
            t.end = offset + size;
            offset += size;
            ++t.kept;
            --budget;
        }
    }
}

// The first `count` samples of a table of runs (stts, ctts).
std::vector<std::pair<std::uint32_t, std::uint32_t>> FirstOfRuns(const ByteString& b, const Node* box, std::uint64_t count)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    const std::size_t entries = EntryCount(b, box, 8);
    for (std::size_t i = 0; i < entries && count > 0; ++i) {
        const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(GetU32(b, box->payload + 8 + i * 8), count));
        if (n > 0)
            runs.push_back({n, GetU32(b, box->payload + 12 + i * 8)});
        count -= n;
    }
    return runs;
}

// When the last kept sample shown ends, in the track's time scale.
std::uint64_t ShownEnd(const KeptTables& t, bool signedOffsets)
{
    std::int64_t decoded = 0, end = 0;
    std::size_t run = 0, inRun = 0;
    for (const auto& [count, duration] : t.durations) {
        for (std::uint32_t i = 0; i < count; ++i) {
            std::int64_t offset = 0;
            if (run < t.showings.size()) {
                const std::uint32_t stored = t.showings[run].second;
                offset = signedOffsets ? std::int64_t(std::int32_t(stored)) : std::int64_t(stored);
                if (++inRun == t.showings[run].first) {
                    ++run;
                    inRun = 0;
                }
            }
            end = std::max(end, decoded + offset + std::int64_t(duration));
            decoded += duration;
        }
    }
    return static_cast<std::uint64_t>(end);
}

void TrimTables(const ByteString& b, const TrackBoxes& boxes, KeptTables& t)
{
    t.durations = FirstOfRuns(b, boxes.stts, t.kept);
    for (const auto& [count, duration] : t.durations)
        t.mediaDuration += std::uint64_t(count) * duration;
    if (boxes.ctts) {
        t.showings = FirstOfRuns(b, boxes.ctts, t.kept);
        t.showingsVersion = b[boxes.ctts->payload];
    }
    if (boxes.stss) {
        for (std::size_t i = 0, n = EntryCount(b, boxes.stss, 4); i < n; ++i)
            if (const std::uint32_t key = GetU32(b, boxes.stss->payload + 8 + i * 4); key >= 1 && key <= t.kept)
                t.keys.push_back(key);
    }
    if (boxes.sdtp) {
        const std::size_t from = boxes.sdtp->payload + 4;
        const std::size_t n = std::min<std::size_t>(t.kept, boxes.sdtp->end - std::min(from, boxes.sdtp->end));
        t.dependencies.assign(b.begin() + long(from), b.begin() + long(from + n));
    }
}

TrackBoxes FindTrackBoxes(const std::vector<Node>& stbl)
{
    TrackBoxes boxes;
    boxes.stts = Find(stbl, "stts");
    boxes.ctts = Find(stbl, "ctts");
    boxes.stss = Find(stbl, "stss");
    boxes.stsz = Find(stbl, "stsz");
    boxes.stsc = Find(stbl, "stsc");
    boxes.stco = Find(stbl, "stco");
    boxes.co64 = Find(stbl, "co64");
    boxes.sdtp = Find(stbl, "sdtp");
    return boxes;
}

ByteString RunsBox(const char* type, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs, std::uint8_t version)
{
    ByteString b;
    PutU32(b, std::uint32_t(version) << 24);
    PutU32(b, static_cast<std::uint32_t>(runs.size()));
    for (const auto& [count, value] : runs) {
        PutU32(b, count);
        PutU32(b, value);
    }
    return Box(type, b);
}

ByteString KeysBox(const std::vector<std::uint32_t>& keys)
{
    ByteString b;
    PutU32(b, static_cast<std::uint32_t>(keys.size()));
    for (std::uint32_t key : keys)
        PutU32(b, key);
    return FullBox("stss", b);
}

ByteString SizesBox(const KeptTables& t)
{
    ByteString b;
    PutU32(b, t.uniformSize);
    PutU32(b, static_cast<std::uint32_t>(t.kept));
    if (!t.uniformSize)
        for (std::uint32_t size : t.sizes)
            PutU32(b, size);
    return FullBox("stsz", b);
}

ByteString ChunkRunsBox(const KeptTables& t)
{
    ByteString entries;
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < t.chunks.size(); ++i) {
        const KeptChunk& c = t.chunks[i];
        if (i > 0 && c.samples == t.chunks[i - 1].samples && c.description == t.chunks[i - 1].description)
            continue;
        PutU32(entries, static_cast<std::uint32_t>(i + 1));
        PutU32(entries, c.samples);
        PutU32(entries, c.description);
        ++count;
    }
    ByteString b;
    PutU32(b, count);
    Append(b, entries);
    return FullBox("stsc", b);
}

ByteString ChunkOffsetsBox(const KeptTables& t, std::int64_t moveBy, bool wide)
{
    std::vector<std::uint64_t> offsets;
    for (const KeptChunk& c : t.chunks)
        offsets.push_back(c.offset);
    return ChunkOffsetTable(offsets, moveBy, wide);
}

// The movie time where the first edit that shows media begins in it.
std::uint64_t EditStart(const ByteString& b, const Node& elst, std::uint32_t mediaTimescale, std::uint32_t movieTimescale)
{
    const bool v1 = Version1(b, elst);
    const std::size_t width = v1 ? 20 : 12;
    for (std::size_t i = 0, n = EntryCount(b, &elst, width); i < n; ++i) {
        const std::size_t at = elst.payload + 8 + i * width;
        const std::uint64_t mediaTime = v1 ? GetU64(b, at + 8) : GetU32(b, at + 4);
        if (mediaTime != (v1 ? UINT64_MAX : UINT32_MAX))
            return mediaTimescale ? mediaTime * movieTimescale / mediaTimescale : 0;
    }
    return 0;
}

// Each edit that shows media lasts no longer than what is kept of it.
ByteString ClampedEdits(const ByteString& b, const Node& elst, std::uint64_t kept)
{
    ByteString box = Copy(b, elst);
    const bool v1 = Version1(b, elst);
    const std::size_t width = v1 ? 20 : 12;
    for (std::size_t i = 0, n = EntryCount(b, &elst, width); i < n; ++i) {
        const std::size_t at = elst.payload + 8 + i * width;
        const bool empty = v1 ? GetU64(b, at + 8) == UINT64_MAX : GetU32(b, at + 4) == UINT32_MAX;
        if (empty)
            continue;
        if (v1)
            SetU64(box, at - elst.start, std::min(GetU64(b, at), kept));
        else
            SetU32(box, at - elst.start, static_cast<std::uint32_t>(std::min<std::uint64_t>(GetU32(b, at), kept)));
    }
    return box;
}

}  // namespace

std::optional<KeptIndex> KeptIndex::Read(BinaryFile& file, std::uint64_t moovStart, std::uint64_t moovSize,
                                         std::uint64_t mediaStart, std::uint64_t mediaEnd, std::string& error)
{
    KeptIndex index;
    index.mediaStart_ = mediaStart;
    index.mediaEnd_ = mediaEnd;
    index.keptEnd_ = mediaStart;
    if (moovSize > kLargestIndex || moovSize > file.Size()) {
        error = "its index is larger than any this program reads";
        return std::nullopt;
    }
    index.moov_.resize(static_cast<std::size_t>(moovSize));
    if (!file.Seek(moovStart) || !file.ReadExact(index.moov_.data(), index.moov_.size())) {
        error = "cannot read its index";
        return std::nullopt;
    }
    const ByteString& b = index.moov_;
    const std::vector<Node> top = ChildrenOf(b, 0, b.size());
    if (top.size() != 1 || top[0].type != "moov") {
        error = "its index cannot be read";
        return std::nullopt;
    }
    const std::vector<Node> moov = ChildrenOf(b, top[0]);
    const Node* mvhd = Find(moov, "mvhd");
    const std::uint32_t movieTimescale = mvhd ? Timescale(b, *mvhd) : 0;
    std::size_t budget = kMostSamples;
    for (const Node& box : moov) {
        if (box.type == "trak")
            index.ReadTrack(box, movieTimescale, budget);
        else if (box.type == "gps ")
            index.ReadFreeGpsIndex(box);
    }
    if (budget == 0) {
        error = "its index lists more samples than a recording holds";
        return std::nullopt;
    }
    index.EndWithPicturesAndSound(movieTimescale);
    return index;
}

void KeptIndex::ReadTrack(const Node& trak, std::uint32_t movieTimescale, std::size_t& budget)
{
    const ByteString& b = moov_;
    KeptTables t;
    KeptTrack about;
    const auto mdhd = Descend(b, trak, {"mdia", "mdhd"});
    const auto hdlr = Descend(b, trak, {"mdia", "hdlr"});
    const auto stbl = Descend(b, trak, {"mdia", "minf", "stbl"});
    if (hdlr)
        about.handler = FourCc(b, hdlr->payload + 8);
    if (mdhd)
        about.timescale = Timescale(b, *mdhd);
    if (stbl) {
        const std::vector<Node> children = ChildrenOf(b, *stbl);
        if (const Node* stsd = Find(children, "stsd"))
            about.format = FourCc(b, stsd->payload + 12);
        const TrackBoxes boxes = FindTrackBoxes(children);
        KeepSamples(b, boxes, mediaStart_, mediaEnd_, budget, t, about.listed);
        TrimTables(b, boxes, t);
        const bool signedOffsets = boxes.ctts && Version1(b, *boxes.ctts);
        if (about.timescale)
            t.shownEnd = ShownEnd(t, signedOffsets) * movieTimescale / about.timescale;
    }
    if (const auto elst = Descend(b, trak, {"edts", "elst"}))
        t.editStart = EditStart(b, *elst, about.timescale, movieTimescale);
    about.kept = t.kept;
    about.duration = t.mediaDuration;
    keptEnd_ = std::max(keptEnd_, t.end);
    tables_.push_back(std::move(t));
    kept_.push_back(std::move(about));
}

// freeGPS: a version word, a count, then each block's offset and size.
void KeptIndex::ReadFreeGpsIndex(const Node& gps)
{
    const ByteString& b = moov_;
    hasFreeGpsIndex_ = true;
    if (gps.payload + 8 > gps.end)
        return;
    const std::size_t count = std::min<std::size_t>(GetU32(b, gps.payload + 4), (gps.end - gps.payload - 8) / 8);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t offset = GetU32(b, gps.payload + 8 + i * 8), size = GetU32(b, gps.payload + 12 + i * 8);
        if (offset < mediaStart_ || std::uint64_t(offset) + size > mediaEnd_)
            continue;
        freeGpsBlocks_.push_back({offset, size});
        keptEnd_ = std::max(keptEnd_, std::uint64_t(offset) + size);
    }
}

// A track of another kind (a time code's one sample for the whole
// recording, a last data sample that lasts until the recording's end) ends
// where the kept pictures and sound end, not where the whole recording did.
void KeptIndex::EndWithPicturesAndSound(std::uint32_t movieTimescale)
{
    std::uint64_t end = 0;
    for (std::size_t i = 0; i < tables_.size(); ++i)
        if (kept_[i].handler == "vide" || kept_[i].handler == "soun")
            end = std::max(end, tables_[i].TrackDuration());
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        KeptTables& t = tables_[i];
        const std::uint32_t timescale = kept_[i].timescale;
        if (end == 0 || t.TrackDuration() <= end || t.durations.empty() || timescale == 0 || movieTimescale == 0)
            continue;
        auto& [count, last] = t.durations.back();
        const std::uint64_t excess = (t.TrackDuration() - end) * timescale / movieTimescale;
        const std::uint32_t shortened = static_cast<std::uint32_t>(last - std::min<std::uint64_t>(excess, last));
        if (count > 1) {
            --count;
            t.durations.push_back({1, shortened});
        } else {
            last = shortened;
        }
        t.mediaDuration -= std::min<std::uint64_t>(excess, t.mediaDuration);
        t.shownEnd -= std::min(t.TrackDuration() - end, t.shownEnd);
        kept_[i].duration = t.mediaDuration;
    }
}

ByteString KeptIndex::Moov(std::int64_t moveBy, bool wide) const
{
    const std::vector<Node> top = ChildrenOf(moov_, 0, moov_.size());
    Moving moving{moveBy, wide, 0};
    return Box("moov", Rebuilt(top[0], moving, 0));
}

ByteString KeptIndex::Rebuilt(const Node& parent, Moving& moving, int depth) const
{
    // moov, trak, mdia, minf, stbl: deeper nesting is not an index's.
    constexpr int kDeepest = 8;
    ByteString out;
    for (const Node& child : ChildrenOf(moov_, parent)) {
        if (IsContainer(child.type) && depth < kDeepest) {
            Append(out, Box(child.type.c_str(), Rebuilt(child, moving, depth + 1)));
            if (child.type == "trak")
                ++moving.track;
        } else {
            Append(out, RebuiltLeaf(child, parent.type, moving));
        }
    }
    return out;
}

std::uint64_t KeptIndex::MovieDuration() const
{
    std::uint64_t longest = 0;
    for (const KeptTables& t : tables_)
        longest = std::max(longest, t.TrackDuration());
    return longest;
}

ByteString KeptIndex::RebuiltLeaf(const Node& box, const std::string& parent, const Moving& moving) const
{
    const ByteString& b = moov_;
    ByteString copy = Copy(b, box);
    if (box.type == "mvhd") {
        SetDuration(copy, b, box, false, MovieDuration());
        return copy;
    }
    if (box.type == "gps ")
        return FreeGpsIndex(box, moving.moveBy);
    if (moving.track >= tables_.size())
        return copy;
    const KeptTables& t = tables_[moving.track];
    if (box.type == "tkhd")
        SetDuration(copy, b, box, true, t.TrackDuration());
    else if (box.type == "mdhd")
        SetDuration(copy, b, box, false, t.mediaDuration);
    else if (box.type == "elst")
        return ClampedEdits(b, box, t.TrackDuration());
    else if (parent == "stbl")
        return SampleTable(box, t, moving);
    return copy;
}

// A box of a track's sample table, for the kept samples only; a table this
// program does not rebuild (sample groups, ...) is left out.
ByteString KeptIndex::SampleTable(const Node& box, const KeptTables& t, const Moving& moving) const
{
    const std::string& type = box.type;
    if (type == "stsd")
        return Copy(moov_, box);
    if (type == "stts")
        return RunsBox("stts", t.durations, 0);
    if (type == "ctts")
        return RunsBox("ctts", t.showings, t.showingsVersion);
    if (type == "stss")
        return KeysBox(t.keys);
    if (type == "stsz")
        return SizesBox(t);
    if (type == "stsc")
        return ChunkRunsBox(t);
    if (type == "stco" || type == "co64")
        return ChunkOffsetsBox(t, moving.moveBy, moving.wide);
    if (type == "sdtp")
        return FullBox("sdtp", t.dependencies);
    return {};
}

ByteString KeptIndex::FreeGpsIndex(const Node& gps, std::int64_t moveBy) const
{
    ByteString b(moov_.begin() + long(gps.payload), moov_.begin() + long(std::min(gps.payload + 4, gps.end)));
    PutU32(b, static_cast<std::uint32_t>(freeGpsBlocks_.size()));
    for (const auto& [offset, size] : freeGpsBlocks_) {
        PutU32(b, static_cast<std::uint32_t>(static_cast<std::int64_t>(offset) + moveBy));
        PutU32(b, size);
    }
    return Box("gps ", b);
}
