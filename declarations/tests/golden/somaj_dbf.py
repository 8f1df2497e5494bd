#!/usr/bin/env python3
"""The expected CAP1.dbf and CAP2.dbf files of the unemployment declaration's export,
one per format, written from the field tables of the declaration's formats and the rows
of the test months (somaj_export_tests.cpp), field by field, independently of the
program's DBF writer. Running it rewrites the .dbf files and SOMAJ_DBF.md, the readable
listing of their headers, offsets and values.

The file: a 32-byte header (3 = dBASE III without memo, the export date 2011-02-15 as
11, 2, 15, the record count, the header length, the record length, 1 as language
byte), 32 bytes per field (name in capitals, NUL padded to 11 bytes, type, four zero
bytes, width, decimals, fourteen zero bytes), 0x0D, then each record as a blank
deletion flag and the field texts (C left-justified, blank padded and cut; N whole
numbers right-justified, 0 when empty), and 0x1A.
"""
import os
import struct

# ---- Chapter 1: (name, type, width, place in 2004-01, 2004-08, 2007-01, 2009-03, 2010-07)
CAP1_FIELDS = [
    ("LD", "N", 2, (1, 1, 1, 1, 1)), ("AD", "N", 4, (2, 2, 2, 2, 2)), ("CF", "N", 10, (3, 3, 3, 3, 3)),
    ("CNPA", "N", 13, (4, 4, 4, 4, 4)), ("NUME", "C", 30, (5, 5, 5, 5, 5)), ("CNP", "N", 13, (6, 6, 6, 6, 6)),
    ("CNPAnt", "N", 13, (0, 7, 7, 7, 7)), ("TC", "C", 2, (7, 8, 8, 8, 8)), ("NON", "N", 2, (8, 9, 0, 0, 0)),
    ("NZN", "N", 2, (9, 0, 0, 0, 0)), ("NZL", "N", 2, (0, 10, 0, 0, 0)), ("NZS", "N", 2, (0, 11, 0, 0, 0)),
    ("NOL", "N", 3, (0, 0, 9, 9, 9)), ("NOEL", "N", 3, (0, 0, 10, 10, 10)), ("NOS", "N", 3, (0, 0, 11, 11, 11)),
    ("BC", "N", 10, (10, 12, 12, 12, 12)), ("CID", "N", 8, (11, 13, 13, 13, 13)), ("CIV", "C", 8, (12, 0, 0, 0, 0)),
    ("TA", "N", 1, (0, 0, 14, 14, 14)), ("Rec", "C", 1, (0, 14, 15, 15, 15)), ("NOSST", "N", 3, (0, 0, 0, 16, 16)),
    ("NZSST", "N", 2, (0, 0, 0, 17, 17)), ("SB", "N", 4, (0, 0, 0, 18, 18)), ("TASCA", "N", 1, (0, 0, 0, 0, 19)),
]
CAP1_FORMATS = ["2004L01", "2004L08", "2007L01", "2009L03", "2010L07"]

# ---- Chapter 2: place in 2004-01, 2004-08, 2006-01, 2007-01, 2007-06, 2009-03, 2010-07, 2010-09
CAP2_FIELDS = [
    ("LD", "N", 2, (1, 1, 1, 1, 1, 1, 1, 1)), ("AD", "N", 4, (2, 2, 2, 2, 2, 2, 2, 2)),
    ("DEN", "C", 30, (3, 3, 3, 3, 3, 3, 3, 3)), ("CF", "N", 10, (4, 4, 4, 4, 4, 4, 4, 4)),
    ("CFAnt", "N", 10, (0, 5, 5, 5, 5, 5, 5, 5)), ("CNPA", "N", 13, (5, 6, 6, 6, 6, 6, 6, 6)),
    ("CNPAAnt", "N", 13, (0, 7, 7, 7, 7, 7, 7, 7)), ("CAEN", "C", 4, (0, 0, 0, 8, 8, 8, 8, 8)),
    ("Tara", "C", 2, (0, 0, 0, 0, 0, 9, 9, 9)), ("Loc", "C", 30, (6, 8, 8, 9, 9, 10, 10, 10)),
    ("Str", "C", 30, (7, 9, 9, 10, 10, 11, 11, 11)), ("NrA", "C", 10, (8, 10, 10, 11, 11, 12, 12, 12)),
    ("BL", "C", 10, (9, 11, 11, 12, 12, 13, 13, 13)), ("Sc", "C", 4, (10, 12, 12, 13, 13, 14, 14, 14)),
    ("Et", "C", 2, (11, 13, 13, 14, 14, 15, 15, 15)), ("Ap", "C", 4, (12, 14, 14, 15, 15, 16, 16, 16)),
    ("Sect", "N", 1, (13, 15, 15, 16, 16, 17, 17, 17)), ("Jud", "C", 15, (14, 16, 16, 17, 17, 18, 18, 18)),
    ("Tel", "N", 9, (15, 17, 17, 18, 18, 0, 0, 0)), ("Tel", "N", 10, (0, 0, 0, 0, 0, 19, 19, 19)),
    ("Fax", "N", 9, (16, 18, 18, 19, 19, 0, 0, 0)), ("Fax", "N", 10, (0, 0, 0, 0, 0, 20, 20, 20)),
    ("Mail", "C", 30, (17, 19, 19, 20, 20, 0, 0, 0)), ("Mail", "C", 50, (0, 0, 0, 0, 0, 21, 21, 21)),
    ("CPost", "C", 6, (0, 0, 0, 21, 21, 22, 22, 22)), ("IBAN", "C", 24, (0, 0, 0, 22, 22, 23, 23, 23)),
    ("Banca", "C", 30, (0, 0, 0, 23, 23, 24, 24, 24)), ("FS", "N", 15, (18, 20, 20, 0, 0, 0, 0, 0)),
    ("FS1", "N", 15, (0, 0, 0, 24, 24, 25, 25, 25)), ("FS2", "N", 15, (0, 0, 0, 25, 25, 26, 26, 26)),
    ("CAD", "N", 10, (0, 0, 21, 0, 0, 0, 0, 0)), ("CAD1", "N", 10, (0, 0, 0, 26, 26, 27, 27, 27)),
    ("CAD2", "N", 10, (0, 0, 0, 27, 27, 28, 28, 28)), ("TCAD", "N", 10, (0, 0, 0, 28, 28, 29, 29, 29)),
    ("TCID", "N", 10, (0, 0, 22, 29, 29, 30, 30, 30)), ("SSRR", "N", 10, (0, 0, 23, 30, 30, 31, 31, 31)),
    ("RPI", "N", 10, (0, 0, 24, 0, 0, 0, 0, 0)), ("RP", "N", 10, (0, 0, 0, 31, 31, 32, 32, 32)),
    ("RI", "N", 10, (0, 0, 0, 32, 32, 33, 33, 33)), ("NA", "N", 6, (0, 0, 25, 33, 33, 34, 34, 34)),
    ("NI", "N", 6, (0, 0, 26, 34, 34, 35, 35, 35)), ("NTA", "N", 6, (0, 0, 0, 35, 35, 36, 36, 36)),
    ("Ded80Rec", "N", 10, (19, 21, 0, 0, 0, 0, 0, 0)), ("Ded80Res", "N", 10, (20, 22, 0, 0, 0, 0, 0, 0)),
    ("Ded85Rec", "N", 10, (21, 23, 0, 0, 0, 0, 0, 0)), ("Ded85Res", "N", 10, (22, 24, 0, 0, 0, 0, 0, 0)),
    ("Ded58Rec", "N", 10, (23, 25, 0, 0, 0, 0, 0, 0)), ("Ded58Res", "N", 10, (24, 26, 0, 0, 0, 0, 0, 0)),
    ("Ded116Rec", "N", 10, (25, 27, 0, 0, 0, 0, 0, 0)), ("Ded116Res", "N", 10, (26, 28, 0, 0, 0, 0, 0, 0)),
    ("Sub80Rec", "N", 10, (0, 0, 27, 36, 36, 37, 37, 37)), ("Sub80Res", "N", 10, (0, 0, 28, 37, 37, 38, 38, 38)),
    ("Sc80144Rec", "N", 10, (0, 0, 29, 38, 38, 39, 39, 39)), ("Sc80144Res", "N", 10, (0, 0, 30, 39, 39, 40, 40, 40)),
    ("Sub85Rec", "N", 10, (0, 0, 31, 40, 40, 41, 41, 41)), ("Sub85Res", "N", 10, (0, 0, 32, 41, 41, 42, 42, 42)),
    ("Sc85144Rec", "N", 10, (0, 0, 33, 42, 42, 43, 43, 43)), ("Sc85144Res", "N", 10, (0, 0, 34, 43, 43, 44, 44, 44)),
    ("Sub58Rec", "N", 10, (0, 0, 35, 44, 44, 45, 45, 45)), ("Sub58Res", "N", 10, (0, 0, 36, 45, 45, 46, 46, 46)),
    ("Sub116Rec", "N", 10, (0, 0, 37, 46, 46, 47, 47, 47)), ("Sub116Res", "N", 10, (0, 0, 38, 47, 47, 48, 48, 48)),
    ("Red9394Rec", "N", 10, (27, 29, 39, 48, 48, 49, 49, 49)), ("Red9394Res", "N", 10, (28, 30, 40, 49, 49, 50, 50, 50)),
    ("Sub17ARec", "N", 10, (0, 0, 41, 50, 50, 51, 51, 51)), ("Sub17ARes", "N", 10, (0, 0, 42, 51, 51, 52, 52, 52)),
    ("Sub17BRec", "N", 10, (0, 0, 43, 52, 52, 53, 53, 53)), ("Sub17BRes", "N", 10, (0, 0, 44, 53, 53, 54, 54, 54)),
    ("Sub172Rec", "N", 10, (0, 0, 0, 0, 54, 55, 55, 55)), ("Sub172Res", "N", 10, (0, 0, 0, 0, 55, 56, 56, 56)),
    ("NumeA", "C", 15, (29, 31, 45, 54, 56, 57, 57, 57)), ("PreA", "C", 15, (30, 32, 46, 55, 57, 58, 58, 58)),
    ("FunctA", "C", 15, (31, 33, 47, 56, 58, 59, 59, 59)), ("Rec", "C", 1, (32, 34, 48, 57, 59, 60, 60, 60)),
    ("SCA", "N", 10, (0, 0, 0, 0, 0, 0, 61, 61)), ("NTASCA", "N", 6, (0, 0, 0, 0, 0, 0, 62, 62)),
    ("TCIDACC", "N", 6, (0, 0, 0, 0, 0, 0, 0, 63)),
]
CAP2_FORMATS = ["2004L01", "2004L08", "2006L01", "2007L01", "2007L06", "2009L03", "2010L07", "2010L09"]
CAP2_COUNTS = [32, 34, 48, 57, 59, 60, 62, 63]

def layout(fields, k):
    return [(n, t, w) for n, t, w, p in sorted((f for f in fields if f[3][k]), key=lambda f: f[3][k])]

# ---- The test months (somaj_export_tests.cpp): the period of each format
CAP1_PERIODS = {"2004L01": (2004, 5), "2004L08": (2005, 3), "2007L01": (2008, 4), "2009L03": (2009, 6),
                "2010L07": (2010, 7)}
CAP2_PERIODS = {"2004L01": (2004, 5), "2004L08": (2005, 3), "2006L01": (2006, 6), "2007L01": (2007, 3),
                "2007L06": (2008, 4), "2009L03": (2009, 6), "2010L07": (2010, 7), "2010L09": (2010, 10)}

# The insured rows, as stored (CF 1234567 and CNPA 5 in every row), in insertion order.
INSURED = [
    dict(Nume="STAN DAN", CNP=1900303400033, CNPAnt=0, TC="N", NON=1, NZN=21, NZL=20, NZS=1, NOL=168, NOEL=0,
         NOS=0, BC=1500, CID=8, CIV="150", TA=1, NOSST=0, NZSST=0, SB=0, TASCA=2),
    dict(Nume="POPESCU-IONESCU MARIA ALEXANDRA", CNP=2850202400022, CNPAnt=2850202400011, TC="P", NON=1, NZN=21,
         NZL=21, NZS=0, NOL=160, NOEL=8, NOS=0, BC=9999999999, CID=50, CIV="0", TA=2, NOSST=8, NZSST=1, SB=700,
         TASCA=1),
    dict(Nume="ANDREI ION", CNP=1800101400011, CNPAnt=None, TC="N", NON=2, NZN=10, NZL=10, NZS=0, NOL=80, NOEL=0,
         NOS=4, BC=3000, CID=15, CIV="0", TA=1, NOSST=0, NZSST=0, SB=0, TASCA=1),
    dict(Nume="MARIN ELENA", CNP=2910404400044, CNPAnt=0, TC=None, NON=1, NZN=21, NZL=15, NZS=6, NOL=120, NOEL=0,
         NOS=0, BC=1200, CID=6, CIV="0", TA=1, NOSST=0, NZSST=0, SB=0, TASCA=1),
    dict(Nume="DUMITRU VLAD", CNP=1920505400055, CNPAnt=0, TC="S", NON=1, NZN=21, NZL=21, NZS=0, NOL=168, NOEL=0,
         NOS=0, BC=800, CID=4, CIV="0", TA=2, NOSST=0, NZSST=0, SB=0, TASCA=1),
    dict(Nume="BARBU ANA", CNP=2930606400066, CNPAnt=0, TC="N", NON=1, NZN=5, NZL=5, NZS=0, NOL=40, NOEL=0, NOS=0,
         BC=700, CID=4, CIV="0", TA=1, NOSST=0, NZSST=0, SB=0, TASCA=1),
]
# The stored REC of the six rows in the month of each format, and what the file carries.
RECS = {"2004L01": ["0", None, "1", "0", "0", "0"],
        "2004L08": ["0", None, "1", " ", "M", "0"],
        "2007L01": ["0", "1", "2", "3", "4", "9"],
        "2009L03": [" ", "M", "C", "A", "S", "X"],
        "2010L07": [None, " ", None, None, " ", None]}
def rec_out(fmt, stored):
    if fmt == "2004L01":
        return None
    if fmt == "2004L08":  # "" for 0 (a NULL or blank counting 0), "R" otherwise
        return "" if (stored or "").strip() in ("", "0") else "R"
    if fmt == "2007L01":
        return {"0": " ", "1": "M", "2": "C", "3": "A", "4": "S"}.get(stored)
    return stored if stored in (" ", "M", "C", "A", "S") else None

def cap1_records(fmt):
    year, month = CAP1_PERIODS[fmt]
    rows = []
    for r, rec in zip(INSURED, RECS[fmt]):
        v = dict(r, LD=month, AD=year, CF=1234567, CNPA=5, NUME=r["Nume"], Rec=rec_out(fmt, rec))
        if fmt == "2004L08":
            v.update(CF=7654321, CNPA=0)  # the configured fiscal code, CNPA 0
        rows.append(v)
    return sorted(rows, key=lambda v: v["Nume"])

EMPLOYER = dict(DEN="EXEMPLU PRODUCTIE SRL", CF=1234567, CFAnt=7654321, CNPA=0, CNPAAnt=1700101400011, CAEN="2511",
                Tara="RO", Loc="BUCURESTI", Str="FABRICII", NrA="12A", BL="B3", Sc="2", Et="4", Ap="17", Sect=3,
                Jud="BUCURESTI", Tel=212223344, Fax=212223345, Mail="office@exemplu.ro", CPost="060011",
                IBAN="RO49AAAA1B31007593840000", Banca="BANCA EXEMPLU", FS=8045, FS1=5000, FS2=2700, CAD1=25,
                CAD2=12, TCAD=40, TCID=45, SSRR=10, RP=75, RI=3, RPI=65, NA=6, NI=7, NTA=3, NTASCA=1, SCA=8,
                TCIDACC=9, NumeA="IONESCU", PreA="MARIA", FunctA="DIRECTOR", Rec="M")
for i, pair in enumerate(["Sub80", "Sc80144", "Sub85", "Sc85144", "Sub58", "Sub116", "Red9394", "Sub17A", "Sub17B",
                          "Sub172", "Ded80", "Ded85", "Ded58", "Ded116"]):
    EMPLOYER[pair + "Rec"] = 101 + 10 * i
    EMPLOYER[pair + "Res"] = 102 + 10 * i

def cap2_records(fmt):
    year, month = CAP2_PERIODS[fmt]
    return [dict(EMPLOYER, LD=month, AD=year, CAD=EMPLOYER["TCAD"])]

def cell(value, t, width):
    if t == "C":
        b = (value or "").encode("ascii")[:width]
        return b + b" " * (width - len(b))
    s = "%d" % (value or 0)
    assert len(s) <= width, (s, width)
    return (" " * (width - len(s)) + s).encode()

def dbf(fields, records):
    reclen = 1 + sum(w for _, _, w in fields)
    hdrlen = 32 + 32 * len(fields) + 1
    out = bytearray([3, 11, 2, 15]) + struct.pack("<IHH", len(records), hdrlen, reclen) + bytes(17) + bytes([1, 0, 0])
    for name, t, w in fields:
        out += name.upper().encode().ljust(11, b"\0") + t.encode() + bytes(4) + bytes([w, 0]) + bytes(14)
    out += b"\r"
    for r in records:
        out += b" " + b"".join(cell(r.get(n), t, w) for n, t, w in fields)
    out += b"\x1a"
    return bytes(out), hdrlen, reclen

here = os.path.dirname(os.path.abspath(__file__))
files = []
for k, fmt in enumerate(CAP1_FORMATS):
    files.append(("CAP1_%s.dbf" % fmt, layout(CAP1_FIELDS, k), cap1_records(fmt)))
for k, fmt in enumerate(CAP2_FORMATS):
    fields = layout(CAP2_FIELDS, k)
    assert len(fields) == CAP2_COUNTS[k], (fmt, len(fields))
    files.append(("CAP2_%s.dbf" % fmt, fields, cap2_records(fmt)))
md = ["# The unemployment declaration's DBF files of the test months (written by somaj_dbf.py)", ""]
for name, fields, records in files:
    data, hdrlen, reclen = dbf(fields, records)
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
    md += ["## " + name, "", "%d fields, header %d bytes, record %d bytes, %d records, %d bytes in all" %
           (len(fields), hdrlen, reclen, len(records), len(data)), "",
           "| No. | Field | Type | Width | Offset | " + " | ".join("Record %d" % (i + 1) for i in range(len(records))) + " |",
           "|---|---|---|---|---|" + "---|" * len(records)]
    offset = 1
    for i, (n, t, w) in enumerate(fields):
        vals = [cell(r.get(n), t, w).decode("ascii").strip() or "(blank)" for r in records]
        md.append("| %d | %s | %s | %d | %d | %s |" % (i + 1, n, t, w, offset, " | ".join(vals)))
        offset += w
    md.append("")
with open(os.path.join(here, "SOMAJ_DBF.md"), "w") as f:
    f.write("\n".join(md))
