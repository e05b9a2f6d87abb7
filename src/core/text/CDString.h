// The program's string: CP932 bytes, terminated by a zero byte. Lengths are in bytes, but
// every position (extracting, searching, reading or replacing a character, inserting) is a
// character index, a double-byte character counting as one; no operation cuts a double-byte
// character in two.
#pragma once

#include "platform/CDException.h"

class CDStringException : public CDException {
public:
    enum Cause : int {
        causeAlloc = 0,  // a buffer could not be allocated
        causeLength = 1, // a concatenation would overflow the 32-bit length
    };
    explicit CDStringException(int cause) : m_cause(cause) {}
    const char* what() const noexcept override;

    int m_cause;
};

class CDString {
public:
    // Byte types answered by GetByteType.
    enum ByteType : int { btSingle = 0, btLead = 1, btTrail = 2 };

    CDString();
    CDString(const CDString& other);
    CDString(CDString&& other) noexcept;
    CDString(const char* text);             // null counts as empty
    CDString(const char* text, int length); // exactly `length` bytes (a zero byte ends early)
    ~CDString();

    // The buffer is reused when the new value fits, otherwise replaced by one of exactly the
    // new length.
    CDString& operator=(const CDString& other);
    CDString& operator=(CDString&& other) noexcept;
    CDString& operator=(const char* text);
    CDString& operator=(char byte); // a zero byte assigns the empty text

    int GetLength() const { return nDataLength; } // bytes
    bool IsEmpty() const { return nDataLength == 0; }
    operator const char*() const { return pchData; }
    const char* c_str() const { return pchData; }

    // Makes room for at least `minLength` bytes of text and answers the writable text; the
    // length stays as it was until ReleaseBuffer.
    char* GetBuffer(int minLength);
    // Takes the length from the buffer: `newLength` bytes, or up to its first zero byte.
    void ReleaseBuffer(int newLength = -1);
    // Frees the buffer; the string becomes the shared empty text.
    void Empty();

    CDString& operator+=(const char* text);
    CDString& operator+=(char byte);
    CDString& operator+=(const CDString& other);
    friend CDString operator+(const CDString& left, const char* right);

    // Appends the value in `radix` (2..36): digits 0-9, then lower-case letters; a minus sign
    // only for negative values in radix 10 (other radixes write the two's complement).
    void AppendNumber(int value, int radix);
    void AppendNumber(long value, int radix);
    void AppendNumber(unsigned long value, int radix);
    void AppendNumber(unsigned int value, int radix) {
        AppendNumber(static_cast<unsigned long>(value), radix);
    }

    // Character positions: indexes and counts are in characters.
    CDString Mid(int first) const;
    CDString Mid(int first, int count) const;
    CDString Left(int count) const;
    CDString Right(int count) const;
    int Find(const char* text) const;  // -1 when absent
    int Find(unsigned int code) const; // -1 when absent; pass bytes as unsigned char
    // Searches from byte `bytePos`; on success answers the character index and leaves
    // bytePos just after the occurrence.
    int FindFrom(int& bytePos, unsigned int code) const;
    int ReverseFind(unsigned int code) const;
    unsigned int GetAt(int index) const; // character code
    unsigned int operator[](int index) const { return GetAt(index); }
    // Replaces character `index` (nothing beyond the end); the rest of the text moves when the
    // widths differ. Code 0 ends the text there.
    void SetAt(int index, unsigned int code);
    void Insert(int index, const char* text);
    bool RemoveLastChar();                    // false when the string was empty
    int CompareLeft(const char* text) const;  // 0 when the string begins with text, else -1
    int CompareRight(const char* text) const; // 0 when the string ends with text, else -1

    // Byte positions.
    int GetByteType(int bytePos) const;
    // The character code at bytePos, advancing it past the character; 0 at the terminator.
    unsigned int GetNextChar(int& bytePos) const;
    // The next word delimited by spaces, tabs and ideographic spaces (0x8140); bytePos ends
    // just after the delimiter that ended the word, or at the end.
    CDString NextWord(int& bytePos) const;

    // Replaces the text with string-table text `id` (at most 255 bytes).
    bool LoadString(int id);

    // Byte offset of character `count` in a zero-terminated text (at most its length).
    static int CharByteOffset(const char* text, int count);
    // Number of characters of a zero-terminated text.
    static int CharCount(const char* text);

    // Conveniences: exact byte comparison, and comparison with CP932 case folding
    // (double-byte aware; <0, 0, >0 as strcmp).
    bool operator==(const char* text) const;
    bool operator==(const CDString& other) const;
    int CompareNoCase(const char* text) const;
    void MakeUpper(); // double-byte aware
    void MakeLower();

private:
    void AssignBytes(const char* text, int length);
    void AppendBytes(const char* text, int length);
    void AllocExact(int length); // a fresh buffer, the old one not freed
    void Release();              // frees the buffer unless it is the shared empty text
    bool IsShared() const;
    CDString Extract(int firstByte, int byteCount) const;

    char* pchData;    // the text, always zero-terminated
    int nDataLength;  // bytes of text, without the terminator
    int nAllocLength; // bytes of text the buffer holds (one more for the terminator)
};
