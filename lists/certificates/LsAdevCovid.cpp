// The COVID-19 certificates: the unit, the employee's identity and address, the address
// of his work place from the server functions, one signer, the stamp in its cell and
// the page-header picture, on a template loaded afresh for every certificate.
#include "lists/certificates/LsAdevCovid.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"

#include <QLineEdit>

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

// Used by both builders, which test the picture before they start and hand the answer to finish.
const QString kHeader = QStringLiteral("antet_adevxxx.jpg");

template <class F>
void step(F&& f) {
    TemplateStep(std::forward<F>(f));
}

bool blank(const Value& v) { return BlankValue(v); }

QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) { return TrimmedField(rs, name); }

// Separates three cases: an absent or blank argument gives 0, text that is no whole number gives
// -1, anything else its value. So " 12 " gives 12 and "12.5" gives -1. placeOf depends on this,
// taking unit 0 as "any unit" and refusing a negative one.
int32_t whole(const stravon::RoutineArgs& args, size_t i) {
    if (args.size() <= i || blank(args[i])) return 0;
    bool ok = false;
    const int n = args[i].toText().trimmed().toInt(&ok);
    return ok ? n : -1;
}

// The employee's latest month row: work place code, name and address; empty when none.
struct Place {
    // Tells that a month row exists, even if the LEFT JOIN matched no work place for it; name and
    // address alone could not show that.
    bool found = false;
    QString name, address;
};

// Refuses an employee number of 0 or less and a negative unit before any SQL is built, so
// arguments that whole could not read end in an empty Place.
Place placeOf(stravon::DBConnection& conn, int32_t marca, int32_t unit) {
    Place out;
    if (marca <= 0 || unit < 0) return out;
    const QString where = QStringLiteral(" WHERE P.Marca = ") + QString::number(marca) +
                          (unit > 0 ? QStringLiteral(" AND P.Cod_Unit = ") + QString::number(unit) : QString());
    // The archive tables are asked only when the p tables have no row for the employee. A row
    // found in the p tables wins without its month being compared with the archive.
    for (const char* p : {"p", "pArh"}) {
        const QString prefix = QLatin1String(p);
        // The join uses unit, year, month and work place code, so the name and address are those
        // of the same month as the pay row. Sorted by year and month downwards, the first row is
        // the latest, and only that one is read.
        const auto rs = conn.Execute(
            QStringLiteral("SELECT L.Den_LocM, L.Localizare FROM ") + prefix + QStringLiteral("Corvalt P LEFT JOIN ") +
            prefix +
            QStringLiteral("LocMunca L ON L.Cod_Unit = P.Cod_Unit AND L.Anul = P.Anul AND L.Luna = P.Luna AND "
                           "L.Cod_LocM = P.Cod_LocM") +
            where + QStringLiteral(" ORDER BY P.Anul DESC, P.Luna DESC"));
        if (rs && !rs->Eof()) {
            out.found = true;
            out.name = field(rs, "Den_LocM");
            out.address = field(rs, "Localizare");
            return out;
        }
    }
    return out;
}

// Takes the employee, then the unit. No row and no address both give empty text, on which
// LsAdevCovid falls back to the unit's own address.
Value covidAddress(stravon::DBConnection& conn, const stravon::RoutineArgs& args) {
    return Value(placeOf(conn, whole(args, 0), whole(args, 1)).address);
}

Value nightLine(stravon::DBConnection& conn, const stravon::RoutineArgs& args) {
    const int line = whole(args, 0);
    const int32_t marca = whole(args, 1);
    const Place place = placeOf(conn, marca, whole(args, 2));
    if (!place.found) return Value(QString());
    if (line == 1) {
        const auto rs = conn.Execute(QStringLiteral("SELECT Adr_Loc, Adr_Str, Adr_Nr FROM pPerson WHERE Marca = ") +
                                     QString::number(marca) +
                                     (whole(args, 2) > 0 ? QStringLiteral(" AND Cod_Unit = ") + QString::number(whole(args, 2))
                                                         : QString()));
        if (!rs || rs->Eof()) return Value(QString());
        // Street and number bring their own separators and are added only when filled, so a person
        // with just a town gets no dangling "NR.". The leading words are added last, and only if
        // there is an address at all.
        QString home = field(rs, "Adr_Loc");
        if (!field(rs, "Adr_Str").isEmpty()) home += QStringLiteral(", ") + StreetText(field(rs, "Adr_Str"));
        if (!field(rs, "Adr_Nr").isEmpty()) home += QStringLiteral(" NR. ") + field(rs, "Adr_Nr");
        return Value(home.isEmpty() ? QString() : QStringLiteral("De la domiciliu: ") + home);
    }
    if (line == 2) return Value(place.name.isEmpty() ? QString() : QStringLiteral("La locul de munca: ") + place.name);
    if (line == 3) return Value(place.address);
    return Value(QString());
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the current row of u, so it must be called before the recordset has moved past its end.
QString unitAddress(const std::shared_ptr<stravon::DBRecordset>& u) {
    return u->GetFldAsString(QStringLiteral("adrloc")) + QStringLiteral(" ") +
           StreetText(u->GetFldAsString(QStringLiteral("adrstr"))) + QStringLiteral(", NR. ") +
           u->GetFldAsString(QStringLiteral("adrnr"));
}

// The last entry with a capacity, the left side's first four then the right side's.
void lastSigner(corvalt::print::TabulorGrid* g, int roleRow, int roleCol, int nameRow, int nameCol) {
    // Every filled role overwrites the same two cells, so the last one stays. With the left side's
    // first and the right side's third entry filled, the right one is printed. With none filled,
    // the cells keep what the template has.
    LoadAdevSemnaturi();
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 4; ++k) {
            const QString role = AdevSemnaturi[size_t(side)][1][size_t(k)];
            if (role.trimmed().isEmpty()) continue;
            step([&] {
                g->SetCellValue(roleRow, roleCol, role);
                g->SetCellValue(nameRow, nameCol, AdevSemnaturi[size_t(side)][0][size_t(k)]);
            });
        }
}

void put(corvalt::print::TabulorGrid* g, int r, int c, const std::function<QString()>& text) { PutCell(g, r, c, text); }

// The margins change only together with the header picture; without a usable one the template's
// margins stay.
void finish(corvalt::print::TabulorGrid* g, bool header) {
    if (header) {
        step([&] { g->SetMargins(0, 120, 0, 0); });
        SetHeaderPictureIfUsable(g, kHeader, 0);
    }
}

// The range runs from r, c to r2, c2 and is covered only when it is larger than one cell. An
// unreadable file leaves the cells untouched, as the bytes are tested before the first grid call.
void stamp(corvalt::print::TabulorGrid* g, const QString& file, int r, int c, int r2, int c2) {
    const QByteArray bytes = bytesOf(AntetPath(file));
    if (bytes.isEmpty()) return;
    step([&] {
        if (r2 > r || c2 > c) g->SetCoveredCellsRowCol(r, c, r2, c2);
        g->SetCellKind(0, r, c, 52603);
        g->SetCellPicture(r, c, bytes, 2);
    });
}

}  // namespace

void LsAdevCovid(AdevWindow& window, const BuilderCall& call) {
    const bool header = PictureUsable(AntetPath(kHeader));
    corvalt::print::TabulorGrid* g = BeginBuild(QStringLiteral("Tabulor5"));
    if (!g || !ReloadTemplate(g, QStringLiteral("AdeverintaXXX"))) return;
    // The added column is put in front of each " FROM " found, so this relies on the unit
    // statement having just one, in capitals and between spaces. The address printed comes from
    // the function call below, not from the column adresa.
    const auto unit = UnitRows(9, UnitBlockSql(9).replace(QStringLiteral(" FROM "),
                                                        QStringLiteral(", dbo.Corvalt_GetAdresaCovid(") +
                                                            QString::number(call.marca) +
                                                            QStringLiteral(") as adresa FROM ")));
    if (!unit) return;
    QString address;
    // covidAddress is registered under this name and expects the employee before the unit. Its
    // result is trimmed, so an address of blanks counts as missing and the unit's address is
    // printed instead.
    step([&] {
        address = stravon::CallFunction(DBConn, QStringLiteral("Corvalt_GetAdresaCovid"),
                                        {Value(call.marca), Value(int32_t(CCod_Unit))})
                      .toText()
                      .trimmed();
    });
    // Each row writes the same cells, so the last one would stay; without rows they keep the
    // template's content.
    for (; !unit->Eof(); unit->MoveNext()) {
        put(g, 6, 2, [&] { return unit->GetFldAsString(QStringLiteral("denunit")); });
        put(g, 14, 8, [&] { return address.isEmpty() ? unitAddress(unit) : address; });
    }
    // Unlike placeOf, this reads just the working month, from the archive tables when InArh is
    // set. The join needs a match in Functii, so an employee whose function code has none there
    // yields no row.
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    const QString sql = QStringLiteral(" SELECT den_func FROM ") + p + QStringLiteral("Corvalt ps, ") + p +
                        QStringLiteral("Functii f WHERE ps.cod_unit=f.cod_unit and ps.anul=f.anul and ps.luna=f.luna "
                                       "and ps.cod_func=f.cod_func AND ps.cod_unit = ") +
                        QString::number(CCod_Unit) + QStringLiteral(" AND ps.anul = ") + QString::number(GCf_A_s) +
                        QStringLiteral(" AND ps.luna = ") + QString::number(GCf_L_s) +
                        QStringLiteral(" AND ps.Marca = ") + QString::number(call.marca);
    modApp::WriteExecLog(sql);
    // Declared outside the try so that after a reported error it is still null, and the StopsOn
    // test below decides on that.
    std::shared_ptr<stravon::DBRecordset> func;
    try {
        func = DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::LsAdevCovid"), err);
    }
    if (StopsOn(func)) return;
    for (; !func->Eof(); func->MoveNext()) put(g, 13, 7, [&] { return field(func, "den_func"); });
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    put(g, 9, 4, [&] { return field(rs, "xnume"); });
    put(g, 10, 5, [&] { return field(rs, "xprenume"); });
    put(g, 11, 5, [&] { return FormatDate(rs->Fields()->Item(QStringLiteral("datan"))->Value()); });
    // The labels NR., BL. and AP. are fixed parts of the text and appear even when their fields
    // are empty.
    put(g, 12, 5, [&] {
        return field(rs, "Adr_Loc") + QStringLiteral(" ") + StreetText(field(rs, "Adr_Str")) +
               QStringLiteral(" NR. ") + field(rs, "Adr_Nr") + QStringLiteral(" BL. ") +
               field(rs, "Adr_Bloc") + QStringLiteral(" AP. ") + field(rs, "Adr_Ap");
    });
    lastSigner(g, 5, 4, 4, 7);
    finish(g, header);
    stamp(g, QStringLiteral("StampAdevCov.bmp"), 21, 9, 22, 10);
    auto* serv = window.control<QLineEdit>(QStringLiteral("Tx_Serv"));
    // The purpose box serves as the period here: text in it is printed under "Perioada", while an
    // empty or absent box gives "Data" with the window's date.
    const QString purpose = serv ? serv->text() : QString();
    if (!purpose.isEmpty()) {
        put(g, 20, 3, [] { return QStringLiteral("Perioada"); });
        put(g, 21, 3, [&] { return purpose; });
    } else {
        put(g, 20, 3, [] { return QStringLiteral("Data"); });
        put(g, 21, 3, [&] { return WindowDate(window); });
    }
    EndBuild(g);
}

void LsAdevCovidNoapte(AdevWindow& window, const BuilderCall& call) {
    const bool header = PictureUsable(AntetPath(kHeader));
    const QString stampPath = AntetPath(QStringLiteral("StampAdevCovNoapte.bmp"));
    // Tested and logged before the build starts, and used again near the end to decide whether the
    // stamp is drawn.
    const bool signature = PictureUsable(stampPath);
    modApp::WriteExecLog(stampPath);
    modApp::WriteExecLog(QStringLiteral("bAmSemnatura=") + (signature ? QStringLiteral("True") : QStringLiteral("False")));
    corvalt::print::TabulorGrid* g = BeginBuild(QStringLiteral("Tabulor8"));
    if (!g || !ReloadTemplate(g, QStringLiteral("AdevCovidNoapte"))) return;
    QString traced = UnitBlockSql(12);
    QString lines;
    for (int n = 1; n <= 3; ++n)
        lines += QStringLiteral(", dbo.Corvalt_GetAdresaCovidNoapte(%1,%2) as adresa%1").arg(n).arg(call.marca);
    traced.replace(QStringLiteral(" FROM "), lines + QStringLiteral(" FROM "));
    const auto unit = UnitRows(12, traced);
    if (!unit) return;
    QString route[3];
    // The argument order is that of nightLine: line, employee, unit. Line n goes to route[n - 1],
    // and each has its own step. An entry not assigned stays an empty string.
    for (int n = 1; n <= 3; ++n)
        step([&] {
            route[n - 1] = stravon::CallFunction(DBConn, QStringLiteral("Corvalt_GetAdresaCovidNoapte"),
                                                 {Value(int32_t(n)), Value(call.marca), Value(int32_t(CCod_Unit))})
                               .toText();
        });
    // The three route lines go to rows 9 to 11 inside this loop, so they are printed only when the
    // unit query returned a row.
    for (; !unit->Eof(); unit->MoveNext()) {
        put(g, 6, 5, [&] { return unit->GetFldAsString(QStringLiteral("denunit")); });
        put(g, 16, 5, [&] { return unit->GetFldAsString(QStringLiteral("denunit")); });
        put(g, 7, 5, [&] { return unitAddress(unit); });
        for (int n = 0; n < 3; ++n) put(g, 9 + n, 2, [&] { return route[n]; });
    }
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    put(g, 4, 7, [&] {
        return BySex(rs->GetFldAsLong(QStringLiteral("Sex")), QStringLiteral("domnul"), QStringLiteral("doamna"));
    });
    put(g, 4, 8, [&] { return field(rs, "xnume") + QLatin1Char(' ') + field(rs, "xprenume"); });
    put(g, 5, 5, [&] { return FormatDate(rs->Fields()->Item(QStringLiteral("datan"))->Value()); });
    put(g, 5, 8, [&] { return field(rs, "ln_loc"); });
    lastSigner(g, 21, 9, 20, 9);
    finish(g, header);
    if (signature) {
        modApp::WriteExecLog(stampPath);
        stamp(g, QStringLiteral("StampAdevCovNoapte.bmp"), 22, 8, 22, 8);
    }
    put(g, 19, 3, [] { return QStringLiteral("Data"); });
    // Read once, so both places on the certificate carry the same date.
    const QString date = WindowDate(window);
    put(g, 20, 3, [&] { return date; });
    put(g, 12, 11, [&] { return date; });
    EndBuild(g);
}

void RegisterLsAdevCovid() {
    RegisterBuilder(QStringLiteral("LsAdevCovid"), LsAdevCovid);
    RegisterBuilder(QStringLiteral("LsAdevCovidNoapte"), LsAdevCovidNoapte);
}

// These names tie the functions to the CallFunction calls in the two builders, and the same names
// stand in the statement texts. A renamed function must be changed in all of them.
void RegisterAddressFunctions() {
    stravon::RoutineRegistry::instance().AddFunction(QStringLiteral("Corvalt_GetAdresaCovid"), covidAddress);
    stravon::RoutineRegistry::instance().AddFunction(QStringLiteral("Corvalt_GetAdresaCovidNoapte"), nightLine);
}

namespace {
// Runs while static objects are initialised, so both builders and both address functions are
// registered without an explicit call; the closing true only gives the constant its value.
const bool registered = (RegisterLsAdevCovid(), RegisterAddressFunctions(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
