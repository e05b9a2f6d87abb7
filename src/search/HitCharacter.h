// A character every hit of the dive's keyword holds, in the one form the matcher takes for
// it: a document in another encoding can then pass over the blocks whose own bytes cannot
// hold that character (CDocumentDecoder::SetHitCharacter) without converting them.
#pragma once

class CMatcher;

// The CP932 code of a character of the plain keyword that the comparison meets in one form
// only, as a whole character: a double-byte character when the keyword has one (none of its
// private forms, PrivateForms.h), else its rarest ASCII character, which under case folding
// may be a letter in either case (with CDocumentDecoder::kHitEitherCase). The keyword has no
// wildcards, and nothing the comparison steps over can take the place of a second byte (no
// ignorable double-byte characters, no ignorable byte at 0x40 or above). 0 when there is
// none: an expression, a keyword of half-width katakana, or rules under which no character
// is sure.
unsigned int HitCharacter(const CMatcher& matcher);
