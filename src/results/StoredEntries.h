// The result entries as a tag file stores them, little-endian: a 32-bit count, then for each
// entry in array order its file record (path as a counted string, attributes, time, size
// high, size low), its text as a counted string, nLineOrOpen and nPosOrRank.
#pragma once

class CDStream;
class CListEntryArray;

void StoreEntries(CDStream& ar, const CListEntryArray& array);
// The array holds the stored entries; a count the stream cannot hold or memory cannot take
// throws, leaving the array with the entries read so far.
void LoadEntries(CDStream& ar, CListEntryArray& array);
