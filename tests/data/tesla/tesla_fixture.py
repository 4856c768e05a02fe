#!/usr/bin/python3
"""A Tesla-like front camera recording built without DualDash's own code.

usage: tesla_fixture.py MESSAGES.json OUT.mp4

MESSAGES.json: {"fps": 36, "seconds": [{fields of SeiMetadata}, ...]} — one
message for every frame of each second, its fields named as in
dashcam.proto. The messages are encoded by protobuf's own encoder from the
car maker's dashcam.proto (protoc), put into the frames of an H.264 stream
FFmpeg's x264 encodes, each in an SEI unit of unregistered user data after
the frame's access unit delimiter (0x42 bytes, 0x69, the message, as the
car's recordings hold them), and muxed into MP4 by FFmpeg.
"""
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def load_messages_module(workdir):
    subprocess.run(["protoc", "--proto_path", HERE, "--python_out", workdir, "dashcam.proto"], check=True)
    sys.path.insert(0, workdir)
    return importlib.import_module("dashcam_pb2")


def nal_units(stream):
    """The NAL units of an Annex B stream, without their start codes."""
    starts = []
    i = 0
    while True:
        i = stream.find(b"\x00\x00\x01", i)
        if i < 0:
            break
        starts.append(i + 3)
        i += 3
    units = []
    for n, start in enumerate(starts):
        end = starts[n + 1] - 3 if n + 1 < len(starts) else len(stream)
        unit = stream[start:end]
        units.append(unit.rstrip(b"\x00") if n + 1 < len(starts) else unit)
    return units


def with_emulation_prevention(payload):
    out = bytearray()
    zeros = 0
    for byte in payload:
        if zeros >= 2 and byte <= 3:
            out.append(3)
            zeros = 0
        out.append(byte)
        zeros = zeros + 1 if byte == 0 else 0
    return bytes(out)


def sei_unit(message):
    """An SEI NAL unit of one user_data_unregistered payload."""
    payload = b"\x42\x42\x42\x69" + message
    body = bytearray([5])  # payload type: user data unregistered
    size = len(payload)
    while size >= 255:
        body.append(255)
        size -= 255
    body.append(size)
    body += payload
    body.append(0x80)  # rbsp trailing bits
    return b"\x06" + with_emulation_prevention(bytes(body))


def main():
    spec = json.load(open(sys.argv[1]))
    out = sys.argv[2]
    fps = spec["fps"]
    seconds = spec["seconds"]
    with tempfile.TemporaryDirectory() as work:
        dashcam = load_messages_module(work)
        raw = os.path.join(work, "front.h264")
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                        f"testsrc2=size=160x96:rate={fps}", "-t", str(len(seconds)), "-c:v", "libx264",
                        "-bf", "0", "-g", str(fps), "-x264-params", "aud=1", "-f", "h264", raw], check=True)
        stream = bytearray()
        frame = 0
        for unit in nal_units(open(raw, "rb").read()):
            stream += b"\x00\x00\x00\x01" + unit
            if unit[0] & 0x1F == 9:  # access unit delimiter: a frame begins
                fields = seconds[min(frame // fps, len(seconds) - 1)]
                message = dashcam.SeiMetadata(frame_seq_no=frame, **fields).SerializeToString()
                stream += b"\x00\x00\x00\x01" + sei_unit(message)
                frame += 1
        with_messages = os.path.join(work, "with-messages.h264")
        open(with_messages, "wb").write(stream)
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-framerate", str(fps), "-f", "h264", "-i",
                        with_messages, "-c", "copy", out], check=True)


if __name__ == "__main__":
    main()
