#include "Clip.h"

#include <algorithm>
#include <utility>

std::string ClipPiece::FileOf(CameraPlace place) const
{
    if (cameras.empty())
        return place == CameraPlace::Front ? front : rear;
    for (const CameraFile& camera : cameras)
        if (camera.place == place)
            return camera.path;
    return {};
}

std::vector<CameraPlace> ShownCameras(const ClipRequest& request)
{
    if (!request.shown.empty())
        return request.shown;
    // "The rear" is the moment's first other camera, wherever it sits.
    CameraPlace rear = CameraPlace::Rear;
    if (!request.pieces.empty() && request.pieces.front().cameras.size() > 1)
        rear = request.pieces.front().cameras[1].place;
    switch (request.cameras) {
    case ClipCameras::Front: return {CameraPlace::Front};
    case ClipCameras::Rear: return {rear};
    case ClipCameras::Both: break;
    }
    return request.swapped ? std::vector<CameraPlace>{rear, CameraPlace::Front}
                           : std::vector<CameraPlace>{CameraPlace::Front, rear};
}

bool IsStreamCopy(const ClipRequest& request)
{
    return ShownCameras(request).size() == 1 && !request.overlays.Any() && request.height == 0 && request.speed == 1 &&
           !request.skipStops;
}

namespace {

bool Before(ClipMoment a, ClipMoment b)
{
    return a.recording != b.recording ? a.recording < b.recording : a.seconds < b.seconds;
}

}  // namespace

std::vector<ClipPiece> ClipPieces(const std::vector<ClipSource>& drive, ClipMoment from, ClipMoment to,
                                  const MomentCameras& camerasOf)
{
    if (Before(to, from))
        std::swap(from, to);
    std::vector<ClipPiece> pieces;
    const int last = std::min(to.recording, static_cast<int>(drive.size()) - 1);
    for (int r = std::max(from.recording, 0); r <= last; ++r) {
        const ClipSource& source = drive[static_cast<std::size_t>(r)];
        ClipPiece piece;
        piece.front = source.path;
        if (camerasOf)
            piece.cameras = camerasOf(source.path);
        for (const CameraFile& camera : piece.cameras) {
            if (camera.path != piece.front) {
                piece.rear = camera.path;
                break;
            }
        }
        piece.from = r == from.recording ? std::clamp(from.seconds, 0.0, source.seconds) : 0.0;
        piece.to = r == to.recording ? std::clamp(to.seconds, 0.0, source.seconds) : source.seconds;
        if (piece.to > piece.from)
            pieces.push_back(std::move(piece));
    }
    return pieces;
}
