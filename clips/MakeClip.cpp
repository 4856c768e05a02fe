#include "Clip.h"

#include "ClipData.h"
#include "ComposedClip.h"
#include "StreamCopy.h"
#include "library/PartialFile.h"
#include "library/SafeWrite.h"


namespace {

bool IsOneOf(const std::string& file, const ClipPiece& piece)
{
    if (SameFile(file, piece.front) || (!piece.rear.empty() && SameFile(file, piece.rear)))
        return true;
    for (const CameraFile& camera : piece.cameras)
        if (SameFile(file, camera.path))
            return true;
    return false;
}

// Why the clip may not be written to its output; empty when it may.
std::string RefusedOutput(const ClipRequest& request)
{
    if (request.pieces.empty())
        return "nothing between the marks";
    if (request.output.empty())
        return "no file to write the clip to";
    const std::string gpx = ClipGpxPath(request.output);
    if (gpx == request.output || SameFile(gpx, request.output))
        return request.output + " would be both the clip and its GPX: give the clip another name, as NAME.mp4";
    for (const ClipPiece& piece : request.pieces)
        for (const std::string& mine : {request.output, gpx})
            if (IsOneOf(mine, piece))
                return mine + " is one of the recordings";
    // The GPX goes with the clip: asked about together, refused together.
    for (const std::string& mine : {request.output, gpx})
        if (std::string refused = RefusedTarget(mine, request.replace); !refused.empty())
            return refused;
    return {};
}

}  // namespace

ClipResult MakeClip(const ClipRequest& request, const ClipProgress& progress)
{
    if (std::string refused = RefusedOutput(request); !refused.empty()) {
        ClipResult result;
        result.error = refused;
        return result;
    }
    std::vector<std::string> removed = PartialFile::RemoveLeftovers(request.output);
    for (std::string& gpx : PartialFile::RemoveLeftovers(ClipGpxPath(request.output)))
        removed.push_back(std::move(gpx));
    ClipResult result =
        IsStreamCopy(request) && CopiesAsRecorded(request) ? CopyClip(request, progress) : ComposeClip(request, progress);
    result.leftoversRemoved = std::move(removed);
    return result;
}
