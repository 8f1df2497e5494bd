/*
 * Creates the month's row of the ITM declaration and turns it into the single line of its export
 * file. SolveRecXITM inserts a row with the key alone and fills it from the unit's data and
 * signatory inside one savepoint. GetExpLineITM then writes the row's values in the order held by
 * kLine, and EncodeExpLine turns the line into bytes. The field table kInspectorate drives both
 * the filling and the line, so a change there affects both. The last functions choose where the
 * file goes, through the dialogs or a replacement set with SetFileChooser.
 */
#include "declarations/modDecITM.h"


#include <vector>

#include <QDir>
#include <QFileInfo>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDecSom.h"
#include "platform/host/Logger.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace modDecITM {

declarations::frmC_DecITM* frm_DecITM = nullptr;
// Empty unless set; SolveRecXITM hands it to ReleaseInWorkingMonth.
std::function<void()> BeforeWorkingMonthRecheck;

namespace {

// Built at the first call, so it does not depend on the order in which globals are initialised.
// Returned by reference for SetFileChooser to replace; while empty, the real dialogs are used.
FileChooser& chooser() {
    static FileChooser c;
    return c;
}

// Null and empty both become an empty text, so callers need one test.
QString textOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// A code of the employer's data as the number the row carries: its digits, 0 when none.
QString digitsOrZero(const Value& v) {
    return modDeclaratii::FiscalCodeDigits(textOf(v));
}

Value column(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(Value(name))->Value();
}

// A number of the row in its plain form ("12345", "-1", "12.5"); empty for null.
QString plainNumber(const Value& v) {
    // Blank counts as no number and gives an empty text, not "0". Other texts go to toCurrency,
    // whose error is left to the caller.
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.isString() && v.toText().trimmed().isEmpty()) return QString();
    return v.toCurrency().toString();
}

QString twoDigits(const Value& v) {
    // "9" becomes "09"; "12" and longer texts stay whole, because the padding does not cut. An
    // empty number stays empty instead of turning into "00".
    const QString n = plainNumber(v);
    return n.isEmpty() ? n : n.rightJustified(2, QLatin1Char('0'));
}

}  // namespace

// OpenRecord reads this table, while SolveRecXITM builds the name from its infix; the two must
// stand for the same month context.
QString ItmTable() {
    return DBUtils::MonthTable(QStringLiteral("XITM"));
}

// With alias "x" the text is " WHERE x.Cod_Unit=1 AND x.An=2008 AND x.Ln=9"; without one the
// columns stand bare. The leading space lets it follow a table name directly.
QString MonthCondition(const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral(" WHERE ") + p + QStringLiteral("Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND ") + p + QStringLiteral("An=") + QString::number(GCf_A_s) + QStringLiteral(" AND ") +
           p + QStringLiteral("Ln=") + QString::number(GCf_L_s);
}

// The recordset is empty when the row was not created; GetExpLineITM tests for that and raises.
std::shared_ptr<stravon::DBRecordset> OpenRecord() {
    return DBConn->Execute(QStringLiteral("SELECT * FROM ") + ItmTable() + MonthCondition());
}

void RunDeclITM(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess) {
    // The right is tested here only; a direct call of OpenDeclITM goes past this test.
    if (!wfZorvexInterface::HasAccessOrSay(aId, 6)) return;
    OpenDeclITM(aCod, aId, aPath, aTipAccess, aDefaAccess);
}

void RepresentativeFromUnit(const QString& infix) {
    // The columns' width: the declaration takes no more.
    const modDecSom::Signatory s = modDecSom::UnitSignatory(20);
    // SolveRecXITM calls this inside its savepoint, so the signatory is kept or undone together
    // with the new row.
    modDecSom::FillWhereEmpty(QStringLiteral("p") + infix + QStringLiteral("XITM"), MonthCondition(),
                              {{{QStringLiteral("NRep"), Value(s.surname)},
                                {QStringLiteral("PRep"), Value(s.firstName)},
                                {QStringLiteral("FRep"), Value(s.title)}}});
}

// Answers true when the row exists, which is then left as it is, and also when the working month
// has changed and no row was made. So true does not promise a row; false means a failure already
// told.
bool SolveRecXITM(const QString& infix) {
    const QString table = QStringLiteral("p") + infix + QStringLiteral("XITM");
    const bool archived = !infix.isEmpty();
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        auto exists = DBConn->Execute(QStringLiteral("SELECT Cod_Unit,An,Ln FROM ") + table + MonthCondition());
        if (exists && !exists->IsEmpty()) return true;
        // A month closed meanwhile has no employer data of its own any more: the
        // working month is tested first, so that the clerk is told to start again.
        if (!archived && modDeclaratii::WorkingMonthChanged()) return true;
        auto unit = modDeclaratii::GetRstDateUnit();
        // Tested before the savepoint opens: without employer data nothing has been written yet,
        // and the catch below tells the error.
        if (!unit || unit->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("modDeclITM"),
                                 QStringLiteral("Datele angajatorului lipsesc pentru luna"));
        unit->MoveFirst();
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        // Only the key is inserted; the UPDATE below brings the data.
        DBConn->Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Cod_Unit,An,Ln) VALUES (") +
                        QString::number(CCod_Unit) + QLatin1Char(',') + QString::number(GCf_A_s) + QLatin1Char(',') +
                        QString::number(GCf_L_s) + QLatin1Char(')'));
        auto u = [&unit](const char* name) { return column(unit, QLatin1String(name)); };
        // A numeric, non-zero GCf_PersFiz marks a natural person: CNPA gets the digits and CF 0.
        // Otherwise it is the reverse. GetExpLineITM repeats this test to choose which of the two
        // it exports, so both places must change together.
        const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
        QString county = textOf(u("AdrJud"));
        const int16_t countyCode = county.trimmed().isEmpty() ? 0 : OthersUtils::GetJudetNr(county);
        // A blank sector gives an empty text, which does not convert, and 0 is written. 3 stays 3;
        // a fraction such as 2.5 would be cut to 2.
        const QString sector = plainNumber(u("AdrSect"));
        bool sectorIsNumber = false;
        sector.toDouble(&sectorIsNumber);
        // Numbers as checked literals, texts bound.
        QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET CF=") +
                      (natural ? QStringLiteral("0") : digitsOrZero(u("CodFiscal"))) + QStringLiteral(",CNPA=") +
                      (natural ? digitsOrZero(u("CNPA")) : QStringLiteral("0")) + QStringLiteral(",CodJud=") +
                      QString::number(countyCode) + QStringLiteral(",Sect=") +
                      (sectorIsNumber ? QString::number(qint64(sector.toDouble())) : QStringLiteral("0"));
        std::vector<Value> values;
        // The texts the unit row gives, the account cut to the row's width.
        for (const corvalt::schema::InspectorateField& f : corvalt::schema::kInspectorate) {
            // A field with an empty source name has nothing to take from the unit row. The test
            // reads the first character, so the pointer itself must not be null.
            if (!*f.unitSource) continue;
            const QString col = QLatin1String(f.column);
            QString t = textOf(u(f.unitSource));
            if (col == QLatin1String("IBAN")) t = t.left(f.sql.size);
            // The placeholder and its value are added in the same pass; their order must stay
            // equal, since values are bound by position.
            sql += QLatin1Char(',') + col + QStringLiteral("=?");
            values.push_back(Value(t));
        }
        // The month condition holds literals only, so it adds no placeholder to the bound ones.
        stravon::DBStatement st(DBConn, sql + MonthCondition());
        st.Execute(values);
        RepresentativeFromUnit(infix);
        // The savepoint is closed in there, not here; the archive flag and the test hook go along.
        modDeclaratii::ReleaseInWorkingMonth(*transaction, archived, BeforeWorkingMonthRecheck);
        return true;
    } catch (const corvalt::Error& e) {
        // Undone before any message is shown. An error that TellIfDoorRefused has already told
        // gets neither the log entry nor the second box.
        modDeclaratii::RollbackAfterFailure(transaction.get());
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("Eroare la inserarea inregistrarii pt. declaratia ITM - modDeclITM::SolveRecXITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la rezolvarea inregistrarii ITM ..."), e.numberAndDescription(), 16,
                           kTitle, 0);
        return false;
    }
}

// Gives 1 or 0 for the two known rates and -1 for null, for what is no number and for other rates.
int16_t GetCodProcITM(const Value& rate) {
    if (rate.isNull() || rate.isEmpty()) return -1;
    corvalt::Currency c;
    try {
        c = rate.toCurrency();
    } catch (const corvalt::Error&) {
        return -1;
    }
    // Compared as the scaled integer, so the match is exact and free of floating-point rounding.
    // The smaller figure gives 1, the larger 0.
    if (c.raw() == 2500) return 1;
    if (c.raw() == 7500) return 0;
    return -1;
}

// The text goes before the unit's name and GetSufText's after it: code 1 on both sides around
// "Alfa" gives "S.C. Alfa S.R.L.". The upper bound 13 must follow the table's length.
QString GetPrefText(int32_t code) {
    static const char* const texts[] = {"",           "S.C. ",      "P.F. ",     "P.F.A.",     "A.F. ",
                                        "O.N.G./A. ", "O.N.G./F. ", "As. Loc. ", "As. Propr. ", "Cab. Ind. ",
                                        "S.C.A. ",    "As. Agr.",   "As. Coop. ", "Banca "};
    // An unknown form shows as question marks, whereas an unknown suffix in GetSufText simply
    // disappears.
    if (code < 0 || code > 13) return QStringLiteral("??? ");
    return QLatin1String(texts[code]);
}

QString GetSufText(int32_t code) {
    static const char* const texts[] = {"", " S.R.L.", " S.A.", " S.N.C.", " S.C.S.", " S.C.A."};
    if (code < 0 || code > 5) return QString();
    return QLatin1String(texts[code]);
}

void ClearFooterLines(corvalt::print::TabulorGrid* grid, const QFont& font) {
    // The font's size may be a fraction; 8.25 gives 8 and 8.5 gives 9.
    const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
    for (int line = 1; line <= 2; ++line)
        for (int position = 1; position <= 3; ++position) grid->SetFooterText(line, position, QString(), size, false);
}

// ---- Export file

QString ExportFileName() {
    // September 2008 gives IM200809.TXT; the padding keeps the name at a fixed length.
    return QStringLiteral("IM") + QString::number(GCf_A_s).rightJustified(4, QLatin1Char('0')) +
           QString::number(GCf_L_s).rightJustified(2, QLatin1Char('0')) + QStringLiteral(".TXT");
}

namespace {

// How a value is written in the line. Month is a field of the row itself, while Day, MonthOfDate
// and Year are the three pieces of DataIncL.
enum class Form { Month, Number, AsStored, BlankIfEmpty, County, LiqCounty, Day, MonthOfDate, Year };

// `column` points into the field table and is not copied, so that table must outlive kLine.
// `commaAllowed` matters only for the text forms, which pass through checkText.
struct ExportValue {
    const char* column;
    Form form;
    bool commaAllowed = false;
};

// The 47 values of the line in their order, from the row's fields (a date gives three);
// value 3 is CF or CNPA by the unit.
const std::vector<ExportValue> kLine = [] {
    using corvalt::schema::LineValue;
    using Part = declarations::LineItem::Part;
    std::vector<ExportValue> line;
    for (const declarations::LineItem& v : declarations::InspectorateLine(corvalt::schema::kInspectorate)) {
        const corvalt::schema::InspectorateField& f = *v.field;
        // The starting value is what a form without a case below would keep.
        Form form = Form::Number;
        switch (f.form) {
        case LineValue::Month: form = Form::Month; break;
        case LineValue::Number: form = Form::Number; break;
        case LineValue::AsStored: form = Form::AsStored; break;
        case LineValue::BlankIfEmpty: form = Form::BlankIfEmpty; break;
        case LineValue::County: form = Form::County; break;
        case LineValue::LiqCounty: form = Form::LiqCounty; break;
        case LineValue::Date:
            // A date comes as separate items, and the item's part says which piece it stands for;
            // what is neither day nor month is the year.
            form = v.part == Part::Day ? Form::Day : v.part == Part::Month ? Form::MonthOfDate : Form::Year;
            break;
        }
        line.push_back({f.column, form, f.commaAllowed});
    }
    return line;
}();

// Nothing is escaped here, which is why checkText has to refuse a double quote inside the text.
QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A quoted text the file can carry: no double quote, no comma where the window refuses
// one, every character in the code page.
void checkText(const QString& column, const QString& text, bool commaAllowed) {
    // A quote inside the text would end the field early and shift what follows.
    if (text.contains(QLatin1Char('"')))
        throw corvalt::Error(5, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                             QStringLiteral("Campul ") + column + QStringLiteral(" contine ghilimele (\")"));
    if (!commaAllowed && text.contains(QLatin1Char(',')))
        throw corvalt::Error(5, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                             QStringLiteral("Campul ") + column + QStringLiteral(" contine virgula (,)"));
    try {
        // The bytes are thrown away; the call is made for its error. Failing here lets the message
        // name the column, which encoding the whole line later could not do.
        corvalt::CodePage::encode(text);
    } catch (const corvalt::CodePageError& e) {
        const char32_t c = e.character();
        // A zero character means that none is known, and the message then shows an empty pair of
        // quotes.
        const QString shown = c ? QString::fromUcs4(&c, 1) : QString();
        throw corvalt::Error(corvalt::CodePageError::Number, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                             QStringLiteral("Campul ") + column + QStringLiteral(" contine caracterul '") + shown +
                                 QStringLiteral("' care nu exista in pagina de cod ") +
                                 corvalt::CodePage::current());
    }
}

}  // namespace

QString GetExpLineITM(const std::shared_ptr<stravon::DBRecordset>& record) {
    if (!record || record->IsEmpty() || record->Eof())
        throw corvalt::Error(3021, QStringLiteral("Ofrm_DecITM::GetExpLineITM"),
                             QStringLiteral("Nu exista declaratia ITM a lunii"));
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    const bool bankrupt = column(record, QStringLiteral("Falim")).isNumeric() &&
                          column(record, QStringLiteral("Falim")).toDouble() != 0;
    const Value dateValue = column(record, QStringLiteral("DataIncL"));
    // Stays 0, 0, 0 without a date, so the line carries three zeros. 15 March 2009 gives
    // 15,3,2009, with no quotes or padding.
    int y = 0, m = 0, d = 0;
    if (!dateValue.isNull() && !dateValue.isEmpty() && !textOf(dateValue).trimmed().isEmpty())
        dateValue.toDate().ymd(y, m, d);
    QStringList parts;
    for (const ExportValue& e : kLine) {
        QString name = QLatin1String(e.column);
        // Swapped before the column is read, so the place in the line stays the same and only its
        // source changes.
        if (name == QLatin1String("CF") && natural) name = QStringLiteral("CNPA");
        const Value v = column(record, name);
        switch (e.form) {
        case Form::Month:
            // Ln is padded, September being "09"; another field of this form keeps its plain
            // number, also in quotes.
            parts << quoted(name == QLatin1String("Ln") ? twoDigits(v) : plainNumber(v));
            break;
        case Form::Number:
            // A null number leaves nothing between its commas, so the later values keep their
            // places.
            parts << plainNumber(v);
            break;
        case Form::County:
            parts << quoted(twoDigits(v));
            break;
        case Form::LiqCounty:
            // The county is written only for a bankrupt unit (Falim not 0); otherwise the field is
            // one space in quotes.
            parts << quoted(bankrupt ? twoDigits(v) : QStringLiteral(" "));
            break;
        case Form::AsStored:
        case Form::BlankIfEmpty: {
            QString t = textOf(v);
            checkText(name, t, e.commaAllowed);
            // Only BlankIfEmpty turns an empty text into a space; AsStored writes an empty pair of
            // quotes.
            if (e.form == Form::BlankIfEmpty && t.isEmpty()) t = QStringLiteral(" ");
            parts << quoted(t);
            break;
        }
        case Form::Day:
            parts << QString::number(d);
            break;
        case Form::MonthOfDate:
            parts << QString::number(m);
            break;
        case Form::Year:
            parts << QString::number(y);
            break;
        }
    }
    return parts.join(QLatin1Char(','));
}

// Adds the line end that GetExpLineITM leaves out. The row's texts have passed checkText by now,
// so a character the code page lacks has already been reported with its column.
QByteArray EncodeExpLine(const std::shared_ptr<stravon::DBRecordset>& record) {
    return corvalt::CodePage::encode(GetExpLineITM(record) + QStringLiteral("\r\n"));
}

// Setting an empty chooser brings the dialogs back.
void SetFileChooser(FileChooser c) {
    chooser() = std::move(c);
}

QString ChooseSavePath(const QString& title, const QString& proposed, const QString& suffix) {
    namespace fd = corvalt::widgets;
    // A replacement chooser gets the start folder and the proposed name but not `suffix`, which
    // only the dialog receives.
    if (chooser()) {
        const QString path = chooser()(title, fd::StartFolder(fd::FileKind::Declarations), proposed);
        fd::RememberFolder(fd::FileKind::Declarations, path);
        return path;
    }
    return fd::ChooseSaveFile(nullptr, fd::FileKind::Declarations, title, proposed, QString(), nullptr, suffix);
}

QString ChooseSaveFolderPath(const QString& title, const QString& proposed, const QString& suffix) {
    namespace fd = corvalt::widgets;
    const QString month = fd::MonthFolder(fd::FileKind::Declarations, int(GCf_A_s), int(GCf_L_s));
    QString path;
    if (chooser()) {
        path = chooser()(title, month, proposed);
        fd::RememberFolder(fd::FileKind::Declarations, path);
    } else {
        path = fd::ChooseSaveFolder(nullptr, fd::FileKind::Declarations, title, proposed, suffix, month);
    }
    // When the choice was cancelled or lies outside the month folder, that folder is not needed,
    // and DropEmptyMonthFolder is asked to clear it away. Both sides are made absolute, so a
    // relative path does not count as another place.
    if (path.isEmpty() || QFileInfo(path).absolutePath() != QFileInfo(month).absoluteFilePath())
        fd::DropEmptyMonthFolder(month);
    return path;
}

QString FileToWrite(const QString& chosenFolder, const QString& name) {
    // An empty result means "do not write", whether no folder was chosen or MayWriteFile refused
    // the file.
    if (chosenFolder.isEmpty()) return QString();
    QString path = QDir(chosenFolder).filePath(name);
    return corvalt::widgets::MayWriteFile(nullptr, path) ? path : QString();
}

QString CreatedText(const QString& path) {
    // Native separators are for the reader of the message only; the path itself is not changed.
    return QStringLiteral("Fisierul ") + QDir::toNativeSeparators(path) + QStringLiteral(" a fost creat.");
}

}  // namespace modDecITM

}  // namespace corvalt::declarations
