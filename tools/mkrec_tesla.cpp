// A Tesla's dashcam recording, from the layout its owners' documentation
// gives: six cameras' MP4 files named by the minute's local time, H.264 with
// the car's Protocol Buffers message in an SEI unit before each picture of
// the front camera, and for a saved or sentry event the event's event.json.

#include "mkrec_bytes.h"
#include "mkrec_writers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr double kKmhPerKnot = 1.852;
constexpr double kStandardGravity = 9.80665;
constexpr std::uint32_t kSeconds1904To1970 = 2082844800u;

// --- the message ---------------------------------------------------------

void PutVarint(Bytes& b, std::uint64_t v)
{
    for (; v >= 0x80; v >>= 7)
        b.push_back(static_cast<std::uint8_t>(v | 0x80));
    b.push_back(static_cast<std::uint8_t>(v));
}

// Proto3 leaves out a field of value 0; so does the car.
void PutVarintField(Bytes& b, int number, std::uint64_t v)
{
    if (v == 0)
        return;
    PutVarint(b, static_cast<std::uint64_t>(number) << 3);
    PutVarint(b, v);
}

void PutFloatField(Bytes& b, int number, float v)
{
    if (v == 0)
        return;
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutVarint(b, static_cast<std::uint64_t>(number) << 3 | 5);
    PutLE32(b, bits);
}

void PutDoubleField(Bytes& b, int number, double v)
{
    if (v == 0)
        return;
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    PutVarint(b, static_cast<std::uint64_t>(number) << 3 | 1);
    PutLE32(b, static_cast<std::uint32_t>(bits));
    PutLE32(b, static_cast<std::uint32_t>(bits >> 32));
}

// The car's part of second `s` (see TeslaSpec).
struct CarState {
    int gear = 0;  // 0 P, 1 D
    float accelerator = 0, steering = 0;
    bool left = false, right = false, brake = false;
    int assist = 0;  // 2: autosteer
};

CarState CarStateAt(const Route& route, std::size_t s)
{
    const RoutePoint& p = route[s];
    const RoutePoint& next = s + 1 < route.size() ? route[s + 1] : p;
    const double kmh = p.knots * kKmhPerKnot, gained = (next.knots - p.knots) * kKmhPerKnot;
    const double turn = std::remainder(next.course - p.course, 360.0);
    CarState car;
    car.gear = kmh > 0 ? 1 : 0;
    car.accelerator = static_cast<float>(std::clamp(gained * 10, 0.0, 100.0));
    car.brake = gained < 0;
    car.steering = static_cast<float>(turn * 10);
    car.left = car.steering < -45;
    car.right = car.steering > 45;
    car.assist = kmh > 40 ? 2 : 0;
    return car;
}

Bytes CarMessage(const Route& route, std::size_t second, std::uint64_t frame, const std::string& damage)
{
    const RoutePoint& p = route[second];
    const CarState car = CarStateAt(route, second);
    const float speed = static_cast<float>(p.knots * kKmhPerKnot / 3.6);
    Bytes m;
    PutVarintField(m, 1, 1);  // the layout's version
    if (damage == "huge-length") {
        PutVarint(m, 20u << 3 | 2);
        PutVarint(m, std::uint64_t(1) << 62);
    }
    if (damage == "wrong-types") {
        PutDoubleField(m, 2, car.gear);
        PutVarintField(m, 4, static_cast<std::uint64_t>(speed));
        PutFloatField(m, 11, static_cast<float>(p.latitude));
    } else {
        PutVarintField(m, 2, static_cast<std::uint64_t>(car.gear));
        PutFloatField(m, 4, speed);
    }
    PutVarintField(m, 3, frame);
    PutFloatField(m, 5, car.accelerator);
    PutFloatField(m, 6, car.steering);
    PutVarintField(m, 7, car.left);
    PutVarintField(m, 8, car.right);
    PutVarintField(m, 9, car.brake);
    PutVarintField(m, 10, static_cast<std::uint64_t>(car.assist));
    if (p.fix && damage != "wrong-types") {
        PutDoubleField(m, 11, p.latitude);
        PutDoubleField(m, 12, p.longitude);
        PutDoubleField(m, 13, p.course);
    }
    PutDoubleField(m, 14, p.gx * kStandardGravity);
    PutDoubleField(m, 15, p.gy * kStandardGravity);
    PutDoubleField(m, 16, p.gz * kStandardGravity);
    if (damage == "cut-sei")
        m.resize(m.size() - 5);  // into the last acceleration
    return m;
}

// The SEI unit: unregistered user data of the car's marker and message,
// with emulation prevention bytes where the message has two zeros in a row.
Bytes SeiUnit(const Bytes& message)
{
    Bytes payload = {0x42, 0x42, 0x42, 0x69};
    PutBytes(payload, message);
    Bytes rbsp = {5};  // unregistered user data
    std::size_t size = payload.size();
    for (; size >= 255; size -= 255)
        rbsp.push_back(0xFF);
    rbsp.push_back(static_cast<std::uint8_t>(size));
    PutBytes(rbsp, payload);
    rbsp.push_back(0x80);
    Bytes unit = {0x06};
    int zeros = 0;
    for (std::uint8_t byte : rbsp) {
        if (zeros >= 2 && byte <= 3) {
            unit.push_back(3);
            zeros = 0;
        }
        unit.push_back(byte);
        zeros = byte == 0 ? zeros + 1 : 0;
    }
    return unit;
}

// --- the H.264 stream ----------------------------------------------------

// The units of an Annex B stream, start codes taken off.
std::vector<Bytes> AnnexBUnits(const Bytes& stream)
{
    std::vector<Bytes> units;
    std::size_t start = std::string::npos;
    for (std::size_t i = 0; i + 3 <= stream.size(); ++i) {
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1) {
            if (start != std::string::npos) {
                std::size_t end = i;
                while (end > start && stream[end - 1] == 0)
                    --end;
                units.emplace_back(stream.begin() + long(start), stream.begin() + long(end));
            }
            start = i + 3;
            i += 2;
        }
    }
    if (start != std::string::npos && start < stream.size())
        units.emplace_back(stream.begin() + long(start), stream.end());
    return units;
}

struct Picture {
    std::vector<Bytes> units;  // before the car's SEI goes in
    bool key = false;
};

struct Stream {
    Bytes sps, pps;
    std::vector<Picture> pictures;
};

// Pictures by their first slice (first_mb_in_slice 0: its first bit set);
// parameter sets go to the sample entry, delimiters away.
Stream SplitPictures(const Bytes& annexB)
{
    Stream s;
    std::vector<Bytes> pending;
    for (Bytes& unit : AnnexBUnits(annexB)) {
        const int type = unit.empty() ? 0 : unit[0] & 0x1F;
        if (type == 7)
            s.sps = unit;
        else if (type == 8)
            s.pps = unit;
        else if (type == 1 || type == 5) {
            if ((unit.size() > 1 && (unit[1] & 0x80)) || s.pictures.empty()) {
                s.pictures.push_back({std::move(pending), type == 5});
                pending.clear();
            }
            s.pictures.back().units.push_back(std::move(unit));
        } else if (type != 9) {
            pending.push_back(std::move(unit));
        }
    }
    return s;
}

// --- the MP4 file ----------------------------------------------------------

Bytes FullAtom(const std::string& type, std::uint32_t versionFlags, const Bytes& rest)
{
    return Atom(type, FullBox(versionFlags, rest));
}

struct Geometry {
    std::uint32_t width = 0, height = 0, timescale = 0, frameTicks = 1000, created = 0;
    std::uint32_t Duration(std::size_t frames) const { return static_cast<std::uint32_t>(frames) * frameTicks; }
};

Bytes SampleEntry(const Stream& s, const Geometry& g)
{
    Bytes avcC = {1, s.sps.size() > 3 ? s.sps[1] : std::uint8_t(66), s.sps.size() > 3 ? s.sps[2] : std::uint8_t(0),
                  s.sps.size() > 3 ? s.sps[3] : std::uint8_t(30), 0xFF, 0xE1};
    PutBE16(avcC, static_cast<std::uint32_t>(s.sps.size()));
    PutBytes(avcC, s.sps);
    avcC.push_back(1);
    PutBE16(avcC, static_cast<std::uint32_t>(s.pps.size()));
    PutBytes(avcC, s.pps);
    Bytes entry;
    PutZeros(entry, 6);
    PutBE16(entry, 1);  // data reference
    PutZeros(entry, 16);
    PutBE16(entry, g.width);
    PutBE16(entry, g.height);
    PutBE32(entry, 0x480000);  // 72 dpi
    PutBE32(entry, 0x480000);
    PutBE32(entry, 0);
    PutBE16(entry, 1);  // frames per sample
    PutZeros(entry, 32);  // compressor name
    PutBE16(entry, 24);
    PutBE16(entry, 0xFFFF);
    PutBytes(entry, Atom("avcC", avcC));
    return Atom("avc1", entry);
}

Bytes SampleTable(const Stream& s, const Geometry& g, const std::vector<std::uint32_t>& sizes,
                  const std::vector<std::uint32_t>& offsets)
{
    Bytes stsd, stts, stss, stsc, stsz, stco;
    PutBE32(stsd, 1);
    PutBytes(stsd, SampleEntry(s, g));
    for (std::uint32_t v : {1u, static_cast<std::uint32_t>(sizes.size()), g.frameTicks})
        PutBE32(stts, v);
    Bytes keys;
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        if (s.pictures[i].key)
            PutBE32(keys, static_cast<std::uint32_t>(i + 1));
    }
    PutBE32(stss, static_cast<std::uint32_t>(keys.size() / 4));
    PutBytes(stss, keys);
    for (std::uint32_t v : {1u, 1u, 1u, 1u})
        PutBE32(stsc, v);
    PutBE32(stsz, 0);
    PutBE32(stsz, static_cast<std::uint32_t>(sizes.size()));
    PutBE32(stco, static_cast<std::uint32_t>(offsets.size()));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        PutBE32(stsz, sizes[i]);
        PutBE32(stco, offsets[i]);
    }
    Bytes stbl;
    for (const auto& [type, body] : {std::pair{"stsd", &stsd}, {"stts", &stts}, {"stss", &stss}, {"stsc", &stsc},
                                     {"stsz", &stsz}, {"stco", &stco}})
        PutBytes(stbl, FullAtom(type, 0, *body));
    return Atom("stbl", stbl);
}

Bytes Movie(const Stream& s, const Geometry& g, const std::vector<std::uint32_t>& sizes,
            const std::vector<std::uint32_t>& offsets)
{
    const std::uint32_t duration = g.Duration(sizes.size());
    Bytes mvhd;
    for (std::uint32_t v : {g.created, g.created, g.timescale, duration, 0x10000u})
        PutBE32(mvhd, v);
    PutBE16(mvhd, 0x100);
    PutZeros(mvhd, 10);
    PutBytes(mvhd, UnityMatrix());
    PutZeros(mvhd, 24);
    PutBE32(mvhd, 2);  // next track
    Bytes tkhd;
    for (std::uint32_t v : {g.created, g.created, 1u, 0u, duration})
        PutBE32(tkhd, v);
    PutZeros(tkhd, 16);
    PutBytes(tkhd, UnityMatrix());
    PutBE32(tkhd, g.width << 16);
    PutBE32(tkhd, g.height << 16);
    Bytes mdhd;
    for (std::uint32_t v : {g.created, g.created, g.timescale, duration})
        PutBE32(mdhd, v);
    PutBE16(mdhd, 0x55C4);  // undetermined language
    PutBE16(mdhd, 0);
    Bytes hdlr;
    PutZeros(hdlr, 4);
    PutText(hdlr, "vide");
    PutZeros(hdlr, 12);
    PutText(hdlr, "VideoHandler");
    hdlr.push_back(0);
    Bytes dref;
    PutBE32(dref, 1);
    PutBytes(dref, FullAtom("url ", 1, {}));
    Bytes minf = FullAtom("vmhd", 1, Bytes(8, 0));
    PutBytes(minf, Atom("dinf", FullAtom("dref", 0, dref)));
    PutBytes(minf, SampleTable(s, g, sizes, offsets));
    Bytes mdia = FullAtom("mdhd", 0, mdhd);
    PutBytes(mdia, FullAtom("hdlr", 0, hdlr));
    PutBytes(mdia, Atom("minf", minf));
    Bytes trak = FullAtom("tkhd", 3, tkhd);
    PutBytes(trak, Atom("mdia", mdia));
    Bytes moov = FullAtom("mvhd", 0, mvhd);
    PutBytes(moov, Atom("trak", trak));
    return Atom("moov", moov);
}

void PutUnit(Bytes& sample, const Bytes& unit, std::uint32_t length)
{
    PutBE32(sample, length);
    PutBytes(sample, unit);
}

// From the middle on, 20000 entries that all name one frame holding 31 SEI
// units of another's user data (4000 bytes each) before the car's: read once
// per entry, it would cost gigabytes.
void OverlapSecondHalf(Bytes& media, std::vector<std::uint32_t>& sizes, std::vector<std::uint32_t>& offsets,
                       const Bytes& message, const Picture& picture)
{
    constexpr std::size_t kEntries = 20000, kOtherPayload = 3996;
    Bytes other = {0x06, 0x05};
    for (std::size_t left = kOtherPayload; ; left -= 255) {
        other.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(left, 255)));
        if (left < 255)
            break;
    }
    other.insert(other.end(), kOtherPayload, 0x11);
    other.push_back(0x80);
    const std::size_t at = media.size();
    for (int i = 0; i < 31; ++i)
        PutUnit(media, other, static_cast<std::uint32_t>(other.size()));
    const Bytes sei = SeiUnit(message);
    PutUnit(media, sei, static_cast<std::uint32_t>(sei.size()));
    for (const Bytes& unit : picture.units)
        PutUnit(media, unit, static_cast<std::uint32_t>(unit.size()));
    sizes.resize(sizes.size() / 2);
    offsets.resize(offsets.size() / 2);
    sizes.resize(kEntries, static_cast<std::uint32_t>(media.size() - at));
    offsets.resize(kEntries, static_cast<std::uint32_t>(at));
}

// Each picture as an MP4 sample: 4-byte unit lengths, the car's SEI first
// where `messages` has one.
Bytes Mp4File(const Stream& s, const Geometry& g, const std::vector<Bytes>& messages, const std::string& damage)
{
    Bytes media;
    std::vector<std::uint32_t> sizes, offsets;
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        const bool damaged = !damage.empty() && i >= s.pictures.size() / 2;
        const std::size_t at = media.size();
        if (i < messages.size()) {
            const Bytes sei = SeiUnit(messages[i]);
            PutUnit(media, sei, damaged && damage == "garbage-nal" ? 0xFFFFFF00u : static_cast<std::uint32_t>(sei.size()));
        }
        for (const Bytes& unit : s.pictures[i].units)
            PutUnit(media, unit, static_cast<std::uint32_t>(unit.size()));
        sizes.push_back(static_cast<std::uint32_t>(media.size() - at));
        offsets.push_back(static_cast<std::uint32_t>(at));
    }
    if (damage == "overlap" && !messages.empty())
        OverlapSecondHalf(media, sizes, offsets, messages.back(), s.pictures.back());
    Bytes ftyp;
    PutText(ftyp, "isom");
    PutBE32(ftyp, 0x200);
    PutText(ftyp, "isomiso2avc1mp41");
    Bytes file = Atom("ftyp", ftyp);
    const std::size_t mediaStart = file.size() + Movie(s, g, sizes, offsets).size() + 8;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const bool pastEnd = damage == "past-end" && i >= offsets.size() / 2;
        offsets[i] = pastEnd ? 0xFFFFFF00u : static_cast<std::uint32_t>(offsets[i] + mediaStart);
    }
    PutBytes(file, Movie(s, g, sizes, offsets));
    PutBytes(file, Atom("mdat", media));
    return file;
}

// --- the folder ----------------------------------------------------------

const char* const kCameras[] = {"front", "back", "left_repeater", "right_repeater", "left_pillar", "right_pillar"};

// What a saved or sentry event's event.json says: the moment in the middle
// of the stretch, where the car was then, and why it was kept.
std::string EventJson(const TeslaSpec& spec)
{
    const std::size_t second = spec.route.size() / 2;
    const RoutePoint& p = spec.route[second];
    const bool sentry = spec.folder == TeslaFolder::Sentry;
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"timestamp\":\"%s\",\"city\":\"M\\u00fcnchen\",\"est_lat\":\"%.4f\",\"est_lon\":\"%.4f\","
                  "\"reason\":\"%s\",\"camera\":\"%d\"}\n",
                  UtcStamp("%Y-%m-%dT%H:%M:%S", spec.start + static_cast<std::time_t>(second)).c_str(), p.latitude,
                  p.longitude, sentry ? "sentry_aware_object_detection" : "user_interaction_honk", sentry ? 5 : 0);
    return text;
}

fs::path ClipFolder(const fs::path& out, const TeslaSpec& spec)
{
    const fs::path cam = out / "TeslaCam";
    if (spec.folder == TeslaFolder::Recent)
        return cam / "RecentClips";
    const std::string event = UtcStamp("%Y-%m-%d_%H-%M-%S", spec.start);
    return cam / (spec.folder == TeslaFolder::Saved ? "SavedClips" : "SentryClips") / event;
}

std::vector<Bytes> CarMessages(const TeslaSpec& spec, std::size_t pictures)
{
    std::vector<Bytes> messages;
    for (std::size_t i = 0; spec.sei && i < pictures && !spec.route.empty(); ++i) {
        const std::size_t second = std::min(i / static_cast<std::size_t>(spec.fps), spec.route.size() - 1);
        const bool damaged = i >= pictures / 2;
        messages.push_back(CarMessage(spec.route, second, i, damaged ? spec.damage : std::string()));
    }
    return messages;
}

}  // namespace

std::string WriteTeslaRecording(const std::string& outFolder, const TeslaSpec& spec)
{
    if (spec.fps < 1 || spec.fps > 120 || spec.route.empty())
        return "a Tesla recording needs a route and 1 to 120 frames a second";
    const fs::path folder = ClipFolder(outFolder, spec);
    fs::create_directories(folder);
    const fs::path stream = folder / ".front.h264";
    SyntheticVideo video;
    video.seconds = static_cast<int>(spec.route.size());
    video.size = spec.size;
    video.fps = spec.fps;
    video.frameNumbers = spec.frameNumbers;
    if (std::string e = MakeSyntheticVideo(stream.string(), video); !e.empty())
        return e;
    Bytes annexB;
    const bool read = ReadWholeFile(stream.string(), annexB);
    fs::remove(stream);
    const Stream s = SplitPictures(annexB);
    if (!read || s.pictures.empty() || s.sps.empty() || s.pps.empty())
        return "ffmpeg's stream has no pictures";
    Geometry g;
    std::sscanf(spec.size.c_str(), "%ux%u", &g.width, &g.height);
    g.timescale = static_cast<std::uint32_t>(spec.fps) * g.frameTicks;
    g.created = static_cast<std::uint32_t>(spec.start + kSeconds1904To1970);
    const std::string stamp = UtcStamp("%Y-%m-%d_%H-%M-%S-", spec.start);
    for (const char* camera : kCameras) {
        const bool front = std::strcmp(camera, "front") == 0;
        const std::vector<Bytes> messages = front ? CarMessages(spec, s.pictures.size()) : std::vector<Bytes>{};
        const Bytes file = Mp4File(s, g, messages, front ? spec.damage : std::string());
        if (!WriteWholeFile((folder / (stamp + camera + ".mp4")).string(), file))
            return "cannot write into " + folder.string();
    }
    if (spec.folder != TeslaFolder::Recent) {
        const std::string json = EventJson(spec);
        if (!WriteWholeFile((folder / "event.json").string(), Bytes(json.begin(), json.end())))
            return "cannot write event.json";
    }
    return {};
}
