#include "LigoGps.h"

#include "BinaryFile.h"
#include "InventedFixes.h"
#include "MovieIndex.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char kMark[] = "LIGOGPSINFO";  // with its NUL: 12 bytes
constexpr std::size_t kMarkSize = 12;
constexpr double kFuzzScale = 1.524855137;
constexpr double kFuzzedSpeedToKmh = 1.85407333;  // the fuzzed records' speeds
constexpr std::size_t kTextPrefix = 4;            // a counter before the text
constexpr std::size_t kMaxTrailer = 64u << 20;

}  // namespace

std::optional<std::string> DecryptLigoBytes(const unsigned char* p, std::size_t n)
{
    std::string out;
    for (std::size_t i = 0; i < n;) {
        const unsigned b = p[i++];
        const auto e = [&](std::size_t k) { return static_cast<unsigned>(p[i + k]); };
        const auto put = [&](unsigned c) { out.push_back(static_cast<char>(c & 0xff)); };
        const unsigned steer = b & 0xe0;
        const std::size_t data = steer == 0x00 ? 1 : (steer == 0xc0 || steer == 0xe0) ? 4 : 3;
        if (steer == 0x20 || i + data > n)
            return std::nullopt;
        switch (steer) {
        case 0xc0:
        case 0xe0:
            put((e(0) | (b & 0x01)) ^ 0x20), put((e(1) | (b & 0x02)) ^ 0x20), put((e(2) | (b & 0x0c)) ^ 0x20),
                put((e(3) ^ 0x20) | (b & 0x30));
            break;
        case 0x40: put(' '), put((e(0) | (b & 0x01)) ^ 0x20), put((e(1) | (b & 0x06)) ^ 0x20), put((e(2) | (b & 0x18)) ^ 0x20); break;
        case 0x60: put((e(0) | (b & 0x03)) ^ 0x20), put(' '), put((e(1) | (b & 0x04)) ^ 0x20), put((e(2) | (b & 0x18)) ^ 0x20); break;
        case 0x80: put((e(0) | (b & 0x03)) ^ 0x20), put((e(1) | (b & 0x0c)) ^ 0x20), put(' '), put((e(2) | (b & 0x10)) ^ 0x20); break;
        case 0xa0: put((e(0) | (b & 0x01)) ^ 0x20), put((e(1) | (b & 0x06)) ^ 0x20), put((e(2) | (b & 0x18)) ^ 0x20), put(' '); break;
        default: put(e(0) | (b & 0x13)); break;
        }
        i += data;
    }
    return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "dddd/dd/dd " at `p`: a plain record's date.
bool PlainDate(const unsigned char* p)
{
    for (std::size_t k = 0; k < 11; ++k) {
        const char c = static_cast<char>(p[k]);
        const bool ok = k == 4 || k == 7 ? c == '/' : k == 10 ? c == ' ' : IsDigit(c);
        if (!ok)
            return false;
    }
    return true;
}

void SkipBlanks(std::string_view t, std::size_t& at)
{
    while (at < t.size() && (t[at] == ' ' || t[at] == '\t'))
        ++at;
}

std::optional<double> Number(std::string_view t, std::size_t& at)
{
    double v = 0;
    const auto [end, error] = std::from_chars(t.data() + at, t.data() + t.size(), v, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(v))
        return std::nullopt;
    at = static_cast<std::size_t>(end - t.data());
    return v;
}

// "Y/M/D h:m:s" as UTC seconds.
double DateTime(std::string_view t, std::size_t& at)
{
    int v[6] = {};
    const char separators[6] = {'/', '/', ' ', ':', ':', 0};
    for (int k = 0; k < 6; ++k) {
        const auto [end, error] = std::from_chars(t.data() + at, t.data() + t.size(), v[k]);
        if (error != std::errc())
            return -1;
        at = static_cast<std::size_t>(end - t.data());
        if (separators[k] && (at >= t.size() || t[at] != separators[k]))
            return -1;
        at += separators[k] ? 1 : 0;
    }
    if (v[3] > 23 || v[4] > 59 || v[5] > 60)
        return -1;
    return UtcSeconds(v[0], v[1], v[2], v[3] * 3600.0 + v[4] * 60.0 + v[5]);
}

// "N:-12.5": the letter, the sign and the number.
struct Coordinate {
    char letter = 0;
    bool negative = false;
    double value = 0;
    int wholeDigits = 0;  // before the point: 3 or more is DDMM.mmmm
};

std::optional<Coordinate> CoordinateAt(std::string_view t, std::size_t& at)
{
    SkipBlanks(t, at);
    if (at + 2 > t.size() || t[at + 1] != ':')
        return std::nullopt;
    Coordinate c;
    c.letter = t[at];
    at += 2;
    if (at < t.size() && t[at] == '-') {
        c.negative = true;
        ++at;
    }
    const std::size_t from = at;
    const auto value = Number(t, at);
    if (!value || *value < 0)
        return std::nullopt;
    c.value = *value;
    const std::size_t point = t.substr(from, at - from).find('.');
    c.wholeDigits = static_cast<int>(point == std::string_view::npos ? at - from : point);
    return c;
}

// The number after `key` (" A:" and the like), where the text has one.
std::optional<double> Field(std::string_view t, std::string_view key)
{
    const std::size_t found = t.find(key);
    if (found == std::string_view::npos)
        return std::nullopt;
    std::size_t at = found + key.size();
    if (at < t.size() && t[at] == '-') {
        ++at;
        const auto v = Number(t, at);
        return v ? std::optional(-*v) : std::nullopt;
    }
    return Number(t, at);
}

double Signed(const Coordinate& c, double value, char negativeLetter)
{
    return c.negative || c.letter == negativeLetter ? -value : value;
}

// A record's text after its counter: date, time, the two coordinates, the
// speed, then what else it holds.
std::optional<LigoFix> ParseText(std::string_view t, bool fuzzed, double speedToKmh)
{
    std::size_t at = 0;
    SkipBlanks(t, at);
    LigoFix fix;
    fix.utc = DateTime(t, at);
    const auto lat = CoordinateAt(t, at);
    const auto lon = lat ? CoordinateAt(t, at) : std::nullopt;
    if (fix.utc < 0 || !lat || !lon || (lat->letter != 'N' && lat->letter != 'S' && lat->letter != '?') ||
        (lon->letter != 'E' && lon->letter != 'W' && lon->letter != '?'))
        return std::nullopt;
    SkipBlanks(t, at);
    const auto speed = Number(t, at);
    if (!speed || *speed < 0)
        return std::nullopt;
    double a = lat->value, o = lon->value;
    if (lat->wholeDigits >= 3) {  // DDMM.mmmm, its speed as written (a place out of range is left out below)
        DdmmToDegrees(a, a);
        DdmmToDegrees(o, o);
        speedToKmh = 1;
    }
    if (fuzzed) {
        const double tensA = 10 * std::floor(a / 10), tensO = 10 * std::floor(o / 10);
        const double unfuzzedA = tensA + (o - tensO) * kFuzzScale;
        o = tensO + (a - tensA) * kFuzzScale;
        a = unfuzzedA;
    }
    if (a > 90 || o > 180)
        return std::nullopt;
    fix.latitude = Signed(*lat, a, 'S');
    fix.longitude = Signed(*lon, o, 'W');
    fix.kmh = *speed * speedToKmh;
    if (const auto course = Field(t, " A:"); course && *course >= 0 && *course <= 360)
        fix.course = *course;
    const auto x = Field(t, "x:"), y = Field(t, "y:"), z = Field(t, "z:");
    if (x && y && z && std::fabs(*x) < 100 && std::fabs(*y) < 100 && std::fabs(*z) < 100) {
        fix.hasG = true;
        fix.gx = static_cast<float>(*x);
        fix.gy = static_cast<float>(*y);
        fix.gz = static_cast<float>(*z);
    }
    return fix;
}

std::string_view TextOf(const std::string& s)
{
    std::string_view t(s);
    t.remove_prefix(std::min(t.size(), kTextPrefix));
    while (!t.empty() && t.back() == '\0')
        t.remove_suffix(1);
    return t;
}

}  // namespace

bool StartsLigoBlock(const unsigned char* p, std::size_t size)
{
    return size >= kMarkSize && std::memcmp(p, kMark, kMarkSize) == 0;
}

std::optional<LigoFix> DecodeLigoRecord(const unsigned char* record, std::size_t size, bool fuzzed)
{
    size = std::min(size, kLigoRecordSize);
    if (size >= 8 && std::memcmp(record, "####", 4) == 0) {
        const std::size_t n = std::min<std::size_t>(LoadLE32(record + 4), size - 8);
        if (n < 4)
            return std::nullopt;
        const auto text = DecryptLigoBytes(record + 8, n);
        if (!text)
            return std::nullopt;  // enciphered, or not a record
        return ParseText(TextOf(*text), fuzzed, fuzzed ? kFuzzedSpeedToKmh : kKnotsToKmh);
    }
    if (size >= kTextPrefix + 11 && PlainDate(record + kTextPrefix)) {
        const std::string text(reinterpret_cast<const char*>(record), size);
        return ParseText(TextOf(text), false, 1);  // plain records: not fuzzed, km/h
    }
    return std::nullopt;
}

std::vector<LigoFix> ReadLigoBlock(const unsigned char* block, std::size_t size, bool plainByContainer)
{
    std::vector<LigoFix> fixes;
    if (!StartsLigoBlock(block, size) || size < kLigoHeaderSize)
        return fixes;
    const std::uint32_t flags = LoadBE32(block + 12);
    const bool fuzzed = !plainByContainer && flags != 0x01 && flags != 0x14;
    for (std::size_t at = kLigoHeaderSize; at + kLigoRecordSize <= size && fixes.size() < kMaxTimedSamples;
         at += kLigoRecordSize) {
        if (auto fix = DecodeLigoRecord(block + at, kLigoRecordSize, fuzzed))
            fixes.push_back(*fix);
    }
    return fixes;
}

void AppendLigoFix(const LigoFix& f, double time, TimedSamples& out)
{
    // Zeros where the receiver had no fix.
    const bool located = f.latitude != 0 || f.longitude != 0;
    out.gps.push_back({time, located, f.latitude, f.longitude, located ? f.kmh : 0, std::max(0.0, f.course), f.utc});
    if (f.hasG)
        out.g.push_back({time, f.gx, f.gy, f.gz});
}

namespace {

// The stretch a trailer's last eight bytes claim; nothing when they claim none.
std::optional<std::pair<std::uint64_t, std::uint64_t>> TrailerSpan(BinaryFile& file)
{
    unsigned char tail[8];
    if (file.Size() < 8 || !file.Seek(file.Size() - 8) || !file.ReadExact(tail, 8))
        return std::nullopt;
    if (std::memcmp(tail, "&&&&", 4) != 0 && std::memcmp(tail, "####", 4) != 0)
        return std::nullopt;
    const std::uint64_t length = LoadBE32(tail + 4);
    if (length < 8 + kLigoHeaderSize + 8 || length > file.Size() || length > kMaxTrailer)
        return std::nullopt;
    return std::pair{file.Size() - length + 8, file.Size() - 8};
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> SkipBoxSpan(const MovieIndex& index)
{
    for (const BoxSpan& box : index.topLevel) {
        if (box.Is("skip") && box.PayloadSize() >= kLigoHeaderSize && box.PayloadSize() <= kMaxTrailer)
            return std::pair{box.PayloadStart(), box.End()};
    }
    return std::nullopt;
}

}  // namespace

bool ReadLigoTrailer(BinaryFile& file, const MovieIndex& index, TimedSamples& out)
{
    for (const auto& span : {TrailerSpan(file), SkipBoxSpan(index)}) {
        if (!span || !file.Seek(span->first))
            continue;
        std::vector<unsigned char> block(static_cast<std::size_t>(span->second - span->first));
        if (!file.ReadExact(block.data(), block.size()) || !StartsLigoBlock(block.data(), block.size()))
            continue;
        const std::vector<LigoFix> fixes = ReadLigoBlock(block.data(), block.size());
        for (std::size_t i = 0; i < fixes.size(); ++i)
            AppendLigoFix(fixes[i], static_cast<double>(i), out);
        FinishFixes(out.gps, std::any_of(fixes.begin(), fixes.end(), [](const LigoFix& f) { return f.course >= 0; }));
        return true;
    }
    return false;
}
