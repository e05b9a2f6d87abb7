#!/usr/bin/env python3
"""Writes the benchmark corpus: Shift-JIS (CP932) text with CRLF lines in nested folders,
a set of LZH and ZIP archives holding part of it, the same members as a plain extracted
tree, and manifest.json telling what was planted where and how many hits each mode has.

The same arguments always give the same bytes (one seeded generator; fixed file times).

usage: make_corpus.py --out DIR [--mb N] [--files N] [--archives K] [--seed S]
                      [--lzh jlha|stored] [--no-fuzzy-check] [--reuse]

Layout of DIR:
  corpus/text/...            plain documents (*.txt)
  corpus/arc/lzh/*.lzh       LZH archives (jlha, -lh5-; or stored -lh0- from scripts/fixtures/lzh.py)
  corpus/arc/zip/*.zip       ZIP archives (deflate, CP932 member names, no UTF-8 flag)
  extracted/lzh|zip/NAME/... the members of each archive as plain files
  manifest.json
"""
import argparse
import hashlib
import json
import os
import random
import shutil
import subprocess
import sys
import unicodedata
import zipfile

FILE_TIME = 1_700_000_000  # 2023-11-14, given to every file so archives come out identical
ARCHIVE_SHARE = 0.1        # part of the bytes and files that lives in archives
POOL_LINES = 40_000
COMMON_RATE = 0.02         # part of the lines that carry the common word

ASCII_WORD = "Zolvanite"
JAPANESE_WORD = "潜水"
OPERAND_A = "Quillmoor"
OPERAND_B = "潮騒"
COMMON_WORD = "データ"

# Variants of the ASCII word: the text planted and the modes that must find it
# (exact: case and width as written; nocase: the default method; fuzzy: ファジー).
ASCII_VARIANTS = [
    ("Zolvanite", ("exact", "nocase", "fuzzy")),
    ("zolvanite", ("nocase", "fuzzy")),
    ("ZOLVANITE", ("nocase", "fuzzy")),
    ("ZolVanite", ("nocase", "fuzzy")),
    ("Ｚｏｌｖａｎｉｔｅ", ("fuzzy",)),
    ("ＺＯＬＶＡＮＩＴＥ", ("fuzzy",)),
    ("Ｚｏｌvａnite", ("fuzzy",)),
    ("Zolva nite", ("fuzzy",)),
    ("Ｚｏｌｖａ　ｎｉｔｅ", ("fuzzy",)),
    ("Zolva\tnite", ("fuzzy",)),
]
# Split across a line break: the first part ends one line, the second begins the next.
SPLIT_VARIANTS = [("Zolva", "nite"), ("ＺＯＬＶＡ", "ＮＩＴＥ"), ("zolvan", "ITE")]

KANJI_WORDS = """会議 資料 報告 検索 文書 開発 設計 確認 作業 東京 大阪 時間 問題 変更 対応 予定
結果 情報 管理 技術 製品 顧客 担当 経済 社会 電話 連絡 表示 機能 処理 画面 入力 出力 保存
削除 追加 登録 設定 環境 部品 試験 品質 価格 契約 会社 営業 計画 目標 課題 改善 提案 説明
参加 発表 研究 分析 調査 記録 規則 手順 方法 理由 意見 質問 回答 申請 承認 業務 在庫 発注
納品 請求 支払 年度 月末 今日 明日 昨日 午前 午後 先週 来週 全体 部分 一部 以上 以下 場合
必要 可能 重要 簡単 特別 普通 最新 海外 国内 地域 本社 支店 工場 倉庫 事務所 水曜日 水道
潮流 騒音 漢字 文字 変換 印刷 書式 用紙 署名 日付 番号 住所 氏名 部長 課長 社員 会員 利用
料金 期限 延長 中止 再開 完了 開始 終了 準備 手配 集計 一覧 詳細 概要 目次 付録 図表 原稿
校正 翻訳 辞書 検討 判断 決定 議事録 見積書 仕様書 報告書 企画書 取扱説明書 株式会社""".split()
HIRAGANA = """は が を に で と の も から まで です ます でした ました について として ため こと
もの よう など ください します される あります ありません しています お願いします また
そして しかし ただし なお および または ので けれど でしょう ですが ておく ておき""".split()
KATAKANA = """システム サーバー ファイル フォルダ プログラム テスト メール ネットワーク プロジェクト
ミーティング スケジュール レポート ユーザー パスワード ソフトウェア ハードウェア コンピュータ
インターネット ダウンロード バージョン ウィンドウ メモリ ディスク プリンタ キーボード マウス
モニター アプリケーション ドキュメント フォーマット エラー メッセージ ボタン メニュー""".split()
HALF_KANA = "ｼｽﾃﾑ ﾌｧｲﾙ ﾃｽﾄ ｻｰﾊﾞｰ ﾒｰﾙ ﾌﾟﾛｸﾞﾗﾑ ﾊﾞｰｼﾞｮﾝ ｶﾞｲﾄﾞ ﾒﾓ ﾎﾟｲﾝﾄ ｺﾋﾟｰ ﾊﾟｽ".split()
FULL_ALNUM = "ＰＣ ＯＳ ２０２４年 １２月 ＩＤ ＣＰＵ ＵＳＢ 第１章 ＡＢＣ ＮＯ．５ ３Ｆ".split()
ASCII_WORDS = """the system file report data version update error check list table index user
server network backup copy print page line text code value result test build release note
memo draft final review budget plan sales order stock price total count date time name
Windows Linux TCP/IP HTML CSV PDF SQL API OK NG v1.2 v2.0 2023-04-01 10:30 #42 No.7""".split()
PUNCT = "、 。 「 」 （ ） ・ ！ ？ ： ー 〜 ※".split()
FOLDER_NAMES = """営業部 開発部 総務部 projects archive 2022年度 2023年度 会議録 manuals 仕様 drafts
報告 old backup 顧客別 製品A 製品B 資料室 共有 tmp_work""".split()
FILE_STEMS = """報告書 議事録 memo 仕様書 readme 見積 企画 notes 手順書 日報 log 連絡 説明
案内 資料 draft 一覧 予定表""".split()
MEMBER_FOLDERS = "第1章 第2章 付録 data docs 資料 old".split()


def enc(text):
    return text.encode("cp932")


def keyword_bytes():
    return {
        "ascii": enc(ASCII_WORD), "ascii_lower": enc(ASCII_WORD.lower()),
        "japanese": enc(JAPANESE_WORD), "a": enc(OPERAND_A), "b": enc(OPERAND_B),
        "common": enc(COMMON_WORD),
    }


class Vocabulary:
    """Encoded tokens by kind, each with a weight, checked free of the planted words."""

    def __init__(self):
        kinds = [
            (KANJI_WORDS, 30, False), (HIRAGANA, 30, False), (KATAKANA, 10, False),
            (HALF_KANA, 3, False), (FULL_ALNUM, 3, False), (ASCII_WORDS, 12, True),
            (PUNCT, 8, False),
        ]
        self.tokens, self.spaced, self.cum_weights = [], [], []
        total = 0.0
        for words, weight, spaced in kinds:
            for word in words:
                self.tokens.append(enc(word))
                self.spaced.append(spaced)
                total += weight / len(words)
                self.cum_weights.append(total)
        self.indexes = range(len(self.tokens))
        banned = [enc(w) for w in (JAPANESE_WORD, OPERAND_B, COMMON_WORD, "潜")]
        banned_lower = [enc(w).lower() for w in (ASCII_WORD, OPERAND_A, "zolv", "nite")]
        for token in self.tokens:
            if any(b in token for b in banned) or any(b in token.lower() for b in banned_lower):
                raise SystemExit("vocabulary holds a planted word: %r" % token.decode("cp932"))


def make_line(rng, vocab):
    """One line of 20 to 120 bytes; answers the bytes and the token boundaries in it."""
    target = rng.randint(20, 120)
    out = bytearray(enc("　") if rng.random() < 0.05 else b"")
    bounds = [len(out)]
    while True:
        i = rng.choices(vocab.indexes, cum_weights=vocab.cum_weights)[0]
        token = vocab.tokens[i]
        if vocab.spaced[i]:
            token = (b" " if out and out[-1:] != b" " else b"") + token + b" "
        if len(out) + len(token) > 120:
            if len(out) >= 20:
                break
            continue
        out += token
        bounds.append(len(out))
        if len(out) >= target:
            break
    return bytes(out), bounds


def insert_at(line, bounds, rng, word):
    pos = rng.choice(bounds)
    return line[:pos] + word + line[pos:]


def spaced(word_bytes):
    return b" " + word_bytes + b" "


class Pool:
    """Lines reused by every file; a second form of each line carries the common word."""

    def __init__(self, rng, vocab):
        self.lines, self.bounds, self.common = [], [], []
        common = enc(COMMON_WORD)
        for _ in range(POOL_LINES):
            line, bounds = make_line(rng, vocab)
            self.lines.append(line)
            self.bounds.append(bounds)
            self.common.append(insert_at(line, bounds, rng, common))
        self.mean = sum(len(l) + 2 for l in self.lines) / len(self.lines)


class Planner:
    """Decides beforehand what each document gets planted, so that every variant is
    planted at least twice whatever the corpus size."""

    def __init__(self, rng, doc_count):
        self.items = {}
        per = lambda share, least: max(least, doc_count // share)
        for text, _ in ASCII_VARIANTS:
            for doc in rng.sample(range(doc_count), per(80, 2)):
                self.items.setdefault(doc, []).append(("ascii", text))
        for pair in SPLIT_VARIANTS:
            for doc in rng.sample(range(doc_count), per(150, 2)):
                self.items.setdefault(doc, []).append(("split", pair))
        for doc in rng.sample(range(doc_count), per(25, 3)):
            self.items.setdefault(doc, []).append(("japanese", JAPANESE_WORD))
        both, only = per(30, 2), per(15, 2)
        only = max(0, min(only, (doc_count - both) // 2))
        for n, doc in enumerate(rng.sample(range(doc_count), both + 2 * only)):
            letters = "ab" if n < both else ("a" if n < both + only else "b")
            for letter in letters:
                self.items.setdefault(doc, []).append(
                    ("operand", OPERAND_A if letter == "a" else OPERAND_B))

    def plan(self, doc):
        """The (kind, text or pair) items to plant in document number doc."""
        return self.items.get(doc, [])


def build_document(rng, pool, size, items):
    """Answers (bytes, planted [(line number, kind, text)], lines with the common word)."""
    n = max(4 * len(items) + 4, round(size / pool.mean))
    picks = rng.choices(range(len(pool.lines)), k=n)
    lines = [pool.lines[i] for i in picks]
    common = set(rng.sample(range(n), round(n * COMMON_RATE)))
    for j in common:
        lines[j] = pool.common[picks[j]]
    # Each planted word gets a plain line of its own (a split word two neighbouring lines).
    free = list(range(0, n - 1, 2))
    placed = []
    for slot, (kind, text) in zip(rng.sample(free, len(items)), items):
        for j in (slot, slot + 1):
            lines[j] = pool.lines[picks[j]]
            common.discard(j)
        if kind == "split":
            head, tail = text
            lines[slot] = lines[slot] + enc(head)
            lines[slot + 1] = enc(tail) + lines[slot + 1]
            placed.append((slot + 1, kind, head + "\\r\\n" + tail))
        else:
            word = enc(text)
            if word.isascii():
                word = spaced(word)
            lines[slot] = insert_at(lines[slot], pool.bounds[picks[slot]], rng, word)
            placed.append((slot + 1, kind, text))
    return b"\r\n".join(lines) + b"\r\n", sorted(placed), len(common)


def fuzzy_count(data):
    """Occurrences of the ASCII word ignoring case, width, spaces and line breaks."""
    text = unicodedata.normalize("NFKC", data.decode("cp932")).lower()
    for ch in " \t\r\n":
        text = text.replace(ch, "")
    return text.count(ASCII_WORD.lower())


def measure(data, placed, common_lines, check_fuzzy, where):
    """Counts each mode's hits in the bytes, the way the byte-level tools see them, and
    makes sure nothing but the planted words produced them."""
    kw = keyword_bytes()
    lower = data.lower()
    counts = {
        "ascii_exact": data.count(kw["ascii"]),
        "ascii_nocase": lower.count(kw["ascii_lower"]),
        "japanese": data.count(kw["japanese"]),
        "common": data.count(kw["common"]),
        "has_a": int(kw["a"] in data), "has_b": int(kw["b"] in data),
    }
    operands = {text for _, kind, text in placed if kind == "operand"}
    expect = {"ascii_exact": 0, "ascii_nocase": 0, "japanese": 0, "ascii_fuzzy": 0,
              "common": common_lines, "has_a": int(OPERAND_A in operands),
              "has_b": int(OPERAND_B in operands)}
    for _, kind, text in placed:
        if kind == "ascii":
            modes = dict(ASCII_VARIANTS)[text]
            expect["ascii_exact"] += "exact" in modes
            expect["ascii_nocase"] += "nocase" in modes
            expect["ascii_fuzzy"] += 1
        elif kind == "split":
            expect["ascii_fuzzy"] += 1
        elif kind == "japanese":
            expect["japanese"] += 1
    if check_fuzzy:
        counts["ascii_fuzzy"] = fuzzy_count(data)
    else:
        counts["ascii_fuzzy"] = expect["ascii_fuzzy"]
    for key, value in expect.items():
        if counts[key] != value:
            raise SystemExit("%s: %s occurs %d times, %d planted" % (where, key, counts[key], value))
    return counts


def document_sizes(rng, count, total):
    raw = [min(20.0, max(0.02, rng.lognormvariate(0, 1.0))) for _ in range(count)]
    scale = total / sum(raw)
    return [max(2000, int(r * scale)) for r in raw]


def folder_paths(rng, count):
    """count folder paths (relative, '/'), nested up to three levels."""
    paths = []
    while len(paths) < count:
        depth = rng.randint(1, 3)
        parts = ["%s_%02d" % (rng.choice(FOLDER_NAMES), rng.randint(0, 9)) for _ in range(depth)]
        path = "/".join(parts)
        if path not in paths:
            paths.append(path)
    return paths


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    os.utime(path, (FILE_TIME, FILE_TIME))


class Totals:
    def __init__(self):
        self.counts = {"ascii_exact": 0, "ascii_nocase": 0, "ascii_fuzzy": 0, "japanese": 0,
                       "common": 0, "expr_files": 0, "a_files": 0, "b_files": 0,
                       "files": 0, "bytes": 0}

    def add(self, counts, size):
        c = self.counts
        for key in ("ascii_exact", "ascii_nocase", "ascii_fuzzy", "japanese", "common"):
            c[key] += counts[key]
        c["expr_files"] += counts["has_a"] and counts["has_b"]
        c["a_files"] += counts["has_a"]
        c["b_files"] += counts["has_b"]
        c["files"] += 1
        c["bytes"] += size


class Corpus:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.vocab = Vocabulary()
        self.pool = Pool(self.rng, self.vocab)
        self.plants = []
        self.totals = {"text": Totals(), "lzh": Totals(), "zip": Totals()}
        self.planners = {}
        self.docs = {"text": 0, "lzh": 0, "zip": 0}

    def document(self, size, where, path, part):
        items = self.planners[part].plan(self.docs[part])
        self.docs[part] += 1
        data, placed, common_lines = build_document(self.rng, self.pool, size, items)
        counts = measure(data, placed, common_lines, self.args.fuzzy_check, where)
        for line, kind, text in placed:
            self.plants.append({"file": where, "line": line, "kind": kind, "text": text})
        self.totals[part].add(counts, len(data))
        write_file(path, data)

    def write(self):
        args, rng = self.args, self.rng
        out = args.out
        total = args.mb * 1_000_000
        archives = args.archives
        member_count = round(args.files * ARCHIVE_SHARE) if archives else 0
        member_count = max(member_count, 8 * archives)
        text_count = args.files - member_count
        self.planners["text"] = Planner(rng, text_count)
        text_sizes = document_sizes(rng, text_count, total * (text_count / args.files))
        folders = folder_paths(rng, max(3, text_count // 15))
        for n, size in enumerate(text_sizes):
            rel = "corpus/text/%s/%s_%04d.txt" % (rng.choice(folders), rng.choice(FILE_STEMS), n)
            self.document(size, rel, os.path.join(out, rel), "text")
        if archives:
            self.write_archives(member_count, total * (member_count / args.files))

    def write_archives(self, member_count, total):
        rng, out = self.rng, self.args.out
        sizes = document_sizes(rng, member_count, total)
        kinds = ["lzh" if k % 2 == 0 else "zip" for k in range(self.args.archives)]
        shares = [sizes[k::len(kinds)] for k in range(len(kinds))]
        for kind in ("lzh", "zip"):
            docs = sum(len(s) for s, x in zip(shares, kinds) if x == kind)
            self.planners[kind] = Planner(rng, docs)
        for k, (kind, members) in enumerate(zip(kinds, shares)):
            name = "%s_%02d" % (rng.choice(["資料集", "backup", "旧版", "配布"]), k)
            root = os.path.join(out, "extracted", kind, name)
            rels = []
            for m, size in enumerate(members):
                folder = rng.choice(MEMBER_FOLDERS + [""])
                rel = "%s%s_%03d.txt" % (folder + "/" if folder else "", rng.choice(FILE_STEMS), m)
                rels.append(rel)
                where = "corpus/arc/%s/%s.%s:%s" % (kind, name, kind, rel)
                self.document(size, where, os.path.join(root, rel), kind)
            archive = os.path.join(out, "corpus", "arc", kind, name + "." + kind)
            os.makedirs(os.path.dirname(archive), exist_ok=True)
            if kind == "zip":
                write_zip(archive, root, rels)
            else:
                write_lzh(archive, root, rels, self.args.lzh, k)
            os.utime(archive, (FILE_TIME, FILE_TIME))

    def manifest(self):
        args = self.args
        return {
            "generator": generator_hash(), "seed": args.seed, "mb": args.mb, "files": args.files,
            "archives": args.archives, "lzh_writer": args.lzh,
            "keywords": {"ascii": ASCII_WORD, "japanese": JAPANESE_WORD, "operand_a": OPERAND_A,
                         "operand_b": OPERAND_B, "common": COMMON_WORD},
            "ascii_variants": {text: list(modes) for text, modes in ASCII_VARIANTS},
            "split_variants": [a + "\\r\\n" + b for a, b in SPLIT_VARIANTS],
            "counts": {part: t.counts for part, t in self.totals.items()},
            "count_units": "ascii_*, japanese, common: lines (one planted word per line); "
                           "expr_files, a_files, b_files, files: documents; bytes: bytes",
            "plants": self.plants,
        }


class Cp932ZipInfo(zipfile.ZipInfo):
    """Member names as CP932 bytes without the UTF-8 flag, as Japanese DOS and Windows
    archivers wrote them."""

    def _encodeFilenameFlags(self):
        return self.filename.encode("cp932"), self.flag_bits


def write_zip(archive, root, rels):
    with zipfile.ZipFile(archive, "w") as z:
        for rel in rels:
            info = Cp932ZipInfo(rel, date_time=(2023, 11, 14, 22, 13, 20))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS: the low byte of external_attr is the attribute
            info.external_attr = 0x20
            with open(os.path.join(root, rel), "rb") as f:
                z.writestr(info, f.read())


def write_lzh(archive, root, rels, writer, k):
    if os.path.exists(archive):
        os.remove(archive)
    if writer == "jlha":
        # Header levels 1 and 2 alternate, both compressed with -lh5-.
        command = ["java", "-Dlha.encoding=Windows-31J", "-jar",
                   "/usr/share/java/jlhafrontend.jar", "a%do5" % (1 + k // 2 % 2),
                   os.path.abspath(archive)] + rels
        env = dict(os.environ, LC_ALL="C.UTF-8")
        subprocess.run(command, cwd=root, env=env, check=True, stdout=subprocess.DEVNULL)
    else:
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts",
                              "fixtures", "lzh.py")
        members = ["%s=%s" % (rel.replace("/", "\\"), os.path.join(root, rel)) for rel in rels]
        subprocess.run([sys.executable, script, archive, "--level", str(k // 2 % 3)] + members,
                       check=True)


def parse(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--out", required=True)
    p.add_argument("--mb", type=int, default=400, help="size in MB (10^6 bytes), default 400")
    p.add_argument("--files", type=int, help="number of documents, default 5 per MB")
    p.add_argument("--archives", type=int,
                   help="number of archives, half LZH half ZIP; default one per 100 documents, "
                        "at least 2 and at most 20")
    p.add_argument("--seed", type=int, default=9)
    p.add_argument("--lzh", choices=("jlha", "stored"),
                   default="jlha" if os.path.exists("/usr/share/java/jlhafrontend.jar") else "stored")
    p.add_argument("--reuse", action="store_true",
                   help="keep DIR when its manifest says it was written with these arguments")
    p.add_argument("--no-fuzzy-check", dest="fuzzy_check", action="store_false",
                   help="skip the decoding check of the fuzzy count (faster)")
    args = p.parse_args(argv)
    if args.files is None:
        args.files = max(40, args.mb * 5)
    if args.archives is None:
        args.archives = min(20, max(2, args.files // 100))
    if args.files < 16 * max(1, args.archives):
        p.error("too few files for %d archives" % args.archives)
    return args


def written_with(args):
    """Whether DIR holds a complete corpus of this generator made with these arguments."""
    try:
        with open(os.path.join(args.out, "manifest.json"), encoding="utf-8") as f:
            m = json.load(f)
    except (OSError, ValueError):
        return False
    return (m.get("generator"), m.get("seed"), m.get("mb"), m.get("files"), m.get("archives"),
            m.get("lzh_writer")) == (generator_hash(), args.seed, args.mb, args.files,
                                     args.archives, args.lzh)


def generator_hash():
    """Tells corpora of this version of the generator from older ones."""
    with open(os.path.abspath(__file__), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:16]


def main(argv):
    args = parse(argv)
    if args.reuse and written_with(args):
        print("corpus %s: reused" % args.out)
        return
    if os.path.exists(args.out):
        shutil.rmtree(args.out)
    corpus = Corpus(args)
    corpus.write()
    with open(os.path.join(args.out, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(corpus.manifest(), f, ensure_ascii=False, indent=1)
    c = corpus.totals
    print("corpus %s: %d documents, %.1f MB text, %.1f MB in %d archives" % (
        args.out, sum(t.counts["files"] for t in c.values()), c["text"].counts["bytes"] / 1e6,
        (c["lzh"].counts["bytes"] + c["zip"].counts["bytes"]) / 1e6, args.archives))


if __name__ == "__main__":
    main(sys.argv[1:])
