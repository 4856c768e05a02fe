#include "TransportStream.h"

#include "BinaryFile.h"
#include "FreeGpsTrack.h"
#include "InventedFixes.h"
#include "LigoGps.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char kSync = 0x47;
constexpr unsigned kPatPid = 0;
constexpr unsigned kGpsPid = 0x300;
constexpr unsigned kNoPid = 0x2000;
constexpr std::size_t kTsPacket = 188;
constexpr std::size_t kMaxPes = 4096;        // a GPS record's PES is a few hundred bytes
constexpr std::size_t kRecordSize = 56;      // clock, letters, four floats, accelerometer
constexpr std::size_t kCameraPreamble = 164;  // some cameras' own bytes before the record
constexpr double kPtsPerSecond = 90000;
constexpr std::int64_t kPtsWrap = std::int64_t(1) << 33;

// Where each packet's sync byte is: plain 188-byte packets, or 192 with a
// four-byte time code first.
struct PacketLayout {
    std::size_t size = kTsPacket;
    std::size_t syncAt = 0;
};

std::optional<PacketLayout> LayoutOf(BinaryFile& file)
{
    std::array<unsigned char, 3 * 192 + 4> head{};
    if (!file.Seek(0))
        return std::nullopt;
    const std::size_t got = file.Read(head.data(), head.size());
    for (const PacketLayout layout : {PacketLayout{188, 0}, PacketLayout{192, 4}}) {
        std::size_t packets = 0;
        bool synced = true;
        for (std::size_t at = layout.syncAt; at + kTsPacket <= got + layout.syncAt && at < got && packets < 3;
             at += layout.size, ++packets)
            synced = synced && head[at] == kSync;
        // Two packets at least, so that a file that merely starts with 'G' is no stream.
        if (synced && packets >= 2 && head[layout.syncAt + layout.size] == kSync)
            return layout;
    }
    return std::nullopt;
}

bool HasOptionalPesHeader(unsigned char streamId)
{
    switch (streamId) {
    case 0xbc: case 0xbe: case 0xbf: case 0xf0: case 0xf1: case 0xf2: case 0xf8: case 0xff: return false;
    default: return true;
    }
}

// The presentation time of a PES packet that starts at `p`, where it has one.
std::optional<std::int64_t> PesPts(const unsigned char* p, std::size_t n)
{
    if (n < 14 || p[0] != 0 || p[1] != 0 || p[2] != 1 || !HasOptionalPesHeader(p[3]) || (p[6] & 0xc0) != 0x80 ||
        !(p[7] & 0x80))
        return std::nullopt;
    return (std::int64_t(p[9] & 0x0e) << 29) | (std::int64_t(p[10]) << 22) | (std::int64_t(p[11] & 0xfe) << 14) |
           (std::int64_t(p[12]) << 7) | (p[13] >> 1);
}

// Where a PES packet's payload starts; 0 when `p` starts no PES packet.
std::size_t PesPayloadStart(const unsigned char* p, std::size_t n)
{
    if (n < 6 || p[0] != 0 || p[1] != 0 || p[2] != 1)
        return 0;
    if (!HasOptionalPesHeader(p[3]))
        return 6;
    if (n < 9 || (p[6] & 0xc0) != 0x80)
        return 0;
    return std::min<std::size_t>(n, 9u + p[8]);
}

bool IsVideoStreamType(unsigned type)
{
    return type == 0x01 || type == 0x02 || type == 0x1b || type == 0x24 || type == 0x10;
}

// A record's fix and the presentation time of the PES packet it came in.
struct GpsRecord {
    std::optional<std::int64_t> pts;
    GpsSample fix;
    std::optional<GSample> g;
};

GpsRecord FromFreeGps(std::optional<std::int64_t> pts, const FreeGpsRecord& f)
{
    GpsRecord r{pts, {0, f.fix, f.latitude, f.longitude, f.kmh, f.course, f.utc}, std::nullopt};
    if (f.hasG)
        r.g = GSample{0, f.gx, f.gy, f.gz};
    return r;
}

GpsRecord FromLigo(std::optional<std::int64_t> pts, const LigoFix& f)
{
    TimedSamples one;
    AppendLigoFix(f, 0, one);
    return {pts, one.gps.front(), one.g.empty() ? std::nullopt : std::optional(one.g.front())};
}

// A LIGOGPSINFO block's fuzzing follows its flags only in a payload of 200
// bytes (ExifTool's observation of these cameras): shorter ones are plain.
constexpr std::size_t kFuzzedLigoPayload = 200;

// The record at the start of a payload or after a camera's preamble, read as
// the freeGPS compact layout it is without that layout's block header.
std::optional<FreeGpsRecord> DecodeRecord(const std::vector<unsigned char>& payload)
{
    for (const std::size_t at : {std::size_t(0), kCameraPreamble}) {
        if (payload.size() < at + kRecordSize || (payload[at + 24] != 'A' && payload[at + 24] != 'V'))
            continue;
        std::array<unsigned char, 256> block{};
        const std::size_t header = 16;
        block[2] = 1;  // 256 bytes, big-endian
        std::memcpy(block.data() + 4, "freeGPS ", 8);
        std::memcpy(block.data() + header, payload.data() + at, std::min(payload.size() - at, block.size() - header));
        if (auto record = DecodeFreeGpsBlock(block.data(), block.size()))
            return record;
    }
    return std::nullopt;
}

// Follows the packets: the PAT to the PMTs, the PMTs to the pictures' PID,
// the pictures' presentation times, and PID 0x300's PES packets.
class Demuxer {
public:
    Demuxer() = default;
    // For a stretch after the start: the pictures' PID and first time as found there.
    Demuxer(unsigned videoPid, std::optional<std::int64_t> firstPts) : videoPid_(videoPid)
    {
        if (firstPts) {
            firstPts_ = *firstPts;
            latestPts_ = previousPts_ = *firstPts;
        }
    }

    void Packet(const unsigned char* p)
    {
        const unsigned pid = ((p[1] & 0x1f) << 8) | p[2];
        const bool unitStart = p[1] & 0x40;
        const unsigned control = (p[3] >> 4) & 3;
        if (!(control & 1))
            return;  // no payload
        std::size_t at = 4;
        if (control & 2)
            at += 1u + p[4];
        if (at >= kTsPacket)
            return;
        const unsigned char* payload = p + at;
        const std::size_t size = kTsPacket - at;
        if (pid == kPatPid || std::find(pmtPids_.begin(), pmtPids_.end(), pid) != pmtPids_.end()) {
            if (unitStart)
                Section(pid, payload, size);
        } else if (pid == videoPid_) {
            if (unitStart)
                Picture(payload, size);
        } else if (pid == kGpsPid) {
            Gps(unitStart, payload, size);
        }
    }

    // The last record's PES ends with the stream.
    void End() { FlushGps(); }

    const std::vector<GpsRecord>& Records() const { return records_; }
    bool SawGps() const { return sawGps_; }
    bool Courses() const { return courses_; }  // false: a kind of record without a course came

    double Duration() const
    {
        if (!firstPts_ || !interval_)
            return 0;
        return static_cast<double>(latestPts_ - *firstPts_ + interval_) / kPtsPerSecond;
    }

    std::optional<std::int64_t> FirstPicture() const { return firstPts_; }
    unsigned VideoPid() const { return videoPid_; }

private:
    void Section(unsigned pid, const unsigned char* p, std::size_t n)
    {
        const std::size_t pointer = p[0];
        if (1 + pointer + 8 > n)
            return;
        const unsigned char* s = p + 1 + pointer;
        const std::size_t length = std::min<std::size_t>(((s[1] & 0x0f) << 8) | s[2], n - 1 - pointer - 3);
        if (length < 9)
            return;
        const std::size_t end = 3 + length - 4;  // before the CRC
        if (pid == kPatPid && s[0] == 0x00) {
            for (std::size_t at = 8; at + 4 <= end; at += 4) {
                const unsigned program = (s[at] << 8) | s[at + 1];
                const unsigned map = ((s[at + 2] & 0x1f) << 8) | s[at + 3];
                if (program != 0 && pmtPids_.size() < 16 && std::find(pmtPids_.begin(), pmtPids_.end(), map) == pmtPids_.end())
                    pmtPids_.push_back(map);
            }
        } else if (s[0] == 0x02 && videoPid_ == kNoPid && end >= 12) {
            const std::size_t infoLength = ((s[10] & 0x0f) << 8) | s[11];
            for (std::size_t at = 12 + infoLength; at + 5 <= end;) {
                const unsigned type = s[at];
                const unsigned streamPid = ((s[at + 1] & 0x1f) << 8) | s[at + 2];
                if (IsVideoStreamType(type)) {
                    videoPid_ = streamPid;
                    return;
                }
                at += 5u + (((s[at + 3] & 0x0f) << 8) | s[at + 4]);
            }
        }
    }

    void Picture(const unsigned char* p, std::size_t n)
    {
        const auto pts = PesPts(p, n);
        if (!pts)
            return;
        if (!firstPts_) {
            firstPts_ = latestPts_ = previousPts_ = *pts;
            return;
        }
        const std::int64_t unwrapped = Unwrapped(*pts);
        const std::int64_t step = unwrapped > previousPts_ ? unwrapped - previousPts_ : previousPts_ - unwrapped;
        if (step > 0 && (interval_ == 0 || step < interval_))
            interval_ = step;
        previousPts_ = unwrapped;
        latestPts_ = std::max(latestPts_, unwrapped);
    }

    // A time after the 33-bit clock turned over counts on from before it.
    std::int64_t Unwrapped(std::int64_t pts) const
    {
        while (pts + kPtsWrap / 2 < previousPts_)
            pts += kPtsWrap;
        return pts;
    }

    void Gps(bool unitStart, const unsigned char* p, std::size_t n)
    {
        if (unitStart) {
            FlushGps();
            const std::size_t start = PesPayloadStart(p, n);
            if (start == 0)
                return;
            gpsPts_ = PesPts(p, n);
            gpsOpen_ = true;
            p += start;
            n -= start;
        }
        if (gpsOpen_ && gps_.size() + n <= kMaxPes)
            gps_.insert(gps_.end(), p, p + n);
    }

    void FlushGps()
    {
        if (gpsOpen_ && records_.size() < kMaxTimedSamples) {
            if (StartsLigoBlock(gps_.data(), gps_.size())) {
                sawGps_ = true;
                for (const LigoFix& fix : ReadLigoBlock(gps_.data(), gps_.size(), gps_.size() != kFuzzedLigoPayload)) {
                    records_.push_back(FromLigo(gpsPts_, fix));
                    courses_ = courses_ && fix.course >= 0;
                }
            } else if (auto record = DecodeRecord(gps_)) {
                sawGps_ = true;
                records_.push_back(FromFreeGps(gpsPts_, *record));
            }
        }
        gps_.clear();
        gpsOpen_ = false;
        gpsPts_.reset();
    }

    std::vector<unsigned> pmtPids_;
    unsigned videoPid_ = kNoPid;
    std::optional<std::int64_t> firstPts_;
    std::int64_t latestPts_ = 0, previousPts_ = 0, interval_ = 0;
    std::vector<unsigned char> gps_;
    std::optional<std::int64_t> gpsPts_;
    bool gpsOpen_ = false;
    bool sawGps_ = false;
    bool courses_ = true;
    std::vector<GpsRecord> records_;
};

// The first place from `from` on where two packets' sync bytes follow each
// other; past the last place the chunk can show that when there is none.
std::size_t Resync(const std::vector<unsigned char>& chunk, std::size_t from, std::size_t got, const PacketLayout& layout)
{
    const std::size_t last = got - layout.size;  // the second sync byte must lie in the chunk
    for (std::size_t k = from; k + layout.syncAt + layout.size < got; ++k) {
        if (chunk[k + layout.syncAt] == kSync && chunk[k + layout.syncAt + layout.size] == kSync)
            return k;
    }
    return std::max(from, last + 1);
}

// Every packet of the file in turn; after bytes that are no packet, on
// from the next place where two packets' sync bytes follow each other.
void ReadPackets(BinaryFile& file, const PacketLayout& layout, Demuxer& demuxer, std::uint64_t from = 0,
                 std::uint64_t to = UINT64_MAX)
{
    std::vector<unsigned char> chunk(layout.size * 4096);
    for (std::uint64_t at = from; at < to && file.Seek(at);) {
        const std::size_t got = file.Read(chunk.data(), chunk.size());
        if (got < layout.size)
            break;
        std::size_t k = 0;
        while (k + layout.size <= got) {
            if (chunk[k + layout.syncAt] == kSync) {
                demuxer.Packet(chunk.data() + k + layout.syncAt);
                k += layout.size;
            } else {
                k = Resync(chunk, k + 1, got, layout);
            }
        }
        if (got < chunk.size())
            break;
        at += k;
    }
    demuxer.End();
}

// The length of the stream whose start `head` read, by the pictures from
// `from` to the end.
double ReadPacketsOnFrom(BinaryFile& file, const PacketLayout& layout, const Demuxer& head, std::uint64_t from)
{
    Demuxer tail(head.VideoPid(), head.FirstPicture());
    ReadPackets(file, layout, tail, from);
    return std::max(head.Duration(), tail.Duration());
}

// A record's time: its presentation time less the first picture's (or the
// first record's, in a stream without pictures); without one, a second after
// the record before.
double RecordTime(const GpsRecord& r, std::optional<std::int64_t> origin, double previous)
{
    if (!r.pts || !origin)
        return previous + 1;
    std::int64_t ticks = (*r.pts - *origin) % kPtsWrap;
    if (ticks > kPtsWrap / 2)
        ticks -= kPtsWrap;
    else if (ticks < -kPtsWrap / 2)
        ticks += kPtsWrap;
    return static_cast<double>(ticks) / kPtsPerSecond;
}

}  // namespace

bool IsTransportStream(BinaryFile& file)
{
    return LayoutOf(file).has_value();
}

double TransportStreamSeconds(BinaryFile& file)
{
    const auto layout = LayoutOf(file);
    if (!layout)
        return 0;
    constexpr std::uint64_t kEnds = 4u << 20;  // the PMT and the first pictures; the last pictures
    Demuxer head;
    ReadPackets(file, *layout, head, 0, kEnds);
    if (file.Size() <= kEnds)
        return head.Duration();
    const std::uint64_t lastPackets = (file.Size() - kEnds) / layout->size * layout->size;
    return ReadPacketsOnFrom(file, *layout, head, std::max(kEnds, lastPackets));
}

std::optional<TransportStreamInfo> ReadTransportStream(BinaryFile& file, TimedSamples& out)
{
    const auto layout = LayoutOf(file);
    if (!layout)
        return std::nullopt;
    Demuxer demuxer;
    ReadPackets(file, *layout, demuxer);
    const auto& records = demuxer.Records();
    std::optional<std::int64_t> origin = demuxer.FirstPicture();
    if (!origin && !records.empty())
        origin = records.front().pts;
    double time = -1;
    for (const GpsRecord& r : records) {
        time = RecordTime(r, origin, time);
        out.gps.push_back(r.fix);
        out.gps.back().time = time;
        if (r.g) {
            out.g.push_back(*r.g);
            out.g.back().time = time;
        }
    }
    FinishFixes(out.gps, demuxer.Courses());
    return TransportStreamInfo{demuxer.SawGps(), demuxer.Duration()};
}
