// The withholding certificate on Tabulor1: the page of 67 columns, the confirmation
// line with the employee's name and CNP, the unit's extra line, the purpose, the
// table of the months withheld with the total of the amounts as shown, the legal
// representatives, and the page header (picture or the unit's lines).
#include "lists/certificates/LsAdevRetineri.h"

#include <QRegularExpression>

#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/AdevDrawn.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;
using namespace mod_LsAdev::drawn;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

constexpr int kCols = 67;
// Used for the existence check only. The SELECT in functionText spells the name out itself, so the
// two must change together.
const QString kFunction = QStringLiteral("AdeverintaRetinere");

// Holds the replacement for the database function. Being a local static it is built on first use,
// whatever the order in which other statics are initialised; while it is empty the database is
// asked.
std::function<QString(int)>& textSource() {
    static std::function<QString(int)> source;
    return source;
}

// The text AdeverintaRetinere gives for `kind`; empty when the function is missing.
QString functionText(int kind) {
    // An installed source answers for every kind, and the database is not touched.
    if (textSource()) return textSource()(kind);
    if (!stravon::Dialect::ObjectExists(*DBConn, kFunction)) return QString();
    const auto rs = DBConn->Execute(QStringLiteral("SELECT AdeverintaRetinere(%1)").arg(kind));
    if (rs->IsEmpty()) return QString();
    const Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// One SELECT of an employee's instalments in a single debts table, from month first to month last,
// both included, as year x 12 + month. Anul and Luna must stay the first two columns, since the
// caller sorts by position, and the column list is the same for each table so that two parts can
// be joined by UNION ALL. The LEFT JOIN keeps instalments whose person row is missing.
QString debtsPart(const QString& table, int32_t marca, int32_t first, int32_t last) {
    return QStringLiteral(
               "SELECT D.Anul AS Anul, D.Luna AS Luna, D.Marca AS Marca, D.Rata_Plat AS Suma, P.Sex AS sex, "
               "TRIM(COALESCE(P.Nume, '')) || ' ' || TRIM(COALESCE(P.Prenume, '')) AS nume, P.CNP AS cnp FROM ") +
           table +
           QStringLiteral(" D LEFT JOIN pPerson P ON P.Cod_Unit = D.Cod_Unit AND P.Marca = D.Marca WHERE D.Cod_Unit = ") +
           QString::number(CCod_Unit) + QStringLiteral(" AND D.Marca = ") + QString::number(marca) +
           QStringLiteral(" AND D.Anul * 12 + D.Luna >= ") + QString::number(first) +
           QStringLiteral(" AND D.Anul * 12 + D.Luna <= ") + QString::number(last);
}

// Text that is not a number counts as 0 months, and a fraction is cut off: 2.7 gives 2.
int monthsOf(AdevWindow& w) {
    bool ok = false;
    const double n = WindowText(w, QStringLiteral("DBtx_NrL")).trimmed().toDouble(&ok);
    return ok ? int(n) : 0;
}

// A window without the check box counts as unchecked.
bool includingCurrent(AdevWindow& w) {
    const auto* box = w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"));
    return box && box->Value() > 0;
}

// The table cell with the borders of the head: the first column closed on the left too.
void tableCell(const Page& p, int r, int c1, int c2, const QString& text) {
    p.label(r, c1, c2, text);
    if (c1 == 1)
        p.lines(r, c1, r, c2, {2, 1, 3, 4});
    else
        p.lines(r, c1, r, c2, {2, 3, 4});
}

}  // namespace

// Passing an empty function brings the database function back.
void SetAdeverintaRetinereText(std::function<QString(int kind)> text) { textSource() = std::move(text); }

QString AdeverintaRetinereText(int kind) { return functionText(kind); }

// Months are numbered year x 12 + month, so subtraction crosses years by itself. For March 2024
// (24291) and 3 months, without the current one, last is 24290 (February) and first is 24288
// (December 2023); with it, the range is 24289 to 24291.
void WithheldRange(int32_t current, int32_t months, bool including, int32_t& first, int32_t& last) {
    last = including ? current : current - 1;
    first = last - months + 1;
}

// Accepts one identifier, or two joined by a dot, made of ASCII letters, digits and underscores
// and not starting with a digit. Anything else, such as a name with an inner space or a second
// dot, gives an empty text. Dbo.Lista becomes "dbo"."lista" on PostgreSQL and "Dbo"."Lista"
// elsewhere.
QString QuotedSourceName(const QString& name, bool postgres) {
    static const QRegularExpression shape(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\.([A-Za-z_][A-Za-z0-9_]*))?$"));
    const QRegularExpressionMatch m = shape.match(name.trimmed());
    if (!m.hasMatch()) return QString();
    // PostgreSQL folds the names it was given unquoted to lower case.
    auto quoted = [postgres](const QString& part) {
        return QLatin1Char('"') + (postgres ? part.toLower() : part) + QLatin1Char('"');
    };
    return m.captured(2).isEmpty() ? quoted(m.captured(1)) : quoted(m.captured(1)) + QLatin1Char('.') + quoted(m.captured(2));
}

// The source is put into the statement as it stands, so it must already have passed through
// QuotedSourceName. Both branches return the same seven columns, newest month first, and the
// drawing does not need to know which one ran.
QString AdevRetineriSql(const QString& source, int32_t marca, int32_t first, int32_t last, bool including) {
    if (!source.isEmpty())
        return QStringLiteral("SELECT Anul, Luna, Marca, Suma, sex, nume, cnp FROM ") + source +
               QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul*12+Luna <= ") +
               QString::number(last) + QStringLiteral(" AND Anul*12+Luna >= ") + QString::number(first) +
               QStringLiteral(" AND Marca=") + QString::number(marca) + QStringLiteral(" ORDER BY Anul DESC,Luna DESC");
    // Positions are used because this order applies to the whole UNION, not to one of its parts.
    const QString order = QStringLiteral(" ORDER BY 1 DESC, 2 DESC");
    // Without the working month, or in the archive context, the archive table alone covers the
    // whole range.
    if (!including || InArh) return debtsPart(QStringLiteral("pArhDatorii"), marca, first, last) + order;
    // The working month's instalments, and the months before it from the archive.
    QString sql = debtsPart(QStringLiteral("pDatorii"), marca, last, last);
    // The archive part stops at last - 1, so the working month is not read from both tables. With
    // a single month first equals last and this part is left out.
    if (first < last)
        sql += QStringLiteral(" UNION ALL ") + debtsPart(QStringLiteral("pArhDatorii"), marca, first, last - 1);
    return sql + order;
}

std::shared_ptr<stravon::DBRecordset> GetRcsAdevRetineri() {
    AdevWindow* w = FormObj();
    if (!w) return nullptr;
    // The lookup of the source name is inside the try as well, so its errors are reported like
    // those of the query itself.
    try {
        const bool postgres = stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
        // Only a table or view name is taken from the database; anything else reads the debts.
        const QString source = QuotedSourceName(AdeverintaRetinereText(3), postgres);
        const bool including = includingCurrent(*w);
        int32_t first = 0, last = 0;
        WithheldRange(GCf_A_s * 12 + GCf_L_s, monthsOf(*w), including, first, last);
        return DBConn->Execute(AdevRetineriSql(source, CurrentMarca(), first, last, including));
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsAdevRetineri"), err);
        return nullptr;
    }
}

// From the confirmation line on, r is the row written last; each block advances it before drawing,
// so optional lines push down everything after them.
void LsAdevRetineri(AdevWindow& w, const BuilderCall&) {
    Page p;
    p.g = BeginCertificate(w);
    corvalt::print::TabulorGrid* g = p.g;
    if (!g) return;
    const auto rs = GetRcsAdevRetineri();
    if (StopsOn(rs)) return;
    StartDrawing(g);
    Step([&] { g->SetAutoRefresh(false); });
    Step([&] { g->SetRepaint(false); });
    Step([&] { g->SetBatchDraw(true); });
    SetUpPage(p, kCols, 42, 60, 120, 10, 50);
    Step([&] { g->SetRowHeight(3, 35); });
    p.title(3, kCols);
    // The number line, all bold.
    p.boldLabel(5, 44, 46, QStringLiteral("Nr."));
    p.value(5, 47, 56, WindowText(w, QStringLiteral("DBtx_NrAdev")), kRight);
    p.boldLabel(5, 57, 57, QStringLiteral("/"), kCentre);
    p.value(5, 58, 67, CertificateDate(w), kCentre);
    // The sex, name and CNP come from the first record. They must be read before the table loop,
    // which starts at that same record and moves to the end.
    const bool woman = IsWoman(rs);
    int r = 7;
    p.label(r, 1, kCols,
            QStringLiteral("Prin prezenta se confirma ca ") + (woman ? QStringLiteral("D-na ") : QStringLiteral("D-nul ")) +
                Trimmed(rs, "nume").left(29) + QStringLiteral(", cu CNP ") + Trimmed(rs, "cnp"));
    QString extra;
    Step([&] { extra = AdeverintaRetinereText(2); });
    if (!extra.isEmpty()) {
        ++r;
        p.label(r, 1, kCols, extra);
        FitMerged(p, r, 1, r, kCols);
    }
    ++r;
    p.label(r, 3, 66, QString());
    const QString serv = WindowText(w, QStringLiteral("Tx_Serv"));
    // Without a purpose only the empty row drawn above remains; with one, two more rows follow it,
    // the introduction and then the purpose.
    if (serv.isEmpty()) {
        Step([&] { g->SetTextFont(0, r, 3, p.bold); });
    } else {
        ++r;
        p.label(r, 4, 31, QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                              QStringLiteral(" la"));
        ++r;
        p.label(r, 32, kCols, serv);
        Step([&] { g->SetTextFont(0, r, 4, p.bold); });
    }
    ++r;
    Step([&] { g->SetRowHeight(r, 40); });
    tableCell(p, r, 1, 5, QStringLiteral("NrCrt"));
    tableCell(p, r, 6, 10, QStringLiteral("Anul"));
    tableCell(p, r, 11, 15, QStringLiteral("Luna"));
    tableCell(p, r, 16, 36, QStringLiteral("Suma retinuta"));
    // The total adds the amounts as the table shows them, decimals included.
    corvalt::Currency total;
    int n = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        ++r;
        const Value amount = FieldValue(rs, "Suma");
        tableCell(p, r, 1, 5, QString::number(++n));
        tableCell(p, r, 6, 10, Trimmed(rs, "Anul"));
        tableCell(p, r, 11, 15, Trimmed(rs, "Luna"));
        tableCell(p, r, 16, 36, Plain(amount));
        Step([&] { total += AmountOf(amount); });
    }
    ++r;
    Step([&] { g->SetRowHeight(r, 40); });
    tableCell(p, r, 1, 5, QStringLiteral("TOTAL"));
    tableCell(p, r, 6, 10, QString());
    tableCell(p, r, 11, 15, QString());
    tableCell(p, r, 16, 36, Plain(total));
    r += 2;
    p.label(r, 1, 23, QStringLiteral("Reprezentant legal"));
    const int R = r + 1;
    // The signers must be loaded before the loops read them. Index 1 holds the capacity and index
    // 0 the text printed under it.
    LoadAdevSemnaturi();
    for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? 1 : 40;
        // Each signer takes two rows and leaves one blank. With all three present the left side
        // starts at R, R + 3 and R + 6, the right side at R + 2, R + 5 and R + 8. A signer without
        // a capacity is skipped and takes no rows; if that is the right side's first, its next one
        // starts at R.
        int at = R;
        for (int k = 0; k < 3; ++k) {
            const QString capacity = AdevSemnaturi[size_t(side)][1][size_t(k)];
            if (capacity.trimmed().isEmpty()) continue;
            // The right side's first signer begins two rows lower.
            const int row = side == 1 && k == 0 ? at + 2 : at;
            p.boldLabel(row, c, c + 25, capacity);
            p.boldLabel(row + 1, c, c + 25, AdevSemnaturi[size_t(side)][0][size_t(k)]);
            at = row + 3;
        }
    }
    Step([&] { g->SetBatchDraw(false); });
    PageHeader(p);
    Step([&] { g->SetHeaderText(2, 1, QStringLiteral("SERVICIUL FINANCIAR CONTABILITATE"), p.bold.pointSize(), true); });
    Finish(p, 0);
}

void RegisterLsAdevRetineri() { RegisterBuilder(QStringLiteral("LsAdevRetineri"), &LsAdevRetineri); }

namespace {
const bool registered = (RegisterLsAdevRetineri(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
