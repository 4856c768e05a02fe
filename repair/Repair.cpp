#include "Repair.h"

#include "CopiedBehind.h"
#include "KeptIndex.h"
#include "RepairTemplate.h"
#include "RepairedIndex.h"
#include "SampleTables.h"

#include "library/CameraNaming.h"
#include "library/PartialFile.h"
#include "library/SafeWrite.h"
#include "track/BinaryFile.h"
#include "track/TransportStream.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSeconds1904To1970 = 2082844800u;
// Recordings beside the damaged one looked at for a reference, nearest first.
constexpr std::size_t kReferencesTried = 16;
// Enough of the media data to see a few pictures of the camera's kind.
constexpr std::uint64_t kTrialBytes = 8u << 20;
constexpr std::size_t kCopyBlock = 4u << 20;
// What a repair stopped by its progress says; the report says it as a flag.
constexpr const char* kCancelled = "cancelled";

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::int64_t ModifiedTime(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
}

// The repaired copy carries the recording's time, not the repair's: lists
// order it, and drives take it in, by that time.
void KeepModifiedTime(const std::string& from, const std::string& to)
{
    std::error_code ignored;
    fs::last_write_time(to, fs::last_write_time(from, ignored), ignored);
}

bool IsRepairedName(const fs::path& path)
{
    return Lower(path.stem().string()).ends_with(".repaired");
}

// Whether the template finds pictures at the start of the damaged file's
// media, the first a key picture as every recording begins: another codec's
// bytes may pass for a picture or two, seldom for a key one.
bool FindsPictures(const std::string& damaged, const RepairTemplate& tmpl)
{
    BinaryFile file(damaged);
    const MediaExtent extent = ReadMediaExtent(file);
    if (!extent.hasMedia)
        return false;
    const MediaWalk walk =
        WalkMedia(file, tmpl, extent.mediaStart, std::min(extent.mediaEnd, extent.mediaStart + kTrialBytes));
    const auto byTrack = SamplesByTrack(tmpl, walk);
    const TemplateTrack* video = tmpl.Video();
    if (!video)
        return false;
    const auto& pictures = byTrack[static_cast<std::size_t>(video - tmpl.tracks.data())];
    return pictures.size() >= 2 && pictures.front().key;
}

// The recordings of `damaged`'s kind in `folder`, nearest to it in time first.
std::vector<fs::path> RecordingsIn(const fs::path& folder, const std::string& damaged)
{
    const std::string ext = Lower(fs::path(damaged).extension().string());
    const std::int64_t when = ModifiedTime(damaged);
    std::vector<std::pair<std::int64_t, fs::path>> found;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const fs::path p = e.path();
        if (!e.is_regular_file(ec) || Lower(p.extension().string()) != ext || IsRepairedName(p) || SameFile(p, damaged))
            continue;
        found.push_back({std::llabs(ModifiedTime(p.string()) - when), p});
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    for (const auto& [distance, p] : found)
        paths.push_back(p);
    return paths;
}

// Where else on the card the same camera's recordings lie: the folders
// beside the damaged one's (DCIM/100GOPRO, 101GOPRO, ...), then the one
// above them.
std::vector<fs::path> CardFolders(const fs::path& folder)
{
    constexpr std::size_t kMostFolders = 64;
    std::vector<fs::path> folders;
    const fs::path above = folder.parent_path();
    if (above.empty() || above == folder)
        return folders;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(above, ec)) {
        if (folders.size() == kMostFolders)
            break;
        if (e.is_directory(ec) && !e.path().filename().string().starts_with(".") && !fs::equivalent(e.path(), folder, ec))
            folders.push_back(e.path());
    }
    std::sort(folders.begin(), folders.end());
    folders.push_back(above);
    return folders;
}

// Where the camera that wrote `path` sits, as its file's name says; a name
// no family of cameras writes is a lone front camera's.
CameraPlace PlaceOf(const fs::path& path)
{
    const auto name = ReadCameraName(path.filename().string());
    return name ? name->place : CameraPlace::Front;
}

// The damaged recording's folder first, then the rest of the card; the same
// camera's recordings before the other cameras' of its family: a rear
// camera's pictures pass for the front's by their layout, but not by their
// size.
std::vector<fs::path> Neighbours(const std::string& damaged)
{
    const fs::path folder = fs::path(damaged).parent_path().empty() ? fs::path(".") : fs::path(damaged).parent_path();
    std::vector<fs::path> paths = RecordingsIn(folder, damaged);
    for (const fs::path& other : CardFolders(fs::absolute(folder)))
        for (const fs::path& p : RecordingsIn(other, damaged))
            paths.push_back(p);
    const CameraPlace place = PlaceOf(damaged);
    std::stable_partition(paths.begin(), paths.end(), [place](const fs::path& p) { return PlaceOf(p) == place; });
    return paths;
}

struct Measured {
    std::uint64_t samples = 0;
    double seconds = 0;
};

Measured Measure(const TemplateTrack& t, const std::vector<FoundSample>& samples)
{
    const std::uint64_t count = SampleCount(samples);
    return {count, t.timescale ? double(t.DurationOf(count)) / t.timescale : 0};
}

// "sound (mp4a)": what the track holds, for the user.
std::string TrackWords(SampleKind kind, const std::string& format, bool carriesTrack)
{
    const char* what = "data";
    if (carriesTrack)  // also when found by its fixed bits
        return "track (" + format + ")";
    switch (kind) {
    case SampleKind::H264:
    case SampleKind::Hevc: what = "pictures"; break;
    case SampleKind::Aac:
    case SampleKind::Pcm: what = "sound"; break;
    case SampleKind::Gpmf:
    case SampleKind::Text:
    case SampleKind::Camm: what = "track"; break;
    case SampleKind::Fixed: what = "descriptors"; break;
    case SampleKind::Other: what = format == "tmcd" ? "time code" : "data"; break;
    }
    return std::string(what) + " (" + format + ")";
}

void Summarise(const RepairTemplate& tmpl, const MediaWalk& walk, RepairReport& report)
{
    const auto byTrack = SamplesByTrack(tmpl, walk);
    for (std::size_t i = 0; i < tmpl.tracks.size(); ++i) {
        const TemplateTrack& t = tmpl.tracks[i];
        const Measured m = Measure(t, byTrack[i]);
        report.tracks.push_back(
            {TrackWords(t.kind, t.format, t.carriesTrack), m.samples, t.kind != SampleKind::Other || t.follows});
        if (&t == tmpl.Video()) {
            report.pictures = m.samples;
            report.videoSeconds = m.seconds;
        } else if (&t == tmpl.Audio()) {
            report.soundSamples = m.samples;
            report.soundSeconds = m.seconds;
        } else if (t.carriesTrack) {
            report.dataSamples += m.samples;
        }
    }
    report.freeGpsBlocks = walk.freeGpsBlocks.size();
    if (tmpl.freeGpsIndexHead)
        report.tracks.push_back({"freeGPS blocks", report.freeGpsBlocks, true});
    report.stop = walk.stop;
}

// The same, of the samples a recording's own index places in the file:
// every track comes back.
void Summarise(const KeptIndex& index, RepairReport& report)
{
    bool video = false, sound = false;
    for (const KeptTrack& t : index.Tracks()) {
        const SampleKind kind = KindOf(t.handler, t.format);
        const bool carriesTrack = CarriesTrack(kind);
        report.tracks.push_back({TrackWords(kind, t.format, carriesTrack), t.kept, true});
        const double seconds = t.timescale ? double(t.duration) / t.timescale : 0;
        if (t.handler == "vide" && !std::exchange(video, true)) {
            report.pictures = t.kept;
            report.videoSeconds = seconds;
        } else if (t.handler == "soun" && !std::exchange(sound, true)) {
            report.soundSamples = t.kept;
            report.soundSeconds = seconds;
        } else if (carriesTrack) {
            report.dataSamples += t.kept;
        }
    }
    report.freeGpsBlocks = index.FreeGpsBlocks();
    if (index.HasFreeGpsIndex())
        report.tracks.push_back({"freeGPS blocks", report.freeGpsBlocks, true});
}

ByteString ReadBytes(BinaryFile& file, std::uint64_t at, std::uint64_t size)
{
    ByteString bytes(static_cast<std::size_t>(size));
    if (!file.Seek(at) || !file.ReadExact(bytes.data(), bytes.size()))
        return {};
    return bytes;
}

// The damaged file's own ftyp when it has one, else `otherwise`.
ByteString FileType(BinaryFile& file, const MediaExtent& extent, const ByteString& otherwise)
{
    if (extent.ftypStart && *extent.ftypSize <= 4096) {
        ByteString ftyp = ReadBytes(file, *extent.ftypStart, *extent.ftypSize);
        if (!ftyp.empty())
            return ftyp;
    }
    return otherwise;
}

ByteString MediaHeader(std::uint64_t payload)
{
    ByteString b;
    if (payload + 8 <= UINT32_MAX) {
        PutU32(b, static_cast<std::uint32_t>(payload + 8));
        b.insert(b.end(), {'m', 'd', 'a', 't'});
    } else {
        PutU32(b, 1);
        b.insert(b.end(), {'m', 'd', 'a', 't'});
        PutU64(b, payload + 16);
    }
    return b;
}

std::string CopyMedia(BinaryFile& file, std::uint64_t from, std::uint64_t to, PartialFile& out,
                      const RepairProgress& progress)
{
    // A block at a time, for the progress and Cancel.
    for (std::uint64_t at = from; at < to;) {
        const std::uint64_t count = std::min<std::uint64_t>(kCopyBlock, to - at);
        if (!out.CopyFrom(file.Descriptor(), at, count))
            return "cannot copy the media data: " + out.Error();
        at += count;
        if (progress && !progress(0.5 + 0.5 * double(at - from) / double(to - from)))
            return kCancelled;
    }
    return {};
}

// The repaired recording's index for its media data moved by `moveBy`,
// with 64-bit chunk offsets when `wide`.
using IndexFor = std::function<ByteString(std::int64_t moveBy, bool wide)>;

// The file type, the index, then the media data up to `keptEnd`.
std::string WriteRepaired(BinaryFile& file, const MediaExtent& extent, const ByteString& ftyp, std::uint64_t keptEnd,
                          const IndexFor& indexFor, const std::string& output, bool replace, const RepairProgress& progress)
{
    const std::uint64_t kept = keptEnd - extent.mediaStart;
    const ByteString mdat = MediaHeader(kept);
    const std::uint64_t measured = indexFor(0, false).size();
    // 64-bit offsets make the index larger: measure again with them.
    const bool wide = ftyp.size() + measured + mdat.size() + kept > UINT32_MAX;
    const std::uint64_t indexSize = wide ? indexFor(0, true).size() : measured;
    const std::uint64_t newMediaStart = ftyp.size() + indexSize + mdat.size();
    const ByteString moov = indexFor(static_cast<std::int64_t>(newMediaStart) - static_cast<std::int64_t>(extent.mediaStart), wide);
    PartialFile out(output);
    if (!out.IsOpen())
        return output + ": " + out.Error();
    if (!out.Write(ftyp.data(), ftyp.size()) || !out.Write(moov.data(), moov.size()) || !out.Write(mdat.data(), mdat.size()))
        return output + ": " + out.Error();
    if (std::string error = CopyMedia(file, extent.mediaStart, keptEnd, out, progress); !error.empty())
        return error == kCancelled ? error : output + ": " + error;
    if (!out.Commit(replace))
        return output + ": " + out.Error();
    return {};
}

// Where the repaired recording goes; empty, or why it cannot go there.
std::string ChooseOutput(const RepairRequest& request, RepairReport& report)
{
    std::error_code ec;
    report.output = fs::is_directory(request.output, ec) ? RepairedPath(request.damaged, request.output)
                    : request.output.empty()            ? RepairedPath(request.damaged)
                                                        : request.output;
    if (SameFile(report.output, request.damaged) ||
        (!report.reference.empty() && SameFile(report.output, report.reference)))
        return report.output + " is one of the recordings read: it is never written over";
    if (std::string refused = RefusedTarget(report.output, request.replace); !refused.empty())
        return refused;
    report.leftoversRemoved = PartialFile::RemoveLeftovers(report.output);
    return {};
}

std::string NotTheSameCamera(const std::string& reference, const std::string& damaged)
{
    return "no pictures like those of " + fs::path(reference).filename().string() + " in " +
           fs::path(damaged).filename().string() + ": not a recording of the same camera";
}

// The media data's box header in the 16 bytes kept for it before its size
// was known: a 64-bit size when the data needs one, else an empty free box
// before a 32-bit header.
ByteString MediaHeaderOf16(std::uint64_t payload)
{
    ByteString b = MediaHeader(payload);
    if (b.size() == 16)
        return b;
    ByteString free;
    PutU32(free, 8);
    free.insert(free.end(), {'f', 'r', 'e', 'e'});
    free.insert(free.end(), b.begin(), b.end());
    return free;
}

// One pass over the damaged file: the media data is written as the walk
// reads it (each byte read once, written once), cut back to the last sample
// kept, and the index rebuilt from what the walk found follows it.
std::string WalkAndWrite(BinaryFile& file, const MediaExtent& extent, const RepairTemplate& tmpl,
                         const RepairRequest& request, RepairReport& report)
{
    PartialFile out(report.output);
    const ByteString ftyp = FileType(file, extent, tmpl.ftyp);
    constexpr std::size_t kHeaderRoom = 16;
    const ByteString room(kHeaderRoom, 0);
    if (!out.IsOpen() || !out.Write(ftyp.data(), ftyp.size()) || !out.Write(room.data(), room.size()))
        return report.output + ": " + out.Error();
    CopiedBehind copy(out, file.Descriptor());
    const MediaWalk walk = WalkMedia(file, tmpl, extent.mediaStart, extent.mediaEnd, request.progress, &copy);
    if (walk.cancelled) {
        copy.Abandon();
        return kCancelled;
    }
    const bool copied = copy.Finish();
    if (walk.sinkRefused || !copied)
        return report.output + ": " + out.Error();
    Summarise(tmpl, walk, report);
    if (report.pictures == 0)
        return NotTheSameCamera(report.reference, request.damaged);
    if (request.progress && !request.progress(1.0))
        return kCancelled;
    const std::uint64_t kept = walk.keptEnd - extent.mediaStart, mediaStart = ftyp.size() + kHeaderRoom;
    const ByteString header = MediaHeaderOf16(kept);
    IndexPlacement placement;
    placement.created = static_cast<std::uint32_t>(ModifiedTime(request.damaged) + kSeconds1904To1970 -
                                                   static_cast<std::int64_t>(report.videoSeconds));
    placement.moveBy = static_cast<std::int64_t>(mediaStart) - static_cast<std::int64_t>(extent.mediaStart);
    placement.wide = mediaStart + kept > UINT32_MAX;
    const ByteString moov = RepairedIndex(tmpl, walk, placement);
    if (!out.TruncateTo(mediaStart + kept) || !out.WriteAt(header.data(), header.size(), ftyp.size()) ||
        !out.Write(moov.data(), moov.size()) || !out.Commit(request.replace))
        return report.output + ": " + out.Error();
    return {};
}

// Every sample the index lists lies in the file, yet its media data goes on
// past the last of them: a camera that writes its index ahead and brings it
// up to date now and then, cut off after the last time it did.
bool MediaPastItsReach(const KeptIndex& index, const MediaExtent& extent)
{
    for (const KeptTrack& t : index.Tracks())
        if (t.kept < t.listed)
            return false;
    return extent.mediaEnd > index.KeptEnd();
}

// Whether a walk of the media data, taught by the recording's own index,
// finds what the index places where the index places it (each track's
// samples up to the index's reach) and more past it: then the walk may go
// on where the index stops.
bool WalkAgreesWithIndex(const MediaWalk& walk, const RepairTemplate& tmpl, const KeptIndex& index)
{
    const auto& kept = index.Tracks();
    if (walk.keptEnd <= index.KeptEnd() || kept.size() != tmpl.tracks.size())
        return false;
    const auto byTrack = SamplesByTrack(tmpl, walk);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (tmpl.tracks[i].kind == SampleKind::Other)
            continue;
        const auto withinReach = std::count_if(byTrack[i].begin(), byTrack[i].end(), [&](const FoundSample& s) {
            return s.offset + s.size <= index.KeptEnd();
        });
        if (std::uint64_t(withinReach) != kept[i].kept)
            return false;
    }
    return true;
}

// The samples past a surviving index's reach, found by a walk its own
// tracks teach; empty optional when the walk does not bear the index out.
std::optional<std::string> WalkPastItsReach(BinaryFile& file, const MediaExtent& extent, const KeptIndex& index,
                                            const RepairRequest& request, RepairReport& report)
{
    std::string error;
    const auto tmpl = ReadOwnIndexTemplate(request.damaged, error);
    if (!tmpl || !WalkAgreesWithIndex(WalkMedia(file, *tmpl, extent.mediaStart, extent.mediaEnd), *tmpl, index))
        return std::nullopt;
    if (std::string refused = ChooseOutput(request, report); !refused.empty())
        return refused;
    report.walkedPastIndex = true;
    return WalkAndWrite(file, extent, *tmpl, request, report);
}

// The index survived: what it places inside the file is kept as it says,
// no reference needed and nothing guessed; media past its reach is walked
// only where a walk finds just what the index says up to there.
std::string KeepWhatItsIndexPlaces(BinaryFile& file, const MediaExtent& extent, const RepairRequest& request,
                                   RepairReport& report)
{
    std::string error;
    const auto index =
        KeptIndex::Read(file, extent.indexStart, extent.indexSize, extent.mediaStart, extent.mediaEnd, error);
    if (!index)
        return request.damaged + ": " + error;
    if (MediaPastItsReach(*index, extent)) {
        if (auto walked = WalkPastItsReach(file, extent, *index, request, report))
            return *walked;
    }
    Summarise(*index, report);
    if (report.pictures == 0)
        return request.damaged + ": its index places no whole picture inside the file: nothing to keep";
    if (std::string refused = ChooseOutput(request, report); !refused.empty())
        return refused;
    return WriteRepaired(file, extent, FileType(file, extent, {}), index->KeptEnd(),
                         [&](std::int64_t moveBy, bool wide) { return index->Moov(moveBy, wide); }, report.output,
                         request.replace, request.progress);
}

// No index, or one cut short: the samples are found in the media data by
// what a healthy recording of the same camera shows them to be.
std::string RebuildFromReference(BinaryFile& file, const MediaExtent& extent, const RepairRequest& request,
                                 RepairReport& report)
{
    std::string error;
    report.reference = request.reference.empty() ? NearestReference(request.damaged, error) : request.reference;
    if (report.reference.empty())
        return error;
    const auto tmpl = ReadRepairTemplate(report.reference, error);
    if (!tmpl)
        return error;
    if (!FindsPictures(request.damaged, *tmpl))
        return NotTheSameCamera(report.reference, request.damaged);
    if (std::string refused = ChooseOutput(request, report); !refused.empty())
        return refused;
    return WalkAndWrite(file, extent, *tmpl, request, report);
}

}  // namespace

std::vector<std::string> RepairReport::NotFound() const
{
    std::vector<std::string> missing;
    for (const RepairedTrack& t : tracks)
        if (t.rebuilt && t.samples == 0)
            missing.push_back(t.what);
    return missing;
}

std::vector<std::string> RepairReport::NotRebuilt() const
{
    std::vector<std::string> left;
    for (const RepairedTrack& t : tracks)
        if (!t.rebuilt)
            left.push_back(t.what);
    return left;
}

std::string RepairedPath(const std::string& damaged, const std::string& folder)
{
    const fs::path path(damaged);
    const std::string name = path.stem().string() + ".repaired" + path.extension().string();
    return ((folder.empty() ? path.parent_path() : fs::path(folder)) / name).string();
}

std::string NearestReference(const std::string& damaged, std::string& error)
{
    std::size_t tried = 0;
    for (const fs::path& candidate : Neighbours(damaged)) {
        if (tried == kReferencesTried)
            break;
        if (DamageOf(candidate.string()) != Damage::None)
            continue;
        ++tried;
        std::string ignored;
        if (auto tmpl = ReadRepairTemplate(candidate.string(), ignored); tmpl && FindsPictures(damaged, *tmpl))
            return candidate.string();
    }
    error = "no healthy recording of the same camera beside " + fs::path(damaged).filename().string() +
            " or elsewhere on its card to rebuild it from; name one made by the same camera";
    return {};
}

std::string RepairRecording(const RepairRequest& request, RepairReport& report)
{
    BinaryFile file(request.damaged);
    if (!file.IsOpen())
        return "cannot read " + request.damaged;
    const MediaExtent extent = ReadMediaExtent(file);
    report.damage = DamageOf(extent);
    if (!extent.isMovie && IsTransportStream(file))
        return request.damaged + " is a transport stream, which needs no index: cut short, it plays as far as it "
                                 "goes; nothing to repair";
    if (!extent.isMovie)
        return request.damaged + (file.Size() == 0 ? " is empty" : " is not an MP4 or MOV recording") +
               ": nothing to repair";
    if (report.damage == Damage::None)
        return request.damaged + " is not damaged: nothing to repair";
    if (!extent.hasMedia || extent.mediaEnd <= extent.mediaStart)
        return request.damaged + " holds no media data: nothing to keep";
    std::string written = report.damage == Damage::MediaPastEnd ? KeepWhatItsIndexPlaces(file, extent, request, report)
                                                                 : RebuildFromReference(file, extent, request, report);
    report.cancelled = written == kCancelled;
    if (written.empty())
        KeepModifiedTime(request.damaged, report.output);
    return written;
}
