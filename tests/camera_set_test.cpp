/*
 * Checks which recordings CameraSetOf gathers as one moment's camera set when a given file is
 * opened, across many file-name schemes. Each case writes its files empty into a fresh temporary
 * folder and opens one of them. Each returned CameraFile becomes its place name plus file name.
 * The result is compared in full and in order, so an extra, missing or reordered camera fails the
 * case, and every returned path must lie in that same folder.
 */
#include "TestFiles.h"
#include "library/CameraSet.h"

#include <gtest/gtest.h>

namespace {

// One parameterised case; its title also names the generated test, so titles must be unique and
// usable as gtest name suffixes.
struct SetCase {
    const char* title;
    std::vector<std::string> files;  // written empty in one folder
    // Name, relative to the folder, of the file handed to CameraSetOf; it need not be the front
    // camera, as the FromRear and FromCabin cases show.
    std::string opened;
    std::vector<std::string> set;  // "<place> <name>", in the set's order
    // Passed straight as CameraSetOf's second argument; only the NT96650A-named cases set it,
    // while the A/B time-named pairs leave it false and still pair.
    bool isNT96650A = false;
};

// Lets gtest print a failing case by its title rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const SetCase& c)
{
    return out << c.title;
}

class CameraSetTest : public testing::TestWithParam<SetCase> {};

TEST_P(CameraSetTest, FindsTheMomentsCamerasThatExist)
{
    TempDir dir;
    // With every file empty, any pairing a case expects can come only from which names exist.
    for (const std::string& f : GetParam().files)
        WriteFile(dir / f, "");
    std::vector<std::string> set;
    for (const CameraFile& camera : CameraSetOf(dir / GetParam().opened, GetParam().isNT96650A)) {
        // ASSERT stops this case at the first camera outside the folder, before its place and name
        // are added to the list.
        ASSERT_EQ(std::filesystem::path(camera.path).parent_path(), dir.Path()) << camera.path;
        // For example, a returned rear file drive_R.MP4 becomes "Rear drive_R.MP4", the form
        // SetCase::set is written in.
        set.push_back(std::string(CameraPlaceName(camera.place)) + " " +
                      std::filesystem::path(camera.path).filename().string());
    }
    // Vector equality checks count and order together; TeslaWithoutFront, for one, expects Rear
    // before Right repeater even though the right repeater was opened.
    EXPECT_EQ(set, GetParam().set);
}

// Shared by three cases that each open a different member; one expected set for all three shows
// the result does not depend on which camera was opened.
const std::vector<std::string> kThree = {"drive_F.MP4", "drive_R.MP4", "drive_I.MP4"};
const std::vector<std::string> kThreeSet = {"Front drive_F.MP4", "Rear drive_R.MP4", "Cabin drive_I.MP4"};
// The same F/R/I letters behind a counter; CountedNeedsItsCounter shows trip_NR.MP4 without a
// counter is not paired with trip_NF.MP4 and is reported alone as Front.
const std::vector<std::string> kCounted = {"20260514_081500_0001NF.MP4", "20260514_081500_0001NR.MP4",
                                           "20260514_081500_0001NI.MP4"};
const std::vector<std::string> kCountedSet = {"Front 20260514_081500_0001NF.MP4", "Rear 20260514_081500_0001NR.MP4",
                                              "Cabin 20260514_081500_0001NI.MP4"};
// Lower-case .mp4 with a type letter before the camera letter; BlackVueOtherTypeIsAnotherMoment
// shows an N front and an E rear of the same time are not put together.
const std::vector<std::string> kBlackVue = {"20260514_081500_EF.mp4", "20260514_081500_ER.mp4",
                                            "20260514_081500_EI.mp4"};
const std::vector<std::string> kBlackVueSet = {"Front 20260514_081500_EF.mp4", "Rear 20260514_081500_ER.mp4",
                                               "Cabin 20260514_081500_EI.mp4"};
// Six cameras named by a tail after the time; TeslaMomentsSideBySide keeps only files sharing the
// opened file's time, and TeslaTailWithoutItsTime shows a tail without a time does not pair.
const std::vector<std::string> kTesla = {
    "2026-05-14_08-15-00-front.mp4",         "2026-05-14_08-15-00-back.mp4",
    "2026-05-14_08-15-00-left_repeater.mp4", "2026-05-14_08-15-00-right_repeater.mp4",
    "2026-05-14_08-15-00-left_pillar.mp4",   "2026-05-14_08-15-00-right_pillar.mp4"};
const std::vector<std::string> kTeslaSet = {"Front 2026-05-14_08-15-00-front.mp4",
                                            "Rear 2026-05-14_08-15-00-back.mp4",
                                            "Left repeater 2026-05-14_08-15-00-left_repeater.mp4",
                                            "Right repeater 2026-05-14_08-15-00-right_repeater.mp4",
                                            "Left pillar 2026-05-14_08-15-00-left_pillar.mp4",
                                            "Right pillar 2026-05-14_08-15-00-right_pillar.mp4"};

// Each title becomes its test name through the closing lambda. A repaired copy takes its camera's
// place and its damaged original is dropped, whichever of the two is listed first.
// ExtensionInEitherCase leaves out the mixed-case .Mp4 file, and LowerCaseLetters and
// OnlyRecordingsOfMp4 leave the opened file alone as Front. TimeNamedSecondLater pairs a rear
// stamped 081600 with a front stamped 081559, one second later across a minute boundary, its
// counter 0002 one above 0001.
INSTANTIATE_TEST_SUITE_P(
    Names, CameraSetTest,
    testing::Values(
        SetCase{"ThreeFromFront", kThree, "drive_F.MP4", kThreeSet},
        SetCase{"ThreeFromRear", kThree, "drive_R.MP4", kThreeSet},
        SetCase{"ThreeFromCabin", kThree, "drive_I.MP4", kThreeSet},
        SetCase{"RearMissing", {"drive_F.MP4", "drive_I.MP4"}, "drive_I.MP4", {"Front drive_F.MP4", "Cabin drive_I.MP4"}},
        SetCase{"FrontMissing", {"drive_R.MP4", "drive_I.MP4"}, "drive_I.MP4", {"Rear drive_R.MP4", "Cabin drive_I.MP4"}},
        SetCase{"LoneCabin", {"drive_I.MP4", "other_F.MP4"}, "drive_I.MP4", {"Cabin drive_I.MP4"}},
        SetCase{"ExtensionInEitherCase", {"drive_F.mp4", "drive_R.MP4", "drive_I.Mp4"}, "drive_R.MP4",
                {"Front drive_F.mp4", "Rear drive_R.MP4"}},
        SetCase{"RepairedCopyStandsForItsCamera", {"drive_F.repaired.MP4", "drive_R.MP4"}, "drive_R.MP4",
                {"Front drive_F.repaired.MP4", "Rear drive_R.MP4"}},
        SetCase{"FromRepairedCopy", {"drive_F.MP4", "drive_R.repaired.MP4", "drive_I.MP4"}, "drive_R.repaired.MP4",
                {"Front drive_F.MP4", "Rear drive_R.repaired.MP4", "Cabin drive_I.MP4"}},
        // The damaged original cannot be played: its repaired copy stands for it.
        SetCase{"RepairedCopyBeforeItsOriginal",
                {"drive_F.MP4", "drive_R.MP4", "drive_R.repaired.MP4"},
                "drive_F.MP4",
                {"Front drive_F.MP4", "Rear drive_R.repaired.MP4"}},
        SetCase{"CountedFromFront", kCounted, "20260514_081500_0001NF.MP4", kCountedSet},
        SetCase{"CountedFromCabin", kCounted, "20260514_081500_0001NI.MP4", kCountedSet},
        SetCase{"CountedNeedsItsCounter", {"trip_NF.MP4", "trip_NR.MP4"}, "trip_NR.MP4", {"Front trip_NR.MP4"}},
        SetCase{"BlackVueFromRear", kBlackVue, "20260514_081500_ER.mp4", kBlackVueSet},
        SetCase{"BlackVueOtherTypeIsAnotherMoment",
                {"20260514_081500_NF.mp4", "20260514_081500_ER.mp4"},
                "20260514_081500_NF.mp4",
                {"Front 20260514_081500_NF.mp4"}},
        SetCase{"TeslaFromFront", kTesla, "2026-05-14_08-15-00-front.mp4", kTeslaSet},
        SetCase{"TeslaFromLeftPillar", kTesla, "2026-05-14_08-15-00-left_pillar.mp4", kTeslaSet},
        SetCase{"TeslaWithoutFront",
                {"2026-05-14_08-15-00-right_repeater.mp4", "2026-05-14_08-15-00-back.mp4"},
                "2026-05-14_08-15-00-right_repeater.mp4",
                {"Rear 2026-05-14_08-15-00-back.mp4", "Right repeater 2026-05-14_08-15-00-right_repeater.mp4"}},
        SetCase{"TeslaMomentsSideBySide",
                {"2026-05-14_08-15-00-front.mp4", "2026-05-14_08-15-00-back.mp4", "2026-05-14_08-16-00-back.mp4",
                 "2026-05-14_08-16-00-left_pillar.mp4"},
                "2026-05-14_08-16-00-left_pillar.mp4",
                {"Rear 2026-05-14_08-16-00-back.mp4", "Left pillar 2026-05-14_08-16-00-left_pillar.mp4"}},
        // The letters as the cameras write them, and names that only look alike.
        SetCase{"LowerCaseLetters", {"drive_f.MP4", "drive_r.MP4"}, "drive_f.MP4", {"Front drive_f.MP4"}},
        SetCase{"TeslaInUpperCase",
                {"2026-05-14_08-15-00-FRONT.mp4", "2026-05-14_08-15-00-BACK.mp4"},
                "2026-05-14_08-15-00-FRONT.mp4",
                {"Front 2026-05-14_08-15-00-FRONT.mp4"}},
        SetCase{"TeslaTailWithoutItsTime", {"clip-front.mp4", "clip-back.mp4"}, "clip-front.mp4", {"Front clip-front.mp4"}},
        SetCase{"UnknownLetterIsLone", {"xyz_X.MP4", "xyz_F.MP4"}, "xyz_X.MP4", {"Front xyz_X.MP4"}},
        SetCase{"OnlyRecordingsOfMp4", {"drive_F.MOV", "drive_R.MOV"}, "drive_F.MOV", {"Front drive_F.MOV"}},
        // The A / B pairs as before: the rear's counter one up, or its time a second later.
        SetCase{"NT96650A",
                {"20260514_081500_001A.MOV", "20260514_081500_002B.MOV"},
                "20260514_081500_001A.MOV",
                {"Front 20260514_081500_001A.MOV", "Rear 20260514_081500_002B.MOV"},
                true},
        // A repaired copy pairs as the recording it was made from.
        SetCase{"PairFromRepairedFront",
                {"A60514081500_0001.MOV", "A60514081500_0001.repaired.MOV", "B60514081500_0002.MOV"},
                "A60514081500_0001.repaired.MOV",
                {"Front A60514081500_0001.repaired.MOV", "Rear B60514081500_0002.MOV"}},
        SetCase{"PairWithRepairedRear",
                {"A60514081500_0001.MOV", "B60514081500_0002.repaired.MOV"},
                "A60514081500_0001.MOV",
                {"Front A60514081500_0001.MOV", "Rear B60514081500_0002.repaired.MOV"}},
        SetCase{"PairWithRepairedRearBesideItsOriginal",
                {"A60514081500_0001.repaired.MOV", "A60514081500_0001.MOV", "B60514081500_0002.MOV",
                 "B60514081500_0002.repaired.MOV"},
                "A60514081500_0001.repaired.MOV",
                {"Front A60514081500_0001.repaired.MOV", "Rear B60514081500_0002.repaired.MOV"}},
        SetCase{"NT96650AFromRepairedFront",
                {"20260514_081500_001A.repaired.MOV", "20260514_081500_002B.MOV"},
                "20260514_081500_001A.repaired.MOV",
                {"Front 20260514_081500_001A.repaired.MOV", "Rear 20260514_081500_002B.MOV"},
                true},
        SetCase{"TimeNamedSecondLater",
                {"A60514081559_0001.MOV", "B60514081600_0002.MOV"},
                "A60514081559_0001.MOV",
                {"Front A60514081559_0001.MOV", "Rear B60514081600_0002.MOV"}},
        SetCase{"TimeNamedWithoutRear", {"A60514081500_0001.MOV"}, "A60514081500_0001.MOV",
                {"Front A60514081500_0001.MOV"}}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.title); });

}  // namespace
