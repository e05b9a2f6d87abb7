/*
 * Holds CP932 text in a heap buffer and turns character positions into byte offsets. New values go
 * through AssignBytes and additions through AppendBytes, both of which get memory from AllocExact;
 * a string without a buffer points at one shared static text, which Release must not delete.
 * Methods that take a character index walk from the start of the text with CharWidth, so their
 * cost grows with its length. Whoever writes through GetBuffer calls ReleaseBuffer afterwards,
 * since the stored length does not follow the writes.
 */
#include "core/text/CDString.h"

#include "core/text/StringTable.h"
#include "platform/Cp932.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

// The one text every empty string points at; it is never freed nor written beyond its
// terminator.
char sharedEmptyText[1] = {0};

constexpr int maxLoadedLength = 255;

// The cast matters where plain char is signed: 0x82 would turn negative and spoil the code that
// CodeAt composes.
unsigned char ByteAt(const char* text, int offset) {
    return static_cast<unsigned char>(text[offset]);
}

// Bytes of the character at p: 2 for a lead byte with its trail, else 1; a lead byte just
// before the terminator counts alone, so no walk ever steps over the terminator.
int CharWidth(const char* p) {
    return IsCp932LeadByte(static_cast<unsigned char>(p[0])) && p[1] != 0 ? 2 : 1;
}

// The lead byte is the high half: bytes 0x82 0xA0 give 0x82A0.
unsigned int CodeAt(const char* p) {
    if (CharWidth(p) == 2)
        return static_cast<unsigned int>(ByteAt(p, 0) << 8 | ByteAt(p, 1));
    return ByteAt(p, 0);
}

bool IsWordDelimiter(unsigned int code) {
    return code == 0x20 || code == 0x09 || code == 0x8140;
}

int CodeWidth(unsigned int code) {
    return IsCp932DoubleByteCode(code) ? 2 : 1;
}

void WriteCode(char* p, unsigned int code) {
    if (CodeWidth(code) == 2) {
        p[0] = static_cast<char>(code >> 8);
        p[1] = static_cast<char>(code & 0xFF);
    } else {
        p[0] = static_cast<char>(code);
    }
}

// Length of two parts together, refusing what the 32-bit length cannot hold.
int CombinedLength(int first, int second) {
    // Added in 64 bits so the sum itself cannot overflow: 2147483647 + 1 is seen as 2147483648 and
    // refused.
    long long total = static_cast<long long>(first) + second;
    if (total >= INT_MAX)
        throw CDStringException(CDStringException::causeLength);
    return static_cast<int>(total);
}

int LengthOf(const char* text) {
    if (!text)
        return 0;
    std::size_t length = std::strlen(text);
    if (length >= static_cast<std::size_t>(INT_MAX))
        throw CDStringException(CDStringException::causeLength);
    return static_cast<int>(length);
}

// Digits of `magnitude` in `radix`, most significant first, into the end of `digits`.
char* WriteDigits(unsigned long magnitude, int radix, char* end) {
    static const char digitChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    char* p = end;
    // The body runs before the test so that 0 still yields one digit; 255 in radix 16 gives f
    // twice.
    do {
        *--p = digitChars[magnitude % static_cast<unsigned long>(radix)];
        magnitude /= static_cast<unsigned long>(radix);
    } while (magnitude != 0);
    return p;
}

// Any other radix becomes 10, which keeps WriteDigits from dividing by zero or indexing past its
// 36 digits.
int ValidRadix(int radix) {
    return radix >= 2 && radix <= 36 ? radix : 10;
}

} // namespace

const char* CDStringException::what() const noexcept {
    return m_cause == causeLength ? "CDString length overflow" : "CDString allocation failed";
}

// ---- lifetime -------------------------------------------------------------------------

CDString::CDString() : pchData(sharedEmptyText), nDataLength(0), nAllocLength(0) {}

CDString::CDString(const CDString& other) : CDString() {
    AssignBytes(other.pchData, other.nDataLength);
}

CDString::CDString(CDString&& other) noexcept
    : pchData(other.pchData), nDataLength(other.nDataLength), nAllocLength(other.nAllocLength) {
    other.pchData = sharedEmptyText;
    other.nDataLength = other.nAllocLength = 0;
}

CDString::CDString(const char* text) : CDString() {
    AssignBytes(text, LengthOf(text));
}

// Stops at a zero byte or at `length`, whichever comes first, so the bytes need no terminator; a
// null text or a negative length gives an empty string.
CDString::CDString(const char* text, int length) : CDString() {
    int available = 0;
    while (text && available < length && text[available])
        ++available;
    AssignBytes(text, available);
}

CDString::~CDString() {
    Release();
}

bool CDString::IsShared() const {
    return pchData == sharedEmptyText;
}

void CDString::Release() {
    if (!IsShared())
        delete[] pchData;
    pchData = sharedEmptyText;
    nDataLength = nAllocLength = 0;
}

// The caller must have saved or released the old buffer, whose pointer is overwritten here. A
// failed allocation throws before any field changes, so GetBuffer and AppendBytes then keep the
// old text.
void CDString::AllocExact(int length) {
    if (length == 0) {
        pchData = sharedEmptyText;
        nDataLength = nAllocLength = 0;
        return;
    }
    char* buffer = new (std::nothrow) char[static_cast<std::size_t>(length) + 1];
    if (!buffer)
        throw CDStringException(CDStringException::causeAlloc);
    buffer[0] = 0;
    pchData = buffer;
    nDataLength = 0;
    nAllocLength = length;
}

// A buffer that is large enough stays, even for a much shorter value. If allocation fails, the old
// text is already gone and the string is left empty.
void CDString::AssignBytes(const char* text, int length) {
    if (length > nAllocLength) {
        Release();
        AllocExact(length);
    }
    // `text` may point into this very buffer, as when a string is assigned its own tail. Such a
    // text always fits, so nothing was released above, and memmove copes with the overlap.
    if (length > 0)
        std::memmove(pchData, text, static_cast<std::size_t>(length));
    nDataLength = length;
    // The shared empty text is ended already; strings on other threads read it meanwhile.
    if (!IsShared())
        pchData[length] = 0;
}

CDString& CDString::operator=(const CDString& other) {
    if (this != &other)
        AssignBytes(other.pchData, other.nDataLength);
    return *this;
}

CDString& CDString::operator=(CDString&& other) noexcept {
    if (this != &other) {
        Release();
        pchData = other.pchData;
        nDataLength = other.nDataLength;
        nAllocLength = other.nAllocLength;
        other.pchData = sharedEmptyText;
        other.nDataLength = other.nAllocLength = 0;
    }
    return *this;
}

CDString& CDString::operator=(const char* text) {
    AssignBytes(text, LengthOf(text));
    return *this;
}

CDString& CDString::operator=(char byte) {
    // A zero byte would end the text at once: it assigns the empty text.
    AssignBytes(&byte, byte != 0 ? 1 : 0);
    return *this;
}

// Gives the memory back, whereas assigning an empty text keeps the buffer for reuse.
void CDString::Empty() {
    Release();
}

// ---- buffer access ----------------------------------------------------------------------

char* CDString::GetBuffer(int minLength) {
    // Growth carries the text over into a new buffer, so pointers obtained earlier go stale.
    if (minLength > nAllocLength) {
        char* old = pchData;
        int oldLength = nDataLength;
        AllocExact(minLength);
        std::memcpy(pchData, old, static_cast<std::size_t>(oldLength) + 1);
        nDataLength = oldLength;
        if (old != sharedEmptyText)
            delete[] old;
    }
    return pchData;
}

void CDString::ReleaseBuffer(int newLength) {
    // The default -1, or a length beyond the buffer, means measure: strnlen stops at nAllocLength,
    // so an unterminated buffer counts as full and the zero lands in the spare byte.
    if (newLength < 0 || newLength > nAllocLength)
        newLength = static_cast<int>(strnlen(pchData, static_cast<std::size_t>(nAllocLength)));
    nDataLength = newLength;
    pchData[newLength] = 0;
}

// ---- concatenation ----------------------------------------------------------------------

void CDString::AppendBytes(const char* text, int length) {
    if (length <= 0)
        return;
    int total = CombinedLength(nDataLength, length);
    if (total <= nAllocLength) {
        std::memmove(pchData + nDataLength, text, static_cast<std::size_t>(length));
    } else {
        // The old buffer is freed only after both copies, since `text` may lie in it: appending
        // "ab" to itself makes room for 4 bytes, copies the old 2 twice, then frees them.
        char* old = pchData;
        int oldLength = nDataLength;
        AllocExact(total);
        std::memcpy(pchData, old, static_cast<std::size_t>(oldLength));
        std::memcpy(pchData + oldLength, text, static_cast<std::size_t>(length));
        if (old != sharedEmptyText)
            delete[] old;
    }
    nDataLength = total;
    pchData[total] = 0;
}

CDString& CDString::operator+=(const char* text) {
    AppendBytes(text, LengthOf(text));
    return *this;
}

CDString& CDString::operator+=(char byte) {
    if (byte != 0)
        AppendBytes(&byte, 1);
    return *this;
}

CDString& CDString::operator+=(const CDString& other) {
    AppendBytes(other.pchData, other.nDataLength);
    return *this;
}

CDString operator+(const CDString& left, const char* right) {
    int rightLength = LengthOf(right);
    CDString result;
    // Reserving the whole length up front lets both steps below fit: 3 bytes plus 4 allocate once,
    // for 7.
    result.AllocExact(CombinedLength(left.nDataLength, rightLength));
    result.AssignBytes(left.pchData, left.nDataLength);
    result.AppendBytes(right, rightLength);
    return result;
}

void CDString::AppendNumber(int value, int radix) {
    radix = ValidRadix(radix);
    // Radix 10 keeps the sign; the others go through unsigned int so that -1 in radix 16 gives
    // ffffffff even where long has 64 bits.
    if (radix == 10)
        AppendNumber(static_cast<long>(value), radix);
    else
        AppendNumber(static_cast<unsigned long>(static_cast<unsigned int>(value)), radix);
}

void CDString::AppendNumber(long value, int radix) {
    radix = ValidRadix(radix);
    if (radix != 10 || value >= 0) {
        AppendNumber(static_cast<unsigned long>(value), radix);
        return;
    }
    char digits[72];
    char* end = digits + sizeof digits - 1;
    *end = 0;
    // Negating as unsigned is defined even for the smallest long, whose magnitude a long cannot
    // hold.
    char* first = WriteDigits(0UL - static_cast<unsigned long>(value), radix, end);
    *--first = '-';
    *this += first;
}

void CDString::AppendNumber(unsigned long value, int radix) {
    char digits[72];
    char* end = digits + sizeof digits - 1;
    *end = 0;
    *this += WriteDigits(value, ValidRadix(radix), end);
}

// ---- character positions ----------------------------------------------------------------

int CDString::CharByteOffset(const char* text, int count) {
    if (!text)
        return 0;
    // For the bytes a, 0x82 0xA0, b a count of 2 gives 1 + 2 = 3. A negative count gives 0, and
    // one past the end gives the text's length.
    int offset = 0;
    for (int n = 0; n < count && text[offset]; ++n)
        offset += CharWidth(text + offset);
    return offset;
}

int CDString::CharCount(const char* text) {
    int count = 0;
    for (int offset = 0; text && text[offset]; offset += CharWidth(text + offset))
        ++count;
    return count;
}

CDString CDString::Extract(int firstByte, int byteCount) const {
    CDString result;
    result.AssignBytes(pchData + firstByte, byteCount);
    return result;
}

CDString CDString::Mid(int first) const {
    int start = CharByteOffset(pchData, first);
    return Extract(start, nDataLength - start);
}

CDString CDString::Mid(int first, int count) const {
    int start = CharByteOffset(pchData, first);
    return Extract(start, CharByteOffset(pchData + start, count));
}

CDString CDString::Left(int count) const {
    return Extract(0, CharByteOffset(pchData, count));
}

CDString CDString::Right(int count) const {
    int skip = CharCount(pchData) - count;
    return Mid(skip > 0 ? skip : 0);
}

// Steps by whole characters, so a match cannot begin at a trail byte; an empty text is found at 0.
int CDString::Find(const char* text) const {
    int length = LengthOf(text);
    int index = 0;
    for (int offset = 0; offset + length <= nDataLength;
         offset += CharWidth(pchData + offset), ++index) {
        if (std::memcmp(pchData + offset, text, static_cast<std::size_t>(length)) == 0)
            return index;
    }
    return -1;
}

int CDString::Find(unsigned int code) const {
    int bytePos = 0;
    return FindFrom(bytePos, code);
}

int CDString::FindFrom(int& bytePos, unsigned int code) const {
    // Counting from the start gives the character index and puts a position that points at
    // a trail byte onto the next character boundary.
    int offset = 0;
    int index = 0;
    // With bytes a, 0x82 0xA0, b and bytePos 2, the offset goes to 1, then 3, and index to 2;
    // finding b then answers 2 and sets bytePos to 4.
    while (offset < bytePos && offset < nDataLength) {
        offset += CharWidth(pchData + offset);
        ++index;
    }
    for (; offset < nDataLength; ++index) {
        int width = CharWidth(pchData + offset);
        if (CodeAt(pchData + offset) == code) {
            bytePos = offset + width;
            return index;
        }
        offset += width;
    }
    return -1;
}

// Walks forward and keeps the last hit, because a byte met from behind does not tell whether it is
// a trail byte.
int CDString::ReverseFind(unsigned int code) const {
    int last = -1;
    int index = 0;
    for (int offset = 0; offset < nDataLength; offset += CharWidth(pchData + offset), ++index) {
        if (CodeAt(pchData + offset) == code)
            last = index;
    }
    return last;
}

unsigned int CDString::GetAt(int index) const {
    return CodeAt(pchData + CharByteOffset(pchData, index));
}

void CDString::SetAt(int index, unsigned int code) {
    int offset = CharByteOffset(pchData, index);
    if (offset >= nDataLength)
        return;
    if (code == 0) {
        ReleaseBuffer(offset);
        return;
    }
    int oldWidth = CharWidth(pchData + offset);
    int newWidth = CodeWidth(code);
    int tail = nDataLength - offset - oldWidth; // bytes after the character
    // Growing comes before the move, and only offsets are kept across it because the buffer may
    // change. Putting 0x82A0 in place of a in "abc" moves 3 bytes, terminator included, from
    // offset 1 to 2 and makes the length 4.
    if (newWidth > oldWidth)
        GetBuffer(CombinedLength(nDataLength, newWidth - oldWidth));
    std::memmove(pchData + offset + newWidth, pchData + offset + oldWidth,
                 static_cast<std::size_t>(tail) + 1);
    WriteCode(pchData + offset, code);
    nDataLength += newWidth - oldWidth;
}

void CDString::Insert(int index, const char* text) {
    int length = LengthOf(text);
    if (length == 0)
        return;
    if (text >= pchData && text <= pchData + nDataLength) {
        CDString copy(text); // the text lives in this buffer, which may move
        Insert(index, copy.pchData);
        return;
    }
    int offset = CharByteOffset(pchData, index);
    int total = CombinedLength(nDataLength, length);
    GetBuffer(total);
    std::memmove(pchData + offset + length, pchData + offset,
                 static_cast<std::size_t>(nDataLength - offset) + 1);
    std::memcpy(pchData + offset, text, static_cast<std::size_t>(length));
    nDataLength = total;
}

bool CDString::RemoveLastChar() {
    if (nDataLength == 0)
        return false;
    // The last byte's value alone is ambiguous, so GetByteType walks from the start: a, 0x82 0xA0
    // loses 2 bytes and keeps 1.
    int width = GetByteType(nDataLength - 1) == btTrail ? 2 : 1;
    ReleaseBuffer(nDataLength - width);
    return true;
}

int CDString::CompareLeft(const char* text) const {
    int length = LengthOf(text);
    // Takes as many characters here as `text` has; their byte count must agree too. A lone 0x82
    // therefore does not match a string beginning 0x82 0xA0, whose first character is 2 bytes.
    int prefix = CharByteOffset(pchData, CharCount(text));
    if (prefix != length || std::memcmp(pchData, text, static_cast<std::size_t>(length)) != 0)
        return -1;
    return 0;
}

int CDString::CompareRight(const char* text) const {
    int length = LengthOf(text);
    int start = nDataLength - length;
    // A match starting at a trail byte would cut a character in half, so it counts as no match.
    if (start < 0 || GetByteType(start) == btTrail)
        return -1;
    return std::memcmp(pchData + start, text, static_cast<std::size_t>(length)) == 0 ? 0 : -1;
}

// ---- byte positions -----------------------------------------------------------------------

int CDString::GetByteType(int bytePos) const {
    // Positions outside the text, the terminator included, answer btSingle; the check also ensures
    // that the walk below reaches bytePos before the text ends.
    if (bytePos < 0 || bytePos >= nDataLength)
        return btSingle;
    int offset = 0;
    while (true) {
        int width = CharWidth(pchData + offset);
        if (bytePos < offset + width)
            return bytePos == offset ? (width == 2 ? btLead : btSingle) : btTrail;
        offset += width;
    }
}

unsigned int CDString::GetNextChar(int& bytePos) const {
    if (bytePos < 0 || bytePos >= nDataLength)
        return 0;
    unsigned int code = CodeAt(pchData + bytePos);
    bytePos += CharWidth(pchData + bytePos);
    return code;
}

// From 0 in "ab cd" the word ends at 2 and bytePos is left at 3, past the space; the next call
// gives "cd" and stops at 5.
CDString CDString::NextWord(int& bytePos) const {
    int start = bytePos;
    while (true) {
        int at = start;
        unsigned int code = GetNextChar(at);
        if (code == 0 || !IsWordDelimiter(code))
            break;
        start = at;
    }
    int end = start;
    int after = start;
    while (true) {
        unsigned int code = GetNextChar(after);
        if (code == 0 || IsWordDelimiter(code))
            break;
        end = after;
    }
    bytePos = after;
    return Extract(start, end - start);
}

// ---- other ----------------------------------------------------------------------------

bool CDString::LoadString(int id) {
    const char* text = LoadStringText(id);
    int length = 0;
    for (int width = 0; text[length]; length += width) {
        width = CharWidth(text + length);
        // A double-byte character at offset 254 would reach 256 and is left out whole, so the text
        // ends at 254 bytes.
        if (length + width > maxLoadedLength)
            break;
    }
    AssignBytes(text, length);
    return true;
}

bool CDString::operator==(const char* text) const {
    return std::strcmp(pchData, text ? text : "") == 0;
}

bool CDString::operator==(const CDString& other) const {
    return nDataLength == other.nDataLength &&
           std::memcmp(pchData, other.pchData, static_cast<std::size_t>(nDataLength)) == 0;
}

int CDString::CompareNoCase(const char* text) const {
    const char* left = pchData;
    const char* right = text ? text : "";
    while (true) {
        // Whole codes are folded and compared, not bytes, so a trail byte that looks like a letter
        // is not taken for one.
        unsigned int a = Cp932CharLower(CodeAt(left));
        unsigned int b = Cp932CharLower(CodeAt(right));
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
        left += CharWidth(left);
        right += CharWidth(right);
    }
}

// Works in place and leaves nDataLength alone, which relies on the case change keeping the text's
// byte length.
void CDString::MakeUpper() {
    Cp932MakeUpper(pchData);
}

void CDString::MakeLower() {
    Cp932MakeLower(pchData);
}
