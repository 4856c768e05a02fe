/*
 * Writes the clip's MP4 with libavformat into a PartialFile's hidden file and moves it into place
 * only on a successful Finish. Calls go Open, AddStream for each stream, AddChapter, Begin to
 * write the header, Write for each packet, then Finish. The destructor calls Discard, which closes
 * and frees the muxer and drops the PartialFile, removing the hidden file unless Commit already
 * moved it. begun_ records that a header was written, so that a trailer is written only after one.
 */
#include "ClipOutput.h"

#include <cmath>
#include <cstdio>
#include <ctime>

std::string Iso6709(const ClipPlace& place)
{
    char text[40];
    // Sign first and zero-padded: 12.5, -3.25 gives "+12.5000-003.2500/".
    std::snprintf(text, sizeof text, "%+08.4f%+09.4f/", place.latitude, place.longitude);
    return text;
}

namespace {

// "2026-05-14T08:15:00.000000Z", the form the muxer takes for creation_time.
std::string CreationTimeText(double utc)
{
    const std::time_t whole = static_cast<std::time_t>(std::floor(utc));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &parts);
    char text[48];
    // The fraction of the second as six digits of microseconds, the modulo keeping the field at
    // six.
    std::snprintf(text, sizeof text, "%s.%06dZ", date, static_cast<int>(std::lround((utc - std::floor(utc)) * 1e6) % 1000000));
    return text;
}

}  // namespace

ClipOutput::~ClipOutput() { Discard(); }

bool ClipOutput::Open(const std::string& target, std::string& error)
{
    partial_ = std::make_unique<PartialFile>(target);
    if (!partial_->IsOpen()) {
        error = target + ": " + partial_->Error();
        return false;
    }
    // The muxer is asked for "mp4" by name, since the hidden file's name need not end in .mp4; on
    // any failure here the destructor frees what was made.
    if (int e = avformat_alloc_output_context2(&muxer_, nullptr, "mp4", partial_->Path().c_str()); e < 0) {
        error = AvErrorText(e);
        return false;
    }
    if (int e = avio_open(&muxer_->pb, partial_->Path().c_str(), AVIO_FLAG_WRITE); e < 0) {
        error = AvErrorText(e);
        return false;
    }
    return true;
}

AVStream* ClipOutput::AddStream(const AVCodecParameters* parameters, AVRational timeBase)
{
    AVStream* stream = avformat_new_stream(muxer_, nullptr);
    if (!stream || avcodec_parameters_copy(stream->codecpar, parameters) < 0)
        return nullptr;
    // The MP4 muxer picks its own tag; for HEVC the one Apple's players want.
    stream->codecpar->codec_tag = parameters->codec_id == AV_CODEC_ID_HEVC ? MKTAG('h', 'v', 'c', '1') : 0;
    // Only a wish: the muxer may change it when the header is written, so packets are to be
    // stamped in the stream's time base as it is after Begin.
    stream->time_base = timeBase;
    return stream;
}

void ClipOutput::AddChapter(double start, double end, const std::string& title)
{
    auto* chapter = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
    if (!chapter)
        return;
    // Chapters are numbered from 1 in the order they are added, their times in milliseconds: 61.5
    // s is 61500.
    chapter->id = muxer_->nb_chapters + 1;
    chapter->time_base = AVRational{1, 1000};
    chapter->start = std::llround(start * 1000);
    chapter->end = std::llround(end * 1000);
    av_dict_set(&chapter->metadata, "title", title.c_str(), 0);
    int count = static_cast<int>(muxer_->nb_chapters);
    // av_dynarray_add counts in an int, hence the copy out of and back into nb_chapters.
    av_dynarray_add(&muxer_->chapters, &count, chapter);
    muxer_->nb_chapters = static_cast<unsigned>(count);
}

bool ClipOutput::Begin(double startUtc, const std::optional<ClipPlace>& place, std::string& error)
{
    // Metadata must be set before the header is written; a negative start or no place leaves the
    // tag out.
    if (startUtc >= 0)
        av_dict_set(&muxer_->metadata, "creation_time", CreationTimeText(startUtc).c_str(), 0);
    if (place)
        av_dict_set(&muxer_->metadata, "location", Iso6709(*place).c_str(), 0);
    AVDictionary* options = nullptr;
    // faststart moves the index to the front when the trailer is written, so the file plays before
    // it is all read.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int e = avformat_write_header(muxer_, &options);
    av_dict_free(&options);
    if (e < 0) {
        error = AvErrorText(e);
        return false;
    }
    begun_ = true;
    return true;
}

bool ClipOutput::Write(AVPacket* packet, std::string& error)
{
    // Interleaved: the muxer buffers packets and writes them in order of time across the streams.
    if (int e = av_interleaved_write_frame(muxer_, packet); e < 0) {
        error = "cannot write the clip: " + AvErrorText(e);
        return false;
    }
    return true;
}

bool ClipOutput::Finish(bool replace, std::string& error)
{
    int e = av_write_trailer(muxer_);
    // Cleared even on failure, so that Discard does not write the trailer a second time.
    begun_ = false;
    if (e >= 0)
        e = avio_closep(&muxer_->pb);
    if (e < 0) {
        error = "cannot write the clip: " + AvErrorText(e);
        return false;
    }
    // A failed Commit keeps partial_, and the destructor then removes the hidden file.
    if (!partial_->Commit(replace)) {
        error = "cannot move the clip into place: " + partial_->Error();
        return false;
    }
    partial_.reset();
    return true;
}

void ClipOutput::Discard()
{
    // Can be called again: the muxer is freed once and set to null; after a successful Finish it
    // only closes and frees.
    if (muxer_) {
        if (begun_)
            av_write_trailer(muxer_);
        avio_closep(&muxer_->pb);
        avformat_free_context(muxer_);
        muxer_ = nullptr;
    }
    partial_.reset();  // removes the hidden file when it was not moved into place
}
