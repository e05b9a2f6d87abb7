/*
 * Exercises CDString, a terminated byte string holding CP932 text, in which a character takes one
 * or two bytes. GetLength counts bytes, while Mid, Left, Right, Find, GetAt, SetAt and Insert work
 * in character positions. FindFrom, GetNextChar and NextWord instead walk a byte offset that the
 * caller keeps between calls. The tests build short strings that mix both widths and compare the
 * raw bytes afterwards. Where reuse of storage matters, they keep the text's address and compare
 * it after the change.
 */
#include "core/text/CDString.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The hiragana a, i, u.
const char* const A = "\x82\xA0";
const char* const I = "\x82\xA2";
const char* const U = "\x82\xA4";
// Six bytes but three characters, so a byte count taken for a character count shows up at once in
// the position tests.
const std::string AIU = std::string(A) + I + U;

// Copies by the stored length instead of stopping at the terminator, so a length that is out of
// step with the text makes the comparison fail.
std::string Bytes(const CDString& s) {
    return std::string(s, static_cast<std::size_t>(s.GetLength()));
}

} // namespace

TEST(CDStringBuffer, EmptyStringsShareOneText) {
    CDString a;
    CDString b("");
    CDString c(a);
    CDString d("x");
    d.Empty();
    // The casts make these comparisons of addresses, not of contents: default construction, an
    // empty literal, a copy of an empty string and Empty() all lead to the same text.
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(b));
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(c));
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(d));
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(d.GetLength(), 0);
}

TEST(CDStringBuffer, ShorterValueKeepsTheBufferAndGetBufferReusesIt) {
    CDString s("abcdef");
    // Taken before the assignment; an equal address afterwards shows that "ab" was written into
    // the storage of "abcdef".
    const char* buffer = s;
    s = "ab";
    EXPECT_EQ(static_cast<const char*>(s), buffer);
    EXPECT_EQ(s.GetLength(), 2);
    // Six bytes still fit in the storage made for "abcdef", although the text is now two bytes
    // long. Asking for room does not change the length.
    EXPECT_EQ(s.GetBuffer(6), buffer);
    EXPECT_EQ(s.GetLength(), 2);

    // Growing to 20 may move the text, so from here on the returned pointer is used and the old
    // one no longer is.
    char* grown = s.GetBuffer(20);
    EXPECT_STREQ(grown, "ab");
    EXPECT_EQ(s.GetLength(), 2);
    std::strcpy(grown, "0123456789");
    // The strcpy goes past the string object, whose length is still 2. ReleaseBuffer measures the
    // text again and brings it to 10.
    s.ReleaseBuffer();
    EXPECT_EQ(Bytes(s), "0123456789");
}

TEST(CDStringBuffer, CopiesOwnTheirBytes) {
    CDString s("abc");
    CDString copy(s);
    // Unlike empty strings, copies with content have separate storage, so SetAt on one cannot show
    // through in the other.
    EXPECT_NE(static_cast<const char*>(copy), static_cast<const char*>(s));
    copy.SetAt(0, 'x');
    EXPECT_EQ(Bytes(s), "abc");
    EXPECT_EQ(Bytes(copy), "xbc");

    CDString moved(std::move(copy));
    EXPECT_EQ(Bytes(moved), "xbc");
}

TEST(CDStringAssign, TakesTextNullAndSingleBytes) {
    CDString s("abc");
    // The cast selects the overload for text. A null pointer counts as empty text and clears the
    // old value.
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s = 'q';
    EXPECT_EQ(Bytes(s), "q");
    // The length argument counts bytes: 2 takes the one double-byte character and leaves out the
    // z.
    s = CDString("\x82\xA0z", 2);
    EXPECT_EQ(Bytes(s), A);
}

TEST(CDStringConcat, AppendsInPlaceOrExactly) {
    CDString s("ab");
    s += "cd";
    s += 'e';
    s += CDString(A);
    EXPECT_EQ(Bytes(s), std::string("abcde") + A);
    // Source and destination are the same object, so the append must still read the old seven
    // bytes while the string grows to fourteen.
    s += s;
    EXPECT_EQ(Bytes(s), std::string("abcde") + A + "abcde" + A);

    CDString joined = CDString("x") + "yz";
    EXPECT_EQ(Bytes(joined), "xyz");

    CDString room("abcdef");
    // Shortening to one byte keeps the room for six, so the append of "bc" below needs no new
    // storage and the address stays.
    room = "a";
    const char* buffer = room;
    room += "bc";
    EXPECT_EQ(static_cast<const char*>(room), buffer);
    EXPECT_EQ(Bytes(room), "abc");
}

TEST(CDStringConcat, AppendsNumbers) {
    struct Case {
        long long value;
        int radix;
        // Picks the AppendNumber overload in the loop; a text other than "int" or "long" goes to
        // unsigned long.
        const char* kind;
        const char* text;
    };
    // A minus sign appears in radix 10, but in radix 16 the int -1 is written as its 32-bit
    // pattern, ffffffff. The last two values do not fit in 32 bits, so they need a 64-bit long.
    const Case cases[] = {
        {0, 10, "int", "0"},
        {-42, 10, "int", "-42"},
        {255, 16, "int", "ff"},
        {-1, 16, "int", "ffffffff"},
        {35, 36, "int", "z"},
        {5, 2, "int", "101"},
        {-9000000000LL, 10, "long", "-9000000000"},
        {4294967296LL, 16, "unsigned long", "100000000"},
    };
    for (const Case& c : cases) {
        CDString s("n=");
        if (std::strcmp(c.kind, "int") == 0)
            s.AppendNumber(static_cast<int>(c.value), c.radix);
        else if (std::strcmp(c.kind, "long") == 0)
            s.AppendNumber(static_cast<long>(c.value), c.radix);
        else
            s.AppendNumber(static_cast<unsigned long>(c.value), c.radix);
        EXPECT_EQ(Bytes(s), std::string("n=") + c.text) << c.value;
    }
}

TEST(CDStringPositions, CountCharactersNotBytes) {
    CDString s(AIU.c_str());
    EXPECT_EQ(s.GetLength(), 6);
    // Character 1 covers bytes 2 and 3; a byte-wise Mid would return the trail byte of the first
    // character.
    EXPECT_EQ(Bytes(s.Mid(1, 1)), I);
    EXPECT_EQ(Bytes(s.Mid(1)), std::string(I) + U);
    EXPECT_EQ(Bytes(s.Left(2)), std::string(A) + I);
    EXPECT_EQ(Bytes(s.Right(1)), U);
    EXPECT_EQ(s.Find(U), 2);
    // A double-byte character is passed as one number with the lead byte on top: bytes 82 A4
    // become 0x82A4.
    EXPECT_EQ(s.Find(0x82A4u), 2);
    EXPECT_EQ(s.GetAt(0), 0x82A0u);
    EXPECT_EQ(s[2], 0x82A4u);
    EXPECT_EQ(s.GetAt(3), 0u); // beyond the end: the terminator
    // A start beyond the end gives empty text, and a count larger than the string gives all of it.
    EXPECT_EQ(Bytes(s.Mid(5)), "");
    EXPECT_EQ(Bytes(s.Right(9)), AIU);
}

TEST(CDStringPositions, SearchesNeverStartOnATrailByte) {
    // 0x8362 (ッ) ends in 0x62, the letter b.
    CDString s("\x83\x62"
               "ab");
    // The bytes are 83 62 61 62, which make three characters, so b is found at position 2 and not
    // inside the first character.
    EXPECT_EQ(s.Find('b'), 2);
    EXPECT_EQ(s.Find("b"), 2);
    EXPECT_EQ(s.ReverseFind('b'), 2);
    CDString only("\x83\x62");
    EXPECT_EQ(only.Find('b'), -1);
    EXPECT_EQ(only.Find("b"), -1);
    EXPECT_EQ(only.ReverseFind('b'), -1);
    EXPECT_EQ(only.Find(0x8362u), 0);
    EXPECT_EQ(only.CompareRight("b"), -1);
    // The bytes 62 61 do occur in the string, but starting at a trail byte, so they are no match.
    // The literal is split because the a would otherwise be read as part of the hex escape.
    EXPECT_EQ(s.Find("\x62"
                     "a"),
              -1);
}

TEST(CDStringPositions, FindFromWalksOccurrences) {
    CDString s(("a" + std::string(A) + "a").c_str());
    int pos = 0;
    // The result is a character position while pos is a byte offset just past the hit. The bytes
    // are 61 82 A0 61: the second a is character 2 but byte 3, so pos becomes 4. A miss leaves pos
    // alone.
    EXPECT_EQ(s.FindFrom(pos, 'a'), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(s.FindFrom(pos, 'a'), 2);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(s.FindFrom(pos, 'a'), -1);
    EXPECT_EQ(pos, 4);
    pos = 2; // a trail byte: the search starts at the next character
    EXPECT_EQ(s.FindFrom(pos, 0xA0u), -1);
    EXPECT_EQ(s.ReverseFind('a'), 2);
}

TEST(CDStringEdit, SetAtChangesWidths) {
    CDString s("abc");
    // One byte is replaced by two, so the tail moves up and the length goes from 3 to 4. The
    // terminator has to move along, which is checked on the raw text.
    s.SetAt(1, 0x82A0);
    EXPECT_EQ(Bytes(s), std::string("a") + A + "c");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(static_cast<const char*>(s)[4], 0);
    s.SetAt(1, 'b');
    EXPECT_EQ(Bytes(s), "abc");
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(static_cast<const char*>(s)[3], 0);
    s.SetAt(7, 'x'); // no such character
    EXPECT_EQ(Bytes(s), "abc");
}

TEST(CDStringEdit, InsertsInFrontOfACharacter) {
    CDString s(AIU.c_str());
    s.Insert(1, "x");
    EXPECT_EQ(Bytes(s), std::string(A) + "x" + I + U);
    // A position beyond the last character appends, whereas SetAt ignores such a position.
    s.Insert(99, "!");
    EXPECT_EQ(Bytes(s), std::string(A) + "x" + I + U + "!");
    CDString self("ab");
    // The inserted text is the string itself and must be read as it was before the gap opens: a,
    // then ab, then b.
    self.Insert(1, self);
    EXPECT_EQ(Bytes(self), "aabb");
}

TEST(CDStringEdit, RemoveLastCharTakesWholeCharacters) {
    CDString empty;
    EXPECT_FALSE(empty.RemoveLastChar());
    EXPECT_TRUE(empty.IsEmpty());
    CDString s(("a" + std::string(A)).c_str());
    EXPECT_TRUE(s.RemoveLastChar());
    EXPECT_EQ(Bytes(s), "a");
    EXPECT_TRUE(s.RemoveLastChar());
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CDStringCompare, LeftAndRightAreCharacterAware) {
    CDString s(AIU.c_str());
    EXPECT_EQ(s.CompareLeft((std::string(A) + I).c_str()), 0);
    EXPECT_EQ(s.CompareLeft(""), 0);
    // A text longer than the string cannot be its beginning. The mismatches tested here give -1,
    // whichever side would sort first.
    EXPECT_EQ(s.CompareLeft((AIU + "x").c_str()), -1);
    EXPECT_EQ(s.CompareLeft(I), -1);
    EXPECT_EQ(s.CompareRight((std::string(I) + U).c_str()), 0);
    EXPECT_EQ(s.CompareRight(A), -1);
    // A4 is the last byte of the string, but it is the trail byte of the last character and so
    // does not match as a character.
    EXPECT_EQ(s.CompareRight("\xA4"), -1);
}

TEST(CDStringCompare, EqualityAndCaseFolding) {
    CDString s("Abc\x82\x60"); // Ａ
    EXPECT_TRUE(s == "Abc\x82\x60");
    EXPECT_FALSE(s == "Abc");
    EXPECT_TRUE(s == CDString("Abc\x82\x60"));
    // Folding also covers the full-width Latin letters, whose cases differ in the trail byte: 82
    // 60 against 82 81.
    EXPECT_EQ(s.CompareNoCase("aBC\x82\x81"), 0); // ａ
    EXPECT_LT(s.CompareNoCase("abd"), 0);
    // Equal up to the third letter; the longer string then sorts after the shorter one.
    EXPECT_GT(s.CompareNoCase("abc"), 0);
    s.MakeLower();
    EXPECT_EQ(Bytes(s), "abc\x82\x81");
    s.MakeUpper();
    EXPECT_EQ(Bytes(s), "ABC\x82\x60");
}

TEST(CDStringBytes, ByteTypesAndNextChar) {
    CDString s(("a" + std::string(A) + "b").c_str());
    // 0 is a single byte, 1 a lead byte and 2 a trail byte. The fifth entry is the terminator at
    // offset 4, which may be asked for too.
    const int types[] = {0, 1, 2, 0, 0};
    for (int pos = 0; pos < 5; ++pos)
        EXPECT_EQ(s.GetByteType(pos), types[pos]) << pos;

    int pos = 0;
    EXPECT_EQ(s.GetNextChar(pos), unsigned('a'));
    EXPECT_EQ(s.GetNextChar(pos), 0x82A0u);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(s.GetNextChar(pos), unsigned('b'));
    // At the terminator the result is 0 and pos stays at 4, so a loop can run until 0 without
    // passing the end.
    EXPECT_EQ(s.GetNextChar(pos), 0u);
    EXPECT_EQ(pos, 4);
}

TEST(CDStringBytes, NextWordSplitsOnAllThreeSpaces) {
    // Nine bytes: the wide space takes two, abc ends before byte 5, and pos moves over the blank
    // to 6. The literal is split so that abc is not taken into the hex escape.
    CDString s("\x81\x40"
               "abc def");
    int pos = 0;
    EXPECT_EQ(Bytes(s.NextWord(pos)), "abc");
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(Bytes(s.NextWord(pos)), "def");
    EXPECT_EQ(pos, 9);
    EXPECT_EQ(Bytes(s.NextWord(pos)), "");

    CDString tabs(("\tx" + std::string("\x81\x40") + "y ").c_str());
    pos = 0;
    EXPECT_EQ(Bytes(tabs.NextWord(pos)), "x");
    EXPECT_EQ(Bytes(tabs.NextWord(pos)), "y");
    EXPECT_EQ(Bytes(tabs.NextWord(pos)), "");
}

TEST(CDStringBytes, CharByteOffsetStopsAtTheTerminator) {
    const std::string text = "a" + std::string(A) + "b";
    // From the third character on the offsets stay at 4, the length of the text, however large n
    // becomes.
    const int offsets[] = {0, 1, 3, 4, 4, 4};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(CDString::CharByteOffset(text.c_str(), n), offsets[n]) << n;
    EXPECT_EQ(CDString::CharByteOffset("a\x82", 5), 2); // a cut-off lead byte counts alone
}

TEST(CDStringLoad, TakesStringTableText) {
    CDString s("old");
    EXPECT_TRUE(s.LoadString(638));
    EXPECT_EQ(Bytes(s),
              "\x8F\x88\x97\x9D\x82\xCD\x92\x86\x92\x66\x82\xB3\x82\xEA\x82\xDC\x82\xB5\x82\xBD");
    // An unknown id also returns true and empties the string, so the old value does not survive
    // and the result does not tell whether a text was found.
    EXPECT_TRUE(s.LoadString(99999));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CDStringException, CarriesItsCause) {
    CDStringException alloc(CDStringException::causeAlloc);
    CDStringException length(CDStringException::causeLength);
    EXPECT_EQ(alloc.m_cause, 0);
    EXPECT_EQ(length.m_cause, 1);
    // Code that catches CDException sees just the base, so what() must tell the causes apart
    // through that reference.
    const CDException& base = length;
    EXPECT_NE(std::string(base.what()), std::string(alloc.what()));
}
