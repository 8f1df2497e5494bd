// The fields of a declaration's table, each named once: its column and SQL type, the
// step that added it, its place, type and width in the file the declaration is handed
// in as, where the take-over fills it from, whether it is one of the figures, and its
// place and caption in the window's grid.
//
// Everything that spells the fields is derived from the rows: the schema step's
// columns, the take-over's INSERT (and the technical-unemployment edition's), the
// duplicate codes' sums and the empty rows' test, the file's layout and the statement
// that fills it, the grid's stored recordset definition, and the employer's row a month
// without one gets from the unit's data. The rows sit here, below the schema steps and
// the declarations both read them.
//
// A new field is one row, by one of two routes:
// - a field the file computes from the table's columns: no column (DeclSql::None), no
//   take-over, its place at the end of the file and its source, the SQL over the row;
//   nothing else changes;
// - a stored field: its column, and the number of the schema step that adds it (a new
//   step of the table's area, which ensures the columns of its rows: a step already run
//   keeps making the columns of its own rows and nothing else), where the take-over and
//   the technical-unemployment take-over fill it from (empty: the table's default), its
//   place at the end of the file when the file carries it, and its place in the grid.
// The stored statements of a database in use are its own: a new grid text reaches them
// by a step that writes it over the text the earlier rows give.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

#include "schema/SchemaModel.h"
#include "schema/DeclarationFieldRows.h"
#include "schema/HealthDeclarationFields.h"
#include "schema/InspectorateDeclarationFields.h"
#include "schema/PensionDeclarationFields.h"
#include "schema/UnemploymentDeclarationFields.h"

namespace corvalt::schema {

// ---- Derived for the schema

// The column of a row (of any of the tables); a grid's field has none (its kind None).
template <typename Row>
Column DeclColumn(const Row& f, const QString& identity = QString()) {
    const QString n = QLatin1String(f.column);
    const QString zero = QStringLiteral("0");
    switch (f.sql.kind) {
    case DeclSql::Identity: return Identity(identity.isEmpty() ? n : identity);
    case DeclSql::Key: return Int(n).required();
    case DeclSql::Int: return Int(n);
    case DeclSql::Int0: return Int(n).byDefault(zero);
    case DeclSql::BigInt: return BigInt(n);
    case DeclSql::BigInt0: return BigInt(n).byDefault(zero);
    case DeclSql::Money0: return Money(n).byDefault(zero);
    case DeclSql::Numeric0: return Numeric(n, f.sql.size, f.sql.scale).byDefault(zero);
    case DeclSql::Text: return Text(n, f.sql.size);
    case DeclSql::Date: return DateCol(n);
    case DeclSql::None: break;
    }
    return Column{};
}

// The columns the step `step` of the table's area adds, in the rows' order; the
// identity column under the edition's own name.
template <typename Rows>
void AddDeclColumns(Table& t, const Rows& fields, int step, const QString& identity = QString()) {
    for (const auto& f : fields)
        if (f.sql.kind != DeclSql::None && f.since == step) t.add(DeclColumn(f, identity));
}

// The rows that have a place by `place` (0: none), in the order of their places.
template <typename Row, typename Place>
std::vector<const Row*> DeclOrdered(std::span<const Row> fields, Place place) {
    std::vector<const Row*> out;
    for (const Row& f : fields)
        if (place(f) > 0) out.push_back(&f);
    std::stable_sort(out.begin(), out.end(), [&place](const Row* a, const Row* b) { return place(*a) < place(*b); });
    return out;
}

// The rows of the grid (of the fields added up to the step `upTo`), in its order.
inline std::vector<const DeclField*> DeclGridFields(std::span<const DeclField> fields, int upTo) {
    return DeclOrdered(fields, [upTo](const DeclField& f) { return f.since <= upTo ? f.grid.pos : 0; });
}

inline QString DeclGridName(const DeclField& f) {
    return QLatin1String(*f.grid.name ? f.grid.name : f.column);
}

// One field of a stored recordset definition.
inline QString DeclGridFieldXml(const QString& name, const DeclGrid& g) {
    QString x = QStringLiteral("\t<Field Name='") + name + QStringLiteral("'>\r\n");
    if (*g.caption)
        x += QStringLiteral("\t\t<Caption><![CDATA[") + QLatin1String(g.caption) + QStringLiteral("]]></Caption>\r\n");
    if (*g.format)
        x += QStringLiteral("\t\t<FormatString>") + QLatin1String(g.format) + QStringLiteral("</FormatString>\r\n");
    if (!g.shown) x += QStringLiteral("\t\t<Visible>0</Visible>\r\n");
    QString properties;
    auto property = [&properties](const char* pname, int value) {
        properties += QStringLiteral("\t\t\t<Property>\r\n\t\t\t\t<Name>") + QLatin1String(pname) +
                      QStringLiteral("</Name>\r\n\t\t\t\t<Value>") + QString::number(value) +
                      QStringLiteral("</Value>\r\n\t\t\t</Property>\r\n");
    };
    if (g.width > 0) property("DisplayWidth", g.width);
    if (g.maxLength > 0) property("MaxLength", g.maxLength);
    if (!properties.isEmpty())
        x += QStringLiteral("\t\t<Properties>\r\n") + properties + QStringLiteral("\t\t</Properties>\r\n");
    return x + QStringLiteral("\t</Field>\r\n");
}

inline QString DeclRecordsetXml(const QString& sql, const QString& fields) {
    return QStringLiteral("<DBRecordset>\r\n<SQLStatement><![CDATA[") + sql +
           QStringLiteral("]]></SQLStatement>\r\n<Fields>\r\n") + fields + QStringLiteral("</Fields>\r\n</DBRecordset>");
}

// The grid's stored definition over the month's table `table` ("@pXA11"): every field
// of the grid, the month's WHERE, "{ORDER}" after it.
inline QString DeclGridDefinition(std::span<const DeclField> fields, int upTo, const QString& table) {
    QStringList select;
    QString xml;
    for (const DeclField* f : DeclGridFields(fields, upTo)) {
        const QString name = DeclGridName(*f);
        select << (*f->grid.expr ? QLatin1String(f->grid.expr) + QStringLiteral(" AS ") + name
                                 : table + QLatin1Char('.') + name);
        xml += DeclGridFieldXml(name, f->grid);
    }
    return DeclRecordsetXml(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                table + QStringLiteral(" WHERE %1.cod_unit=@CodUnit AND %1.AN=@AN AND %1.LN=@LN {ORDER}")
                                            .arg(table),
                            xml);
}

// ---- The unemployment declaration's insured grid: the stored definition of the grid in
// the format `format` (0 before 2007, 1 from 2007-01, 2 from 2009-03), of the fields
// added up to the step `upTo`.
inline QString UnemploymentGridFieldXml(const UnemploymentField& f, int format) {
    const char* choice = format == 2 ? f.choice2009 : f.choice;
    QString x = QStringLiteral("\t<Field Name='") + QLatin1String(f.column) + QStringLiteral("'>\r\n");
    if (*f.caption) x += QStringLiteral("\t\t<Caption><![CDATA[") + QLatin1String(f.caption) + QStringLiteral("]]></Caption>\r\n");
    if (*f.format) x += QStringLiteral("\t\t<FormatString>") + QLatin1String(f.format) + QStringLiteral("</FormatString>\r\n");
    if (*choice)
        x += QStringLiteral("\t\t<Style>2</Style>\r\n\t\t<StyleData><![CDATA[") + QLatin1String(choice) +
             QStringLiteral("]]></StyleData>\r\n");
    x += QStringLiteral("\t\t<Properties>\r\n");
    auto property = [&x](const char* name, int value) {
        x += QStringLiteral("\t\t\t<Property>\r\n\t\t\t\t<Name>") + QLatin1String(name) +
             QStringLiteral("</Name>\r\n\t\t\t\t<Value>") + QString::number(value) +
             QStringLiteral("</Value>\r\n\t\t\t</Property>\r\n");
    };
    property("InGrid", f.inGrid[format]);
    if (f.fieldSize > 0) property("FieldSize", f.fieldSize);
    x += QStringLiteral("\t\t</Properties>\r\n\t</Field>\r\n");
    return x;
}

inline QString UnemploymentGridDefinition(std::span<const UnemploymentField> fields, int format, int upTo) {
    const auto shown = DeclOrdered(fields, [upTo](const UnemploymentField& f) { return f.since <= upTo ? f.gridPos : 0; });
    QStringList select;
    QString xml;
    for (const UnemploymentField* f : shown) {
        select << (*f->gridExpr ? QLatin1String(f->gridExpr) + QStringLiteral(" AS ") + QLatin1String(f->column)
                                : QLatin1String(f->column));
        xml += UnemploymentGridFieldXml(*f, format);
    }
    return DeclRecordsetXml(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM @pXA1 WHERE Cod_Unit=@CodUnit AND AD=@AN AND LD=@LN {ORDER}"),
                            xml);
}

}  // namespace corvalt::schema
