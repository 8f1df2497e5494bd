/*
 * Turns the declarations' field tables into SQL text, file layouts, grid settings and line items.
 * Each function walks a table, keeps the rows that apply to the month, edition, era or form asked
 * for, and emits them in table order or in the order of a place number. Column lists and value
 * lists are paired by position alone, so the functions that make both add to them in the same
 * step, and a file's layout and its SELECT share one ordering function. The results that hold
 * field pointers point into the caller's table, which must outlive them.
 */
#include "declarations/DeclarationFieldLists.h"

#include <algorithm>

#include "data/DBField.h"
#include "declarations/modDecCASArgs.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/OthersUtils.h"
#include "shell/modDeclaratii.h"

namespace corvalt::declarations {

using corvalt::schema::TakeOverWhen;

// Decides row by row from the month's two flags. With from2007 and casDays both false, the rows
// marked Always and BudgetDays are taken, and those marked From2007, CasDays and Never are not.
// BudgetDays and CasDays exclude each other, so a month takes one kind or the other.
std::vector<const DeclField*> TakeOverFields(std::span<const DeclField> fields, const TakeOverMonth& month) {
    std::vector<const DeclField*> out;
    for (const DeclField& f : fields) {
        bool taken = false;
        switch (f.takeOver) {
        case TakeOverWhen::Never: break;
        case TakeOverWhen::Always: taken = true; break;
        case TakeOverWhen::From2007: taken = month.from2007; break;
        case TakeOverWhen::BudgetDays: taken = !month.casDays; break;
        case TakeOverWhen::CasDays: taken = month.casDays; break;
        }
        if (taken) out.push_back(&f);
    }
    return out;
}

// The template becomes the derived table t, so the sources may name only columns the template
// selects. They go in as the table has them, with no constants filled in, unlike in the functions
// that take a fill callback.
QString TakeOverInsert(std::span<const DeclField> fields, const QString& table, const QString& tmpl,
                       const TakeOverMonth& month) {
    QStringList columns, sources;
    for (const DeclField* f : TakeOverFields(fields, month)) {
        columns << QLatin1String(f->column);
        sources << QLatin1String(f->takeOverSource);
    }
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(") SELECT ") + sources.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + tmpl +
           QStringLiteral(") t");
}

// A null or an empty techTakeOver both mean that the column is left out of the INSERT; so does a
// field without an SQL column of its own.
QString TechUnemploymentInsert(std::span<const DeclField> fields, const QString& table, const QString& from,
                               const std::function<QString(const QString&)>& fill) {
    QStringList columns, sources;
    for (const DeclField& f : fields)
        if (f.sql.kind != corvalt::schema::DeclSql::None && f.techTakeOver && *f.techTakeOver) {
            columns << QLatin1String(f.column);
            sources << fill(QLatin1String(f.techTakeOver));
        }
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
           QStringLiteral(") SELECT ") + sources.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + from;
}

QStringList Figures(std::span<const DeclField> fields) {
    QStringList out;
    for (const DeclField& f : fields)
        if (f.figure) out << QLatin1String(f.column);
    return out;
}

// The text opens with AND, so it can only follow a condition already written. With two figures A
// and B it gives " AND A=0 AND B=0"; with no figures it is empty and restricts nothing.
QString AllFiguresZero(std::span<const DeclField> fields) {
    QString out;
    for (const QString& c : Figures(fields)) out += QStringLiteral(" AND ") + c + QStringLiteral("=0");
    return out;
}

std::vector<const DeclField*> FileFields(std::span<const DeclField> fields) {
    return corvalt::schema::DeclOrdered(fields, [](const DeclField& f) { return f.file.pos; });
}

namespace {

// An empty file name means that the field goes by its column's name. The name pointer itself is
// dereferenced, so it must not be null.
QString fileName(const DeclField& f) {
    return QLatin1String(*f.file.name ? f.file.name : f.column);
}

// An edition's own source wins only when it is present and not empty; otherwise the ordinary
// source serves that edition too. A new edition needs its own test here, or it gets the ordinary
// sources.
const char* sourceOf(const DeclField& f, FileEdition edition) {
    if (edition == FileEdition::TechUnemployment && f.file.techUnemployment && *f.file.techUnemployment)
        return f.file.techUnemployment;
    if (edition == FileEdition::Professional && f.file.professional && *f.file.professional) return f.file.professional;
    return f.file.source;
}

}  // namespace

// Takes its order from FileFields, as FileSelectList does, so that the n-th layout entry describes
// the n-th selected value.
modDBF::DBFLayout FileLayout(std::span<const DeclField> fields) {
    modDBF::DBFLayout layout;
    for (const DeclField* f : FileFields(fields))
        layout.push_back({fileName(*f), QString(QLatin1Char(f->file.type)), f->file.width, f->file.decimals});
    return layout;
}

QString FileSelectList(std::span<const DeclField> fields, FileEdition edition,
                       const std::function<QString(const QString&)>& fill) {
    QStringList columns;
    for (const DeclField* f : FileFields(fields)) {
        QString alias = fileName(*f);
        // An unquoted SQL alias cannot hold a hyphen. The layout keeps it, so the two names can
        // differ and values have to be matched by position.
        alias.replace(QLatin1Char('-'), QLatin1Char('_'));
        columns << fill(QLatin1String(sourceOf(*f, edition))) + QStringLiteral(" AS ") + alias;
    }
    return columns.join(QLatin1Char(','));
}

namespace {

QString textOf(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Callers trim and cut before calling this, so a length limit counts the characters of the text
// and not the quoting added here.
QString quotedSql(const QString& text) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(text) + QLatin1Char('\'');
}

}  // namespace

// Returns a piece of SQL ready to stand in a statement: digits, a quoted text, NULL or a constant.
// The form None gives an empty string, which is no valid value, so UnitAssignments leaves such
// fields out before calling.
QString UnitValueSql(const corvalt::schema::DeclUnit& how, const UnitData& data, const char* routine) {
    using corvalt::schema::UnitValue;
    const auto value = [&] { return data.value(how.source); };
    // The employer counts as a natural person when PersFiz is given and greater than 0. FiscalCode
    // and PersonCnpa use this in opposite ways, so for one unit at least one of the two is written
    // as 0.
    const auto person = [&] {
        const corvalt::Value p = data.value("PersFiz");
        return modDecCASArgs::Given(p) && p.toDouble() > 0;
    };
    switch (how.form) {
    case UnitValue::None: break;
    case UnitValue::Unit: return QString::number(data.unit);
    case UnitValue::Year: return QString::number(data.year);
    case UnitValue::Month: return QString::number(data.month);
    case UnitValue::FiscalCode:
        return person() ? QStringLiteral("0") : modDeclaratii::FiscalCodeDigits(textOf(value()));
    case UnitValue::PersonCnpa:
        return person() ? modDeclaratii::FiscalCodeDigits(textOf(value())) : QStringLiteral("0");
    // Trimming comes before the cut, so leading blanks do not use up the allowed length. A cut of
    // 0 means no limit.
    case UnitValue::Trimmed: {
        const QString t = textOf(value()).trimmed();
        return quotedSql(how.cut > 0 ? t.left(how.cut) : t);
    }
    case UnitValue::AsKept: return quotedSql(textOf(value()));
    // Only a text with no characters at all becomes a single blank; a text made of blanks is kept
    // as it is, unlike in TextOrNull, where it turns into NULL.
    case UnitValue::BlankIfEmpty: {
        const QString t = textOf(value());
        return quotedSql(t.isEmpty() ? QStringLiteral(" ") : t);
    }
    case UnitValue::TextOrNull: {
        const QString t = textOf(value()).trimmed();
        return t.isEmpty() ? QStringLiteral("NULL") : quotedSql(t);
    }
    // The lenient form: a missing value or a text that is not entirely a whole number, such as
    // "12a", quietly gives 0. Number raises an error for that same text.
    case UnitValue::Whole: {
        bool ok = false;
        const qlonglong n = textOf(value()).trimmed().toLongLong(&ok);
        return QString::number(ok ? n : 0);
    }
    case UnitValue::Number: {
        const corvalt::Value v = value();
        if (!modDecCASArgs::Given(v)) return QStringLiteral("0");
        // A value that is not a string loses its fraction, so 12.7 becomes 12. A string must be a
        // whole number apart from blanks around it: " 12 " gives 12, while "12.7" raises error 13
        // with the column's name.
        if (!v.isString()) return QString::number(qlonglong(v.toDouble()));
        bool ok = false;
        const qlonglong n = v.toText().trimmed().toLongLong(&ok);
        if (!ok)
            throw corvalt::Error(13, QLatin1String(routine),
                                 QStringLiteral("Valoare nenumerica in campul ") + QLatin1String(how.source));
        return QString::number(n);
    }
    case UnitValue::County: {
        QString county = textOf(value());
        return quotedSql(OthersUtils::NormJudet(county));
    }
    case UnitValue::Mail:
        // The limit is 30 characters up to 2009-02 (2009 x 12 + 2 = 24110) and 45 from 2009-03
        // (24111) on.
        return quotedSql(textOf(value()).left(data.year * 12 + data.month > 24110 ? 45 : 30));
    // Here the source is the SQL text itself, not a column name, and it goes in unquoted.
    case UnitValue::Constant: return QLatin1String(how.source);
    }
    return QString();
}

// The era is used directly as an index into each field's places, so it must be one of the values 0
// to 3. The names have to match the template's SELECT by position.
QStringList UnemploymentTakeOverColumns(std::span<const corvalt::schema::UnemploymentField> fields, int era) {
    QStringList out;
    for (const auto* f : corvalt::schema::DeclOrdered(
             fields, [era](const corvalt::schema::UnemploymentField& r) { return r.takeOverPlace[era]; }))
        out << QLatin1String(f->column);
    return out;
}

std::vector<const corvalt::schema::UnemploymentField*> UnemploymentFileFields(
    std::span<const corvalt::schema::UnemploymentField> fields, int format) {
    return corvalt::schema::DeclOrdered(
        fields, [format](const corvalt::schema::UnemploymentField& r) { return r.filePlace[format]; });
}

// Scans once from left to right and writes to a separate string, so a "$" inside a constant's text
// is not expanded. A name is the longest run of capitals and digits: with only AB defined, "$AB+1"
// is filled in, but "$ABC" stays as it is.
QString FillConstants(const QString& source, std::span<const std::pair<const char*, QString>> constants) {
    if (!source.contains(QLatin1Char('$'))) return source;
    QString out;
    for (qsizetype i = 0; i < source.size();) {
        qsizetype end = i + 1;
        const QString* value = nullptr;
        if (source[i] == QLatin1Char('$')) {
            while (end < source.size() && (source[end].isUpper() || source[end].isDigit())) ++end;
            const QStringView token = QStringView(source).mid(i + 1, end - i - 1);
            for (const auto& [name, text] : constants)
                if (token == QLatin1String(name)) value = &text;
            // For an unknown name only the "$" is copied now; the characters after it follow one
            // at a time as ordinary text.
            if (!value) end = i + 1;
        }
        out += value ? *value : QString(source[i]);
        i = end;
    }
    return out;
}

// A field joins from the month takeOverFrom on, that month included. One starting at 24085
// (2007-01) is absent for 24084 (2006-12). An empty takeOverSource leaves the field out in any
// month, but the pointer must not be null.
HealthTakeOverLists HealthTakeOver(std::span<const HealthField> fields, int period,
                                   const std::function<QString(const QString&)>& fill) {
    QStringList columns, values;
    for (const HealthField& f : fields)
        if (f.sql.kind != corvalt::schema::DeclSql::None && *f.takeOverSource && f.takeOverFrom <= period) {
            columns << QLatin1String(f.column);
            values << fill(QLatin1String(f.takeOverSource));
        }
    return {columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))};
}

QStringList HealthSummed(std::span<const HealthField> fields) {
    QStringList out;
    for (const HealthField& f : fields)
        if (f.summed) out << QLatin1String(f.column);
    return out;
}

std::vector<const HealthField*> HealthFileFields(std::span<const HealthField> fields, int form) {
    return corvalt::schema::DeclOrdered(fields, [form](const HealthField& f) { return f.file.place[form]; });
}

modDBF::DBFLayout HealthFileLayout(std::span<const HealthField> fields, int form) {
    modDBF::DBFLayout layout;
    for (const HealthField* f : HealthFileFields(fields, form))
        layout.push_back({QLatin1String(*f->file.name ? f->file.name : f->column), QString(QLatin1Char(f->file.type)),
                          f->file.width, f->file.decimals});
    return layout;
}

// Adds no aliases, unlike FileSelectList, so a reader of the result depends on the order it shares
// with HealthFileLayout for the same form.
QString HealthFileSelectList(std::span<const HealthField> fields, int form,
                             const std::function<QString(const QString&)>& fill) {
    QStringList items;
    for (const HealthField* f : HealthFileFields(fields, form)) items << fill(QLatin1String(f->file.source));
    return items.join(QLatin1Char(','));
}

std::vector<const HealthField*> HealthGridFields(std::span<const HealthField> fields) {
    return corvalt::schema::DeclOrdered(fields, [](const HealthField& f) { return f.grid.pos; });
}

// A field's own expression is used unchanged: the table alias is not put before it, so it must
// already suit the alias the statement uses. Only plain column names get the prefix.
QString HealthGridSelectList(std::span<const HealthField> fields, const QString& alias) {
    QStringList items;
    for (const HealthField* f : HealthGridFields(fields))
        items << (*f->grid.expr      ? QString(QLatin1String(f->grid.expr))
                  : alias.isEmpty() ? QString(QLatin1String(f->column))
                                    : alias + QLatin1Char('.') + QLatin1String(f->column));
    return items.join(QLatin1Char(','));
}

// Finds each field by its column name, so the rows must come from a statement that yields those
// names, such as one built on HealthGridSelectList. Visibility is set for each field; an empty
// text, a width of 0 or a missing flag leaves the field's present setting alone.
void ApplyHealthGrid(stravon::DBFields& rows, std::span<const HealthField> fields) {
    for (const HealthField* s : HealthGridFields(fields)) {
        const auto& f = rows.Item(QLatin1String(s->column));
        f->setVisible(s->grid.shown);
        if (*s->grid.caption) f->setCaption(QLatin1String(s->grid.caption));
        if (*s->grid.format) f->setFormatString(QLatin1String(s->grid.format));
        // Mask and choice may be null as well as empty, while caption and format are dereferenced
        // directly and must point to a text.
        if (s->grid.mask && *s->grid.mask) f->setInputMask(QLatin1String(s->grid.mask));
        if (s->grid.choice && *s->grid.choice) {
            f->setStyle(stravon::DBFieldStyleChoice);
            f->setStyleData(QLatin1String(s->grid.choice));
        }
        if (s->grid.width > 0) f->AddProperty(QStringLiteral("DisplayWidth"), corvalt::Value(int32_t(s->grid.width)));
        const int flags = s->grid.flags;
        if (flags & corvalt::schema::GridReadOnly) f->setReadOnly(true);
        if (flags & corvalt::schema::GridMayBeEmpty) f->setAllowNull(true);
        if (flags & corvalt::schema::GridCapitals) f->AddProperty(QStringLiteral("EditUppercase"), corvalt::Value(true));
        if (flags & corvalt::schema::GridLeftAligned) f->AddProperty(QStringLiteral("Alignment"), corvalt::Value(int32_t(0)));
    }
}

// A date field takes three successive places in the line, so the line can be longer than the
// table: a plain field, a date and another plain field give five items. Code that counts values
// must count items, not fields.
std::vector<LineItem> InspectorateLine(std::span<const corvalt::schema::InspectorateField> fields) {
    std::vector<LineItem> line;
    for (const auto* f : corvalt::schema::DeclOrdered(
             fields, [](const corvalt::schema::InspectorateField& r) { return r.linePlace; })) {
        if (f->form == corvalt::schema::LineValue::Date) {
            // This order, day, month, year, is the order in which the parts stand in the line.
            for (const auto part : {LineItem::Part::Day, LineItem::Part::Month, LineItem::Part::Year})
                line.push_back({f, part});
        } else {
            line.push_back({f, LineItem::Part::Whole});
        }
    }
    return line;
}

}  // namespace corvalt::declarations
