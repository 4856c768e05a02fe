#pragma once
// A timed-metadata track whose samples are of the "ssmd" kind (SigmaStar's
// chips: Neoline, CARCAM and other cameras), as ExifTool's documentation of
// the kind describes what is known of it: a sample of 32 bytes is a fix
// (latitude and longitude as little-endian doubles DDMM.mmmm, negative south
// and west, 4294967295 for none; the speed in whole knots at 20; the UTC
// date and time as six bytes at 22), one of 12 bytes the accelerometer
// (three little-endian floats, g), and one that starts "LIGOGPSINFO" a block
// of LIGOGPS records (LigoGps.h). Each at its sample's time. Fixes the
// receiver reports before it has one are left out (InventedFixes.h).

#include "TimedSamples.h"

class BinaryFile;
struct MovieIndex;

// False when the movie has no such track.
bool ReadSsmdTrack(BinaryFile& file, const MovieIndex& index, TimedSamples& out);
