#include "TeslaSei.h"

#include "BinaryFile.h"
#include "MovieIndex.h"
#include "ProtoWire.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStandardGravity = 9.80665;
// The car's message is a hundred bytes or so; a longer SEI unit is another's.
constexpr std::uint32_t kMaxSeiUnit = 4096;
// An access unit's SEI comes before its picture, among a few other units.
constexpr int kMaxUnitsBeforePicture = 32;
// Frames looked at before the whole video is walked: the car writes its
// message into every frame while it writes any.
constexpr std::size_t kProbes = 8;
// A slot takes a frame at most this far from its time (frames are 28 ms apart).
constexpr double kNearestFrame = 0.1;

enum Field : std::uint32_t {
    kGear = 2,
    kFrameNumber = 3,
    kSpeed = 4,
    kAccelerator = 5,
    kSteering = 6,
    kLeftBlinker = 7,
    kRightBlinker = 8,
    kBrake = 9,
    kAssist = 10,
    kLatitude = 11,
    kLongitude = 12,
    kHeading = 13,
    kAccelerationX = 14,
    kAccelerationZ = 16,
};

Gear GearOf(std::uint64_t value)
{
    constexpr Gear gears[] = {Gear::Park, Gear::Drive, Gear::Reverse, Gear::Neutral};
    return value < 4 ? gears[value] : Gear::Unknown;
}

DriverAssist AssistOf(std::uint64_t value)
{
    constexpr DriverAssist states[] = {DriverAssist::None, DriverAssist::SelfDriving, DriverAssist::Autosteer,
                                       DriverAssist::CruiseControl};
    return value < 4 ? states[value] : DriverAssist::None;
}

float FiniteOr0(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

void TakeVarint(const WireField& f, TeslaFrame& frame)
{
    VehicleControls& c = frame.controls;
    switch (f.number) {
    case kGear: c.gear = GearOf(f.value); break;
    case kFrameNumber: frame.frameNumber = f.value; break;
    case kLeftBlinker: c.leftBlinker = f.value != 0; break;
    case kRightBlinker: c.rightBlinker = f.value != 0; break;
    case kBrake: c.brake = f.value != 0; break;
    case kAssist: c.assist = AssistOf(f.value); break;
    default: break;
    }
}

void TakeFixed32(const WireField& f, TeslaFrame& frame)
{
    const float value = f.Float();
    switch (f.number) {
    case kSpeed: frame.speedMps = std::clamp(FiniteOr0(value), 0.0f, 150.0f); break;
    case kAccelerator: frame.controls.acceleratorPercent = std::clamp(FiniteOr0(value), 0.0f, 100.0f); break;
    case kSteering: frame.controls.steeringDegrees = std::clamp(FiniteOr0(value), -3600.0f, 3600.0f); break;
    default: break;
    }
}

void TakeFixed64(const WireField& f, TeslaFrame& frame)
{
    const double value = f.Double();
    if (!std::isfinite(value))
        return;
    if (f.number == kLatitude)
        frame.latitude = value;
    else if (f.number == kLongitude)
        frame.longitude = value;
    else if (f.number == kHeading)
        frame.heading = value;
    else if (f.number >= kAccelerationX && f.number <= kAccelerationZ) {
        frame.hasAcceleration = true;
        frame.acceleration[f.number - kAccelerationX] = value;
    }
}

// The bytes without the 0x03 an encoder puts after two zero bytes, so that
// the payload cannot look like a start code.
std::vector<unsigned char> WithoutEmulationPrevention(const unsigned char* data, std::size_t size)
{
    std::vector<unsigned char> out;
    out.reserve(size);
    int zeros = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (zeros >= 2 && data[i] == 0x03) {
            zeros = 0;
            continue;
        }
        out.push_back(data[i]);
        zeros = data[i] == 0 ? zeros + 1 : 0;
    }
    return out;
}

// An SEI header number: 0xFF bytes add 255 each, the first other byte ends it.
bool SeiNumber(const std::vector<unsigned char>& rbsp, std::size_t& at, std::size_t& value)
{
    value = 0;
    while (at < rbsp.size() && rbsp[at] == 0xFF) {
        value += 255;
        ++at;
    }
    if (at >= rbsp.size())
        return false;
    value += rbsp[at++];
    return true;
}

}  // namespace

bool DecodeTeslaMessage(const unsigned char* data, std::size_t size, TeslaFrame& frame)
{
    frame = TeslaFrame();
    frame.controls.gear = Gear::Park;
    WireReader reader(data, size);
    WireField f;
    while (reader.Next(f)) {
        if (f.type == WireType::Varint)
            TakeVarint(f, frame);
        else if (f.type == WireType::Fixed32)
            TakeFixed32(f, frame);
        else if (f.type == WireType::Fixed64)
            TakeFixed64(f, frame);
    }
    if (reader.Failed())
        return false;
    frame.controls.known = true;
    return true;
}

bool FindTeslaMessage(const unsigned char* nal, std::size_t size, std::vector<unsigned char>& message)
{
    constexpr unsigned kSei = 6, kUnregisteredUserData = 5;
    if (size < 2 || (nal[0] & 0x1F) != kSei)
        return false;
    const std::vector<unsigned char> rbsp = WithoutEmulationPrevention(nal + 1, size - 1);
    std::size_t at = 0, type = 0, payloadSize = 0;
    if (!SeiNumber(rbsp, at, type) || !SeiNumber(rbsp, at, payloadSize) || type != kUnregisteredUserData)
        return false;
    // The unit ends in a stop bit's 0x80 (and maybe zero bytes): not the payload's.
    std::size_t end = rbsp.size();
    while (end > at && rbsp[end - 1] == 0)
        --end;
    if (end > at && rbsp[end - 1] == 0x80)
        --end;
    end = std::min(end, at + payloadSize);
    const std::size_t markStart = at;
    while (at < end && rbsp[at] == 0x42)
        ++at;
    if (at == markStart || at >= end || rbsp[at] != 0x69)
        return false;
    message.assign(rbsp.begin() + static_cast<long>(at + 1), rbsp.begin() + static_cast<long>(end));
    return true;
}

namespace {

// The avcC's NAL unit length size (1, 2 or 4 bytes) of the track's first
// sample entry; 0 when the track is not H.264 as MP4 stores it.
int NalLengthSize(BinaryFile& file, const MediaTrack& track)
{
    const auto stsd = FindBox(ReadBoxes(file, track.sampleTable.PayloadStart(), track.sampleTable.End()), "stsd");
    if (!stsd || stsd->PayloadSize() < 8)
        return 0;
    const auto entries = ReadBoxes(file, stsd->PayloadStart() + 8, stsd->End(), 1);
    constexpr std::uint64_t kVisualEntryFields = 78;
    if (entries.empty() || entries[0].PayloadSize() < kVisualEntryFields)
        return 0;
    const auto avcC = FindBox(ReadBoxes(file, entries[0].PayloadStart() + kVisualEntryFields, entries[0].End()), "avcC");
    unsigned char config[5];
    if (!avcC || avcC->PayloadSize() < 5 || !file.Seek(avcC->PayloadStart()) || !file.ReadExact(config, 5))
        return 0;
    const int size = (config[4] & 3) + 1;
    return size == 3 ? 0 : size;
}

struct FrameReader {
    BinaryFile& file;
    int lengthSize;
    std::vector<unsigned char> unit{}, message{};

    // The message of one frame: its units up to the picture, an SEI among them.
    bool Read(const MediaSample& sample, TeslaFrame& frame)
    {
        std::uint64_t at = sample.offset;
        const std::uint64_t end = sample.offset + sample.size;
        for (int n = 0; n < kMaxUnitsBeforePicture && end - at > static_cast<std::uint64_t>(lengthSize); ++n) {
            unsigned char prefix[4];
            if (!file.Seek(at) || !file.ReadExact(prefix, static_cast<std::size_t>(lengthSize)))
                return false;
            std::uint32_t length = 0;
            for (int i = 0; i < lengthSize; ++i)
                length = (length << 8) | prefix[i];
            at += static_cast<std::uint64_t>(lengthSize);
            if (length == 0 || length > end - at)
                return false;
            unsigned char type = 0;
            if (!file.ReadExact(&type, 1))
                return false;
            if ((type & 0x1F) >= 1 && (type & 0x1F) <= 5)
                return false;  // the picture: no SEI comes after it
            if ((type & 0x1F) == 6 && length <= kMaxSeiUnit && ReadUnit(at, length) &&
                FindTeslaMessage(unit.data(), unit.size(), message) &&
                DecodeTeslaMessage(message.data(), message.size(), frame))
                return true;
            at += length;
        }
        return false;
    }

    bool ReadUnit(std::uint64_t at, std::uint32_t length)
    {
        unit.resize(length);
        return file.Seek(at) && file.ReadExact(unit.data(), length);
    }
};

// The first frame and a few spread over the rest.
bool AnyProbeHasMessage(FrameReader& reader, const std::vector<MediaSample>& samples)
{
    TeslaFrame frame;
    for (std::size_t p = 0; p < kProbes && !samples.empty(); ++p) {
        if (reader.Read(samples[p * samples.size() / kProbes], frame))
            return true;
    }
    return false;
}

void AddSamples(double time, const TeslaFrame& frame, TimedSamples& out)
{
    if (out.controls.size() >= kMaxTimedSamples)
        return;
    // A float's seven digits bring 48 km/h back as 47.99999: hundredths first.
    const double kmh = std::round(frame.speedMps * 360.0) / 100.0;
    ControlSample c;
    c.time = time;
    c.controls = frame.controls;
    c.kmh = kmh;
    out.controls.push_back(c);
    GpsSample g;
    g.time = time;
    g.fix = std::fabs(frame.latitude) <= 90 && std::fabs(frame.longitude) <= 180 &&
            !(frame.latitude == 0 && frame.longitude == 0);
    g.latitude = frame.latitude;
    g.longitude = frame.longitude;
    g.kmh = kmh;
    g.course = std::fmod(std::fmod(frame.heading, 360.0) + 360.0, 360.0);
    out.gps.push_back(g);
    // proto3 leaves out a field that is 0: once the car has sent its
    // acceleration, a message without it is one of 0 on every axis.
    if (frame.hasAcceleration || !out.g.empty()) {
        auto g = [&](int axis) { return static_cast<float>(frame.acceleration[axis] / kStandardGravity); };
        out.g.push_back({time, g(0), g(1), g(2)});
    }
}

// Gives each 100 ms slot the frame nearest its time, frames coming in
// decoding order (their times never go back). A frame is held, where frames
// are missing, for two seconds from its own time, not its slot's.
struct NearestFrames {
    TimedSamples& out;
    std::size_t slot = 0;
    bool havePrevious = false;
    double previousTime = 0;
    TeslaFrame previous{};

    static double SlotTime(std::size_t n) { return static_cast<double>(n) / 10.0; }

    void Take(double time, const TeslaFrame& frame)
    {
        for (; slot < kMaxTrackSlots && SlotTime(slot) <= time; ++slot) {
            const double at = SlotTime(slot);
            const bool earlier = havePrevious && at - previousTime <= time - at;
            const double nearest = earlier ? previousTime : time;
            // Dated no later than its frame: a frame before the slot counts
            // as that old when it is held (a later one keeps the slot's time).
            if (std::fabs(nearest - at) <= kNearestFrame)
                AddSamples(std::min(at, nearest), earlier ? previous : frame, out);
        }
        havePrevious = true;
        previousTime = time;
        previous = frame;
    }

    void Finish()
    {
        for (; havePrevious && slot < kMaxTrackSlots && SlotTime(slot) - previousTime <= kNearestFrame; ++slot)
            AddSamples(previousTime, previous, out);
    }
};

}  // namespace

bool ReadTeslaSei(BinaryFile& file, const MovieIndex& index, TimedSamples& out)
{
    const MediaTrack* video = index.TrackWith("vide", {"avc1", "avc3"});
    if (!video)
        return false;
    const int lengthSize = NalLengthSize(file, *video);
    if (lengthSize == 0)
        return false;
    // No two samples share a byte (the table's overlaps are dropped): each
    // unit is read once at most.
    const std::vector<MediaSample> samples = ReadTrackSamples(file, *video);
    FrameReader reader{file, lengthSize};
    if (!AnyProbeHasMessage(reader, samples))
        return false;
    NearestFrames slots{out};
    TeslaFrame frame;
    for (const MediaSample& sample : samples) {
        if (std::isfinite(sample.time) && sample.time >= 0 && sample.time < 1e7 && reader.Read(sample, frame))
            slots.Take(sample.time, frame);
    }
    slots.Finish();
    return true;
}
