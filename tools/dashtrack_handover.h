#pragma once
// dashtrack's clip and repair run in dashtrack-media, a program beside it
// (in the build) or in its library folder (installed): the others start
// without FFmpeg's libraries.

// Whether `command` is one of dashtrack-media's.
bool IsMediaCommand(const char* command);

// Replaces this process by dashtrack-media with the same arguments; returns
// only when that fails, with the exit status to give.
int HandOverToMedia(char** argv);
