#!/usr/bin/env python3
"""Writes a small sample tree for trying zolvane-dive: Shift-JIS texts with CRLF line
breaks, an LZH archive and a ZIP archive with Shift-JIS member names that holds an LZH
archive of its own.

usage: make_sample.py [FOLDER]   (default: ./sample; an existing folder is replaced)
"""
import importlib.util
import io
import os
import shutil
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def load_lzh_writer():
    location = importlib.util.spec_from_file_location("lzh", os.path.join(HERE, "fixtures", "lzh.py"))
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module


lzh = load_lzh_writer()


def sjis(text):
    """Text with CRLF line breaks, as Shift-JIS (CP932) bytes."""
    return text.replace("\n", "\r\n").encode("cp932")


def lzh_archive(members):
    """An LZH archive (stored members, header level 0) of {name: bytes}."""
    with tempfile.TemporaryDirectory() as work:
        specs = []
        for i, (name, data) in enumerate(members.items()):
            path = os.path.join(work, "m%d" % i)
            with open(path, "wb") as f:
                f.write(data)
            specs.append("%s=%s" % (name, path))
        out = os.path.join(work, "out.lzh")
        lzh.main([out] + specs)
        with open(out, "rb") as f:
            return f.read()


class Cp932ZipInfo(zipfile.ZipInfo):
    """A member whose name is stored as Shift-JIS bytes without the UTF-8 flag, as the
    archivers of Japanese DOS and Windows wrote them."""

    def _encodeFilenameFlags(self):
        return self.filename.encode("cp932"), self.flag_bits & ~0x800


def zip_archive(members):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in members.items():
            info = Cp932ZipInfo(name, date_time=(2024, 4, 1, 9, 30, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    return buffer.getvalue()


FILES = {
    "docs/readme.txt": sjis("Zolvane のサンプルです。\n全文検索を試してください。\n"
                            "ＺＯＬＶＡＮＥ と全角で書いても見つかります。\n"),
    "docs/memo.txt": sjis("買い物メモ\nりんご、みかん\n検索とは関係のない行\n"),
    "docs/deleted.txt": sjis("削除済みの検索履歴\n"),
    "src/main.c": sjis("/* 検索エンジンの入口 */\nint main(void)\n{\n    return 0;\n}\n"),
}


def build(folder):
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    for relative, data in FILES.items():
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    archives = os.path.join(folder, "archives")
    os.makedirs(archives, exist_ok=True)
    with open(os.path.join(archives, "old.lzh"), "wb") as f:
        f.write(lzh_archive({
            "古い文書.txt": sjis("昔の検索記録\nもう一行\n"),
            "手順.txt": sjis("手順一：フォルダを選ぶ\n手順二：検索する\n"),
        }))
    inner = lzh_archive({"内側.txt": sjis("入れ子の書庫の中の検索結果\n")})
    with open(os.path.join(archives, "bundle.zip"), "wb") as f:
        f.write(zip_archive({
            "資料/会議録.txt": sjis("検索の会議\n議題なし\n"),
            "inner.lzh": inner,
        }))


def main(argv):
    folder = argv[0] if argv else "sample"
    build(folder)
    print("sample tree written to %s" % folder)


if __name__ == "__main__":
    main(sys.argv[1:])
