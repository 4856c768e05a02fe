#pragma once
// The CPU time a benchmark's process has spent, to set beside a command-line
// player's, whose time counts from its start as this one does.

#include <sys/resource.h>

// Of the whole process, since it started: user and system time together.
inline double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
