/*
 * Turns a certificate type into a run of the matching registered builder and gives the builders
 * their shared helpers. SelLsAdev stores the window's dispatch in one file-wide variable, finds
 * the table row for the type and edition, gathers the option flags and calls the builder. While
 * that call lasts, helpers such as BeginBuild, LoadAdevSemnaturi and GetRcsLsAdevSan reach the
 * window through the stored dispatch; outside it they find no controls. Builders must therefore be
 * registered before the dispatch. The remaining functions format texts, compose SQL or set page
 * headers.
 */
#include "lists/certificates/mod_LsAdev.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "lists/TemplateFiles.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

// Indexed as side (0 or 1), field (0 for grid column 2, 1 for column 3), then grid row minus 1.
// LoadAdevSemnaturi rewrites all of it on each call, so it holds the signers of the last load.
Signers AdevSemnaturi;
QString AdevServText;

namespace {

// What the window handed for the dispatch in progress; its controls null outside one
// (and once the window is gone).
Dispatch handed;

// A function-local static is created at its first use, so a RegisterBuilder call made during
// static initialization of another source file still finds a constructed table.
QHash<QString, Builder>& builders() {
    static QHash<QString, Builder> b;
    return b;
}

// Any matches whatever the edition; the other two exclude each other, split by whether
// ClientEdition() is 252.
enum class Edition { Any, Standard, Client252 };

// The dispatch table: the first row whose type and edition match is run.
struct DispatchRow {
    int type;
    Edition edition;
    const char* builder;
    // Numbers passed to AdevFlags::flag, in the order the builder receives the results.
    std::vector<int> flags;
    bool traced;  // "aNrAdev=" goes to the trace file first
};

// The order inside a flag list is part of the agreement with the builder, which gets values by
// position and not by number. In the first row flag 15 stands after 20, so it arrives at index 15
// and flag 21 at index 16; sorting the list would shift them.
const std::vector<DispatchRow>& dispatchTable() {
    static const std::vector<DispatchRow> rows = {
        {0, Edition::Standard, "LsAdevSal", {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 15, 21}, false},
        {0, Edition::Client252, "LsAdevSalClient", {}, false},
        {1, Edition::Standard, "LsAdevSan", {1}, false},
        {1, Edition::Client252, "LsAdevSanClient", {}, false},
        {4, Edition::Any, "LsAdevSanatate2016", {3, 13, 14, 15}, true},
        {10, Edition::Any, "LsAdevSanatate2020", {3, 13, 14, 15}, true},
        {11, Edition::Any, "LsAdevSomajTehnic", {}, true},
        {5, Edition::Any, "LsAdevVechime", {}, true},
        {2, Edition::Any, "LsAdevListaCM", {}, false},
        {3, Edition::Any, "LsAdevRetineri", {}, false},
        {6, Edition::Any, "LsAdevBazeCAS", {4, 5, 8, 6, 17}, true},
        {7, Edition::Any, "LsAdevSporNoapte", {2, 4, 5, 6, 7, 8, 9, 10}, true},
        {8, Edition::Any, "LsAdevSanatate2019", {3}, true},
        {9, Edition::Any, "LsAdevCovid", {}, true},
        {12, Edition::Any, "LsAdevCovidNoapte", {}, true},
        {13, Edition::Any, "LsAdevDeclaratieOUG16", {}, false},
        {14, Edition::Any, "LsAdevCoasigurat", {}, false},
    };
    return rows;
}


// With edition 252, type 0 skips its Standard row and yields LsAdevSalClient; with another edition
// it yields LsAdevSal. Type 4 is the same in both.
const DispatchRow* rowOf(int type) {
    const bool client = ClientEdition() == 252;
    for (const DispatchRow& r : dispatchTable()) {
        if (r.type != type) continue;
        if (r.edition == Edition::Standard && client) continue;
        if (r.edition == Edition::Client252 && !client) continue;
        return &r;
    }
    // A type absent from the table, such as -1 when nothing is chosen, ends here.
    return nullptr;
}

// The window's grid by name, or null.
corvalt::print::TabulorGrid* gridOf(const QString& name) {
    return handed.controls ? handed.controls->findChild<corvalt::print::TabulorGrid*>(name) : nullptr;
}

// Builds an SQL expression, not a value: the date cast to text as year-month-day is cut into day,
// month and year, so 2024-03-07 reads 07.03.2024. A null date becomes a line of underscores to be
// filled in by hand. The column name is spliced in unquoted several times.
QString dateText(const QString& column) {
    const QString d = QStringLiteral("CAST(") + column + QStringLiteral(" AS VARCHAR(10))");
    return QStringLiteral("CASE WHEN ") + column + QStringLiteral(" IS NULL THEN '__________' ELSE SUBSTR(") + d +
           QStringLiteral(", 9, 2) || '.' || SUBSTR(") + d + QStringLiteral(", 6, 2) || '.' || SUBSTR(") + d +
           QStringLiteral(", 1, 4) END");
}

// Ends with a comma, so at least one more column must follow, and the query must give the person
// table the alias Pn.
QString personColumns() {
    return QStringLiteral(
               "TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume) AS Nume, TRIM(Pn.Nume) AS xnume, TRIM(Pn.Prenume) AS xprenume, "
               "Pn.DataNast AS datan, Pn.CNP, Pn.Sex, Pn.AI_Tip, Pn.AI_Ser, Pn.AI_Nr, Pn.AI_Elib, Pn.AI_DatEl, "
               "Pn.Adr_Loc, Pn.Adr_Str, Pn.Adr_Nr, Pn.Adr_Bloc, Pn.Adr_Ap, Pn.LN_Loc AS ln_loc, Pn.Adr_Jud, "
               "Pn.Adr_Sec, ");
}

}  // namespace

int ClientEdition() { return GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() ? 0 : GCf_ModCReal.toInt32(); }

// Registering a name again replaces the earlier builder; an empty builder removes the name.
void RegisterBuilder(const QString& name, Builder builder) {
    if (builder)
        builders().insert(name, std::move(builder));
    else
        builders().remove(name);
}

bool HasBuilder(const QString& name) { return builders().contains(name); }

// Tests the controls and not the window pointer, because the controls become null when the window
// is destroyed.
AdevWindow* FormObj() { return handed.controls ? handed.window : nullptr; }

// Returns an empty name for an unknown type and then leaves both out parameters as they were.
// Either pointer may be null.
QString BuilderOf(int type, std::vector<int>* flags, bool* traced) {
    const DispatchRow* r = rowOf(type);
    if (!r) return QString();
    if (flags) *flags = r->flags;
    if (traced) *traced = r->traced;
    return QLatin1String(r->builder);
}

// An unknown type or an unregistered builder ends the run without a message to the caller; the
// trace lines written up to that point are the sign of it.
void SelLsAdev(const Dispatch& dispatch, int32_t marca, int32_t nrAdev, const AdevFlags& flags) {
    struct Release {
        // Declared before the first return so that every way out, including an exception from the
        // builder, drops the stored dispatch and its hold on the employee recordset.
        ~Release() { handed = Dispatch(); }
    } release;
    if (!dispatch.window || !dispatch.controls) return;
    handed = dispatch;
    const int type = dispatch.type;
    modApp::WriteExecLog(QStringLiteral("FormObj.DBcb_AdevTip.ID") + QString::number(type));
    const DispatchRow* r = rowOf(type);
    if (!r) return;
    if (r->traced) modApp::WriteExecLog(QStringLiteral("aNrAdev=") + QString::number(nrAdev));
    const auto b = builders().constFind(QLatin1String(r->builder));
    if (b == builders().constEnd()) return;
    BuilderCall call;
    call.marca = marca;
    call.nrAdev = nrAdev;
    // For type 6 the list is 4, 5, 8, 6, 17, so the builder finds flag 8 at index 2.
    for (int n : r->flags) call.flags.push_back(flags.flag(n));
    // Calling a copy keeps the callable alive even if the registry changes while it runs.
    const Builder builder = b.value();
    builder(*dispatch.window, call);
}

// Works during a dispatch, since the grid is looked up through it. The texts are emptied first, so
// without a grid no signer from an earlier certificate remains.
void LoadAdevSemnaturi() {
    corvalt::print::TabulorGrid* grid = gridOf(QStringLiteral("xGridSemnaturi"));
    for (auto& side : AdevSemnaturi)
        for (auto& field : side) field.fill(QString());
    if (!grid) return;
    for (int side = 0; side < 2; ++side) {
        // Each side has its own tick column, 1 or 4, while both read their texts from columns 2
        // and 3 of the same row. One signer can thus be ticked for both sides.
        const int tick = side == 0 ? 1 : 4;
        const int rows = grid->GetRowCount();
        // Data rows count from 1, and the array has room for five; further rows are ignored.
        for (int r = 1; r <= rows && r <= 5; ++r) {
            // Any nonzero number counts as ticked; empty or non-numeric text converts to 0 and
            // counts as clear.
            const bool on = grid->GetCellValue(r, tick).trimmed().toDouble() != 0;
            AdevSemnaturi[size_t(side)][0][size_t(r - 1)] = on ? grid->GetCellValue(r, 2) : QString();
            AdevSemnaturi[size_t(side)][1][size_t(r - 1)] = on ? grid->GetCellValue(r, 3) : QString();
        }
    }
}

// The employee is the current row of the dispatch's recordset, not the number given to the
// builder, so that recordset must stand on the right row. Null comes back outside a dispatch or,
// after the error was reported, when the first query fails; StopsOn accepts both null and empty
// results.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevSan() {
    if (!handed.controls) return nullptr;
    std::shared_ptr<stravon::DBRecordset> result;
    QString sql;
    try {
        const auto& pers = handed.employees;
        // Without a current row the number is 0 and the queries run with it.
        const int32_t marca = pers && !pers->Eof() && !pers->Bof() ? pers->GetFldAsLong(QStringLiteral("Marca")) : 0;
        const QString unit = QString::number(CCod_Unit);
        // The conditions on PI in the WHERE clause drop employees without a matching PI row
        // despite the LEFT JOIN, which is why a second query is needed. Several matching rows give
        // several records, ordered by PersInId.
        sql = QStringLiteral("SELECT ") + personColumns() +
              QStringLiteral("COALESCE(TRIM(PI.Nume) || ' ' || TRIM(PI.Prenume), '') AS PINume, "
                             "COALESCE(PI.CNP_PersIn, '') AS CNP_PersIn, ") +
              dateText(QStringLiteral("Pn.DataUnit")) + QStringLiteral(" AS DataUnit, Pn.Marca AS marca FROM pPerson Pn "
                                                                       "LEFT JOIN ") +
              DBUtils::MonthTable(QStringLiteral("PersIn")) +
              QStringLiteral(" PI ON PI.Cod_Unit = Pn.Cod_Unit AND PI.Marca = Pn.Marca WHERE PI.Cod_Unit = ") + unit +
              QStringLiteral(" AND PI.Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" AND PI.Luna = ") +
              QString::number(GCf_L_s) + QStringLiteral(" AND PI.Marca = ") + QString::number(marca) +
              QStringLiteral(" AND PI.InDecAsS > 0 ORDER BY PI.PersInId");
        result = DBConn->Execute(sql);
        if (result->IsEmpty()) {
            // Same column names as the first query, with the two PI columns as empty texts, so a
            // builder reads either result alike.
            sql = QStringLiteral("SELECT ") + personColumns() + QStringLiteral("'' AS PINume, '' AS CNP_PersIn, ") +
                  dateText(QStringLiteral("Pn.DataUnit")) +
                  QStringLiteral(" AS DataUnit, Pn.Marca AS marca FROM pPerson Pn WHERE Pn.Cod_Unit = ") + unit +
                  QStringLiteral(" AND Pn.Marca = ") + QString::number(marca);
            result = DBConn->Execute(sql);
        }
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdevSan"), err);
        return result;
    }
    // Logs the query that produced the result: the second one when the first found nothing.
    modApp::WriteExecLog(sql);
    return result;
}

// The row is picked by unit, working year and month, from the archive table when InArh is set. The
// column set depends on the type, so a builder may read ra or email just where its type gets them:
// type 0 has email without ra, type 10 has both, type 1 has ra alone.
QString UnitBlockSql(int type) {
    QString columns = QStringLiteral("denunit, CAST(rj AS VARCHAR(10)) || '/' || CAST(rn AS VARCHAR(10)) || '/' || "
                                     "CAST(ra AS VARCHAR(10)) AS reg");
    // These types still get the ra value inside reg, the joined rj/rn/ra text, but not as a column
    // of its own.
    const bool withoutRa = type == 0 || type == 5 || type == 6 || type == 7 || type == 8 || type == 9 || type == 12;
    if (!withoutRa) columns += QStringLiteral(", ra");
    // A unit without a telephone or fax number has none written (a number kept from
    // before these columns were text reads "0" where there is none).
    columns += QStringLiteral(
        ", codfiscal, adrloc, adrstr, adrnr, adrjud, COALESCE(NULLIF(TRIM(telefon), '0'), '') AS "
        "telefon, COALESCE(NULLIF(TRIM(fax), '0'), '') AS fax");
    if (type == 0 || type == 10) columns += QStringLiteral(", email");
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") +
           (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
           QStringLiteral(" WHERE codnod = ") + QString::number(CCod_Unit) + QStringLiteral(" AND andelucru = ") +
           QString::number(GCf_A_s) + QStringLiteral(" AND lunadelucru = ") + QString::number(GCf_L_s);
}

// Avoids a doubled prefix: "Str. Florilor" stays as it is, "Florilor" becomes "STR. Florilor". The
// pattern asks for a dot, a space or the end after the word, so a name like "Straja" is not taken
// for a prefix.
QString StreetText(const QString& street) {
    static const QRegularExpression named(QStringLiteral("^\\s*(STR\\.|STR\\s|STRADA(\\s|$))"),
                                          QRegularExpression::CaseInsensitiveOption);
    return named.match(street).hasMatch() ? street.trimmed() : QStringLiteral("STR. ") + street;
}

void TextPageHeader(corvalt::print::TabulorGrid* grid, const QFont& font, bool noCentre) {
    if (!grid) return;
    // A QFont sized in pixels reports a point size of -1; 10 is used then.
    const int size = font.pointSize() > 0 ? font.pointSize() : 10;
    for (int line = 1; line <= 5; ++line) {
        const QString left = line <= 4 && size_t(line - 1) < GCf_AntetLinia.size()
                                 ? GCf_AntetLinia[size_t(line - 1)].toText()
                                 : QString();
        for (int part = 1; part <= 3; ++part) {
            if (noCentre && part == 2 && line <= 4) continue;
            grid->SetHeaderText(line, part, part == 1 ? left : QString(), size, font.bold());
            grid->SetHeaderFooterFont(0, line, part, font);
        }
    }
}

// Separators go before the dots because removing one can bring two dots together: "./.a" first
// becomes "..a", then "a".
QString SafeFileName(const QString& name) {
    QString out = name;
    out.remove(QLatin1Char('/'));
    out.remove(QLatin1Char('\\'));
    while (out.contains(QStringLiteral(".."))) out.remove(QStringLiteral(".."));
    return out;
}

QString AntetPath(const QString& fileName) {
    return wfZorvexInterface::HostPath(QStringLiteral("Antet/") + SafeFileName(fileName));
}

// Opening the file proves it can be read, which mere existence would not; whether it holds a
// picture shows when the grid loads it.
bool PictureUsable(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

// False covers a null grid, an unreadable file and a picture the grid rejects with an Error, so a
// caller can put text there instead.
bool SetHeaderPictureIfUsable(corvalt::print::TabulorGrid* grid, const QString& fileName, int mode) {
    const QString path = AntetPath(fileName);
    if (!grid || !PictureUsable(path)) return false;
    try {
        grid->SetHeaderPicture(path, mode);
    } catch (const corvalt::Error&) {
        return false;
    }
    return true;
}

// Pairs with EndBuild, which lifts the batch drawing and the busy state. When null is returned
// nothing was switched on.
corvalt::print::TabulorGrid* BeginBuild(const QString& gridName) {
    corvalt::print::TabulorGrid* grid = gridOf(gridName);
    if (!grid) return nullptr;
    grid->SetLandscape(false);
    grid->setVisible(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se genereaza lista..."));
    wfZorvexInterface::SetBusy(true);
    grid->SetAutoRefresh(false);
    grid->SetRepaint(false);
    grid->SetBatchDraw(true);
    return grid;
}

// Drawing is restored and the busy state cleared before the preview opens. A null grid is accepted
// and just resets the busy state and the message.
void EndBuild(corvalt::print::TabulorGrid* grid) {
    if (grid) {
        grid->SetBatchDraw(false);
        grid->SetRepaint(true);
    }
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    if (grid) grid->PrintPreview(0);
}

// Ends a build early when there is nothing to print. A null recordset clears the waiting message,
// whereas an empty one replaces it with a notice that stays on display.
bool StopsOn(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!rs) {
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        return true;
    }
    if (rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        wfZorvexInterface::SetBusy(false);
        return true;
    }
    return false;
}

void ReportRecordsetError(const QString& message, const corvalt::Error& err) {
    const QString detail = QString::number(err.number()) + QStringLiteral(" - ") + err.description();
    Host().logError(message, detail);
    wfCommon::MsgBoxEx(message, detail, 16, QStringLiteral("Corvalt"));
}

// Gives day.month.year with leading zeros, such as 07.03.2024. A null, empty or unconvertible
// value gives empty text, and so does 01.01.1900, which is treated as no date.
QString FormatDate(const Value& date) {
    if (date.isNull() || date.isEmpty()) return QString();
    try {
        const corvalt::Date d = date.toDate();
        int y = 0, m = 0, day = 0;
        d.ymd(y, m, day);
        const QString text = QStringLiteral("%1.%2.%3")
                                 .arg(day, 2, 10, QLatin1Char('0'))
                                 .arg(m, 2, 10, QLatin1Char('0'))
                                 .arg(y, 4, 10, QLatin1Char('0'));
        return text == QLatin1String("01.01.1900") ? QString() : text;
    } catch (const corvalt::Error&) {
        return QString();
    }
}

// Upper case comes first because the removal is case-sensitive; "Spclep" would otherwise remain.
QString IssuerText(const QString& issuer) {
    QString s = issuer.trimmed().toUpper();
    s.remove(QStringLiteral("SPCLEP"));
    return s;
}

// A positive sector number takes the place of the county: sector 3 gives "3" whatever the county
// says.
QString CountyText(int32_t sector, const QString& county) {
    return sector > 0 ? QString::number(sector) : county.trimmed();
}

// 0 selects the masculine form, any other value the feminine.
QString BySex(int32_t sex, const QString& masculine, const QString& feminine) {
    return sex == 0 ? masculine : feminine;
}

// Types 1, 4 and 10 share one kind; a type outside the two groups gets an empty text.
QString KindOfType(int type) {
    if (type == 0) return QStringLiteral("SAL");
    if (type == 1 || type == 4 || type == 10) return QStringLiteral("SAN");
    return QString();
}

}  // namespace corvalt::lists::mod_LsAdev

#include <QSettings>

namespace corvalt::lists::mod_LsAdev {

// An unusable folder or an absent editie.ini gives empty texts and no error, and a missing key
// leaves its own text empty. The folder must end with a separator, as the file name is appended
// directly.
EditionTexts ReadEditionTexts(const QString& folder) {
    EditionTexts t;
    if (!lists::TemplateFolderUsable(folder)) return t;
    const QString path = folder + QStringLiteral("editie.ini");
    if (!QFile::exists(path)) return t;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Adeverinte"));
    // An unquoted text with commas comes back as a list: joined again as written.
    auto text = [&s](const char* key) {
        const QVariant v = s.value(QLatin1String(key));
        // A line such as "A, B" arrives as two entries and is joined back to "A, B"; plain values
        // pass through unchanged.
        return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString();
    };
    t.companyLine = text("companyLine");
    t.contactLine = text("contactLine");
    t.legalName = text("legalName");
    t.notification = text("notification");
    return t;
}

}  // namespace corvalt::lists::mod_LsAdev
