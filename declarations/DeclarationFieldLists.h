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
#include "shell/modDBF.h"

namespace declarations {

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

// ---- The unemployment declaration's insured rows

// The columns of the take-over's INSERT for the templates of `era` (0 before 2007, 1
// from 2007-01, 2 from 2009-03, 3 from 2010-07), in the order of the template's SELECT.
QStringList UnemploymentTakeOverColumns(std::span<const corvalt::schema::UnemploymentField> fields, int era);

// The fields of the file in the format `format` (0 2004-01 ... 4 2010-07), in its order.
std::vector<const corvalt::schema::UnemploymentField*> UnemploymentFileFields(
    std::span<const corvalt::schema::UnemploymentField> fields, int format);

// ---- The labour-inspectorate row

// One value of the line: the field and, for a date, which of its three parts.
struct LineItem {
    const corvalt::schema::InspectorateField* field;
    enum class Part { Whole, Day, Month, Year } part;
};

// The values of the line in their order.
std::vector<LineItem> InspectorateLine(std::span<const corvalt::schema::InspectorateField> fields);

}  // namespace declarations
