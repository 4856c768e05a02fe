// The current frame taken from the player: as a picture or a JPEG file.
#include "MediaPlayer.h"

#include "JpegWriter.h"

#include <cstring>

#include <mpv/client.h>

QImage CMediaPlayer::GetCurrentImage() const
{
    if (!opened_)
        return {};
    const char* args[] = {"screenshot-raw", "video", nullptr};
    mpv_node result {};
    if (mpv_command_ret(mpv_, args, &result) < 0)
        return {};
    QImage picture;
    if (result.format == MPV_FORMAT_NODE_MAP) {
        std::int64_t w = 0, h = 0, stride = 0;
        const char* format = "";
        mpv_byte_array* data = nullptr;
        for (int i = 0; i < result.u.list->num; ++i) {
            const char* key = result.u.list->keys[i];
            const mpv_node& v = result.u.list->values[i];
            if (!std::strcmp(key, "w")) w = v.u.int64;
            else if (!std::strcmp(key, "h")) h = v.u.int64;
            else if (!std::strcmp(key, "stride")) stride = v.u.int64;
            else if (!std::strcmp(key, "format")) format = v.u.string;
            else if (!std::strcmp(key, "data")) data = v.u.ba;
        }
        if (data && !std::strcmp(format, "bgr0") && w > 0 && h > 0 && stride >= w * 4 &&
            static_cast<std::int64_t>(data->size) >= stride * h) {
            picture = QImage(static_cast<const uchar*>(data->data), static_cast<int>(w), static_cast<int>(h),
                             static_cast<qsizetype>(stride), QImage::Format_RGB32)
                          .copy();
        }
    }
    mpv_free_node_contents(&result);
    return picture;
}

int CMediaPlayer::CaptureImage(const QString& path)
{
    const QImage picture = GetCurrentImage();
    if (picture.isNull())
        return 0;
    return WriteJpeg(path.toStdString(), picture);
}
