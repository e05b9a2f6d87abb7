// Code page 932 (Shift-JIS with the NEC and IBM extensions) character services. Every text
// inside the program is CP932 bytes; these classify bytes and fold case as that code page
// defines them, and convert to and from the locale's encoding (UTF-8) at the program's edges.
#pragma once

#include <cstddef>
#include <string>

// A lead byte and the byte after it form one double-byte character.
inline bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A 16-bit character code (single byte: its value; double byte: lead * 256 + trail)
// denotes a double-byte character when its high byte is a lead byte.
inline bool IsCp932DoubleByteCode(unsigned int code) {
    return code > 0xFF && IsCp932LeadByte(static_cast<unsigned char>(code >> 8));
}

// Single bytes as the character tests of code page 932 see them. A lone lead byte is no
// character, so it is neither a letter nor upper or lower case.
bool IsCp932AlphaNumeric(unsigned char byte);
bool IsCp932Upper(unsigned char byte);
bool IsCp932Lower(unsigned char byte);
unsigned char Cp932ToUpper(unsigned char byte);
unsigned char Cp932ToLower(unsigned char byte);

// Case conversion of one character code, single- or double-byte (full-width Latin, Greek
// and Cyrillic letters have cases). Codes without a case come back unchanged.
unsigned int Cp932CharUpper(unsigned int code);
unsigned int Cp932CharLower(unsigned int code);
// The other case of a character: lower when it is upper case, else upper.
unsigned int Cp932SwapCase(unsigned int code);

// Case conversion of a zero-terminated CP932 text in place, character by character, so a
// trail byte is never taken for a letter. A lead byte just before the terminator is kept.
void Cp932MakeUpper(char* text);
void Cp932MakeLower(char* text);

// Conversions between CP932 and UTF-8 (the locale's encoding of file names, terminal and
// GUI texts). They answer false, with `out` emptied, when the input holds a sequence the
// other side cannot represent (e.g. invalid UTF-8, or a byte CP932 does not define).
bool Cp932ToUtf8(const char* text, std::size_t length, std::string& out);
bool Utf8ToCp932(const char* text, std::size_t length, std::string& out);
// For file names, which must lead back to the same file: also answers false when the CP932
// form would convert back to a different UTF-8 text. Plain Utf8ToCp932 folds some characters
// onto one code (e.g. ¥ onto 0x5C, the wave dash U+301C onto 0x8160, U+2212 onto 0x817C),
// which suits typed text but would make two names on disk look alike.
bool Utf8ToCp932Exact(const char* text, std::size_t length, std::string& out);
inline bool Cp932ToUtf8(const std::string& text, std::string& out) {
    return Cp932ToUtf8(text.data(), text.size(), out);
}
inline bool Utf8ToCp932(const std::string& text, std::string& out) {
    return Utf8ToCp932(text.data(), text.size(), out);
}
inline bool Utf8ToCp932Exact(const std::string& text, std::string& out) {
    return Utf8ToCp932Exact(text.data(), text.size(), out);
}
