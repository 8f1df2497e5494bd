/*
 * Reads, creates and updates the employer's row of the pension declaration for the unit and month
 * held in the globals. The UpdDecCAS2 functions each write one group of columns from a record
 * copy, all through update(), which sorts the columns into flags, texts and numbers and lets an
 * Update object build the statement. SolveRecXA12 makes the row when it is absent and fills it
 * from the unit's data inside a savepoint. Failures end in a log entry, mostly with a message box
 * as well, and are returned as false, null or an empty text rather than thrown.
 */
#include "declarations/modDecCAS.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace modDecCAS {

// Passed to the release step of SolveRecXA12; an empty function unless someone sets it.
std::function<void()> BeforeWorkingMonthRecheck;

namespace {

// The key of the month's row, read from the globals at each call, so a change of month between two
// calls changes the target. It begins with a space because it is appended straight to a table name
// or a SET list: unit 3 in May 2024 gives " WHERE Cod_Unit=3 AND An=2024 AND Ln=5".
QString monthCondition() {
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND An=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ln=") + QString::number(GCf_L_s);
}

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A number as the statement carries it ("1234.5", "-3"); null for an empty value.
// A text that is not a number raises 13 naming the column, before anything runs.
std::optional<QString> checkedNumber(const Value& v, const QString& column) {
    if (v.isNull() || v.isEmpty()) return std::nullopt;
    if (v.type() == Value::Type::Boolean) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.isNumeric()) {
        const double d = v.toDouble();
        // NaN and infinity cannot be written as an SQL number, so they are refused like a text
        // that is no number.
        if (!std::isfinite(d)) throw corvalt::Error(13, QStringLiteral("modDecCAS"), column);
        // Below 1e15 a whole double converts to a 64-bit integer exactly, and no decimals or
        // exponent appear.
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        // Rounded to four decimals, then stripped of trailing zeros: 1234.56789 gives 1234.5679,
        // and 1234.5 goes from 1234.5000 to 1234.5. The point stops the stripping before it
        // reaches the whole part; 0.00001 becomes 0.0000, then "0." and finally 0.
        QString t = QString::number(d, 'f', 4);
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        return t;
    }
    QString t = v.toText().trimmed();
    if (t.isEmpty()) return std::nullopt;
    // A box shows the decimals after a comma or a point; no other sign is a number.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d{1,18}([.,]\\d{1,8})?$"));
    // The result is put into the statement's text and not bound, so only a sign, digits and one
    // separator may pass. "12,5" is accepted and becomes 12.5, while "1.234,50" with its two
    // separators raises the error.
    if (!number.match(t).hasMatch())
        throw corvalt::Error(13, QStringLiteral("modDecCAS"),
                             QStringLiteral("Valoare nenumerica pentru ") + column + QStringLiteral(": ") + t);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    return t;
}

// An empty value becomes the SQL word NULL, which clears the column; numberOrZero is the variant
// that stores 0.
QString numberOrNull(const Value& v, const QString& column) {
    const auto n = checkedNumber(v, column);
    return n ? *n : QStringLiteral("NULL");
}

// An UPDATE of the month's row: number columns as checked literals, texts bound.
class Update {
public:
    explicit Update(const QString& table) : sql_(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")) {}

    // The value is checked when the column is added, so a bad one raises before run() is reached.
    void number(const QString& column, const Value& v) { set(column, numberOrNull(v, column)); }
    void text(const QString& column, const Value& v) {
        set(column, QStringLiteral("?"));
        // The values must be added in the order of their question marks, as they are bound by
        // position. Null and empty both store NULL.
        values_.push_back(v.isNull() || v.isEmpty() ? Value::null() : Value(v.toText()));
    }
    // Stores 1 or 0 and never NULL. A text counts as on when it is "true" in any letter case or a
    // number other than 0; "0", an empty text and other words give 0.
    void flag(const QString& column, const Value& v) {
        bool on = false;
        if (v.type() == Value::Type::Boolean)
            on = v.toBool();
        else if (v.isNumeric())
            on = v.toDouble() != 0;
        else if (!v.isNull() && !v.isEmpty())
            on = v.toText().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                 v.toText().trimmed().toDouble() != 0;
        set(column, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // At least one column must have been added, or the SET list is empty and the statement is not
    // valid SQL. The month is taken from the globals now, not when the object was made.
    void run() {
        stravon::DBStatement st(DBConn, sql_ + monthCondition());
        st.Execute(values_);
    }

private:
    void set(const QString& column, const QString& value) {
        if (!first_) sql_ += QLatin1Char(',');
        first_ = false;
        sql_ += column + QLatin1Char('=') + value;
    }

    QString sql_;
    std::vector<Value> values_;
    bool first_ = true;
};

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(Value(name))->Value();
}

// The columns of the record copy, numbers or texts, in the order given.
bool update(const std::shared_ptr<stravon::DBRecordset>& record, const QString& table, const QStringList& texts, const QStringList& order, const QString& message) {
    try {
        // Raised inside the try, so a missing record is logged and told in the same way as a
        // failed statement.
        if (!record || record->IsEmpty() || record->Eof())
            throw corvalt::Error(3021, QStringLiteral("modDecCAS"), QStringLiteral("Nu exista inregistrarea lunii"));
        Update u(table);
        for (const QString& c : order) {
            // Datorat is the one flag column. A column found neither here nor in the text list is
            // taken as a number, so a new text column must also be added to employerTexts(), or
            // its words raise error 13.
            if (c.compare(QLatin1String("Datorat"), Qt::CaseInsensitive) == 0)
                u.flag(c, field(record, c));
            else if (texts.contains(c, Qt::CaseInsensitive))
                u.text(c, field(record, c));
            else
                u.number(c, field(record, c));
        }
        // The statement runs only after all columns have been read and checked, so one bad value
        // leaves the whole row unchanged.
        u.run();
        return true;
    } catch (const corvalt::Error& e) {
        // A refusal by the month door is told by this call itself, so the log entry and the second
        // box are skipped.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(message, e.numberAndDescription());
        wfCommon::MsgBoxEx(message, e.numberAndDescription(), 16, kTitle, 0);
        return false;
    }
}

QString employerTable() {
    return DBUtils::MonthTable(QStringLiteral("XA12"));
}

// The columns to bind as texts, shared by all the update functions; a name listed here has no
// effect where the order list lacks it. Telefon is a text, for example, while A_Sect and NrF are
// absent and so are written as numbers.
const QStringList& employerTexts() {
    static const QStringList t = names(
        "Den Rj TipD SNume SPrenume SFunc A_Loca A_Str A_Nr A_Bl A_Sc A_Et A_Ap Telefon E_mail A_Jud CodCaen B1 F1 C1 B2 F2 C2 "
        "B3 F3 C3 B4 F4 C4");
    return t;
}

// A value of the employer's data: a text, " " when empty.
QString textOrBlank(const Value& v) {
    const QString t = v.isNull() || v.isEmpty() ? QString() : v.toText();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// A number of the employer's data, 0 when empty.
QString numberOrZero(const Value& v, const QString& column) {
    const auto n = checkedNumber(v, column);
    return n ? *n : QStringLiteral("0");
}

}  // namespace

// Table and condition are fixed at the moment of the call, so the description keeps pointing at
// that month even if the globals change later.
shell::WatchedRow EmployerRow() {
    shell::WatchedRow row;
    row.table = employerTable();
    row.where = monthCondition();
    row.what = QStringLiteral("Randul angajatorului din declaratia CAS a lunii %1")
                   .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
    return row;
}

QString EmployerChangedSinceShownText() {
    return QStringLiteral("Datele angajatorului din declaratia CAS a lunii %1 au fost modificate de la afisare (de alt "
                          "utilizator).")
               .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."))) +
           QStringLiteral("\r\r") + QStringLiteral("Salvati numai ce ati modificat? Celelalte valori raman cum sunt acum.");
}

// A month without a row gives an empty recordset, a failed query gives null and only a log entry;
// callers have to tell the two apart.
std::shared_ptr<stravon::DBRecordset> GetRcsCAS2() {
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM ") + employerTable() + monthCondition());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului RcsCAS2 - Ofrm_DecCAS2::GetRcsCAS2()"),
                        e.numberAndDescription());
        return nullptr;
    }
}

QString GetRepLegCAS(QString& what) {
    // The argument is a reference, so the caller's own variable is turned to upper case.
    what = what.toUpper();
    QString column;
    if (what == QLatin1String("NUME"))
        column = QStringLiteral("SNume");
    else if (what == QLatin1String("PRENUME"))
        column = QStringLiteral("SPrenume");
    else if (what == QLatin1String("FUNCTIE"))
        column = QStringLiteral("SFunc");
    // An unknown name, a failure and a blank stored value all return an empty text; only the first
    // two show a message.
    if (column.isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Parametru incorect modDecCAS::GetRepLegCAS ..."),
                           QStringLiteral("Admise : Nume, Prenume, Functie"), 16, kTitle, 0);
        return QString();
    }
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT SNume,SPrenume,SFunc FROM ") + employerTable() +
                                  monthCondition());
        if (!rs || rs->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("modDecCAS::GetRepLegCAS"),
                                 QStringLiteral("Nu exista inregistrarea angajatorului pentru luna"));
        rs->MoveFirst();
        return rs->GetFldAsString(column).trimmed();
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la obtinerea datelor reprezentantului legal - modDecCAS::GetRepLegCAS ..."),
            e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea datelor reprezentantului legal ..."),
                           e.numberAndDescription(), 16, kTitle, 0);
        return QString();
    }
}

bool UpdDecCAS2_Main(const std::shared_ptr<stravon::DBRecordset>& record) {
    return update(record, employerTable(), employerTexts(), names("Den CF AngPersFiz CNPA Rj Rn Ra"),
                  QStringLiteral("Eroare la actualizarea datelor principale A12::UpdDecCAS2_Main"));
}

// Copies the employer's identity into XA11. The condition names only unit, year and month, so all
// rows of that month there take the same values.
bool DecCAS1_From_2(const std::shared_ptr<stravon::DBRecordset>& record) {
    return update(record, DBUtils::MonthTable(QStringLiteral("XA11")), employerTexts(), names("CF CNPA Rj Rn Ra"),
                  QStringLiteral("Eroare la actualizarea datelor principale A12::DecCAS1_From_2"));
}

// SNume, SPrenume and SFunc are written here and by UpdDecCAS2_Tran as well, so when both run the
// later record copy decides.
bool UpdDecCAS2_Values(const std::shared_ptr<stravon::DBRecordset>& record) {
    return update(
        record, employerTable(), employerTexts(),
        names("NrM FS FSN FSD FSS CASS CASAn CASTotAsig BASSAsig AjutDeces BASS CASS145 CASVir CAAMBP NrCazBoala "
              "NrCazAMBP NrCazPI NrCazSL NrCazIC NrCazCC NrCazAD NrCazRM NrZPBoala NrZPAMBP NrZPPI NrZPSL NrZPIC "
              "NrZPCC NrZPRM SumaBoala SumaAMBP SumaPI SumaSL SumaIC SumaCC SumaAD SumaRM TipD SNume SPrenume SFunc "
              "TPP PCAMBP TPPA CASS145A PFAAMBP NrCazIT NrCazTT NrCazRT NrCazCurs NrPPIT NrPPTT NrPPRT NrPPCC SumaIT "
              "SumaTT SumaRT SumaCurs FAMBPV Datorat TSumaIT TSumaTT TSumaRT TSumaCC TBASS TBASS_N TBASS_D TBASS_S "
              "CASAn_CM Contr_CM"),
        QStringLiteral("Eroare la actualizarea datelor financiare A12::UpdDecCAS2_Values"));
}

// A_Sect is the only number among these columns; the others are bound as texts.
bool UpdDecCAS2_Adr(const std::shared_ptr<stravon::DBRecordset>& record) {
    return update(record, employerTable(), employerTexts(),
                  names("A_Loca A_Str A_Nr A_Bl A_Sc A_Et A_Ap Telefon A_Sect E_mail"),
                  QStringLiteral("Eroare la actualizarea adresei A12::UpdDecCAS2_Adr"));
}

bool UpdDecCAS2_Banks(const std::shared_ptr<stravon::DBRecordset>& record) {
    return update(record, employerTable(), employerTexts(), names("B1 F1 C1 B2 F2 C2 B3 F3 C3 B4 F4 C4"),
                  QStringLiteral("Eroare la actualizarea datelor bancare A12::UpdDecCAS2_Banks"));
}

bool UpdDecCAS2_Tran(const std::shared_ptr<stravon::DBRecordset>& record) {
    return update(record, employerTable(), employerTexts(),
                  names("NrF A_Jud CodCaen DCZZ DCLL DCAA SNume SPrenume SFunc"),
                  QStringLiteral("Eroare la actualizarea datelor de transmitere A12::UpdDecCAS2_Tran"));
}

// An empty prefix means the current table pXA12, any other an archived one: "X" gives pXXA12.
// False means that there was no unit data or that a step failed.
bool SolveRecXA12(const QString& prefix, const std::shared_ptr<stravon::DBRecordset>& unitData) {
    const QString table = QStringLiteral("p") + prefix + QStringLiteral("XA12");
    const bool archived = !prefix.isEmpty();
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        auto exists = DBConn->Execute(QStringLiteral("SELECT Cod_Unit,An,Ln FROM ") + table + monthCondition());
        // An existing row is left exactly as it is, so repeated calls do not overwrite what the
        // clerk has entered.
        if (exists && !exists->IsEmpty()) return true;
        // Unit data given by the caller go before the shared recordset; if neither holds a row,
        // the function returns false without a message.
        const std::shared_ptr<stravon::DBRecordset> unit = unitData ? unitData : modDeclaratii::RstDateUnit;
        if (!unit || unit->IsEmpty()) return false;
        unit->MoveFirst();
        // When the working month has moved on, nothing is written, yet the result is true; so true
        // does not promise that the row exists.
        if (!archived && modDeclaratii::WorkingMonthChanged()) return true;
        // Covers both the insert and the update after it, so that a failure between them does not
        // leave a row with starting values only.
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        bool insert = archived;
        if (!archived) {
            auto n = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS NrInreg FROM CFGCorvalt WHERE CodNod=") +
                                     QString::number(CCod_Unit) + QStringLiteral(" AND AnDeLucru=") +
                                     QString::number(GCf_A_s) + QStringLiteral(" AND LunaDeLucru=") +
                                     QString::number(GCf_L_s));
            // In the current table a row is made only if exactly one CFGCorvalt entry has this
            // unit with this year and month as its working month; an archived table needs no such
            // entry.
            insert = n && !n->IsEmpty() && n->GetFldAsLong(QStringLiteral("NrInreg")) == 1;
        }
        // Starting values: the figures are 0, while Accept_NrM and Accept145 are 1. The update
        // below fills in identity and address and does not touch these two.
        if (insert)
            DBConn->Execute(QStringLiteral("INSERT INTO ") + table +
                            QStringLiteral(" (Cod_Unit,AN,LN,Den,CF,Rj,Ra,Rn,Accept_NrM,NrM,FS,FSN,FSD,FSS,CasVir,"
                                           "Accept145,CASS145,CNPA,A_Loca,A_Str,A_Nr,A_Bl,A_Sc,A_Et,A_Ap,Telefon,A_Jud,"
                                           "A_Sect,E_mail) VALUES (") +
                            QString::number(CCod_Unit) + QLatin1Char(',') + QString::number(GCf_A_s) +
                            QLatin1Char(',') + QString::number(GCf_L_s) +
                            QStringLiteral(",'',0,'',0,0,1,0,0,0,0,0,0,1,0,0,'','','','','','','',NULL,'',0,'')"));

        auto u = [&unit](const char* name) { return unit->Fields()->Item(Value(QString::fromLatin1(name)))->Value(); };
        const Value persFiz = u("PersFiz");
        // An empty PersFiz counts as 0, that is, as an employer identified by CF.
        const double natural = numberOrZero(persFiz, QStringLiteral("PersFiz")).toDouble();
        const Value den = u("DenUnit");
        Update row(table);
        // The name is cut to 30 characters, and an empty one is stored as a single blank.
        row.text(QStringLiteral("Den"), Value(textOrBlank(den).left(30)));
        // Only one of the two identifiers is filled: PersFiz 0 stores the digits of CodFiscal in
        // CF and 0 in CNPA, PersFiz 1 stores 0 in CF and the digits of CNPA in CNPA.
        row.number(QStringLiteral("CF"),
                   Value(natural == 0 ? modDeclaratii::FiscalCodeDigits(u("CodFiscal").toText()) : QStringLiteral("0")));
        row.number(QStringLiteral("CNPA"),
                   Value(natural > 0 ? modDeclaratii::FiscalCodeDigits(u("CNPA").toText()) : QStringLiteral("0")));
        row.text(QStringLiteral("Rj"), Value(textOrBlank(u("Rj"))));
        row.number(QStringLiteral("Rn"), Value(numberOrZero(u("Rn"), QStringLiteral("Rn"))));
        row.number(QStringLiteral("Ra"), Value(numberOrZero(u("Ra"), QStringLiteral("Ra"))));
        const std::pair<const char*, const char*> address[] = {{"A_Loca", "AdrLoc"}, {"A_Str", "AdrStr"},
                                                               {"A_Nr", "AdrNr"},    {"A_Bl", "AdrBl"},
                                                               {"A_Sc", "AdrSc"},    {"A_Et", "AdrEt"},
                                                               {"A_Ap", "AdrAp"}};
        for (const auto& [column, source] : address)
            row.text(QLatin1String(column), Value(textOrBlank(u(source))));
        row.number(QStringLiteral("A_Sect"), Value(numberOrZero(u("AdrSect"), QStringLiteral("AdrSect"))));
        // Trimmed, and unlike the other texts not replaced by a blank when empty.
        const QString telephone = u("Telefon").isNull() || u("Telefon").isEmpty() ? QString() : u("Telefon").toText().trimmed();
        row.text(QStringLiteral("Telefon"), Value(telephone));
        row.text(QStringLiteral("E_mail"), Value(textOrBlank(u("Email"))));
        row.run();

        // The savepoint is released through this shared step, which is also told whether the table
        // is an archived one.
        modDeclaratii::ReleaseInWorkingMonth(*transaction, archived, BeforeWorkingMonthRecheck);
        return true;
    } catch (const corvalt::Error& e) {
        // The rollback comes before any message, so the transaction is not held open while the
        // clerk reads the box. The pointer is null when the failure came before the savepoint was
        // made.
        modDeclaratii::RollbackAfterFailure(transaction.get());
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("Eroare la inserarea inregistrarii pt. declaratia CAS A12 - modDecCAS::SolveRecXA12"),
                        e.numberAndDescription());
        modGenerals::ErrBox(QStringLiteral("modDeclCAS::SolveXA12()"), QString(), false, e);
        return false;
    }
}

}  // namespace modDecCAS

}  // namespace corvalt::declarations
