#include "declarations/DeclarationFieldLists.h"

#include <algorithm>

namespace declarations {

using corvalt::schema::TakeOverWhen;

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

QStringList Figures(std::span<const DeclField> fields) {
    QStringList out;
    for (const DeclField& f : fields)
        if (f.figure) out << QLatin1String(f.column);
    return out;
}

QString AllFiguresZero(std::span<const DeclField> fields) {
    QString out;
    for (const QString& c : Figures(fields)) out += QStringLiteral(" AND ") + c + QStringLiteral("=0");
    return out;
}

std::vector<const DeclField*> FileFields(std::span<const DeclField> fields) {
    return corvalt::schema::DeclOrdered(fields, [](const DeclField& f) { return f.file.pos; });
}

namespace {

QString fileName(const DeclField& f) {
    return QLatin1String(*f.file.name ? f.file.name : f.column);
}

const char* sourceOf(const DeclField& f, FileEdition edition) {
    if (edition == FileEdition::TechUnemployment && f.file.techUnemployment && *f.file.techUnemployment)
        return f.file.techUnemployment;
    if (edition == FileEdition::Professional && f.file.professional && *f.file.professional) return f.file.professional;
    return f.file.source;
}

}  // namespace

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
        alias.replace(QLatin1Char('-'), QLatin1Char('_'));
        columns << fill(QLatin1String(sourceOf(*f, edition))) + QStringLiteral(" AS ") + alias;
    }
    return columns.join(QLatin1Char(','));
}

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

std::vector<LineItem> InspectorateLine(std::span<const corvalt::schema::InspectorateField> fields) {
    std::vector<LineItem> line;
    for (const auto* f : corvalt::schema::DeclOrdered(
             fields, [](const corvalt::schema::InspectorateField& r) { return r.linePlace; })) {
        if (f->form == corvalt::schema::LineValue::Date) {
            for (const auto part : {LineItem::Part::Day, LineItem::Part::Month, LineItem::Part::Year})
                line.push_back({f, part});
        } else {
            line.push_back({f, LineItem::Part::Whole});
        }
    }
    return line;
}

}  // namespace declarations
