// Extraction folders left behind by a program that ended without removing them (killed, or
// the machine went down). Each program that uses an extraction folder leaves an owner mark
// in it, an empty file named after the program's process stamp; at start the program removes
// the extraction folders of this user whose owners have all ended, and in a folder still
// held by a running program, the marks and half-written copies of the ended ones. Nothing
// without an owner mark is touched: the work folder may be shared with other programs and
// users.
#pragma once

// The owner marks are named this, followed by the process stamp.
constexpr const char* kOwnerMarkPrefix = ".zv-owner-";

// Leaves this program's owner mark in an extraction folder below the work folder; false when
// it cannot.
bool MarkExtractionFolder(const char* folder, const char* workFolder);

// Removes what ended programs left in the work folder (a program path). Failures go to the
// search log. Answers the number of extraction folders removed.
int RemoveStaleExtractions(const char* workFolder);
