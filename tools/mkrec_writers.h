#pragma once
// The recorder-file writers: each turns a synthetic video and a stretch of a
// route into a file laid out as a recorder lays it out.

#include "mkrec_route.h"

#include <ctime>
#include <string>
#include <vector>

enum class MovLayout {
    Plain,     // no track inside (a side file carries it)
    Generic,   // text samples in the third track, no chip named
    A7L,       // generic layout, udta names the Ambarella A7L
    NT96650A,  // 204-byte blocks in the second track, udta names the NT96650A
    FreeGps,         // Novatek freeGPS blocks, plain record layout
    FreeGpsCompact,  // freeGPS blocks, compact layout with the accelerometer
    FreeGpsText,     // freeGPS blocks of text: the camera's date digits and NMEA sentences
    FreeGpsRmc,      // the same without the date digits
    SeventyMaiA810,  // 70mai A810's freeGPS blocks: no clock, integer DDMM, km/h
    FreeGpsLigo,     // freeGPS blocks holding a LIGOGPSINFO block
    Gpmf,            // a gpmd track of GPMF payloads with GPS5
    Gpmf9,           // the same with GPS9
    GpmfKarma,       // GPS5 without a fix, the Karma drone's GLPI beside it
    Camm,            // a camera motion metadata track: a fix a second, accelerometer and gyroscope at 10 Hz
    BlackVue,        // a top-level free box with gps and 3gf
    NmeaText,        // NMEA cues in a text track
    SeventyMai,      // 70mai's top-level GPS box after mdat
    DjiText,         // DJI's telemetry cues in a text track, as beside it in .SRT
    Ssmd,            // an ssmd timed-metadata track: a fix and ten accelerometer readings a second
    SsmdLigo,        // an ssmd track whose samples are LIGOGPSINFO blocks (CARCAM)
    LigoGps,         // LIGOGPSINFO records in a trailer after the media
};

// Where freeGPS blocks go: in mdat with moov's "gps " index, as top-level
// free boxes without an index, or in mdat without one.
enum class FreeGpsPlace { Index, FreeBoxes, MediaData };

struct RecordingSpec {
    std::string videoPath;   // made by `mkrec video`
    Route route;             // one point per second of the recording
    std::time_t start = 0;   // UTC time of the first second
    std::string keyDigits;   // eight digits 1..9
    bool gga = false;        // $GPGGA instead of $GPRMC
    int keyAt = 0;           // generic layout: index of the key sample
    FreeGpsPlace freeGpsPlace = FreeGpsPlace::Index;
    bool dollar = true;      // NMEA cues: the sentence's leading '$'
    // As cameras write while recording: mdat first, each second's video and
    // audio chunks followed by that second's data samples, moov at the end.
    bool indexLast = false;
    // A track of 16-byte descriptors, one before each chunk and data sample
    // (each naming the track and the size of what follows), as action
    // cameras write one beside their media; its samples take no time.
    bool descriptors = false;
    // A time code track: its one sample (a frame number) after the first
    // chunk, as a GoPro writes it, lasting the whole recording.
    bool timecode = false;
    std::string recordingName;  // 70mai log: the video each line names
    int logYear = 0;  // a daily GPS log's stamps: the year the camera's clock writes (0: the true one)
};

// Each returns an empty text on success, else what went wrong.
std::string WriteRecorderMov(const std::string& outPath, MovLayout layout, const RecordingSpec& spec);
std::string WriteRecorderAvi(const std::string& outPath, const std::string& marker, const RecordingSpec& spec);
std::string WriteSideFile(const std::string& outPath, const RecordingSpec& spec);
// Files made to cost a reader far more than their size: `kind` is overlap,
// past-end, deep or million (see mkrec_hostile.cpp); `scale` (0: the
// default) is the seconds of GPMF, the levels of nesting or the entries.
// `start` (seconds since 1970, 0: none): the movie's time.
std::string WriteHostileMov(const std::string& outPath, const std::string& kind, long scale = 0, std::int64_t start = 0);
// Side files of today's cameras: "nmea" (plain RMC and GGA lines),
// "blackvue-gps" (stamped lines), "blackvue-3gf" (accelerometer records),
// "70mai-log" (GPSData*.txt lines naming spec.recordingName), "fit" (Garmin's
// FIT activity, dated from spec.start), "fit-compressed" (half its records
// under compressed timestamp headers), "fit-big-endian" (those big-endian),
// "daily-log" (a Novatek camera's gps/YYYYMMDD.dat lines), "dji-srt-DIALECT"
// (DJI's subtitles: bracket, longtitude, gps, gps-speed or m300; see mkrec_camera.h).
std::string WriteCameraSideFile(const std::string& outPath, const std::string& format, const RecordingSpec& spec);

// Runs ffmpeg: testsrc2 (or testsrc for a rear camera) with a tone, H.264 and
// AAC for .mov, MJPEG and PCM for .avi.
std::string MakeSyntheticVideo(const std::string& outPath, int seconds, const std::string& size, bool rear);

struct SyntheticVideo {
    int seconds = 3;
    std::string size = "320x240";
    int fps = 30;               // pictures a second, and a key frame every second
    bool rear = false;          // the sound of a rear camera (and its scene, unless `scene` says another)
    // What the camera films: 0 and 1 the front's and the rear's test
    // patterns, 2 and 3 two others (a cabin's, a third camera's), each
    // unlike the rest wherever a picture is compared.
    int scene = 0;
    bool hevc = false;          // H.265 instead of H.264 (.mov only)
    bool pcm = false;           // 16-bit PCM sound instead of AAC (.mov only)
    bool bFrames = false;       // H.264 with B-frames: pictures written out of showing order
    bool beeps = false;         // the tone in the first half of each second only: its pace can be heard
    // The frame number burnt in: large digits to read by eye, and over the top
    // sixth of the picture 16 cells, white for a set bit (lowest bit left),
    // for a program to read from a screenshot.
    bool frameNumbers = false;
    int firstFrameNumber = 0;   // the number burnt into the first frame: files that follow each other go on counting
};
// Runs ffmpeg with `args` (the program's name first); an empty text when it
// made `outPath`.
std::string RunFfmpeg(std::vector<std::string> args, const std::string& outPath);

// A Novatek camera's MPEG transport stream: the video (made by `mkrec
// video`) in a stream ffmpeg writes (pictures on PID 0x100), and a GPS record
// a second on PID 0x300, which the PMT does not list: each a PES packet of its
// own, before the first picture of its second.
struct TsOptions {
    bool withPts = true;    // each record with its second's presentation time
    bool preamble = false;  // 164 bytes of the camera's own before each record, as some cameras write
    int lost = -1;          // the second whose record is missing (-1: none)
    int invented = 0;       // the first seconds' records: a fix at a default place before the receiver has one
    bool ligogps = false;   // LIGOGPSINFO blocks (fuzzed, in 200-byte payloads) in place of the records
    bool ligogpsTrailer = false;  // no records: a LIGOGPSINFO trailer ending "####" after the packets
};
std::string WriteRecorderTs(const std::string& outPath, const RecordingSpec& spec, const TsOptions& options);

// OUT.h264 writes a bare H.264 stream (Annex B), pictures only.
std::string MakeSyntheticVideo(const std::string& outPath, const SyntheticVideo& video);

enum class TeslaFolder { Recent, Saved, Sentry };

// A Tesla's recording of one stretch: its six cameras' MP4 files, the front
// carrying the car's SEI message in each frame. The car's part of a second
// comes from the route: gear D while moving, else P; the accelerator 10 % for
// each km/h gained by the next second (at most 100), the brake while losing
// speed; the steering wheel 10 times the course's change to the next second
// (to the left negative), a blinker beyond 45 degrees that way; autosteer
// above 40 km/h; the acceleration the route's G-sensor in m/s².
struct TeslaSpec {
    Route route;
    std::time_t start = 0;  // the files' names and event.json: the car's local time, taken as UTC here
    int fps = 36;
    std::string size = "1280x960";
    TeslaFolder folder = TeslaFolder::Recent;
    bool sei = true;
    bool frameNumbers = false;
    // Damage to the front's second half: cut-sei (messages cut short),
    // huge-length (a field claiming 2^62 bytes), wrong-types (speed, gear and
    // position under other wire types), garbage-nal (unit lengths past the
    // frame), past-end (the index pointing past the file's end), overlap
    // (20000 entries naming one frame of 31 other SEI units and the car's).
    std::string damage;
};
// Writes OUT/TeslaCam/RecentClips/... or, for an event, SavedClips or
// SentryClips/<event>/ with event.json; prints nothing.
std::string WriteTeslaRecording(const std::string& outFolder, const TeslaSpec& spec);

