/*
 * Tests the recording-import library against real temporary folders, fake system files and
 * in-memory spans. The parameterised name cases check which file names count as a card's or an
 * import's front recording. The folder and card tests write empty files with TempDir and
 * WriteFile, run ScanCard, ImportFolder or one of the listing functions, and compare what reaches
 * a CMemoryListView or the returned candidate paths. Mount detection is checked against a fake
 * kernel device tree and mounts file, and GroupDrives against spans built in memory. Each test
 * builds its own fixtures, so no state passes from one test to another.
 */
#include "TestFiles.h"
#include "library/Drives.h"
#include "library/Import.h"
#include "library/MemoryListView.h"

#include <gtest/gtest.h>

namespace {

// One file name split into base and extension, with the answer expected from IsCardFrontFile in
// card and from IsImportFrontFile in import; the two can differ for the same name.
struct NameCase {
    const char* base;
    const char* extension;
    bool card;
    bool import;
};

class FrontCameraTest : public testing::TestWithParam<NameCase> {};

// Both predicates get the same base and extension; only the expected answers differ, so one row
// checks the card rules and the import rules side by side.
TEST_P(FrontCameraTest, AppliesTheNameRules)
{
    EXPECT_EQ(IsCardFrontFile(GetParam().base, GetParam().extension), GetParam().card);
    EXPECT_EQ(IsImportFrontFile(GetParam().base, GetParam().extension), GetParam().import);
}

// The rows pin down edge cases. The same base with ".AVI" is a front for import but not for a
// card, so the card rule also checks the extension. The 16-character "A0101120000_0007" passes the
// card rule but not the import rule. ".repaired" in any case is passed over. A suffix such as
// "-back" marks a companion only in a full timestamped name, so "clip-back", "A" and "GH010123"
// are fronts. An empty base is a front for neither.
INSTANTIATE_TEST_SUITE_P(Cases, FrontCameraTest,
                         testing::Values(NameCase{"A40101120000_0007", ".MOV", true, true},
                                         NameCase{"B40101120000_0008", ".MOV", false, false},
                                         NameCase{"A40101120000_0007", ".AVI", false, true},
                                         NameCase{"20140101_120000_007A", ".MOV", false, true},
                                         NameCase{"20140101_120000_007B", ".MOV", false, false},
                                         NameCase{"A40101120000_0007.repaired", ".MOV", true, true},
                                         NameCase{"B40101120000_0008.repaired", ".MOV", false, false},
                                         NameCase{"20140101_120000_007A.REPAIRED", ".MOV", false, true},
                                         NameCase{"20140101_120000_007B.repaired", ".MOV", false, false},
                                         NameCase{"20240101_120000_NF.repaired", ".MP4", true, true},
                                         NameCase{"20240101_120000_NR.repaired", ".MP4", false, false},
                                         NameCase{"XA0101120000_0007", ".MOV", false, false},
                                         NameCase{"A0101120000_0007", ".MOV", true, false},  // 16 characters
                                         NameCase{"A", ".MOV", true, true},
                                         NameCase{"A40101120000_0007", ".MP4", true, true},
                                         NameCase{"B40101120000_0008", ".MP4", false, false},
                                         NameCase{"20260514_081500_NF", ".MP4", true, true},
                                         NameCase{"20260514_081500_NR", ".MP4", false, false},
                                         NameCase{"20260514_081500_ER", ".MP4", false, false},
                                         NameCase{"drive_F", ".MP4", true, true},
                                         NameCase{"drive_R", ".MP4", false, false},
                                         NameCase{"drive_I", ".MP4", false, false},
                                         NameCase{"20260514_081500_0001NF", ".MP4", true, true},
                                         NameCase{"20260514_081500_0001NR", ".MP4", false, false},
                                         NameCase{"20260514_081500_0001NI.repaired", ".MP4", false, false},
                                         NameCase{"20260514_081500_NI", ".MP4", false, false},
                                         NameCase{"2026-05-14_08-15-00-front", ".MP4", true, true},
                                         NameCase{"2026-05-14_08-15-00-back", ".MP4", false, false},
                                         NameCase{"2026-05-14_08-15-00-right_pillar", ".MP4", false, false},
                                         NameCase{"clip-back", ".MP4", true, true},
                                         NameCase{"2026_0514_081500_001", ".MP4", true, true},  // one camera
                                         NameCase{"GH010123", ".MP4", true, true},
                                         NameCase{"20140101_120000_007B", ".MP4", false, false},
                                         NameCase{"", ".MOV", false, false}));

// Column 1 of each view row holds the file name the list shows; column 0 holds the row number.
std::vector<std::string> Names(const CMemoryListView& view)
{
    std::vector<std::string> names;
    for (const auto& row : view.Rows())
        names.push_back(row[1]);
    return names;
}

// The expected order shows 100MEDIA before 101MEDIA before 104MEDIA, names sorted within a folder,
// and NORMAL before EVENT. The lowercase "A0003.mov" appears as "A0003.MOV". The "B" file, the
// ".AVI" file and 105MEDIA's file are not listed.
TEST(ScanCard, FolderOrderSortingAndCardRules)
{
    TempDir card;
    for (const char* f : {"DCIM/101MEDIA/A0002.MOV", "DCIM/100MEDIA/A0009.MOV", "DCIM/100MEDIA/A0003.mov",
                          "DCIM/100MEDIA/B0003.MOV", "DCIM/100MEDIA/A0004.AVI", "DCIM/104MEDIA/A0005.MOV",
                          "DCIM/105MEDIA/A0006.MOV", "EVENT/A0007.MOV", "NORMAL/A0008.MOV"})
        WriteFile(card / f, "");
    // A directory whose name looks like a recording must not be listed.
    std::filesystem::create_directories(card / "DCIM/100MEDIA/A0010.MOV");  // a folder, not a file
    CMemoryListView view;
    CRecordingList list;
    list.SetView(&view);
    ScanCard(card.Path().string(), list);
    EXPECT_EQ(Names(view), (std::vector<std::string>{"A0003.MOV", "A0009.MOV", "A0002.MOV", "A0005.MOV",
                                                     "A0008.MOV", "A0007.MOV"}));
    // Row numbers are padded, so the sixth row reads " 6".
    EXPECT_EQ(view.Rows()[5][0], " 6");
}

// Import keeps each name's case as stored. It returns how many recordings were added and appends
// them to what the list already holds.
TEST(ImportFolder, KeepsNamesAsStoredAndAppends)
{
    TempDir dir;
    for (const char* f : {"a40101120000_0007.avi", "A40101120000_0007.MOV", "B40101120000_0008.MOV",
                          "20140101_120000_007A.mov", "notes.txt", "20140101_120000_008B.MOV"})
        WriteFile(dir / f, "");
    std::filesystem::create_directories(dir / "sub_A.MOV");
    CMemoryListView view;
    CRecordingList list;
    list.SetView(&view);
    // Of the six entries only two are fronts by the import rules; "notes.txt", the "B" files, the
    // lowercase ".avi" and the folder are left out.
    EXPECT_EQ(ImportFolder(dir.Path().string(), list), 2);
    // Names are sorted by their bytes, so the name starting with digits comes before the one
    // starting with "A".
    EXPECT_EQ(Names(view), (std::vector<std::string>{"20140101_120000_007A.mov", "A40101120000_0007.MOV"}));
    // Again, and by another path to the same folder: nothing new.
    EXPECT_EQ(ImportFolder(dir.Path().string(), list), 0);
    // "sub_A.MOV/.." names the same folder by another path; the zero return shows that
    // already-listed files are recognised even when reached this way.
    EXPECT_EQ(ImportFolder((dir.Path() / "sub_A.MOV" / "..").string(), list), 0);
    // The list and its view agree: a repeated import adds neither nodes nor rows.
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(view.Rows().size(), 2u);
}

// Each moment once, by its front, with how many cameras recorded it; a
// companion whose front is missing stands for its moment.
TEST(ImportFolder, ListsEachMomentOnceWithItsCameras)
{
    // The expected counts follow from these files. The "-front" moment has six cameras. The
    // 08-16-00 moment has no front, so its left_repeater leads with 2. The NF file has NR and NI
    // companions, giving 3. cabin_I stands alone with 1. trip_F.repaired pairs with trip_R despite
    // ".repaired". parked_R.repaired leads parked_I because neither is a front.
    TempDir dir;
    for (const char* f :
         {"20260514_081500_0001NF.MP4", "20260514_081500_0001NR.MP4", "20260514_081500_0001NI.MP4",
          "2026-05-14_08-15-00-front.mp4", "2026-05-14_08-15-00-back.mp4", "2026-05-14_08-15-00-left_repeater.mp4",
          "2026-05-14_08-15-00-right_repeater.mp4", "2026-05-14_08-15-00-left_pillar.mp4",
          "2026-05-14_08-15-00-right_pillar.mp4", "2026-05-14_08-16-00-left_repeater.mp4",
          "2026-05-14_08-16-00-right_pillar.mp4", "cabin_I.MP4", "trip_F.repaired.MP4", "trip_R.MP4",
          "parked_R.repaired.MP4", "parked_I.MP4"})
        WriteFile(dir / f, "");
    CMemoryListView view;
    CRecordingList list;
    list.SetView(&view);
    ImportFolder(dir.Path().string(), list);
    std::vector<std::pair<std::string, int>> listed;
    for (int row = 0; row < list.GetCount(); ++row) {
        tagFileNode node;
        // GetNode returns 0 when it fills the node; ASSERT stops the test at once instead of
        // reading a node that was not filled.
        ASSERT_EQ(list.GetNode(row, node), 0);
        listed.emplace_back(node.name, node.cameras);
    }
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"2026-05-14_08-15-00-front.mp4", 6},
                                                                 {"2026-05-14_08-16-00-left_repeater.mp4", 2},
                                                                 {"20260514_081500_0001NF.MP4", 3},
                                                                 {"cabin_I.MP4", 1},
                                                                 {"parked_R.repaired.MP4", 2},
                                                                 {"trip_F.repaired.MP4", 2}}));
}

// A Tesla keeps each event's clips in a folder of its own: the same moment's
// names in two folders are two moments.
TEST(ImportFolder, CompanionsLeadOnlyWhereTheirFrontIsMissing)
{
    // The front in RecentClips hides the back beside it. The same timestamp in the event folder is
    // a separate moment without a front, so its back leads there and its left_pillar is counted
    // with it.
    TempDir dir;
    for (const char* f : {"TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4",
                          "TeslaCam/RecentClips/2026-05-14_08-15-00-back.mp4",
                          "TeslaCam/SentryClips/2026-05-14_08-20-00/2026-05-14_08-15-00-back.mp4",
                          "TeslaCam/SentryClips/2026-05-14_08-20-00/2026-05-14_08-15-00-left_pillar.mp4"})
        WriteFile(dir / f, "");
    std::vector<std::string> names;
    for (const ImportCandidate& c : ListImportFilesBelow(dir.Path().string()))
        names.push_back(std::filesystem::relative(c.path, dir.Path()).string());
    EXPECT_EQ(names, (std::vector<std::string>{"TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4",
                                               "TeslaCam/SentryClips/2026-05-14_08-20-00/2026-05-14_08-15-00-back.mp4"}));
}

// A Tesla's drive, its TeslaCam folder or an events folder imports the
// clips kept below: the recent ones, then each event's folder in turn.
TEST(ImportFolder, TeslaDrivesBringTheirClipFolders)
{
    // Only the RecentClips, SavedClips and SentryClips trees count below the drive. The stray text
    // file is ignored, and the track-mode folder is listed only when it is the folder given.
    TempDir drive;
    for (const char* f : {"TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4",
                          "TeslaCam/RecentClips/2026-05-14_08-15-00-back.mp4",
                          "TeslaCam/SavedClips/2026-05-14_09-00-00/2026-05-14_08-59-00-front.mp4",
                          "TeslaCam/SentryClips/2026-05-14_20-00-00/2026-05-14_19-59-00-front.mp4",
                          "TeslaCam/SentryClips/2026-05-14_21-00-00/2026-05-14_20-59-00-back.mp4",
                          "TeslaCam/SentryClips/stray.txt", "TeslaTrackMode/2026-05-14_10-00-00-front.mp4"})
        WriteFile(drive / f, "");
    // The expected order is RecentClips, then SavedClips, then each SentryClips event folder in
    // name order; the back in RecentClips is absent because its front is present.
    const std::vector<std::string> all{"TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4",
                                       "TeslaCam/SavedClips/2026-05-14_09-00-00/2026-05-14_08-59-00-front.mp4",
                                       "TeslaCam/SentryClips/2026-05-14_20-00-00/2026-05-14_19-59-00-front.mp4",
                                       "TeslaCam/SentryClips/2026-05-14_21-00-00/2026-05-14_20-59-00-back.mp4"};
    // An empty folder string makes the drive's own root the starting point; each other start lists
    // only what lies below it.
    for (const auto& [folder, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", all}, {"TeslaCam", all}, {"TeslaCam/SentryClips", {all[2], all[3]}},
             {"TeslaTrackMode", {"TeslaTrackMode/2026-05-14_10-00-00-front.mp4"}}}) {
        std::vector<std::string> names;
        for (const ImportCandidate& c : ListImportFiles((drive.Path() / folder).string()))
            names.push_back(std::filesystem::relative(c.path, drive.Path()).string());
        // The folder is streamed into the failure message so a mismatch names the start that
        // failed.
        EXPECT_EQ(names, expected) << folder;
    }
}

// A Tesla's USB drive is found among the mounts as a card is, and its
// listing brings the recent clips and every event's.
TEST(FindCardRoot, TeslaDriveIsACard)
{
    // The fixed volume also has clips in the same layout but is marked not removable, so it is
    // passed over. The drive counts as a card without any DCIM folder.
    TempDir fixed, drive;
    WriteFile(fixed / "TeslaCam/RecentClips/2026-05-14_08-00-00-front.mp4", "");
    for (const char* f : {"TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4",
                          "TeslaCam/RecentClips/2026-05-14_08-15-00-back.mp4",
                          "TeslaCam/SentryClips/2026-05-14_20-00-00/2026-05-14_19-59-00-left_pillar.mp4"})
        WriteFile(drive / f, "");
    std::string root;
    // A return of 1 means a card was found; root is then set to that volume's path.
    ASSERT_EQ(FindCardRoot({{fixed.Path().string(), false}, {drive.Path().string(), true}}, root), 1);
    EXPECT_EQ(root, drive.Path().string());
    std::vector<std::string> names;
    // The card listing follows the same rules as a folder import: the back is dropped beside its
    // front, and the lone left_pillar in the event folder stands for its moment.
    for (const ImportCandidate& c : ListCardFiles(root))
        names.push_back(std::filesystem::relative(c.path, drive.Path()).string());
    EXPECT_EQ(names, (std::vector<std::string>{"TeslaCam/RecentClips/2026-05-14_08-15-00-front.mp4",
                                               "TeslaCam/SentryClips/2026-05-14_20-00-00/2026-05-14_19-59-00-left_pillar.mp4"}));
}

// A file given by itself is listed as its folder's import would list it.
TEST(ImportRecording, GivenByItselfAsInItsFolder)
{
    TempDir dir;
    for (const char* f : {"pair_F.MP4", "pair_R.MP4", "solo_I.MP4", "A40101120000_0007.MOV", "B40101120000_0008.MOV"})
        WriteFile(dir / f, "");
    // IsImportRecording should be true exactly where the folder's import would list the file: a
    // lone "_I" file leads its moment, while "_R" beside its "_F" and a "B" file do not.
    for (const auto& [name, listed] : std::vector<std::pair<const char*, bool>>{{"pair_F.MP4", true},
                                                                                 {"pair_R.MP4", false},
                                                                                 {"solo_I.MP4", true},
                                                                                 {"A40101120000_0007.MOV", true},
                                                                                 {"B40101120000_0008.MOV", false}})
        EXPECT_EQ(IsImportRecording(dir / name), listed) << name;
}

// A companion given by itself brings in the front its moment is listed by.
TEST(ImportRecording, CompanionGivenListsItsMoment)
{
    // RecordingListedFor returns the path of the file that leads the given file's moment, or an
    // empty string when the folder would list none.
    TempDir dir;
    for (const char* f : {"pair_F.MP4", "pair_R.mp4", "pair_I.MP4", "solo_I.MP4", "A40101120000_0007.MOV",
                          "B40101120001_0008.MOV", "20260514_081630_007A.MOV", "20260514_081630_008B.MOV",
                          "B40101130000_0002.MOV", "2026-05-14_08-15-00-front.mp4", "2026-05-14_08-15-00-back.mp4",
                          "notes.txt"})
        WriteFile(dir / f, "");
    for (const auto& [given, listed] : std::vector<std::pair<const char*, const char*>>{
             {"pair_F.MP4", "pair_F.MP4"},
             {"pair_R.mp4", "pair_F.MP4"},
             {"pair_I.MP4", "pair_F.MP4"},
             {"solo_I.MP4", "solo_I.MP4"},
             {"A40101120000_0007.MOV", "A40101120000_0007.MOV"},
             {"B40101120001_0008.MOV", "A40101120000_0007.MOV"},  // a second late
             {"20260514_081630_008B.MOV", "20260514_081630_007A.MOV"},
             {"B40101130000_0002.MOV", ""},  // without its front, as its folder leaves it out
             {"2026-05-14_08-15-00-back.mp4", "2026-05-14_08-15-00-front.mp4"},
             {"notes.txt", ""}}) {
        const std::string found = RecordingListedFor(dir / given);
        // Only file names are compared, and an empty result stays empty, since filename() of an
        // empty path could not be told apart from a missing match.
        EXPECT_EQ(found.empty() ? "" : std::filesystem::path(found).filename().string(), listed) << given;
    }
}

TEST(ScanCard, LoneCompanionIsListed)
{
    // solo_R has no front on the card, so it stands for its own moment, while pair_R is hidden by
    // pair_F.
    TempDir card;
    for (const char* f : {"DCIM/100MEDIA/pair_F.MP4", "DCIM/100MEDIA/pair_R.MP4", "DCIM/100MEDIA/solo_R.MP4"})
        WriteFile(card / f, "");
    CMemoryListView view;
    CRecordingList list;
    list.SetView(&view);
    ScanCard(card.Path().string(), list);
    EXPECT_EQ(Names(view), (std::vector<std::string>{"pair_F.MP4", "solo_R.MP4"}));
}

// A folder that does not exist is not an error; here no view is set on the list, and both calls
// still leave it empty.
TEST(ImportFolder, MissingFolderAddsNothing)
{
    CRecordingList list;
    EXPECT_EQ(ImportFolder("/nonexistent/folder", list), 0);
    ScanCardFolder("/nonexistent/folder", list);
    EXPECT_EQ(list.GetCount(), 0);
}

// Volume a has DCIM but is not removable, the next removable entry does not exist, so b wins even
// though c also qualifies.
TEST(FindCardRoot, FirstRemovableVolumeWithDcimWins)
{
    TempDir a, b, c;
    std::filesystem::create_directories(a / "DCIM");
    std::filesystem::create_directories(b / "DCIM");
    std::filesystem::create_directories(c / "DCIM");
    std::vector<MountedVolume> volumes = {
        {a.Path().string(), false}, {"/nonexistent", true}, {b.Path().string(), true}, {c.Path().string(), true}};
    std::string root;
    EXPECT_EQ(FindCardRoot(volumes, root), 1);
    EXPECT_EQ(root, b.Path().string());
    std::string none;
    // When nothing qualifies the return is 0 and root is left untouched, here still empty.
    EXPECT_EQ(FindCardRoot({{a.Path().string(), false}}, none), 0);
    EXPECT_TRUE(none.empty());
}

// A fake kernel device tree: a block device (and its partition) at the place
// its bus gives it, with its removable flag, linked from class/block.
void FakeBlockDevice(const TempDir& sys, const std::string& busPath, const std::string& disk, const std::string& part,
                     int removable)
{
    namespace fs = std::filesystem;
    // Mirrors the sysfs layout: the disk under devices at its bus path, a removable file holding
    // the flag, and a partition file inside the partition's own folder.
    const fs::path diskDir = sys.Path() / "devices" / busPath / "block" / disk;
    fs::create_directories(diskDir / part);
    WriteFile((diskDir / "removable").string(), std::to_string(removable) + "\n");
    WriteFile((diskDir / part / "partition").string(), "1\n");
    fs::create_directories(sys.Path() / "class" / "block");
    // Relative links keep class/block pointing inside the temporary tree wherever that tree is
    // created.
    fs::create_symlink(fs::relative(diskDir, sys.Path() / "class" / "block"), sys.Path() / "class" / "block" / disk);
    fs::create_symlink(fs::relative(diskDir / part, sys.Path() / "class" / "block"), sys.Path() / "class" / "block" / part);
}

// One kind of card: a label, the bus path and disk name for the fake device, its removable flag,
// and the mount point a desktop would give it.
struct CardCase {
    const char* name;
    const char* busPath;
    const char* disk;
    int removable;
    const char* mountPoint;  // where the card is mounted
};

TEST(ListMountedVolumes, FindsCardsWhereverTheyAreMounted)
{
    const CardCase cases[] = {
        // A laptop's own SD slot: the kernel calls it fixed.
        {"sd slot", "platform/80860F14:01/mmc_host/mmc0/mmc0:aaaa", "mmcblk0", 0, "/media/ann/3131-6262"},
        // A USB card reader.
        {"usb reader", "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0", "sdb", 1, "/mnt/card"},
        // The recorder itself as USB mass storage, flag 0, mounted by the desktop.
        {"recorder", "pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/host7/target7:0:0/7:0:0:0", "sdc", 0,
         "/run/media/ann/RECORDER"},
    };
    for (const CardCase& c : cases) {
        TempDir sys, cards;
        // The internal disk comes first and has a DCIM folder of its own.
        FakeBlockDevice(sys, "pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0/nvme0n1", "nvme0n1", "nvme0n1p2", 0);
        // MMC disks take "p1" for their first partition ("mmcblk0p1") and others take just "1"
        // ("sdb1").
        const std::string part = std::string(c.disk) + (c.disk[0] == 'm' ? "p1" : "1");
        FakeBlockDevice(sys, c.busPath, c.disk, part, c.removable);
        const std::string fixed = cards / "home", card = cards / "card";
        std::filesystem::create_directories(fixed + "/DCIM");
        std::filesystem::create_directories(card + "/DCIM");
        // Each line follows the mounts format: device, mount point, file system type, options and
        // two numbers. The internal disk comes first.
        WriteFile(cards / "mounts", "/dev/nvme0n1p2 " + fixed + " ext4 rw 0 0\n/dev/" + part + " " + card +
                                        " vfat rw 0 0\n");
        // Reads the given mounts file and resolves each device through the fake sys tree instead
        // of the live system's.
        auto volumes = ListMountedVolumes({cards / "mounts", sys.Path().string()});
        ASSERT_EQ(volumes.size(), 2u) << c.name;
        // The internal disk has DCIM yet is not a possible card. Every card kind is one, even
        // those flagged 0, so the test shows MayBeCard relies on more than the removable flag.
        EXPECT_FALSE(volumes[0].MayBeCard()) << c.name;
        EXPECT_TRUE(volumes[1].MayBeCard()) << c.name;
        std::string root;
        EXPECT_EQ(FindCardRoot(volumes, root), 1) << c.name;
        EXPECT_EQ(root, card) << c.name;
        // The desktop's mount points say so by themselves.
        WriteFile(cards / "mounts", std::string("/dev/") + part + " " + c.mountPoint + " vfat rw 0 0\n");
        volumes = ListMountedVolumes({cards / "mounts", sys.Path().string()});
        ASSERT_EQ(volumes.size(), 1u);
        // Only "/mnt/card" is not a desktop mount point among these cases.
        EXPECT_EQ(volumes[0].desktopMount, std::string(c.mountPoint) != "/mnt/card") << c.name;
        EXPECT_EQ(volumes[0].sdSlot, std::string(c.disk) == "mmcblk0") << c.name;
        EXPECT_EQ(volumes[0].usb, std::string(c.busPath).find("/usb") != std::string::npos) << c.name;
        EXPECT_EQ(volumes[0].removable, c.removable == 1) << c.name;
    }
}

// Converts the start to double as RecordingSpan stores it; the distance defaults to 0 and the span
// to timed.
RecordingSpan Span(const char* name, std::time_t start, double seconds, double km = 0, bool timed = true)
{
    return {name, static_cast<double>(start), seconds, km, timed};
}

// Gives each drive's recording paths, in the order GroupDrives put them, so whole groupings
// compare in one expression.
std::vector<std::vector<std::string>> Names(const std::vector<Drive>& drives)
{
    std::vector<std::vector<std::string>> out;
    for (const Drive& d : drives) {
        out.emplace_back();
        for (const RecordingSpan& r : d.recordings)
            out.back().push_back(r.path);
    }
    return out;
}

// A span joins the drive while its start is at most 30 s after the latest end so far. For example,
// a ends t+60 and b starts t+89, a gap of 29 that joins. b ends t+149 and c starts t+180, a gap of
// 31 that starts a new drive.
TEST(GroupDrives, TimesThatFollowEachOther)
{
    constexpr std::time_t t = 1778746500;  // 2026-05-14 08:15:00 UTC
    const struct {
        const char* what;
        std::vector<RecordingSpan> recordings;
        std::vector<std::vector<std::string>> drives;
    } cases[] = {
        {"29 s joins, 31 s parts", {Span("a", t, 60), Span("b", t + 89, 60), Span("c", t + 89 + 60 + 31, 60)}, {{"a", "b"}, {"c"}}},
        {"exactly 30 s joins", {Span("a", t, 60), Span("b", t + 90, 60)}, {{"a", "b"}}},
        {"overlaps join", {Span("a", t, 60), Span("b", t + 55, 60)}, {{"a", "b"}}},
        {"out of order", {Span("c", t + 120, 60), Span("a", t, 60), Span("b", t + 60, 60)}, {{"a", "b", "c"}}},
        {"across midnight", {Span("a", 1778803170, 60), Span("b", 1778803230, 60)}, {{"a", "b"}}},  // 23:59:30, 00:00:30
        {"a long file's end counts", {Span("a", t, 300), Span("b", t + 30, 10), Span("c", t + 320, 60)}, {{"a", "b", "c"}}},
        {"untimed alone, last", {Span("x", 0, 60, 0, false), Span("a", t, 60), Span("b", t + 60, 60)}, {{"a", "b"}, {"x"}}},
        {"none", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(GroupDrives(c.recordings)), c.drives) << c.what;
    // The drive starts at a's start, t, and ends at c's start plus its length: t+110+60 = t+170.
    // Its distance is 1.5+0+0.25 = 1.75.
    const auto drives = GroupDrives({Span("a", t, 60, 1.5), Span("b", t + 60, 45, 0), Span("c", t + 110, 60, 0.25)});
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(drives[0].Start(), t);
    EXPECT_DOUBLE_EQ(drives[0].End(), t + 170.0);
    EXPECT_DOUBLE_EQ(drives[0].Kilometres(), 1.75);  // a file without track adds nothing
}

// Runs against the live system with the default sources; whatever else is mounted, the root file
// system must appear.
TEST(ListMountedVolumes, ListsTheRoot)
{
    bool root = false;
    for (const MountedVolume& v : ListMountedVolumes())
        root = root || v.root == "/";
    EXPECT_TRUE(root);
}

}  // namespace
