#pragma once
// The paths dashtrack's commands are given: files and folders of recordings.

#include <string>
#include <vector>

// A one-line reason when `path` cannot be read as a file (or folder), else empty.
std::string Unreadable(const std::string& path, bool wantFolder);

bool IsFolder(const std::string& path);

// Each recording the paths name, once: a file itself, a folder's front
// recordings (with `below`, those of the folders below it too). On a path
// that cannot be read: nothing, and `unreadable` says which and why.
std::vector<std::string> DistinctRecordings(const std::vector<std::string>& paths, std::string& unreadable,
                                            bool below = false);
