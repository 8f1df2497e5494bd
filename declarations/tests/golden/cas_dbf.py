#!/usr/bin/env python3
"""The expected A11.dbf and A12.dbf files of the pension declaration's export, written
from the layout tables of the export and the rows of the test month (cas_export_tests.cpp),
field by field, independently of the program's DBF writer. Running it rewrites the six
.dbf files and CAS_DBF.md, the readable listing of their headers, offsets and values.

The file: a 32-byte header (3 = dBASE III without memo, the date of the export
2024-06-05 as 24, 6, 5 (the last two digits of the year), the record count, the header length, the record length, 1 as
language byte), 32 bytes per field (name in capitals, NUL padded to 11 bytes, type,
four zero bytes, width, decimals, fourteen zero bytes), 0x0D, then each record as a
blank deletion flag and the field texts (C left-justified, blank padded; N right-
justified with its decimals), and 0x1A. Texts are Windows-1250: the comma-below letters
are written as the cedilla letters (S-cedilla 0xAA, T-cedilla 0xDE).
"""
import os
import struct

A11 = [("AN","N",4,0),("LN","N",2,0),("CF","N",10,0),("RJ","C",3,0),("RN","N",5,0),("RA","N",4,0),
       ("NUME","C",29,0),("CNP","N",13,0),("CM","N",1,0),("CV","N",1,0),("PE","N",1,0),("SOM","N",1,0),
       ("TT","N",2,0),("NN","N",2,0),("DD","N",2,0),("SS","N",2,0),("PP","N",2,0),("TV","N",10,0),
       ("TVN","N",10,0),("TVD","N",10,0),("TVS","N",10,0),("CASAT","N",9,0),("CASTOT","N",9,0),
       ("BASS","N",9,0),("CNPA","N",13,0),("NORMA","N",1,0),("TipD","C",1,0),("TipR","C",1,0),
       ("NumeAnt","C",29,0),("CNPAnt","N",13,0),("PPS","N",2,0),("PPD","N",2,0),("PPBASS","N",2,0),
       ("PPFAAMBP","N",2,0),("FAAMBP","N",9,0),("PPCAS","N",2,0),("Ind_CS","N",1,0),("NrZ_CFP","N",2,0)]

A12 = [("AN","N",4,0),("LN","N",2,0),("DcZZ","N",2,0),("DcLL","N",2,0),("DcAA","N",4,0),("Den","C",29,0),
       ("CF","N",10,0),("RJ","C",3,0),("RN","N",5,0),("RA","N",4,0),("NrM","N",8,2),("FS","N",13,0),
       ("FSN","N",13,0),("FSD","N",13,0),("FSS","N",13,0),("CASS","N",13,0),("CASAN","N",13,0),
       ("BASS","N",13,0),("CASS145","N",13,0),("CASVIR","N",13,0),("NrF","N",3,0)]
for i in range(1, 5):
    A12 += [("B%d" % i,"C",16,0),("F%d" % i,"C",16,0),("C%d" % i,"C",35,0)]
A12 += [("CNPA","N",13,0),("CAAMBP","N",13,0),("A_Loca","C",21,0),("A_Str","C",21,0),("A_Nr","C",7,0),
        ("A_Bl","C",5,0),("A_Sc","C",4,0),("A_Et","C",2,0),("A_Ap","C",4,0),("Telefon","N",10,0),
        ("A_Jud","C",3,0),("A_Sect","N",2,0),("E-mail","C",45,0),("TipD","C",1,0)]
A12 += [("NrCaz" + k,"N",5,0) for k in "BAPLICDR"]
A12 += [("NrPp" + k,"N",6,0) for k in "BAPLICR"]
A12 += [("Suma" + k,"N",12,0) for k in "BAPLICDR"]
A12 += [("CodCAEN","C",4,0),("TPP","N",6,0),("PCAMBP","N",5,3),("TPPA","N",6,0),("CASS145A","N",13,0),
        ("PFAAMBP","N",13,0)]
A12 += [("NrCaz" + k,"N",5,0) for k in ("IT","TT","RT","CC")]
A12 += [("NrPp" + k,"N",6,0) for k in ("IT","TT","RT","CC")]
A12 += [("Suma" + k,"N",12,0) for k in ("IT","TT","RT","CC")]
A12 += [("FAMBPV","N",13,0),("Datorat","N",1,0)]
A12 += [("TSuma" + k,"N",12,0) for k in ("IT","TT","RT","CC")]
A12 += [("TBASS","N",13,0),("TBASS_N","N",13,0),("TBASS_D","N",13,0),("TBASS_S","N",13,0),
        ("CASAN_CM","N",13,0),("CONTR_CM","N",13,0)]
assert len(A11) == 38 and len(A12) == 100

# The employer's identification of the month's annex rows (pXA12 and pXA12ST).
EMPLOYER = dict(CF=1234567, RJ="J40", RN=1234, RA=2001, CNPA=0)

def a11(nume, cnp, cm, **v):
    r = dict(AN=2024, LN=5, NUME=nume, CNP=cnp, CM=cm, **EMPLOYER)
    r.update(v)
    return r

# Ordinary: the rows whose contract code is not 6 or 7, by name; CM 3 stays 3, a code
# left empty is 0, any other code 1. The insured rows' own copies of CF and RJ (999,
# "XXX") are replaced by the annex row's.
A11_ORDINARY = [
    a11("ANDREI ION", 1800101400011, 3, NORMA=8, TT=21, NN=21, TV=3000, TVN=3000, CASAT=750, CASTOT=750),
    a11("D'ARC \u0218TEFAN \u021aONE", 2900202400022, 0, NORMA=8, TT=21, NN=11, DD=5, PP=5, TV=2000, TVN=1200,
        TVD=800, CASAT=500, CASTOT=500, BASS=200, PPBASS=5, TipD="R", TipR="M"),
    a11("VLAD DAN", 1750404400044, 1, NORMA=8, TT=21, SS=21, TV=2500, TVS=2500, CASAT=625, CASTOT=625,
        Ind_CS=1),
]
# Professional incomes: CM 6 gives 1, CM 7 gives 7; "$", 0 and 0 for RJ, RN, RA.
A11_PROFESSIONAL = [
    dict(a11("POPA MARIA", 2850303400033, 1, NORMA=4, TT=10, NN=10, TV=1000, TVN=1000, CASAT=250, CASTOT=250),
         RJ="$", RN=0, RA=0),
]
# Technical unemployment: pXA11ST under the pXA12ST row, CM always 5.
A11_TECH = [
    a11("ANDREI ION", 1800101400011, 5, NORMA=8, TT=10, NN=10, TV=1500, TVN=1500, CASAT=375, CASTOT=375),
]

A12_COMMON = dict(AN=2024, LN=5, DcZZ=10, DcLL=6, DcAA=2024, Den="EXEMPLU PRODUCTIE SRL", CF=1234567, RJ="J40",
                  RN=1234, RA=2001, NrF=1, B1="BANCA TRANSILV", F1="SUC. CENTRU", C1="RO49AAAA1B31007593840000",
                  CNPA=0, A_Loca="BUCURESTI", A_Str="FABRICII", A_Nr="1", Telefon=212223344, A_Jud="B", A_Sect=3,
                  **{"E-mail": "office@exemplu.ro"}, CodCAEN="2511")
# The pXA12 row's own amounts, which the ordinary file carries and the professional one
# writes as 0.
A12_AMOUNTS = dict(CASAN=1500, BASS=200, CASS145=0, CASVIR=1300, CAAMBP=30, NrCazB=1, NrPpB=5, SumaB=200,
                   TPP=5, TBASS=200, TBASS_N=200, CASAN_CM=100, CONTR_CM=50)
# Ordinary: the summary of A, B and D: FS 3000+2000+2500, FSN 3000+1200, FSD 800,
# FSS 2500, CASS 750+500+625; NrM the insured days worked and on benefit over the
# norm: A 21, B 11 + 5 + 5 benefit days, D 21: 63/21 = 3.00 (B on sick leave stays
# insured); the work-accident rate 0.5 of the month; Datorat 1.
A12_ORDINARY = [dict(A12_COMMON, **A12_AMOUNTS, NrM="3.00", FS=7500, FSN=4200, FSD=800, FSS=2500, CASS=1875,
                     PCAMBP="0.500", Datorat=1)]
# Professional: the summary of C: FS 1000, FSN 1000, CASS 250, NrM 10/21 = 0.476 -> 0.48;
# RJ "$"; the annex row's amounts 0; Datorat 0.
A12_PROFESSIONAL = [dict(A12_COMMON, RJ="$", NrM="0.48", FS=1000, FSN=1000, CASS=250)]
# Technical unemployment: the pXA12ST row alone (its NrM 1.00, FS 1500, FSN 1500,
# CASS 375, CASAN 300, CASVIR 300); PCAMBP and Datorat 0.
A12_TECH = [dict(A12_COMMON, NrM="1.00", FS=1500, FSN=1500, CASS=375, CASAN=300, CASVIR=300)]

CP1250 = {"\u0218": 0xAA, "\u0219": 0xBA, "\u021a": 0xDE, "\u021b": 0xFE}

def text(s):
    return bytes(CP1250.get(c, None) or ord(c) for c in s)

def cell(value, t, width, dec):
    if t == "C":
        b = text(value or "")[:width]
        return b + b" " * (width - len(b))
    if value is None:
        value = 0
    s = value if isinstance(value, str) else ("%d" % value if dec == 0 else "%.*f" % (dec, value))
    if isinstance(value, int) and dec:
        s = "%d.%s" % (value, "0" * dec)
    assert len(s) <= width, (s, width)
    return (" " * (width - len(s)) + s).encode()

def dbf(layout, records):
    reclen = 1 + sum(w for _, _, w, _ in layout)
    hdrlen = 32 + 32 * len(layout) + 1
    out = bytearray([3, 24, 6, 5]) + struct.pack("<IHH", len(records), hdrlen, reclen) + bytes(17) + bytes([1, 0, 0])
    for name, t, w, d in layout:
        out += name.upper().encode().ljust(11, b"\0") + t.encode() + bytes(4) + bytes([w, d]) + bytes(14)
    out += b"\r"
    for r in records:
        out += b" " + b"".join(cell(r.get(n), t, w, d) for n, t, w, d in layout)
    out += b"\x1a"
    return bytes(out), hdrlen, reclen

here = os.path.dirname(os.path.abspath(__file__))
files = [("A11_ordinary.dbf", A11, A11_ORDINARY), ("A12_ordinary.dbf", A12, A12_ORDINARY),
         ("A11_professional.dbf", A11, A11_PROFESSIONAL), ("A12_professional.dbf", A12, A12_PROFESSIONAL),
         ("A11_tech.dbf", A11, A11_TECH), ("A12_tech.dbf", A12, A12_TECH)]
md = ["# The pension declaration's DBF files of the test month (written by cas_dbf.py)", ""]
for name, layout, records in files:
    data, hdrlen, reclen = dbf(layout, records)
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
    md += ["## " + name, "", "%d fields, header %d bytes, record %d bytes, %d records, %d bytes in all" %
           (len(layout), hdrlen, reclen, len(records), len(data)), "",
           "| No. | Field | Type | Width | Dec | Offset | " + " | ".join("Record %d" % (i + 1) for i in range(len(records))) + " |",
           "|---|---|---|---|---|---|" + "---|" * len(records)]
    offset = 1
    for i, (n, t, w, d) in enumerate(layout):
        vals = [cell(r.get(n), t, w, d).decode("cp1250").strip() or "(blank)" for r in records]
        md.append("| %d | %s | %s | %d | %d | %d | %s |" % (i + 1, n, t, w, d, offset, " | ".join(vals)))
        offset += w
    md.append("")
with open(os.path.join(here, "CAS_DBF.md"), "w") as f:
    f.write("\n".join(md))
