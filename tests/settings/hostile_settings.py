#!/usr/bin/env python3
"""Writes hostile settings files for the settings dialog into the folder given as argument:
wrong types, huge texts, absurd counts and records without commas, one file per case."""
import configparser
import os
import sys

HUGE = "x" * (1 << 20)
CASES = {
    "wrong_types": {
        "Options": {"RTPPort": "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1c)", "DisplayTheme": "blue",
                    "ThemeStyle": "@Rect(1 2 3)", "LanguageSet": "-99999999999999999999",
                    "FadeType": "@ByteArray(\\xff)", "Nic": "true", "EnableIPV6": "@Invalid()",
                    "RecordNrBits": "1e9", "DefaultRecordingFolder": "@Size(1 1)",
                    "eDefaultUser": "@ByteArray(\\0\\0)", "eDefaultPassword": "!!!not base64!!!",
                    "SIP\\NrExtraIdentities": "many"},
        "Upload": {"FTP\\NrServers": "@Point(1 2)", "FTP\\On": "maybe", "FTP\\User": "%%%%"},
        "Geometry": {"Options": "@Rect(-2147483648 -2147483648 2147483647 2147483647)"},
    },
    "huge_texts": {
        "Options": {"DefaultSipServer": HUGE, "pbURL": HUGE, "eDefaultUser": HUGE, "SipDisplayname": HUGE,
                    "SIP\\NrExtraIdentities": "2", "SIP\\Server0": HUGE, "SIP\\Server1": ",".join([HUGE] * 5)},
        "Upload": {"FTP\\NrServers": "1", "FTP\\Server0": ("," * 1000) + HUGE, "FTP\\URL": HUGE},
    },
    "count_minus_one": {
        "Options": {"SIP\\NrExtraIdentities": "-1"},
        "Upload": {"FTP\\NrServers": "-1"},
    },
    "count_huge": {
        "Options": {"SIP\\NrExtraIdentities": "100000"},
        "Upload": {"FTP\\NrServers": "100000"},
    },
    "no_commas": {
        "Options": {"SIP\\NrExtraIdentities": "3", "SIP\\Server0": "justaname", "SIP\\Server1": "",
                    "SIP\\Server2": ",,,,,,,,,,"},
        "Upload": {"FTP\\NrServers": "2", "FTP\\Server0": "justaname", "FTP\\Server1": "a,b"},
    },
}

def main():
    folder = sys.argv[1]
    for name, groups in CASES.items():
        parser = configparser.RawConfigParser()
        parser.optionxform = str  # keep the letter case of the keys
        for group, values in groups.items():
            parser[group] = values
        with open(os.path.join(folder, name + ".conf"), "w") as out:
            parser.write(out)

if __name__ == "__main__":
    main()
