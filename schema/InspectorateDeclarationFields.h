#pragma once

// The labour-inspectorate declaration's field table: the month's row.

#include "schema/DeclarationFieldRows.h"

namespace corvalt::schema {

// ---- The labour-inspectorate declaration's row of the month, p[Arh]XITM, handed in as
// one line of values separated by commas.

// How the line writes a value.
enum class LineValue {
    Month,         // the month in two digits, the year as it is, quoted
    Number,        // its plain form; empty for none
    AsStored,      // the text quoted
    BlankIfEmpty,  // the text quoted, one blank when empty
    County,        // the county's code in two digits, quoted
    LiqCounty,     // the same for a unit in bankruptcy, else one blank
    Date,          // three values: the day, the month and the year; 0 0 0 for none
};

struct InspectorateField {
    const char* column = nullptr;
    DeclType sql = {};
    int since = 0;      // the declarations area's step that added the column
    int linePlace = 0;  // the value's place in the line (0: not in it); a date takes three
    LineValue form = {};
    bool commaAllowed = false;         // a text the window lets a comma into
    const char* unitSource = nullptr;  // the unit row's column the month's new row copies; empty: none
};

// clang-format off
inline constexpr InspectorateField kInspectorate[] = {
    // column     sql                   since line form                      comma  unit's column
    {"Cod_Unit",  {DeclSql::Key},       1, 0,  LineValue::Number,       false, ""},
    {"An",        {DeclSql::Key},       1, 2,  LineValue::Month,        false, ""},
    {"Ln",        {DeclSql::Key},       1, 1,  LineValue::Month,        false, ""},
    // The line's third value is the CNPA for an employer who is a person.
    {"CF",        {DeclSql::BigInt0},   1, 3,  LineValue::Number,       false, ""},
    {"CNPA",      {DeclSql::BigInt0},   1, 0,  LineValue::Number,       false, ""},
    {"Pref",      {DeclSql::Int0},      1, 4,  LineValue::Number,       false, ""},
    {"Den",       {DeclSql::Text, 50},  1, 5,  LineValue::AsStored,     false, "DenUnit"},
    {"Suf",       {DeclSql::Int0},      1, 6,  LineValue::Number,       false, ""},
    {"CodJud",    {DeclSql::Int0},      1, 7,  LineValue::County,       false, ""},
    {"Loc",       {DeclSql::Text, 30},  1, 8,  LineValue::AsStored,     false, "AdrLoc"},
    {"Sect",      {DeclSql::Int0},      1, 9,  LineValue::Number,       false, ""},
    {"Str",       {DeclSql::Text, 30},  1, 10, LineValue::AsStored,     false, "AdrStr"},
    {"Nr",        {DeclSql::Text, 10},  1, 11, LineValue::AsStored,     false, "AdrNr"},
    {"Bl",        {DeclSql::Text, 10},  1, 12, LineValue::BlankIfEmpty, false, "AdrBl"},
    {"Sc",        {DeclSql::Text, 10},  1, 13, LineValue::BlankIfEmpty, false, "AdrSc"},
    {"Ap",        {DeclSql::Text, 10},  1, 14, LineValue::BlankIfEmpty, false, "AdrAp"},
    {"CP",        {DeclSql::Text, 10},  1, 15, LineValue::BlankIfEmpty, false, "AdrCP"},
    {"Tel",       {DeclSql::Text, 10},  1, 16, LineValue::BlankIfEmpty, false, "Telefon"},
    {"Banca",     {DeclSql::Text, 30},  1, 18, LineValue::AsStored,     false, "Banca"},
    {"IBAN",      {DeclSql::Text, 24},  1, 19, LineValue::AsStored,     false, "ContBancar"},
    {"eMail",     {DeclSql::Text, 50},  1, 17, LineValue::BlankIfEmpty, false, "Email"},
    {"CodProc",   {DeclSql::Int0},      1, 21, LineValue::Number,       false, ""},
    {"Rectif",    {DeclSql::Int0},      1, 20, LineValue::Number,       false, ""},
    {"NrAng",     {DeclSql::Int0},      1, 22, LineValue::Number,       false, ""},
    {"FS",        {DeclSql::Money0},    1, 23, LineValue::Number,       false, ""},
    {"ComDat",    {DeclSql::Money0},    1, 24, LineValue::Number,       false, ""},
    {"ComAch",    {DeclSql::Money0},    1, 25, LineValue::Number,       false, ""},
    {"ComDatIni", {DeclSql::Money0},    1, 26, LineValue::Number,       false, ""},
    {"ComAchIni", {DeclSql::Money0},    1, 27, LineValue::Number,       false, ""},
    {"NRep",      {DeclSql::Text, 20},  1, 28, LineValue::AsStored,     true,  ""},
    {"PRep",      {DeclSql::Text, 20},  1, 29, LineValue::AsStored,     true,  ""},
    {"FRep",      {DeclSql::Text, 20},  1, 30, LineValue::AsStored,     true,  ""},
    {"Falim",     {DeclSql::Int0},      1, 31, LineValue::Number,       false, ""},
    {"DataIncL",  {DeclSql::Date},      1, 45, LineValue::Date,         false, ""},
    {"CFL",       {DeclSql::BigInt0},   1, 32, LineValue::Number,       false, ""},
    {"DenL",      {DeclSql::Text, 50},  1, 33, LineValue::BlankIfEmpty, false, ""},
    {"CodJudL",   {DeclSql::Int0},      1, 34, LineValue::LiqCounty,    false, ""},
    {"LocL",      {DeclSql::Text, 30},  1, 35, LineValue::BlankIfEmpty, false, ""},
    {"SectL",     {DeclSql::Int0},      1, 36, LineValue::Number,       false, ""},
    {"StrL",      {DeclSql::Text, 30},  1, 37, LineValue::BlankIfEmpty, false, ""},
    {"NrL",       {DeclSql::Text, 10},  1, 38, LineValue::BlankIfEmpty, false, ""},
    {"BlL",       {DeclSql::Text, 10},  1, 39, LineValue::BlankIfEmpty, false, ""},
    {"ScL",       {DeclSql::Text, 10},  1, 40, LineValue::BlankIfEmpty, false, ""},
    {"ApL",       {DeclSql::Text, 10},  1, 41, LineValue::BlankIfEmpty, false, ""},
    {"CPL",       {DeclSql::Text, 10},  1, 42, LineValue::BlankIfEmpty, false, ""},
    {"TelL",      {DeclSql::Text, 10},  1, 44, LineValue::BlankIfEmpty, false, ""},
    {"eMailL",    {DeclSql::Text, 50},  1, 43, LineValue::BlankIfEmpty, false, ""},
};
// clang-format on

// The words of the row's columns: the window's captions (the unit, the declaration and
// the liquidator's panels) and the printed declaration's. The columns ending in L are
// the liquidator's of a unit in bankruptcy.
// clang-format off
inline constexpr FieldWords kInspectorateWords[] = {
    {"Cod_Unit",  "codul unității",                          "the unit (employer) of the row"},
    {"An",        "anul",                                    "the declaration's year"},
    {"Ln",        "luna",                                    "the declaration's month"},
    {"CF",        "C.U.I. / C.N.P.A. plătitor",              "the employer's fiscal code as a number; the line writes CNPA in its place for an employer who is a person"},
    {"CNPA",      "C.N.P.A.",                                "the personal code of an employer who is a person"},
    {"Pref",      "prefix",                                  "the code of the name's prefix (1 S.C., 2 P.F., 3 P.F.A. ... 0 other), printed before the name"},
    {"Den",       "denumire unitate (fără prefix și sufix)", "the unit's name, from the unit's data"},
    {"Suf",       "sufix",                                   "the code of the name's suffix (1 S.R.L., 2 S.A. ... 0 other), printed after the name"},
    {"CodJud",    "județ",                                   "the county's code"},
    {"Loc",       "localitate",                              "the unit's locality"},
    {"Sect",      "sector",                                  "the Bucharest sector"},
    {"Str",       "strada",                                  "the street"},
    {"Nr",        "număr",                                   "the street number"},
    {"Bl",        "bloc",                                    "the block"},
    {"Sc",        "scara",                                   "the staircase"},
    {"Ap",        "apartament",                              "the flat"},
    {"CP",        "cod poștal",                              "the postal code"},
    {"Tel",       "telefon",                                 "the telephone"},
    {"Banca",     "banca",                                   "the unit's bank"},
    {"IBAN",      "cont IBAN",                               "the unit's bank account, from its ContBancar"},
    {"eMail",     "e-mail",                                  "the unit's e-mail address"},
    {"CodProc",   "procent comision ITM",                    "the commission rate's code: 0 for 0.75 %, 1 for 0.25 %"},
    {"Rectif",    "declarație rectificativă",                "1 for a rectifying declaration"},
    {"NrAng",     "număr de salariați",                      "the employees of the month counted (main job, active, not gone, contract types other than 4, 5 and 9)"},
    {"FS",        "fond lunar de salarii",                   "the same employees' gross added up"},
    {"ComDat",    "comision datorat",                        "the commission due: FS at the month's rate, rounded half up to whole lei"},
    {"ComAch",    "din care achitat",                        "the part of the commission paid, at first ComDat"},
    {"ComDatIni", "comision datorat (numai pt. decembrie 2005)", "the commission due entered for December 2005 only"},
    {"ComAchIni", "din care achitat în decembrie",           "the part of it paid in December 2005"},
    {"NRep",      "reprezentant societate: nume",            "the representative's surname, from the unit's first signatory when empty"},
    {"PRep",      "reprezentant societate: prenume",         "the representative's first name"},
    {"FRep",      "reprezentant societate: funcția",         "the representative's title"},
    {"Falim",     "unitatea este în faliment",               "1 for a unit in bankruptcy; it opens the liquidator's fields"},
    {"DataIncL",  "data intrării în procedura de lichidare", "the date the liquidation began; the line writes its day, month and year"},
    {"CFL",       "lichidator: C.N.P. / C.U.I.",             "the liquidator's code"},
    {"DenL",      "lichidator: denumire",                    "the liquidator's name"},
    {"CodJudL",   "lichidator: județ",                       "the liquidator's county code"},
    {"LocL",      "lichidator: localitate",                  "the liquidator's locality"},
    {"SectL",     "lichidator: sector",                      "the liquidator's sector"},
    {"StrL",      "lichidator: strada",                      "the liquidator's street"},
    {"NrL",       "lichidator: număr",                       "the liquidator's street number"},
    {"BlL",       "lichidator: bloc",                        "the liquidator's block"},
    {"ScL",       "lichidator: scara",                       "the liquidator's staircase"},
    {"ApL",       "lichidator: apartament",                  "the liquidator's flat"},
    {"CPL",       "lichidator: cod poștal",                  "the liquidator's postal code"},
    {"TelL",      "lichidator: telefon",                     "the liquidator's telephone"},
    {"eMailL",    "lichidator: e-mail",                      "the liquidator's e-mail address"},
};
// clang-format on

}  // namespace corvalt::schema
