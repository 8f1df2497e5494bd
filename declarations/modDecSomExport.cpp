/*
 * Gives the export of the unemployment declaration its file structures and its matching
 * recordsets, for the insured rows (chapter 1) and the employer row (chapter 2). Two field tables,
 * built once from the schema, hold each field's place in each format. The period picks the format,
 * the selectors pass on to that format's function, and layout and SELECT are both derived through
 * fieldsOf, so they list the same fields in the same order. A layout and its recordset are asked
 * for separately, and the period must not change between the two calls.
 */
#include "declarations/modDecSomExport.h"

#include <algorithm>
#include <span>
#include <vector>

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/modDecSom.h"
#include "platform/value/Error.h"
#include "schema/DeclarationFields.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

using corvalt::Value;
using modDBF::DBFLayout;

namespace modDecSom {

namespace {

const QString kNotImplemented = QStringLiteral("Neimplementat ...");

// One field of a chapter with its place in each format (0: not in that format) and the
// column that fills it (its name when empty).
struct FieldRow {
    // The name in the exported file. It is a pointer taken over from the schema table, not a copy.
    const char* name;
    char type;
    int width;
    // Indexed by the numeric value of Cap1Format or Cap2Format, so the order of those enumerators
    // and of the schema's places must agree. Chapter 1 has five formats and leaves the rest at 0.
    int place[8];
    const char* column = nullptr;
};

// Chapter 1, formats 2004-01, 2004-08, 2007-01, 2009-03, 2010-07: the fields of the
// insured rows' table. The columns that differ by format are composed by cap1Column.
const std::vector<FieldRow> kCap1 = [] {
    std::vector<FieldRow> rows;
    for (const corvalt::schema::UnemploymentField& f : corvalt::schema::kInsuredUnemployment) {
        // A column without a place in any format is stored in the database but never exported.
        if (std::all_of(std::begin(f.filePlace), std::end(f.filePlace), [](int p) { return p == 0; })) continue;
        // A field whose file name differs from its column keeps both; otherwise the column stays
        // null and the name serves for both.
        FieldRow row{*f.fileName ? f.fileName : f.column, f.fileType, f.fileWidth, {}, *f.fileName ? f.column : nullptr};
        std::copy(std::begin(f.filePlace), std::end(f.filePlace), row.place);
        rows.push_back(row);
    }
    return rows;
}();

// Chapter 2, formats 2004-01, 2004-08, 2006-01, 2007-01, 2007-06, 2009-03, 2010-07,
// 2010-09: the fields of the employer row's table; a field whose width changed has one
// row per width.
const std::vector<FieldRow> kCap2 = [] {
    std::vector<FieldRow> rows;
    for (const corvalt::schema::UnemploymentEmployerField& f : corvalt::schema::kEmployerUnemployment) {
        if (std::all_of(std::begin(f.filePlace), std::end(f.filePlace), [](int p) { return p == 0; })) continue;
        // A source given by the schema goes first, then the column if the file uses another name,
        // and otherwise null, which makes the name itself the source.
        const char* source = *f.fileSource ? f.fileSource : *f.fileName ? f.column : nullptr;
        FieldRow row{*f.fileName ? f.fileName : f.column, f.fileType, f.fileWidth, {}, source};
        std::copy(std::begin(f.filePlace), std::end(f.filePlace), row.place);
        rows.push_back(row);
    }
    return rows;
}();

// The rows of one format in file order.
std::vector<const FieldRow*> fieldsOf(std::span<const FieldRow> table, int format) {
    // Pointers into the table passed in, so they are good only as long as it lives; kCap1 and
    // kCap2 last for the whole run.
    std::vector<const FieldRow*> rows;
    for (const FieldRow& f : table)
        if (f.place[format] > 0) rows.push_back(&f);
    // Places within one format have to be distinct, since the sort does not promise any order
    // between equal ones.
    std::sort(rows.begin(), rows.end(),
              [format](const FieldRow* a, const FieldRow* b) { return a->place[format] < b->place[format]; });
    return rows;
}

DBFLayout layoutOf(std::span<const FieldRow> table, int format) {
    DBFLayout layout;
    for (const FieldRow* f : fieldsOf(table, format))
        layout.push_back({QLatin1String(f->name), QString(QLatin1Char(f->type)), f->width, 0});
    return layout;
}

// Logged before the box is shown, so the record exists while the user still has the message open.
void showFailure(const QString& logged, const QString& box, const corvalt::Error& e) {
    Host().logError(logged, e.numberAndDescription());
    wfCommon::MsgBoxEx(box, e.numberAndDescription(), 16, kTitle, 0);
}

DBFLayout structure(const DBFLayout& layout, int chapter, const char* routine) {
    try {
        return layout;
    } catch (const corvalt::Error& e) {
        showFailure(QStringLiteral("Eroare obtinere structura Cap%1 - modDecSom::").arg(chapter) + QLatin1String(routine),
                    QStringLiteral("Eroare obtinere structura Cap%1 ...").arg(chapter), e);
        return {};
    }
}

// Runs one chapter's query and returns null after a reported failure. The statement comes as a
// function because composing it may itself query the database (the telephone numbers, the count of
// rectified rows), and an error there must be caught by the same try.
template <typename F>
RecordSet recordSet(int chapter, const char* routine, F&& statement) {
    try {
        return DBConn->Execute(statement());
    } catch (const corvalt::Error& e) {
        showFailure(QStringLiteral("Eroare obtinere recordset Cap%1 - modDecSom::").arg(chapter) + QLatin1String(routine),
                    QStringLiteral("Eroare obtinere recordset Cap%1 ...").arg(chapter), e);
        return nullptr;
    }
}

// The fiscal code of the configuration as the number the statement carries, as every
// other declaration takes it: a VAT payer's without its "RO" (0 when it has no digit).
QString configuredFiscalCode() {
    return EmployerCodeNumber(GCf_CodFiscal, false);
}

QString cap1Column(const FieldRow& f, Cap1Format format) {
    const QString name = QLatin1String(f.name);
    // Fixed values of this format, taken before the general rules: the fiscal code comes from the
    // configuration and not from the row, and CNPA is sent as 0.
    if (format == Cap1Format::F2004L08) {
        if (name == QLatin1String("CF")) return configuredFiscalCode() + QStringLiteral(" AS CF");
        if (name == QLatin1String("CNPA")) return QStringLiteral("0 AS CNPA");
        // A null, blank or '0' mark gives an empty text and anything else 'R', so a stored '2'
        // goes out as 'R'.
        if (name == QLatin1String("Rec"))
            return QStringLiteral("CASE WHEN COALESCE(NULLIF(TRIM(REC),''),'0')='0' THEN '' ELSE 'R' END AS Rec");
    }
    // For the 2007-01 format the stored mark is a digit and is translated, '2' becoming 'C'. The
    // other formats that get here expect the letter itself and let only the known ones through; an
    // unknown mark becomes NULL.
    if (name == QLatin1String("Rec")) {
        if (format == Cap1Format::F2007L01)
            return QStringLiteral("CASE REC WHEN '0' THEN ' ' WHEN '1' THEN 'M' WHEN '2' THEN 'C' WHEN '3' THEN 'A' "
                                  "WHEN '4' THEN 'S' ELSE NULL END AS xRec");
        return QStringLiteral("CASE REC WHEN ' ' THEN ' ' WHEN 'M' THEN 'M' WHEN 'C' THEN 'C' WHEN 'A' THEN 'A' "
                              "WHEN 'S' THEN 'S' ELSE NULL END AS xRec");
    }
    return f.column ? QLatin1String(f.column) : name;
}

// A null or blank mark means not rectified, any other content means rectified. It is appended
// after PeriodCondition, hence the leading AND.
const char* const kRectified = " AND TRIM(COALESCE(REC,''))<>''";

QString cap1Statement(Cap1Format format, bool rectifiedOnly) {
    QStringList columns;
    // The enumerator serves as the index into the places of each field.
    for (const FieldRow* f : fieldsOf(kCap1, int(format))) columns << cap1Column(*f, format);
    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + SomTable("XA1") +
           PeriodCondition() + (rectifiedOnly ? QLatin1String(kRectified) : QLatin1String("")) +
           QStringLiteral(" ORDER BY Nume");
}

// The employer row keeps its telephone and fax as typed (text, a leading 0 kept); the
// file's fields are numbers: each goes in as the number its digits make, 0 for none.
std::pair<QString, QString> phoneNumbers() {
    auto rs = DBConn->Execute(QStringLiteral("SELECT Tel,Fax FROM ") + SomTable("XA2") + PeriodCondition());
    // Without an employer row both numbers are "0", so the statement can still be composed and
    // simply finds no row.
    if (!rs || rs->Eof()) return {QStringLiteral("0"), QStringLiteral("0")};
    auto digits = [&rs](const char* name) {
        const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
        // A null is passed on as an empty text. The result stands unquoted in the SELECT, so it
        // has to consist of digits.
        return modDeclaratii::FiscalCodeDigits(v.isNull() || v.isEmpty() ? QString() : v.toText());
    };
    return {digits("Tel"), digits("Fax")};
}

QString cap2Statement(Cap2Format format) {
    // A read of its own that comes before the main statement; its failure goes to the caller.
    const auto [tel, fax] = phoneNumbers();
    QStringList columns;
    for (const FieldRow* f : fieldsOf(kCap2, int(format))) {
        const QString name = QLatin1String(f->name);
        // These two are written as literals under the field's name instead of being read from
        // their columns, which hold free text.
        if (name == QLatin1String("Tel") || name == QLatin1String("Fax"))
            columns << (name == QLatin1String("Tel") ? tel : fax) + QStringLiteral(" AS ") + name;
        else
            columns << (f->column ? QLatin1String(f->column) : name);
    }
    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + SomTable("XA2") +
           PeriodCondition();
}

int32_t periodNumber() {
    return Period();
}

}  // namespace

// Lists every insured row of the period, also for 2010-07, where GetRcsDecSom_1_2010L07 may narrow
// the list to the rectified ones.
QString Cap1Sql(Cap1Format format) {
    return cap1Statement(format, false);
}

// Not only text work: composing it reads the telephone and fax from the database, and an error
// there is raised.
QString Cap2Sql(Cap2Format format) {
    return cap2Statement(format);
}

// Tested from the newest format down, so the first limit reached wins: December 2009 is 2009 x 12
// + 12 = 24120, below 24127 but not below 24111, and gets F2009L03. Before January 2004 (24049)
// there is no format.
std::optional<Cap1Format> Cap1FormatOfPeriod() {
    const int32_t p = periodNumber();
    if (p >= 24127) return Cap1Format::F2010L07;
    if (p >= 24111) return Cap1Format::F2009L03;
    if (p >= 24085) return Cap1Format::F2007L01;
    if (p >= 24056) return Cap1Format::F2004L08;
    if (p >= 24049) return Cap1Format::F2004L01;
    return std::nullopt;
}

// The period is tested before the probe, so the database is asked only from September 2010 on. If
// the object is missing there, the month falls through to F2010L07. May 2007 (24089) still gets
// F2007L01, June (24090) F2007L06.
std::optional<Cap2Format> Cap2FormatOfPeriod() {
    const int32_t p = periodNumber();
    // A failure of the probe goes to the caller.
    if (p >= 24129 && stravon::Dialect::ObjectExists(*DBConn, QLatin1String(kDeclSom092010)))
        return Cap2Format::F2010L09;
    if (p >= 24127) return Cap2Format::F2010L07;
    if (p >= 24111) return Cap2Format::F2009L03;
    if (p >= 24090) return Cap2Format::F2007L06;
    if (p >= 24085) return Cap2Format::F2007L01;
    if (p >= 24073) return Cap2Format::F2006L01;
    if (p >= 24056) return Cap2Format::F2004L08;
    if (p >= 24049) return Cap2Format::F2004L01;
    return std::nullopt;
}

// ---- Selectors

DBFLayout GetStruDecSom_1() {
    // A period without a format is told to the user and answered with an empty layout, which is
    // also what a reported failure gives.
    const auto format = Cap1FormatOfPeriod();
    if (!format) {
        wfCommon::MsgBoxEx(kNotImplemented, QString(), 0, kTitle, 0);
        return {};
    }
    switch (*format) {
        case Cap1Format::F2004L01: return GetStruDecSom_1_2004L01();
        case Cap1Format::F2004L08: return GetStruDecSom_1_2004L08();
        case Cap1Format::F2007L01: return GetStruDecSom_1_2007L01();
        case Cap1Format::F2009L03: return GetStruDecSom_1_2009L03();
        // The newest format leaves the switch and is served by the return below, so every path
        // returns a value.
        case Cap1Format::F2010L07: break;
    }
    return GetStruDecSom_1_2010L07();
}

RecordSet GetRcsDecSom_1() {
    const auto format = Cap1FormatOfPeriod();
    // The caller gets null here as after a failed query, and in both cases the user has already
    // seen a message.
    if (!format) {
        wfCommon::MsgBoxEx(kNotImplemented, QString(), 0, kTitle, 0);
        return nullptr;
    }
    switch (*format) {
        case Cap1Format::F2004L01: return GetRcsDecSom_1_2004L01();
        case Cap1Format::F2004L08: return GetRcsDecSom_1_2004L08();
        case Cap1Format::F2007L01: return GetRcsDecSom_1_2007L01();
        case Cap1Format::F2009L03: return GetRcsDecSom_1_2009L03();
        case Cap1Format::F2010L07: break;
    }
    return GetRcsDecSom_1_2010L07();
}

DBFLayout GetStruDecSom_2() {
    // The format is worked out anew here and in GetRcsDecSom_2, probe included. An error of that
    // probe is not caught in either of them.
    const auto format = Cap2FormatOfPeriod();
    if (!format) {
        wfCommon::MsgBoxEx(kNotImplemented, QString(), 0, kTitle, 0);
        return {};
    }
    switch (*format) {
        case Cap2Format::F2004L01: return GetStruDecSom_2_2004_01();
        // The function named 2005_01 serves the F2004L08 format, that is August 2004 to December
        // 2005 (24056 to 24072).
        case Cap2Format::F2004L08: return GetStruDecSom_2_2005_01();
        case Cap2Format::F2006L01: return GetStruDecSom_2_2006_01();
        case Cap2Format::F2007L01: return GetStruDecSom_2_2007_01();
        case Cap2Format::F2007L06: return GetStruDecSom_2_2007_06();
        case Cap2Format::F2009L03: return GetStruDecSom_2_2009_03();
        case Cap2Format::F2010L07: return GetStruDecSom_2_2010_07();
        case Cap2Format::F2010L09: break;
    }
    return GetStruDecSom_2_2010_09();
}

RecordSet GetRcsDecSom_2() {
    const auto format = Cap2FormatOfPeriod();
    if (!format) {
        wfCommon::MsgBoxEx(kNotImplemented, QString(), 0, kTitle, 0);
        return nullptr;
    }
    switch (*format) {
        case Cap2Format::F2004L01: return GetRcsDecSom_2_2004L01();
        case Cap2Format::F2004L08: return GetRcsDecSom_2_2004L08();
        case Cap2Format::F2006L01: return GetRcsDecSom_2_2006_01();
        case Cap2Format::F2007L01: return GetRcsDecSom_2_2007L01();
        case Cap2Format::F2007L06: return GetRcsDecSom_2_2007L06();
        case Cap2Format::F2009L03: return GetRcsDecSom_2_2009L03();
        case Cap2Format::F2010L07: return GetRcsDecSom_2_2010L07();
        case Cap2Format::F2010L09: break;
    }
    return GetRcsDecSom_2_2010L09();
}

// ---- Chapter 1

#define CAP1_LAYOUT(fn, fmt) \
    DBFLayout fn() { return structure(layoutOf(kCap1, int(Cap1Format::fmt)), 1, #fn); }
// Each line defines one function that builds its format's layout from kCap1. The function's own
// name is passed on as text for the error log.
CAP1_LAYOUT(GetStruDecSom_1_2004L01, F2004L01)
CAP1_LAYOUT(GetStruDecSom_1_2004L08, F2004L08)
CAP1_LAYOUT(GetStruDecSom_1_2007L01, F2007L01)
CAP1_LAYOUT(GetStruDecSom_1_2009L03, F2009L03)
CAP1_LAYOUT(GetStruDecSom_1_2010L07, F2010L07)
#undef CAP1_LAYOUT

RecordSet GetRcsDecSom_1_2004L01() {
    // With false, all rows of the period go out whatever their rectification mark; the next three
    // formats do the same.
    return recordSet(1, "GetRcsDecSom_1_2004L01", [] { return cap1Statement(Cap1Format::F2004L01, false); });
}
RecordSet GetRcsDecSom_1_2004L08() {
    return recordSet(1, "GetRcsDecSom_1_2004L08", [] { return cap1Statement(Cap1Format::F2004L08, false); });
}
RecordSet GetRcsDecSom_1_2007L01() {
    return recordSet(1, "GetRcsDecSom_1_2007L01", [] { return cap1Statement(Cap1Format::F2007L01, false); });
}
RecordSet GetRcsDecSom_1_2009L03() {
    return recordSet(1, "GetRcsDecSom_1_2009L03", [] { return cap1Statement(Cap1Format::F2009L03, false); });
}
RecordSet GetRcsDecSom_1_2010L07() {
    // The count runs inside the function handed to recordSet, so its failure is reported as a
    // recordset failure and gives null.
    return recordSet(1, "GetRcsDecSom_1_2010L07", [] {
        // A period with a rectified row is a rectification: only those rows go out.
        auto count = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS aTipDecl FROM ") + SomTable("XA1") +
                                     PeriodCondition() + QLatin1String(kRectified));
        // With 500 insured rows of which 3 carry a mark, the count is 3 and only those 3 are
        // exported; with a count of 0 all 500 are.
        const bool rectification =
            count && !count->IsEmpty() && count->Fields()->Item(Value(QStringLiteral("aTipDecl")))->Value().toDouble() != 0;
        return cap1Statement(Cap1Format::F2010L07, rectification);
    });
}

// ---- Chapter 2

#define CAP2_LAYOUT(fn, fmt) \
    DBFLayout fn() { return structure(layoutOf(kCap2, int(Cap2Format::fmt)), 2, #fn); }
// The same scheme for the employer row, over kCap2. A field whose width changed has several rows
// there, and the places decide which width a format gets.
CAP2_LAYOUT(GetStruDecSom_2_2004_01, F2004L01)
CAP2_LAYOUT(GetStruDecSom_2_2005_01, F2004L08)
CAP2_LAYOUT(GetStruDecSom_2_2006_01, F2006L01)
CAP2_LAYOUT(GetStruDecSom_2_2007_01, F2007L01)
CAP2_LAYOUT(GetStruDecSom_2_2007_06, F2007L06)
CAP2_LAYOUT(GetStruDecSom_2_2009_03, F2009L03)
CAP2_LAYOUT(GetStruDecSom_2_2010_07, F2010L07)
CAP2_LAYOUT(GetStruDecSom_2_2010_09, F2010L09)
#undef CAP2_LAYOUT

#define CAP2_ROWS(fn, fmt) \
    RecordSet fn() { return recordSet(2, #fn, [] { return cap2Statement(Cap2Format::fmt); }); }
CAP2_ROWS(GetRcsDecSom_2_2004L01, F2004L01)
CAP2_ROWS(GetRcsDecSom_2_2004L08, F2004L08)
CAP2_ROWS(GetRcsDecSom_2_2006_01, F2006L01)
CAP2_ROWS(GetRcsDecSom_2_2007L01, F2007L01)
CAP2_ROWS(GetRcsDecSom_2_2007L06, F2007L06)
CAP2_ROWS(GetRcsDecSom_2_2009L03, F2009L03)
CAP2_ROWS(GetRcsDecSom_2_2010L07, F2010L07)
CAP2_ROWS(GetRcsDecSom_2_2010L09, F2010L09)
#undef CAP2_ROWS

}  // namespace modDecSom

}  // namespace corvalt::declarations
