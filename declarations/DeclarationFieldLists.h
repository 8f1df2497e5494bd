// What the declarations derive from a declaration's table of fields
// (schema/DeclarationFields.h): the take-over's INSERT, the figures that the rows of
// one personal code add up and that make an empty row, the file's layout and the
// statement that selects its values in the layout's order.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

#include "schema/DeclarationFields.h"
#include "data/DBFields.h"
#include "platform/value/Value.h"
#include "shell/modDBF.h"

namespace corvalt::declarations {

using corvalt::schema::DeclField;

// The take-over's choices of the month.
struct TakeOverMonth {
    bool from2007 = false;  // the month is 2007-01 or later
    bool casDays = false;   // the benefit days under the pension fund's column
};

// The columns the take-over writes in the month, in the rows' order.
std::vector<const DeclField*> TakeOverFields(std::span<const DeclField> fields, const TakeOverMonth& month);

// "INSERT INTO <table> (<columns>) SELECT <sources> FROM (<tmpl>) t".
QString TakeOverInsert(std::span<const DeclField> fields, const QString& table, const QString& tmpl,
                       const TakeOverMonth& month);

// The technical-unemployment take-over: "INSERT INTO <table> (<columns>) SELECT
// <sources> FROM <from>", the columns whose rows give an expression over the month's
// rows (`techTakeOver`), in the rows' order; `fill` turns an expression into its SQL
// (the "$" constants). The other columns keep the table's default.
QString TechUnemploymentInsert(std::span<const DeclField> fields, const QString& table, const QString& from,
                               const std::function<QString(const QString&)>& fill);

// The figures, in the rows' order.
QStringList Figures(std::span<const DeclField> fields);

// " AND <figure>=0 AND ...": the condition of a row whose figures are all 0.
QString AllFiguresZero(std::span<const DeclField> fields);

// The file's fields in the file's order.
std::vector<const DeclField*> FileFields(std::span<const DeclField> fields);

modDBF::DBFLayout FileLayout(std::span<const DeclField> fields);

enum class FileEdition { Ordinary, TechUnemployment, Professional };

// The columns of the file's statement in the file's order, each named after its field
// ("E-mail" as "E_mail"); `fill` turns a source into its SQL (the "$" constants).
QString FileSelectList(std::span<const DeclField> fields, FileEdition edition,
                       const std::function<QString(const QString&)>& fill);

// ---- The employer's rows written from the unit's data

// The unit row of the month and the month's key.
struct UnitData {
    std::function<corvalt::Value(const char*)> value;  // the unit row's column of that name
    int unit = 0, year = 0, month = 0;
};

// The SQL value the unit's data give a column written `how`; raises 13 for a text
// that is not the number it must be (the routine `routine` named in the error).
QString UnitValueSql(const corvalt::schema::DeclUnit& how, const UnitData& data, const char* routine);

// The columns the unit's data write and their SQL values, in the rows' order.
template <typename Rows>
std::vector<std::pair<QString, QString>> UnitAssignments(const Rows& fields, const UnitData& data,
                                                         const char* routine) {
    std::vector<std::pair<QString, QString>> out;
    for (const auto& f : fields)
        if (f.sql.kind != corvalt::schema::DeclSql::None && f.unit.form != corvalt::schema::UnitValue::None)
            out.emplace_back(QLatin1String(f.column), UnitValueSql(f.unit, data, routine));
    return out;
}

// ---- The unemployment declaration's insured rows

// The columns of the take-over's INSERT for the templates of `era` (0 before 2007, 1
// from 2007-01, 2 from 2009-03, 3 from 2010-07), in the order of the template's SELECT.
QStringList UnemploymentTakeOverColumns(std::span<const corvalt::schema::UnemploymentField> fields, int era);

// The fields of the file in the format `format` (0 2004-01 ... 4 2010-07), in its order.
std::vector<const corvalt::schema::UnemploymentField*> UnemploymentFileFields(
    std::span<const corvalt::schema::UnemploymentField> fields, int format);

// ---- The health-insurance and sick-leave declarations' tables

using corvalt::schema::HealthField;

// A source with its constants written in: each "$NAME" (capitals and digits) that
// `constants` names by "NAME" gives way to its text, in one pass (a constant's text is
// never read again); the others stay.
QString FillConstants(const QString& source, std::span<const std::pair<const char*, QString>> constants);

// The take-over's INSERT column list and the SELECT's values in the same order, each
// joined by commas, of the month `period` (year x 12 + month); `fill` turns a source
// into its SQL (the "$" constants).
struct HealthTakeOverLists {
    QString columns;
    QString values;
};
HealthTakeOverLists HealthTakeOver(std::span<const HealthField> fields, int period,
                                   const std::function<QString(const QString&)>& fill);

// The columns the rows of one personal code add up, in the rows' order.
QStringList HealthSummed(std::span<const HealthField> fields);

// The file's fields in the form `form`, in the file's order.
std::vector<const HealthField*> HealthFileFields(std::span<const HealthField> fields, int form);
modDBF::DBFLayout HealthFileLayout(std::span<const HealthField> fields, int form);
// The statement's items in the file's order, joined by commas.
QString HealthFileSelectList(std::span<const HealthField> fields, int form,
                             const std::function<QString(const QString&)>& fill);

// The window's rows: the fields in the grid's order, and the statement's items over the
// table read as `alias` (empty: by the columns' names alone), joined by commas.
std::vector<const HealthField*> HealthGridFields(std::span<const HealthField> fields);
QString HealthGridSelectList(std::span<const HealthField> fields, const QString& alias);
// Gives the rows' fields the grid's look: shown or not, caption, format, input mask,
// choice list, width, and the editor's flags.
void ApplyHealthGrid(stravon::DBFields& rows, std::span<const HealthField> fields);

// ---- The labour-inspectorate row

// One value of the line: the field and, for a date, which of its three parts.
struct LineItem {
    const corvalt::schema::InspectorateField* field;
    enum class Part { Whole, Day, Month, Year } part;
};

// The values of the line in their order.
std::vector<LineItem> InspectorateLine(std::span<const corvalt::schema::InspectorateField> fields);

}  // namespace corvalt::declarations
