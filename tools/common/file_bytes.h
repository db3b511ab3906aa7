#pragma once
// Whole files in and out. A file written is complete or not there: it is written beside its
// final name and renamed into place, so a failed write leaves no part of it behind.
#include <string>
#include <vector>

// False with the reason (as strerror gives it) when the file cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason);
bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& reason);
