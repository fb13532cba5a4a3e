#!/usr/bin/env python3
"""Writes ZIP archives that look like backups but carry one hostile part.

    hostile_zip.py KIND OUT.zip
    hostile_zip.py --list

Every archive holds a valid phonebook entry and a valid settings copy, so that a reader has to
look at the hostile entry itself to refuse it. Made with Python's own zipfile module, then
patched where a kind needs bytes that zipfile will not write.
"""
import io
import stat
import struct
import sys
import zipfile

SETTINGS = b"[Options]\nTheme=2\n"
PHONEBOOK = b'"Name","Server"\n"Studio","127.0.0.1"\n'


def entry(name, mode=None, system=3):
    info = zipfile.ZipInfo(name, date_time=(2024, 5, 6, 7, 8, 10))
    info.create_system = system
    if mode is not None:
        info.external_attr = mode << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def backup(extra, stored=False):
    """A backup-shaped archive with the hostile entries of `extra` (name, data, mode)."""
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        z.writestr(entry("Phonebooks/local.csv", 0o100644), PHONEBOOK)
        for name, data, mode in extra:
            info = entry(name, mode)
            if stored:
                info.compress_type = zipfile.ZIP_STORED
            z.writestr(info, data)
        z.writestr(entry("settings.ini.bak", 0o100600), SETTINGS)
    return bytearray(buf.getvalue())


def local_offsets(data):
    """Offset of each local header, from the central directory."""
    end = data.rfind(b"PK\x05\x06")
    count, _, cd_offset = struct.unpack_from("<HII", data, end + 10)
    offsets, pos = [], cd_offset
    for _ in range(count):
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        offsets.append((pos, struct.unpack_from("<I", data, pos + 42)[0]))
        pos += 46 + name_len + extra_len + comment_len
    return offsets


def bomb():
    """A deflated entry of 20 MB that declares 1000 bytes."""
    data = backup([("Phonebooks/big.csv", b"\0" * (20 << 20), 0o100644)])
    central, local = local_offsets(data)[1]
    struct.pack_into("<I", data, central + 24, 1000)
    struct.pack_into("<I", data, local + 22, 1000)
    return data


def bad_crc():
    """A stored entry with one byte changed after its CRC-32 was taken."""
    data = backup([("Phonebooks/other.csv", b"x" * 300, 0o100644)], stored=True)
    _, local = local_offsets(data)[1]
    name_len, extra_len = struct.unpack_from("<HH", data, local + 26)
    data[local + 30 + name_len + extra_len + 100] ^= 0xFF
    return data


def truncated():
    data = backup([("Phonebooks/other.csv", b"y" * 5000, 0o100644)])
    return data[: len(data) // 2]


def damaged_directory():
    """The second central-directory header loses its signature."""
    data = backup([("Phonebooks/other.csv", b"z" * 100, 0o100644)])
    central, _ = local_offsets(data)[1]
    data[central : central + 4] = b"XXXX"
    return data


KINDS = {
    "dotdot": lambda: backup([("../evil.ini", b"[a]\nb=1\n", 0o100644)]),
    "deep_dotdot": lambda: backup([("Phonebooks/../../evil.ini", b"[a]\nb=1\n", 0o100644)]),
    "backslash_dotdot": lambda: backup([("..\\evil.ini", b"[a]\nb=1\n", 0o100644)]),
    "absolute": lambda: backup([("/tmp/evil-absolute.ini", b"[a]\nb=1\n", 0o100644)]),
    "drive": lambda: backup([("C:\\evil.ini", b"[a]\nb=1\n", 0o100644)]),
    "symlink": lambda: backup([("Phonebooks/link.csv", b"../../../../../../etc/passwd", stat.S_IFLNK | 0o777)]),
    "fifo": lambda: backup([("Phonebooks/pipe.csv", b"", stat.S_IFIFO | 0o644)]),
    "device": lambda: backup([("Phonebooks/dev.csv", b"", stat.S_IFCHR | 0o644)]),
    "foreign": lambda: backup([("Phonebooks/run.sh", b"#!/bin/sh\necho hi\n", 0o100755)]),
    "bomb": bomb,
    "bad_crc": bad_crc,
    "truncated": truncated,
    "damaged_directory": damaged_directory,
}


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--list":
        print("\n".join(KINDS))
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in KINDS:
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[2], "wb") as out:
        out.write(KINDS[sys.argv[1]]())
    return 0


if __name__ == "__main__":
    sys.exit(main())
