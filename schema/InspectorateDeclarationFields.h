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

}  // namespace corvalt::schema
