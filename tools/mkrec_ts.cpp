// Novatek cameras' MPEG transport streams: ffmpeg's stream of the video,
// with a GPS record a second added on PID 0x300 as the cameras write it
// (ExifTool's M2TS documentation describes the record: the freeGPS compact
// layout without its 16-byte block header).
#include "mkrec_bytes.h"
#include "mkrec_camera.h"
#include "mkrec_writers.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

constexpr std::size_t kPacket = 188;
constexpr unsigned kVideoPid = 0x100;  // ffmpeg's first stream, with -mpegts_start_pid 0x100
constexpr unsigned kGpsPid = 0x300;
constexpr std::int64_t kPtsPerSecond = 90000;

unsigned PidOf(const Bytes& ts, std::size_t at)
{
    return ((ts[at + 1] & 0x1f) << 8) | ts[at + 2];
}

// The presentation time of the PES packet a packet starts, if it starts one with a time.
std::optional<std::int64_t> StartedPts(const Bytes& ts, std::size_t at)
{
    if (!(ts[at + 1] & 0x40))
        return std::nullopt;
    std::size_t p = at + 4;
    if (ts[at + 3] & 0x20)
        p += 1u + ts[at + 4];
    if (p + 14 > at + kPacket || ts[p] != 0 || ts[p + 1] != 0 || ts[p + 2] != 1 || !(ts[p + 7] & 0x80))
        return std::nullopt;
    const unsigned char* t = &ts[p + 9];
    return (std::int64_t(t[0] & 0x0e) << 29) | (std::int64_t(t[1]) << 22) | (std::int64_t(t[2] & 0xfe) << 14) |
           (std::int64_t(t[3]) << 7) | (t[4] >> 1);
}

// A private stream's PES packet holding `data`, with its time when given.
Bytes Pes(const Bytes& data, std::optional<std::int64_t> pts)
{
    Bytes header = {0x80, static_cast<std::uint8_t>(pts ? 0x80 : 0x00), static_cast<std::uint8_t>(pts ? 5 : 0)};
    if (pts) {
        const std::int64_t v = *pts;
        header.push_back(static_cast<std::uint8_t>(0x21 | ((v >> 29) & 0x0e)));
        header.push_back(static_cast<std::uint8_t>(v >> 22));
        header.push_back(static_cast<std::uint8_t>(((v >> 14) & 0xfe) | 1));
        header.push_back(static_cast<std::uint8_t>(v >> 7));
        header.push_back(static_cast<std::uint8_t>(((v << 1) & 0xfe) | 1));
    }
    Bytes pes = {0, 0, 1, 0xbd};
    PutBE16(pes, static_cast<std::uint32_t>(header.size() + data.size()));
    PutBytes(pes, header);
    PutBytes(pes, data);
    return pes;
}

// The PES packet cut into transport packets on `pid`, the last one filled
// out by its adaptation field's stuffing.
void PutPackets(Bytes& out, unsigned pid, const Bytes& pes, unsigned& counter)
{
    for (std::size_t at = 0; at < pes.size();) {
        const std::size_t room = kPacket - 4;
        const std::size_t take = std::min(room, pes.size() - at);
        Bytes packet = {0x47, static_cast<std::uint8_t>((at == 0 ? 0x40 : 0) | (pid >> 8)), static_cast<std::uint8_t>(pid),
                        static_cast<std::uint8_t>((take < room ? 0x30 : 0x10) | (counter++ & 0x0f))};
        if (take < room) {
            const std::size_t fill = room - take;  // the adaptation field, its length byte included
            packet.push_back(static_cast<std::uint8_t>(fill - 1));
            if (fill > 1) {
                packet.push_back(0);
                packet.insert(packet.end(), fill - 2, 0xff);
            }
        }
        packet.insert(packet.end(), pes.begin() + static_cast<long>(at), pes.begin() + static_cast<long>(at + take));
        PutBytes(out, packet);
        at += take;
    }
}

Bytes CameraPreamble()
{
    Bytes b = {0x01, 0x00, 0xff, 0x00};
    PutText(b, "01234578abcdefg\n");
    PutZeros(b, 0x44 - b.size());
    PutText(b, "01234578qwertyuiop\n");
    PutZeros(b, 0x84 - b.size());
    PutText(b, "0123456789abcdef0123456789abcdef");
    PutZeros(b, 164 - b.size());
    return b;
}

// What a receiver without a fix may report: a factory's default place
// (Shenzhen), standing still.
RoutePoint InventedFix(RoutePoint p)
{
    p.fix = true;
    p.latitude = 22.5431;
    p.longitude = 114.0579;
    p.knots = 0;
    p.course = 0;
    return p;
}

}  // namespace

std::string WriteRecorderTs(const std::string& outPath, const RecordingSpec& spec, const TsOptions& options)
{
    const std::string plain = outPath + ".plain.ts";
    if (std::string error = RunFfmpeg({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", spec.videoPath, "-c", "copy",
                                       "-f", "mpegts", "-mpegts_start_pid", "0x100", plain},
                                      plain);
        !error.empty())
        return error;
    Bytes ts;
    const bool read = ReadWholeFile(plain, ts);
    std::filesystem::remove(plain);
    if (!read || ts.size() < kPacket)
        return "cannot read ffmpeg's stream " + plain;

    std::optional<std::int64_t> first;
    std::size_t second = 0;
    unsigned counter = 0;
    Bytes out;
    auto putRecord = [&] {
        if (second == static_cast<std::size_t>(options.lost) || options.ligogpsTrailer) {
            ++second;
            return;
        }
        Bytes data = options.preamble ? CameraPreamble() : Bytes{};
        RoutePoint point = spec.route[second];
        if (second < static_cast<std::size_t>(std::max(options.invented, 0)))
            point = InventedFix(point);
        const std::time_t when = spec.start + static_cast<std::time_t>(second);
        if (options.ligogps) {
            // A fuzzed block's payload is 200 bytes: the block and 48 bytes of the camera's.
            data = LigoBlock({LigoRecord(point, when, static_cast<std::uint32_t>(second))});
            PutZeros(data, 48);
        } else {
            PutBytes(data, FreeGpsCompactRecord(point, when));
        }
        const auto pts = first && options.withPts ? std::optional(*first + static_cast<std::int64_t>(second) * kPtsPerSecond) : std::nullopt;
        PutPackets(out, kGpsPid, Pes(data, pts), counter);
        ++second;
    };
    for (std::size_t at = 0; at + kPacket <= ts.size(); at += kPacket) {
        if (PidOf(ts, at) == kVideoPid) {
            if (const auto pts = StartedPts(ts, at)) {
                if (!first)
                    first = pts;
                while (second < spec.route.size() && *pts >= *first + static_cast<std::int64_t>(second) * kPtsPerSecond)
                    putRecord();
            }
        }
        out.insert(out.end(), ts.begin() + static_cast<long>(at), ts.begin() + static_cast<long>(at + kPacket));
    }
    while (second < spec.route.size())
        putRecord();
    if (options.ligogpsTrailer)
        PutBytes(out, LigoTrailer(spec, "####"));
    return WriteWholeFile(outPath, out) ? std::string() : "cannot write " + outPath;
}
