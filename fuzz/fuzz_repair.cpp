// A damaged recording's top level and media data as the repair walks them,
// with a template of each kind of track a camera writes: whatever the bytes,
// the walk ends, keeps only samples inside the data and builds an index.
// A whole index is read as the repair of a recording cut in its media reads
// it: only samples inside the data are kept, and the index is rebuilt.

#include "FuzzFile.h"
#include "repair/Damage.h"
#include "repair/KeptIndex.h"
#include "repair/MediaWalk.h"
#include "repair/RepairedIndex.h"
#include "track/BinaryFile.h"

#include <cstdlib>

namespace {

TemplateTrack Track(SampleKind kind, std::uint32_t timescale, std::uint32_t delta)
{
    TemplateTrack t;
    t.kind = kind;
    t.timescale = timescale;
    t.sampleDelta = delta;
    t.tkhd = ByteString(92, 0);
    t.mdhd = ByteString(32, 0);
    t.stsd = FullBox("stsd", {0, 0, 0, 0});
    return t;
}

// H.264 or HEVC pictures; AAC or PCM sound; GPMF samples of up to two
// devices, text samples, 16-byte descriptors ("DS", a track, a zero, a
// size below 64 KiB, eight zeros) as mkrec writes them, and a time code's
// one sample after the first sound frame or descriptor; camera motion
// packets whose durations repeat a round of three.
RepairTemplate TemplateFor(std::uint8_t choice)
{
    RepairTemplate tmpl;
    tmpl.mvhd = ByteString(108, 0);
    TemplateTrack video = Track(choice & 1 ? SampleKind::Hevc : SampleKind::H264, 15360, 512);
    video.largestSample = 1u << 16;
    video.hasSyncTable = true;
    video.hasCompositionTimes = true;
    video.slicesPerPicture = choice & 2 ? 1 : 0;
    video.hevc = {true, 8, false, false, false, 0};
    TemplateTrack sound = Track(choice & 4 ? SampleKind::Pcm : SampleKind::Aac, 48000, choice & 4 ? 1 : 1024);
    sound.audioConfig = {0x11, 0x88};
    sound.pcmFrameBytes = 2;
    sound.pcmChunkBytes = {4096, 2048};
    TemplateTrack gpmf = Track(SampleKind::Gpmf, 1000, 1000);
    gpmf.gpmfDevices = 2;
    TemplateTrack descriptors = Track(SampleKind::Fixed, 1000, 0);
    descriptors.fixedMask = {0xff, 0xff, 0, 0xff, 0xff, 0xff, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    descriptors.fixedBits = {'D', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    TemplateTrack timecode = Track(SampleKind::Other, 30000, 0);
    timecode.follows = TemplateTrack::Follows{choice & 8 ? 1u : 4u, choice & 16 ? 0u : 1u, 4};
    TemplateTrack camm = Track(SampleKind::Camm, 1000, 50);
    camm.deltaCycle = {0, 50, 50};
    tmpl.tracks = {video, sound, gpmf, Track(SampleKind::Text, 1000, 1000), descriptors, timecode, camm};
    tmpl.freeGpsIndexHead = ByteString{0, 0, 1, 1};
    return tmpl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFile fuzz(data, size);
    DamageOf(fuzz.Path());
    BinaryFile file(fuzz.Path());
    const MediaExtent extent = ReadMediaExtent(file);
    const std::uint64_t begin = extent.hasMedia ? extent.mediaStart : 0;
    const std::uint64_t end = extent.hasMedia ? extent.mediaEnd : file.Size();
    const RepairTemplate tmpl = TemplateFor(size ? data[size - 1] : 0);
    const MediaWalk walk = WalkMedia(file, tmpl, begin, end);
    for (const FoundSample& s : walk.samples) {
        if (s.offset < begin || s.offset + s.size > end || s.track >= tmpl.tracks.size())
            std::abort();
    }
    RepairedIndex(tmpl, walk, IndexPlacement{});
    if (extent.hasIndex) {
        std::string error;
        if (const auto kept = KeptIndex::Read(file, extent.indexStart, extent.indexSize, begin, end, error)) {
            if (kept->KeptEnd() > end)
                std::abort();
            kept->Moov(64, true);
        }
    }
    return 0;
}
