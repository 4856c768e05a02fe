#pragma once
// What dashtrack says when its command line is wrong, and the exit statuses
// every command of it shares.

#include <string>

constexpr int kExitUnreadable = 1;
constexpr int kExitUnsupported = 2;
constexpr int kExitUsage = 64;

// The usage on standard error: kExitUsage.
int Usage();

// "dashtrack: WHAT: REASON" on standard error: kExitUnreadable.
int Failed(const std::string& what, const std::string& reason);

// `run` with the arguments; a folder that cannot be walked (a loop of links,
// no permission) is said as Failed says it.
int RunSayingFolderErrors(int (*run)(int, char**), int argc, char** argv);
