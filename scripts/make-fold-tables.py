#!/usr/bin/env python3
"""Writes src/core/text/FoldTables.inc: the folds of Japanese text beyond width and case,
as CP932 codes (a double-byte character as lead * 256 + trail).

- Compatibility forms: every double-byte CP932 character whose NFKC form differs from it
  and is written wholly in CP932 (circled numbers, Roman numerals, squared words, the era
  names, parenthesised ideographs, compatibility ideographs ...). The full-width and
  half-width forms block (U+FF00-U+FFEF) and the ideographic space are left to the width
  fold and space skipping.
- Variants: the codes CP932 has more than once for one character (the NEC row 13, the NEC
  selected IBM extensions and the IBM extensions repeat characters of each other and of
  JIS X 0208). The dash and wave pairs of Unicode text (U+301C / U+FF5E, U+2212 / U+FF0D,
  U+2014 / U+2015, U+2016 / U+2225, U+00A2 / U+FFE0, U+00A3 / U+FFE1, U+00AC / U+FFE2)
  already become one code each when text is converted to CP932.
- Kanji forms: old and new forms of kanji from the Unihan database of the unicode-data
  package (/usr/share/unicode): kJinmeiyoKanji (the old forms the name kanji list gives
  beside their new forms), kZVariant (with the kSemanticVariant entries a source marks as
  z-variants), kSemanticVariant, and kEACC codes that differ only in their plane, one of
  them in the planes 0x21-0x26 and the other 6, 12, ... planes above it (where EACC keeps
  the variant and Japanese forms of a character). Only pairs of which both characters have
  a CP932 form are kept, semantic variants only beside a kanji of the NEC and IBM
  extensions; characters joined through shared partners form one class, but two kanji of
  everyday use (Joyo, or name kanji in their own right) never share one.

Run it again after a change; the output is committed.
"""

import bz2
import collections
import os
import sys
import unicodedata

UNIHAN = "/usr/share/unicode"
OUT = os.path.join(os.path.dirname(__file__), "..", "src", "core", "text", "FoldTables.inc")


def cp932_codes():
    """Every double-byte CP932 code with its character (the user-defined area left out)."""
    codes = {}
    leads = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
    for lead in leads:
        if 0xF0 <= lead <= 0xF9:
            continue
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            try:
                ch = bytes([lead, trail]).decode("cp932")
            except UnicodeDecodeError:
                continue
            codes[lead << 8 | trail] = ch
    return codes


def encode(text):
    """CP932 codes of text, None when a character has no form."""
    out = []
    for ch in text:
        try:
            b = ch.encode("cp932")
        except UnicodeEncodeError:
            return None
        out.append(b[0] if len(b) == 1 else b[0] << 8 | b[1])
    return out


def codes_by_char(codes):
    by_char = collections.defaultdict(list)
    for code, ch in sorted(codes.items()):
        by_char[ch].append(code)
    return by_char


def compat_forms(codes):
    forms = []
    for code, ch in sorted(codes.items()):
        cp = ord(ch)
        if 0xFF00 <= cp <= 0xFFEF or cp == 0x3000:
            continue
        nfkc = unicodedata.normalize("NFKC", ch)
        if nfkc == ch:
            continue
        expansion = encode(nfkc)
        if expansion is None or expansion == [code] or ch.encode("cp932") == nfkc.encode("cp932"):
            continue
        forms.append((code, expansion, ch, nfkc))
    return forms


def variant_classes(by_char):
    return [(ch, codes) for ch, codes in sorted(by_char.items()) if len(codes) > 1]


def read_unihan(name):
    with bz2.open(os.path.join(UNIHAN, name), "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            yield int(code[2:], 16), field, value


def kanji_pairs():
    pairs = collections.Counter()
    eacc = collections.defaultdict(dict)
    standard = set()
    for cp, field, value in read_unihan("Unihan_Variants.txt.bz2"):
        if field in ("kZVariant", "kSemanticVariant"):
            for item in value.split():
                # A source that calls the pair z-variants ranks it with kZVariant.
                kind = "kZVariant" if item.endswith(":Z") else field
                pairs[(kind, cp, int(item.split("<")[0][2:], 16))] += 1
    for cp, field, value in read_unihan("Unihan_OtherMappings.txt.bz2"):
        if field == "kJinmeiyoKanji" and ":U+" in value:
            pairs[(field, cp, int(value.split(":U+")[1], 16))] += 1
        elif field in ("kJoyoKanji", "kJinmeiyoKanji"):
            standard.add(cp)
        elif field == "kEACC":
            eacc[value[2:]][int(value[:2], 16)] = cp
    # EACC keeps the variants of a character of planes 0x21-0x26 at the same place of the
    # planes 6, 12, ... above (Japanese forms from 0x4B).
    for planes in eacc.values():
        for plane, cp in planes.items():
            base = planes.get(0x21 + (plane - 0x21) % 6)
            if 0x27 <= plane <= 0x4F and base is not None:
                pairs[("kEACC", base, cp)] += 1
    order = {"kJinmeiyoKanji": 0, "kZVariant": 1, "kEACC": 2, "kSemanticVariant": 3}  # firmest first
    return sorted(pairs, key=lambda p: (order[p[0]], p[1], p[2])), standard


def kanji_classes(source, by_char):
    """Joins the pairs into classes; two kanji of everyday use (Joyo or name kanji in their
    own right) never share a class: they are two words, whatever the dictionaries relate."""
    pairs, standard = source
    parent = {}
    ruled = {}  # class root -> its kanji of everyday use, if any

    def find(x):
        while parent.setdefault(x, x) != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    used = collections.Counter()
    kept = set()
    for field, a, b in pairs:
        ca, cb = chr(a), chr(b)
        if a == b or ca not in by_char or cb not in by_char:
            continue
        if not unicodedata.name(ca, "").startswith("CJK") or not unicodedata.name(cb, "").startswith("CJK"):
            continue
        # Semantic variants within JIS X 0208 are mostly different words; beside a kanji
        # of the NEC and IBM extensions (髙, 﨑) they are the forms names are written in.
        if field == "kSemanticVariant" and max(min(by_char[ca]), min(by_char[cb])) < 0xED40:
            continue
        key = (min(a, b), max(a, b))
        if key in kept:
            continue
        ra, rb = find(a), find(b)
        sa = ruled.get(ra, a if a in standard else None)
        sb = ruled.get(rb, b if b in standard else None)
        if ra == rb or (sa is not None and sb is not None and sa != sb):
            continue
        kept.add(key)
        used[field] += 1
        parent[ra] = rb
        ruled[rb] = sa if sa is not None else sb
    members = collections.defaultdict(list)
    for x in parent:
        members[find(x)].append(x)
    classes = sorted(sorted(m) for m in members.values() if len(m) > 1)
    return classes, used, len(kept)


def hex_code(code):
    return "0x%02X" % code if code <= 0xFF else "0x%04X" % code


def main():
    codes = cp932_codes()
    by_char = codes_by_char(codes)
    compat = compat_forms(codes)
    variants = variant_classes(by_char)
    classes, used, npairs = kanji_classes(kanji_pairs(), by_char)
    longest = max(len(e) for _, e, _, _ in compat)

    out = []
    out.append("// Generated by scripts/make-fold-tables.py from Python's unicodedata (NFKC, Unicode %s)"
               % unicodedata.unidata_version)
    out.append("// and the Unihan database of Debian's unicode-data package. Do not edit.")
    out.append("// Kanji form pairs: %d (%s), in %d classes."
               % (npairs, ", ".join("%s %d" % kv for kv in sorted(used.items())), len(classes)))
    out.append("")
    out.append("constexpr int kCompatLongest = %d;" % longest)
    out.append("")
    out.append("// Compatibility forms: the code, the length of its NFKC form, the codes of that form.")
    out.append("constexpr CompatFold kCompatFolds[] = {")
    for code, expansion, ch, nfkc in compat:
        body = ", ".join(hex_code(c) for c in expansion)
        out.append("    {%s, %d, {%s}}, // %s %s" % (hex_code(code), len(expansion), body, ch, nfkc))
    out.append("};")
    out.append("")
    out.append("// Classes of codes, each as its size followed by its codes.")
    out.append("constexpr uint16_t kVariantClasses[] = {")
    for ch, members in variants:
        out.append("    %d, %s, // U+%04X" % (len(members), ", ".join(hex_code(c) for c in members), ord(ch)))
    out.append("};")
    out.append("")
    out.append("constexpr uint16_t kKanjiFormClasses[] = {")
    for members in classes:
        cps = []
        for cp in members:
            cps.extend(by_char[chr(cp)])
        out.append("    %d, %s, // %s" % (len(cps), ", ".join(hex_code(c) for c in cps),
                                          "".join(chr(cp) for cp in members)))
    out.append("};")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print("compat %d, variant classes %d, kanji pairs %d %s in %d classes (largest %d)"
          % (len(compat), len(variants), npairs, dict(used), len(classes), max(len(c) for c in classes)),
          file=sys.stderr)


if __name__ == "__main__":
    main()
