#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into tests/fuzz/. The saves are
built here from the saved-game format alone, not by the game, so the tests
that load them also check the format independently."""
import base64
import hashlib
import pathlib

FUSER = "Qv7fUsr"
# One stand as the park writes it (type 1 on slot 2).
STAND = "1<<CUPCUP>>1<<CUPCUP>>1<<CUPCUP>>1<<CUPCUP>>2<<CUPCUP>>0<<CUPCUP>>0<<CUPCUP>>0<<CUPCUP>>2<<CUPCUP>>0#0#MCMwIzEjTURfMSMwIzEjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_1#0#MCMwIzEjTURfMSMwIzIjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_2#0#MCMwIzEjTURfMSMwIzMjTURfMiMwIzUjTURfMyMwIzEwI01E#MA_3#0#MCMwIzEjTURfMSMwIzQjTURfMiMwIzUjTURfMyMwIzIwI01E#MA_4#0#MCMwIzEjTURfMSMwIzUjTURfMiMwIzUjTURfMyMwIzIwI01E#MA<<CUPCUP>>0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>0#0#MCMwIzEjTURfMSMwIzEjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_1#0#MCMwIzEjTURfMSMwIzIjTURfMiMwIzUjTURfMyMwIzE1I01E#MA_2#0#MCMwIzEjTURfMSMwIzMjTURfMiMwIzUjTURfMyMwIzEwI01E#MA_3#0#MCMwIzEjTURfMSMwIzQjTURfMiMwIzUjTURfMyMwIzIwI01E#MA_4#0#MCMwIzEjTURfMSMwIzUjTURfMiMwIzUjTURfMyMwIzIwI01E#MA<<CUPCUP>>0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD<<CUPCUP>>750<<CUPCUP>>0#0#1#MD_1#0#1#MD_2#0#1#MD_3#0#1#MD_4#0#1#MD"
QUESTS_PER_LEVEL = [2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4]


def b64(s):
    return base64.b64encode(s.encode()).decode()


def sha(s):
    return hashlib.sha256(s.encode()).hexdigest()


def lst(values, tag):
    return "_".join(f"{i}#0#{v}#{tag}" for i, v in enumerate(values))


INT_EDGE = 2**31 - 1


def long_game():
    """A game played far past the usual: every count where the game stops it
    (whole-number counters at the int's edge) or beyond (gold and the counts
    kept as real numbers), five stands, every list at its longest."""
    e = payload(True).split("@@@@")
    big = 3 * INT_EDGE
    e[0] = lst([1] * 17, "MD")
    e[1] = lst([INT_EDGE - 100] + [2] * 19, "MD")
    e[2] = lst([INT_EDGE - 100] + [2] * 19, "MD")
    e[4] = str(10**20)
    e[5] = ""
    e[6] = str(INT_EDGE)
    for i in (7, 8, 9, 10, 11, 30, 31):
        e[i] = lst([big] * 30, "MD")
    e[12] = "10"
    e[13] = lst([0] + [2 * INT_EDGE] * 20, "MD")
    e[14] = lst([1 + b % 20 for b in range(300)], "NM")
    e[16] = lst([b % 10 for b in range(300)], "NM")
    fields = STAND.split("<<CUPCUP>>")
    e[15] = "inisplitter".join("<<CUPCUP>>".join(fields[:4] + [str(slot)] + fields[5:]) for slot in range(1, 6))
    e[17], e[18], e[19] = "4", "5", "3"
    e[20] = "_".join(f"{l}#0#{b64(lst([1] * n, 'MD'))}#MA" for l, n in enumerate(QUESTS_PER_LEVEL))
    e[21] = "12"
    for i in (22, 23, 24, 25, 27):
        e[i] = str(INT_EDGE)
    e[26] = "999"
    for i in (28, 29, 33, 34):
        e[i] = lst([big] * 5, "MD")
    e[32] = lst([big] * 20, "MD")
    e[35] = lst([1] * 12, "MD")
    e[37] = lst([1] * 15, "BO")
    return "@@@@".join(e)


def payload(late):
    e = [""] * 39
    e[0] = lst([1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, 1, 1, 0, -1, -1, -1] if late
               else [0, 0, 0, 0, 0, 0, 1, 0, -1, -1, -1, 0, 0, 0, -1, -1, -1], "MD")
    e[1] = lst([40 + f for f in range(1, 21)] if late else [0] * 20, "MD")
    e[2] = lst([f % 4 + 1 for f in range(1, 21)] if late else [0] * 20, "MD")
    e[3] = "7" if late else "4"
    e[4] = "987654" if late else "0"
    e[5] = lst([3, 9, 12, 17] if late else list(range(1, 19)), "NM")
    e[6] = "437" if late else "1"
    for i in (7, 8, 9, 10, 11, 30, 31):
        e[i] = lst([400 + d if late else 0 for d in range(30)], "MD")
    e[12] = "25" if late else "1"
    e[13] = lst([0] + [100 + f for f in range(1, 21)] if late else [0] * 21, "MD")
    e[14] = lst([7, 7, 16] if late else [], "NM")
    e[15] = STAND if late else ""
    e[16] = lst([3, 0, 9] if late else [], "NM")
    e[17], e[18], e[19] = ("4", "3", "3") if late else ("1", "5", "0")
    e[20] = "_".join(f"{l}#0#{b64(lst([1 if late and l < 10 else 0] * n, 'MD'))}#MA"
                     for l, n in enumerate(QUESTS_PER_LEVEL))
    e[21] = "11" if late else "1"
    for i in (22, 23, 24, 25, 26, 27):
        e[i] = str(1000 * i) if late else "0"
    for i in (28, 29, 33, 34):
        e[i] = lst([5, 4, 3, 2, 1], "MD") if late else ""
    e[32] = lst([300 + f for f in range(20)], "MD") if late else ""
    e[35] = lst([1] * 8 + [0] * 4 if late else [0] * 12, "MD")
    e[37] = lst([1, 0, 1] * 5 if late else [0] * 14, "BO")
    e[38] = "1" if late else "0"
    return "@@@@".join(e)


def stored(p):
    return b64(b64(p) + sha(FUSER) + sha(p))


root = pathlib.Path(__file__).resolve().parents[2] / "tests" / "fuzz"
for name, p in (("new_game", payload(False)), ("late_game", payload(True)), ("long_game", long_game())):
    (root / "save_loader" / f"{name}.stored").write_text(stored(p))
    (root / "save_loader" / f"{name}.payload").write_text(p)
lists = {
    "numbers": "0#0#1#NM_1#0#2#NM_2#0#3#NM",
    "booleans": "0#0#1#BO_1#0#0#BO",
    "guarded": "0#0#-1#MD_1#0#0.35#MD_2#0#500000#MD",
    "text": "0#0#abc#ST",
    "nested": "0#0#" + b64(lst([1, 0], "MD")) + "#MA_1#0#" + b64("0#0#" + b64("0#0#1#NM") + "#MA") + "#MA",
    "damaged": "0#0#5#MD_1#0#7_2#0#x#ZZ_3#0#@@#MA",
}
for name, text in lists.items():
    (root / "list_text" / f"{name}.txt").write_text(text)
