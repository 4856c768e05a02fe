#include "Import.h"

#include "CameraNaming.h"
#include "CameraSet.h"
#include "CompanionPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct FolderFile {
    fs::path path;
    std::string base;
    std::string extension;  // upper-cased
};

// The regular files of a folder (no sub-folders), unordered.
std::vector<FolderFile> ListFiles(const fs::path& folder)
{
    std::vector<FolderFile> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        const fs::path& p = it->path();
        files.push_back({p, p.stem().string(), Upper(p.extension().string())});
    }
    return files;
}

// A camera other than the front by its family's naming (_R, _I, NR, NI,
// BlackVue's R and I, a Tesla's -back, -left_repeater, ...).
bool NamesCompanion(const std::string& base)
{
    const std::optional<CameraName> name = ReadCameraName(base + ".MP4");
    return name && name->place != CameraPlace::Front;
}

// An MP4 is a recording of its own unless its name marks another camera than
// the front: B where the MOV names put the camera letter, or a companion's
// name above.
bool IsRearMp4Name(const std::string& base)
{
    const std::size_t n = base.size();
    return n > 0 && (base[n - 1] == 'B' || (n >= 17 && base[n - 17] == 'B') || NamesCompanion(base));
}

}  // namespace

bool IsCardFrontFile(const std::string& name, const std::string& extension)
{
    const std::string baseName = RecordedName(name);
    if (IsNamedLikeMp4(extension))
        return !baseName.empty() && baseName[0] != 'B' && !IsRearMp4Name(baseName);
    return extension == ".MOV" && !baseName.empty() && baseName[0] == 'A';
}

bool IsImportFrontFile(const std::string& name, const std::string& extension)
{
    const std::string baseName = RecordedName(name);
    if (IsNamedLikeMp4(extension))
        return !baseName.empty() && !IsRearMp4Name(baseName);
    if (extension != ".MOV" && extension != ".AVI")
        return false;
    const std::size_t n = baseName.size();
    // The front letter is last, or 16 places before the last (naming by time).
    return n > 0 && (baseName[n - 1] == 'A' || (n >= 17 && baseName[n - 17] == 'A'));
}

namespace {

// A companion stands for its moment when no camera before it in its family's
// order (the front first) exists: a moment is listed once, and no recording
// vanishes from the list because its front did.
bool LeadsItsMoment(const fs::path& path, const std::function<bool(const std::string&)>& exists)
{
    const std::optional<CameraName> name = ReadCameraName(path.filename().string());
    if (!name || name->place == CameraPlace::Front)
        return false;
    return CameraSetOf(path.string(), false, exists).front().path == path.string();
}

// The folder's recordings by `isFront`, and the companions that lead their
// moment, in the files' order.
std::vector<const FolderFile*> ListedFiles(const std::vector<FolderFile>& files,
                                           bool (*isFront)(const std::string&, const std::string&))
{
    std::set<std::string> namesInFolder;
    for (const FolderFile& f : files)
        namesInFolder.insert(f.path.filename().string());
    auto inFolder = [&](const std::string& path) { return namesInFolder.count(fs::path(path).filename().string()) != 0; };
    std::vector<const FolderFile*> listed;
    for (const FolderFile& f : files) {
        if (isFront(f.base, f.extension) || LeadsItsMoment(f.path, inFolder))
            listed.push_back(&f);
    }
    return listed;
}

void AddCardFolderFiles(const std::string& folder, std::vector<ImportCandidate>& out)
{
    std::vector<FolderFile> files = ListFiles(folder);
    std::sort(files.begin(), files.end(),
              [](const FolderFile& a, const FolderFile& b) { return a.path.string() < b.path.string(); });
    for (const FolderFile* f : ListedFiles(files, IsCardFrontFile))
        out.push_back({f->path.string(), f->base + f->extension, f->extension});
}

// How many were new to the list.
int AddAll(const std::vector<ImportCandidate>& candidates, CRecordingList& recordings)
{
    int added = 0;
    for (const ImportCandidate& c : candidates)
        added += recordings.AddFile(c.path, c.name, c.extension) == 0;
    return added;
}

}  // namespace

void ScanCardFolder(const std::string& folder, CRecordingList& recordings)
{
    std::vector<ImportCandidate> candidates;
    AddCardFolderFiles(folder, candidates);
    AddAll(candidates, recordings);
}

std::vector<std::string> CardFolders(const std::string& root)
{
    const fs::path r(root);
    std::vector<std::string> folders;
    for (int i = 0; i <= 4; ++i)
        folders.push_back((r / "DCIM" / ("10" + std::to_string(i) + "MEDIA")).string());
    folders.push_back((r / "NORMAL").string());
    folders.push_back((r / "EVENT").string());
    return folders;
}

void ScanCard(const std::string& root, CRecordingList& recordings)
{
    AddAll(ListCardFiles(root), recordings);
}

namespace {

// The folders below `folder`, in name order.
std::vector<fs::path> SubFolders(const fs::path& folder)
{
    std::vector<fs::path> folders;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// A Tesla's drive keeps its clips below TeslaCam: the last hour in
// RecentClips, each saved or sentry event in a folder of its own under
// SavedClips and SentryClips. Given the drive, its TeslaCam folder or one
// of those, the folders its clips are in; none for any other folder.
std::vector<fs::path> TeslaClipFolders(const fs::path& folder)
{
    std::error_code ec;
    const std::string name = folder.filename().string();
    if (name == "SavedClips" || name == "SentryClips")
        return SubFolders(folder);
    const fs::path teslaCam = name == "TeslaCam" ? folder : folder / "TeslaCam";
    if (!fs::is_directory(teslaCam, ec))
        return {};
    std::vector<fs::path> folders{teslaCam / "RecentClips"};
    for (const char* events : {"SavedClips", "SentryClips"})
        for (const fs::path& event : SubFolders(teslaCam / events))
            folders.push_back(event);
    return folders;
}

std::vector<ImportCandidate> ListFolderFiles(const std::string& folder)
{
    std::vector<FolderFile> files = ListFiles(folder);
    // Name order, ignoring case, as the recorders' own file systems list them.
    std::sort(files.begin(), files.end(), [](const FolderFile& a, const FolderFile& b) {
        int c = strcasecmp(a.path.filename().c_str(), b.path.filename().c_str());
        return c != 0 ? c < 0 : a.path.filename() < b.path.filename();
    });
    std::vector<ImportCandidate> candidates;
    for (const FolderFile* f : ListedFiles(files, IsImportFrontFile))
        candidates.push_back({f->path.string(), f->path.filename().string(), f->extension});
    return candidates;
}

void AddTeslaClips(const fs::path& folder, std::vector<ImportCandidate>& candidates)
{
    for (const fs::path& clips : TeslaClipFolders(folder)) {
        const std::vector<ImportCandidate> here = ListFolderFiles(clips.string());
        candidates.insert(candidates.end(), here.begin(), here.end());
    }
}

}  // namespace

std::vector<ImportCandidate> ListImportFiles(const std::string& folder)
{
    std::vector<ImportCandidate> candidates = ListFolderFiles(folder);
    AddTeslaClips(folder, candidates);
    return candidates;
}

std::vector<ImportCandidate> ListCardFiles(const std::string& root)
{
    std::vector<ImportCandidate> candidates;
    for (const std::string& folder : CardFolders(root))
        AddCardFolderFiles(folder, candidates);
    // A Tesla records to a USB drive of its own, its clips below TeslaCam.
    AddTeslaClips(root, candidates);
    return candidates;
}

std::vector<ImportCandidate> ListImportFilesBelow(const std::string& folder)
{
    constexpr int kDeepest = 6;
    std::vector<std::string> folders = {folder};
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it.depth() >= kDeepest)
            it.disable_recursion_pending();
        if (it->is_directory(ec) && !it->is_symlink(ec))
            folders.push_back(it->path().string());
    }
    std::sort(folders.begin() + 1, folders.end());
    std::vector<ImportCandidate> candidates;
    for (const std::string& f : folders) {
        const std::vector<ImportCandidate> here = ListFolderFiles(f);
        candidates.insert(candidates.end(), here.begin(), here.end());
    }
    return candidates;
}

bool IsImportRecording(const std::string& path)
{
    const fs::path file(path);
    return IsImportFrontFile(file.stem().string(), Upper(file.extension().string())) ||
           LeadsItsMoment(file, [](const std::string& sibling) {
               std::error_code error;
               return fs::is_regular_file(sibling, error);
           });
}

namespace {

// The A / B pair's rear names its front only by the front's name turned to
// it (the letter, the counter, maybe the second): the folder's fronts are
// asked which of them it follows, by either chip's naming.
std::string PairFrontOf(const fs::path& rear)
{
    const auto exists = [](const std::string& file) {
        std::error_code error;
        return fs::is_regular_file(file, error);
    };
    for (const ImportCandidate& front : ListFolderFiles(rear.parent_path().string())) {
        for (const bool isNT96650A : {false, true}) {
            if (fs::path(DeriveCompanionPath(front.path, isNT96650A, exists)).filename() == rear.filename())
                return front.path;
        }
    }
    return {};
}

}  // namespace

std::string RecordingListedFor(const std::string& path)
{
    if (IsImportRecording(path))
        return path;
    const fs::path file(path);
    if (!HasRecordingExtension(path))
        return {};
    if (!ReadCameraName(file.filename().string()))
        return PairFrontOf(file);
    const std::string lead = CameraSetOf(path, false).front().path;
    return lead != path && IsImportRecording(lead) ? lead : std::string();
}

bool HasRecordingExtension(const std::string& path)
{
    const std::string extension = Upper(fs::path(path).extension().string());
    return extension == ".MOV" || extension == ".AVI" || IsNamedLikeMp4(extension);
}

int ImportFolder(const std::string& folder, CRecordingList& recordings)
{
    return AddAll(ListImportFiles(folder), recordings);
}

namespace {

// /proc/self/mounts escapes blanks and backslashes as octal.
std::string UnescapeMountField(const std::string& field)
{
    auto octal = [&](std::size_t i) { return i < field.size() && field[i] >= '0' && field[i] <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool StartsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

// What the kernel's device tree says of the block device behind a mount:
// the removable flag of its disk, and the bus it hangs on (the device's
// place in /sys/devices names the USB or MMC host on the way).
void DescribeDevice(const std::string& device, const fs::path& sys, MountedVolume& volume)
{
    if (!StartsWith(device, "/dev/"))
        return;
    std::error_code ec;
    const fs::path dev = fs::weakly_canonical(device, ec);  // /dev/disk/by-label/... to /dev/sdb1
    const std::string name = (ec ? fs::path(device) : dev).filename().string();
    fs::path node = fs::canonical(sys / "class" / "block" / name, ec);
    if (ec)
        return;
    if (fs::exists(node / "partition", ec))
        node = node.parent_path();
    std::ifstream flag(node / "removable");
    int removable = 0;
    volume.removable = (flag >> removable) && removable == 1;
    const std::string where = node.string();
    volume.sdSlot = StartsWith(name, "mmcblk") || where.find("/mmc_host/") != std::string::npos;
    volume.usb = where.find("/usb") != std::string::npos;
}

}  // namespace

std::vector<MountedVolume> ListMountedVolumes(const SystemPaths& paths)
{
    std::vector<MountedVolume> volumes;
    std::ifstream mounts(paths.mounts);
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        if (!(fields >> device >> mountPoint))
            continue;
        MountedVolume volume;
        volume.root = UnescapeMountField(mountPoint);
        // udisks mounts what the user plugs in under /media/$USER or /run/media/$USER.
        volume.desktopMount = StartsWith(volume.root, "/media/") || StartsWith(volume.root, "/run/media/");
        DescribeDevice(UnescapeMountField(device), paths.sys, volume);
        volumes.push_back(volume);
    }
    return volumes;
}

int FindCardRoot(const std::vector<MountedVolume>& volumes, std::string& root)
{
    for (const MountedVolume& v : volumes) {
        std::error_code ec;
        const fs::path r(v.root);
        if (v.MayBeCard() && (fs::is_directory(r / "DCIM", ec) || fs::is_directory(r / "TeslaCam", ec))) {
            root = v.root;
            return 1;
        }
    }
    return 0;
}
