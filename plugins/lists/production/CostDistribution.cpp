/*
 * Shares out the month's accounts over the cost centres by the rule stored for each account, then
 * stores the outcome in a work table and two CSV files. RunCostDistribution builds a Run, whose Go
 * reads centres and accounts, has computeRow fill the amounts, asks before replacing files, and
 * then does the inserts, the procedure call and the file moves under one transaction. The first
 * query fixes the order of the centres; amounts, header, table columns and inserted values follow
 * it by position. A failure while storing or writing rolls the transaction back, and the entry
 * point reports it.
 */
#include "plugins/lists/production/CostDistribution.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <exception>
#include <unordered_map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "platform/widgets/FileDialogs.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/production/ListPanel.h"
#include "shell/wfActions.h"

namespace corvalt::plugins {

using corvalt::Currency;
using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;

}  // namespace corvalt::plugins

namespace corvalt::plugins::quillar929 {

namespace {

// Holds the folder for the whole process; empty means that none was set. Returning a reference
// lets the getter and the setter below share the one static.
QString& folderOverride() {
    static QString folder;
    return folder;
}

QString sqlText(const Value& v) {
    // Null and empty become '' and not NULL, because the work table declares Cont and Den_Cont as
    // NOT NULL. Quotes inside the text are doubled: O'Neil becomes 'O''Neil'.
    if (v.isNull() || v.isEmpty()) return QStringLiteral("''");
    QString t = v.toText();
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString fileText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    // Whole numbers of the two integer types keep their plain text; other numeric types go through
    // Currency, so amounts in the files share one number format.
    if (v.isNumeric() && v.type() != Value::Type::Integer && v.type() != Value::Type::Long)
        return v.toCurrency().toString();
    return v.toText();
}

Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

// Serves one run: it answers the questions of ApplyRule through the DistributionRun interface and
// keeps the centres, the stamp and the cached answers until it is destroyed. A new run starts with
// an empty cache and so sees changed data.
class Run final : public DistributionRun {
public:
    explicit Run(ListPanel& part) : part_(part), ctx_(Library()) {}

    QString Arh() const override { return ctx_.Arh(); }
    int32_t Unit() const override { return ctx_.CCod_Unit.toInt32(); }
    int Year() const override { return ctx_.GCf_A_s; }
    int Month() const override { return ctx_.GCf_L_s; }
    const stravon::DBConnection& Connection() const override { return *ctx_.DBConn; }
    // The rules only read, and many accounts ask the same (a unit's base, the
    // realisations of one account code): each statement runs once a run, and is
    // traced each time it is asked.
    Value Scalar(const QString& sql, bool trace) override {
        const std::vector<std::vector<Value>>& rows = read(sql, trace);
        if (rows.empty() || rows.front().empty()) return Value();
        const Value& v = rows.front().front();
        // A row with a null reads as Null; no row as Empty.
        return v.isEmpty() ? Value::null() : v;
    }
    std::vector<std::vector<Value>> Rows(const QString& sql, bool trace) override { return read(sql, trace); }
    Currency SumOf(const QString& sql, const QString& column) override {
        Currency total;
        // Goes past the cache and the trace. Null and empty values are left out of the sum, and a
        // query without rows gives zero.
        for (auto rs = exec(sql, false); rs && !rs->Eof(); rs->MoveNext()) {
            const Value v = fieldOf(rs, column);
            if (!v.isNull() && !v.isEmpty()) total += v.toCurrency();
        }
        return total;
    }
    void Status(const QString& text) override { ctx_.setStatus(text); }
    void Box(const QString& text) override { wfCommon::MsgBoxEx(text); }

    void Go();

private:
    // The key is the exact SQL text, so two spellings of one statement run twice. The returned
    // reference stays valid while further answers are added, since an unordered_map does not move
    // its elements. A statement that changes data, or that must see changes made during the run,
    // has to use exec instead.
    const std::vector<std::vector<Value>>& read(const QString& sql, bool trace) {
        const auto it = answers_.find(sql);
        if (it != answers_.end()) {
            if (trace) part_.ExecLog(sql);
            return it->second;
        }
        return answers_.emplace(sql, AllRows(exec(sql, trace))).first->second;
    }
    std::shared_ptr<stravon::DBRecordset> exec(const QString& sql, bool trace) {
        // Traced before it runs, so a statement that fails is already in the log.
        if (trace) part_.ExecLog(sql);
        if (!ctx_.DBConn) throw corvalt::Error(91, QString::fromLatin1(kSource), QStringLiteral("Fara conexiune"));
        return ctx_.DBConn->Execute(sql);
    }
    QString key() const {
        // Filter shared by the month's configuration tables. It starts with a blank and ends after
        // a complete condition, so callers append " AND ..." or an ORDER BY directly.
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(Unit()).arg(Year()).arg(Month());
    }
    void earlyEnd(const QString& text) {
        // Status and busy state are reset before the box opens, because the box waits for the
        // user.
        ctx_.setStatus(QString());
        ctx_.SetBusy(false);
        wfCommon::MsgBoxEx(text);
    }
    // The stored statement's `Rezultat` (0 for no row or a null).
    Currency stored(const QString& sql) {
        auto rs = exec(sql, true);
        if (!rs || rs->IsEmpty() || rs->Eof()) return Currency();
        const Value v = fieldOf(rs, QStringLiteral("Rezultat"));
        return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
    }
    void computeRow(AccountRow& row, QStringList& failedAccounts);

    ListPanel& part_;
    ListContext& ctx_;
    std::vector<CostCentre> centres_;
    QString stamp_;
    std::unordered_map<QString, std::vector<std::vector<Value>>> answers_;
};

// Fills the amounts and the total of one account by its ModCalc. Mode 0 hands the rule text to
// ApplyRule; modes 1 and 2 run a stored statement that returns its value as `Rezultat`.
void Run::computeRow(AccountRow& row, QStringList& failedAccounts) {
    auto rule = exec(QStringLiteral("SELECT ModCalc,Tabela1,RegCalc1,Conditia1,Tabela2,RegCalc2,Conditia2 FROM ") +
                         ctx_.Table(QStringLiteral("TervaldCont")) + key() + QStringLiteral(" AND IDCont=%1").arg(row.idCont),
                     false);
    part_.ExecLog(QStringLiteral("1"));
    // An account without a rule row keeps the zero amounts it was created with, and no message is
    // shown.
    if (!rule || rule->IsEmpty() || rule->Eof()) return;
    const Value mode = fieldOf(rule, QStringLiteral("ModCalc"));
    const Value reg = fieldOf(rule, QStringLiteral("RegCalc1"));
    const Value cond = fieldOf(rule, QStringLiteral("Conditia1"));
    const QString regText = reg.isNull() || reg.isEmpty() ? QString() : reg.toText();
    const QString condText = cond.isNull() || cond.isEmpty() ? QString() : cond.toText();
    // A null mode becomes -1, which falls through to the message for unknown modes.
    const int m = mode.isNull() || mode.isEmpty() ? -1 : mode.toInt32();
    if (m == 0) {
        bool failed = false;
        if (!ApplyRule(*this, regText, centres_, row, condText, failed))
            wfCommon::MsgBoxEx(QStringLiteral("Valoare nepermisa la distributia pe CC ..."));
        // texts[0] is the Cont field, the first one Go reads. The account is remembered for the
        // message at the end, and the run goes on with the others.
        if (failed) failedAccounts << fileText(row.texts[0]);
    } else if (m == 1 || m == 2) {
        // The condition comes last so that a centre clause can be appended to it. Placeholders are
        // filled in before that, so the code of a centre is not searched for them.
        const QString sql = ReplacePlaceholders(regText + QLatin1Char(' ') + condText, Arh(), Unit(), Year(), Month());
        row.total = stored(sql);
        for (Currency& c : row.amounts) c = Currency();
        // With three centres and a result of 900, mode 1 gives 0, 0, 900. Mode 2 runs the
        // statement once for the total and once each for the first two centres; the last centre
        // stays at zero, and the total is the statement's own result, not a sum of the centres.
        if (m == 1) {
            if (!row.amounts.empty()) row.amounts.back() = row.total;
        } else {
            for (size_t i = 0; i + 1 < centres_.size(); ++i) row.amounts[i] = stored(sql + CentreClause(centres_[i].code));
        }
    } else {
        wfCommon::MsgBoxEx(QStringLiteral("Mod calcul pentru CONT neimlementat (0-2) ..."));
    }
}

// Order matters here: everything is read and computed first, then the user is asked, and the
// transaction opens last, so no message box of a rule or file question waits while it is open.
void Run::Go() {
    ctx_.setStatus(QStringLiteral("Va rugam sa asteptati, se calculeaza distributia pe Centre de Cost si Conturi..."));
    ctx_.SetBusy(true);
    const QString ccost = ctx_.Table(QStringLiteral("TervaldCCost"));
    auto cc = exec(QStringLiteral("SELECT CentCost, CentCostSAP, ModCalc  FROM ") + ccost + key() +
                       QStringLiteral(" ORDER BY CentCost,ModCalc"),
                   false);
    // The position of a centre in this vector is its index in the amounts of each row and its
    // column in the table and the first file.
    for (; cc && !cc->Eof(); cc->MoveNext()) {
        const Value code = fieldOf(cc, QStringLiteral("CentCost"));
        centres_.push_back({code.isNull() || code.isEmpty() ? QString() : code.toText().trimmed(),
                            fieldOf(cc, QStringLiteral("CentCostSAP"))});
    }
    if (centres_.empty()) {
        earlyEnd(QStringLiteral("Nu exista CENTRE DE COST pentru aceste conditii..."));
        return;
    }
    // The clock is read once, so date and time belong together. Zero filling gives a fixed 14
    // digits: 7 March 2024, 09:05:02 becomes 20240307090502, which prefixes the names of the work
    // table and the result table.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const corvalt::Date now = corvalt::Date::now();
    now.ymd(y, mo, d);
    now.hms(h, mi, s);
    stamp_ = QStringLiteral("%1%2%3%4%5%6")
                 .arg(y, 4, 10, QLatin1Char('0'))
                 .arg(mo, 2, 10, QLatin1Char('0'))
                 .arg(d, 2, 10, QLatin1Char('0'))
                 .arg(h, 2, 10, QLatin1Char('0'))
                 .arg(mi, 2, 10, QLatin1Char('0'))
                 .arg(s, 2, 10, QLatin1Char('0'));
    part_.ExecLog(stamp_);

    // The SELECT, the CREATE and the header are built side by side and must list the same columns
    // in the same order, because the inserts further down name no columns. The zero columns of the
    // SELECT are not read back; the amounts live in AccountRow.
    QString query = QStringLiteral("SELECT IDCont,Cont,Den_Cont, ContNou, Den_ContNou, GLdebit, GLcredit ");
    QString create = QStringLiteral("create table ") + Delimited(stamp_ + QStringLiteral("DistributieCC")) +
                     QStringLiteral(" (\"IDCont\" smallint NOT NULL,  \"Cont\" varchar(50) NOT NULL,  \"Den_Cont\" "
                                    "varchar(128) NOT NULL,  \"ContNou\" varchar(50) NULL, \"Den_ContNou\" varchar(128) "
                                    "NULL,  \"GLdebit\" varchar(10) NULL, \"GLcredit\" varchar(10) NULL");
    QStringList header = {QStringLiteral("IDCont"),      QStringLiteral("Cont"),    QStringLiteral("Den_Cont"),
                          QStringLiteral("ContNou"),     QStringLiteral("Den_ContNou"), QStringLiteral("GLdebit"),
                          QStringLiteral("GLcredit")};
    for (const CostCentre& c : centres_) {
        const QString column = Delimited(QStringLiteral("CC_") + c.code);
        query += QStringLiteral(",CAST(0 AS DECIMAL (15,2)) AS ") + column;
        create += QStringLiteral(", ") + column + QStringLiteral(" decimal(15, 2) NULL ");
        header << QStringLiteral("CC_") + c.code;
    }
    header << QStringLiteral("Total");
    query += QStringLiteral(",CAST(0 AS DECIMAL (15,2)) AS \"Total\" FROM ") + ctx_.Table(QStringLiteral("TervaldCont")) +
             QStringLiteral(" WHERE apare=1 and Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(Unit()).arg(Year()).arg(Month());
    create += QStringLiteral(", \"Total\" decimal(15, 2) NULL ) ");
    part_.ExecLog(query);
    part_.ExecLog(create);

    std::vector<AccountRow> rows;
    for (auto rs = exec(query, false); rs && !rs->Eof(); rs->MoveNext()) {
        AccountRow row;
        row.idCont = fieldOf(rs, QStringLiteral("IDCont")).toInt32();
        // These six texts go into the table and the file in this order, between IDCont and the
        // amounts.
        for (const char* f : {"Cont", "Den_Cont", "ContNou", "Den_ContNou", "GLdebit", "GLcredit"})
            row.texts.push_back(fieldOf(rs, QLatin1String(f)));
        // One zero per centre, which computeRow relies on when it writes by index.
        row.amounts.assign(centres_.size(), Currency());
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        // The empty work table of the run stays.
        exec(create, false);
        earlyEnd(QStringLiteral("Nu exista CONTURI pentru aceste conditii..."));
        return;
    }

    auto real = exec(ctx_.Table(QStringLiteral("Extensii")).prepend(QStringLiteral("SELECT Marca FROM ")) + key() +
                         QStringLiteral(" AND CuReal>0"),
                     false);
    // This is a warning and not an early end: the calculation continues after the box.
    if (!real || real->IsEmpty() || real->Eof()) {
        ctx_.setStatus(QString());
        ctx_.SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista ANGAJATI CU REALIZARI INDIVIDUALE pentru aceste conditii..."));
    }

    QStringList failedAccounts;
    for (AccountRow& row : rows) computeRow(row, failedAccounts);

    // The file's lines and the work table's rows, the procedure and its result in
    // one transaction; the files replace the old ones only when all of it stood.
    QStringList lines{[&] {
        QStringList f;
        for (const QString& h : header) f << CsvField(h);
        return f.join(QLatin1Char(','));
    }()};
    {
        // Six commas stand for the seven empty fields under IDCont to GLcredit, so the first SAP
        // code lands in the eighth field, under the first CC_ column.
        QString sap = QStringLiteral(",,,,,,");
        for (const CostCentre& c : centres_) sap += QLatin1Char(',') + CsvField(fileText(c.sap));
        lines << sap;
    }
    // Written to the trace without being run; the values come from the centres already loaded.
    part_.ExecLog(QStringLiteral("SELECT CentCost, CentCostSAP  FROM ") + ccost + key() +
                  QStringLiteral(" ORDER BY CentCost,ModCalc "));
    // Each file asked about before anything is written or stored, as every other export
    // asks (MayWriteFile): last month's distribution is replaced only on the clerk's Da,
    // and on a Nu nothing of this run is left, the files or the work tables.
    const QString folder = DistributionFolder();
    QString firstPath = QDir(folder).filePath(QStringLiteral("CentCost.csv"));
    QString secondPath = QDir(folder).filePath(QStringLiteral("CentCostSAP.csv"));
    // The busy state is off while the user is asked. The second question is put only after a yes
    // to the first.
    ctx_.SetBusy(false);
    if (!corvalt::widgets::MayWriteFile(nullptr, firstPath) || !corvalt::widgets::MayWriteFile(nullptr, secondPath)) {
        ctx_.setStatus(QStringLiteral("S-a renuntat la distributia pe centre de cost: fisierele existente raman cum "
                                      "erau..."));
        return;
    }
    ctx_.SetBusy(true);
    stravon::DBConnection& conn = *ctx_.DBConn;
    conn.BeginTrans();
    QStringList sapLines;
    try {
        // The table is created inside the transaction, ahead of the inserts and the procedure that
        // depend on it.
        exec(create, false);
        for (const AccountRow& row : rows) {
            QStringList file{QString::number(row.idCont)};
            QStringList values{QString::number(row.idCont)};
            for (const Value& t : row.texts) {
                file << CsvField(fileText(t));
                values << sqlText(t);
            }
            for (const Currency& c : row.amounts) {
                file << c.toString();
                // The table value is rounded to the two decimals of its column, while the file
                // gets the amount as computed: 12.345 is stored as 12.35 but written unrounded.
                values << c.roundHalfUp(2).toString();
            }
            file << row.total.toString();
            values << row.total.roundHalfUp(2).toString();
            lines << file.join(QLatin1Char(','));
            exec(QStringLiteral(" insert into ") + Delimited(stamp_ + QStringLiteral("DistributieCC")) +
                     QStringLiteral(" values (") + values.join(QLatin1Char(',')) + QLatin1Char(')'),
                 true);
        }
        // This line is just the trace text; the actual call follows with typed arguments, so the
        // two have to be kept in step.
        part_.ExecLog(QStringLiteral(" execute [Corvalt_DistributieCC] %1,%2,%3,'%4' , %5")
                          .arg(Unit())
                          .arg(Year())
                          .arg(Month())
                          .arg(stamp_)
                          .arg(ctx_.InArh ? 1 : 0));
        stravon::RoutineArgs args{Value(Unit()), Value(int32_t(Year())), Value(int32_t(Month())), Value(stamp_),
                                  Value(int32_t(ctx_.InArh ? 1 : 0))};
        stravon::CallProcedure(ctx_.DBConn, QStringLiteral("Corvalt_DistributieCC"), args);
        // The procedure gets the stamp, and its result is looked for under that same stamp. Names
        // and values are copied by ordinal, so the second file takes whatever columns the result
        // table has.
        auto result = exec(QStringLiteral("SELECT * FROM ") + Delimited(stamp_ + QStringLiteral("rezultat")), false);
        QStringList names;
        for (int i = 0; i < result->Fields()->Count(); ++i)
            names << CsvField(result->Fields()->Item(Value(int32_t(i)))->Name());
        sapLines << names.join(QLatin1Char(','));
        for (; !result->IsEmpty() && !result->Eof(); result->MoveNext()) {
            QStringList f;
            for (int i = 0; i < result->Fields()->Count(); ++i)
                f << CsvField(fileText(result->Fields()->Item(Value(int32_t(i)))->Value()));
            sapLines << f.join(QLatin1Char(','));
        }
    } catch (...) {
        // Rolls back first and passes the same error on, so that the entry point reports the
        // original cause.
        conn.RollbackTrans();
        throw;
    }

    // A QSaveFile writes to a temporary file and replaces the target on commit; if it is destroyed
    // without one, the target stays untouched. Both files are written in full before either is
    // committed.
    QSaveFile first(firstPath);
    QSaveFile second(secondPath);
    try {
        const QByteArray a = corvalt::CodePage::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        const QByteArray b = corvalt::CodePage::encode(sapLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        for (auto [file, bytes] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
            // A short write counts as a failure too, so a full disk does not leave a cut file in
            // place.
            if (!file->open(QIODevice::WriteOnly) || file->write(*bytes) != bytes->size())
                throw corvalt::Error(75, QString::fromLatin1(kSource), file->fileName() + QStringLiteral(": ") + file->errorString());
        }
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    // The files go into place before the tables' transaction ends: a file that cannot
    // be moved leaves the tables as they were, and the first file as it was.
    QFile previous(first.fileName());
    const bool hadPrevious = previous.exists() && previous.open(QIODevice::ReadOnly);
    // Kept in memory because the commit of the first file overwrites it, and it is needed again if
    // the second one fails.
    const QByteArray previousBytes = hadPrevious ? previous.readAll() : QByteArray();
    // Closed before the commit, since Windows refuses to replace a file that is still open.
    previous.close();
    const bool firstMoved = first.commit();
    // If the first move fails, the second is not tried and there is nothing to put back. If only
    // the second fails, the first file gets its old bytes again, or is removed when there was none
    // before.
    if (!firstMoved || !second.commit()) {
        if (firstMoved) {
            if (hadPrevious) {
                QSaveFile back(first.fileName());
                if (back.open(QIODevice::WriteOnly) && back.write(previousBytes) == previousBytes.size()) back.commit();
            } else {
                QFile::remove(first.fileName());
            }
        }
        conn.RollbackTrans();
        throw corvalt::Error(75, QString::fromLatin1(kSource),
                             QStringLiteral("Fisierele distributiei nu au putut fi scrise in ") + folder);
    }
    conn.CommitTrans();

    ctx_.SetBusy(false);
    // The files and tables are already in place at this point; the box names the accounts whose
    // amounts in them are incomplete.
    if (!failedAccounts.isEmpty())
        wfCommon::MsgBoxEx(QStringLiteral("Distributia are conturi calculate incomplet (regula a esuat): ") +
                           failedAccounts.join(QStringLiteral(", ")));
    ctx_.setStatus(QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."));
}

}  // namespace

// Copies from the current position to the end and leaves the recordset there. A null or empty
// recordset gives no rows, and values keep the order of the columns.
std::vector<std::vector<Value>> AllRows(const std::shared_ptr<stravon::DBRecordset>& rs) {
    std::vector<std::vector<Value>> rows;
    for (; rs && !rs->IsEmpty() && !rs->Eof(); rs->MoveNext()) {
        std::vector<Value> row;
        for (int i = 0; i < rs->Fields()->Count(); ++i) row.push_back(rs->Fields()->Item(Value(int32_t(i)))->Value());
        rows.push_back(std::move(row));
    }
    return rows;
}

// Quoting is needed because the table names start with the digits of the stamp. A quote inside the
// name is doubled: a"b becomes "a""b".
QString Delimited(const QString& name) {
    QString n = name;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString ReplacePlaceholders(QString text, const QString& arh, int32_t unit, int year, int month) {
    // A blank takes the place of the sign for zero and positive numbers, so "Luna={Luna}" with
    // month 3 becomes "Luna= 3". The {Arh} text goes in unchanged, without a blank, so it can form
    // part of a name.
    auto number = [](int64_t v) { return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(v)); };
    const std::pair<QString, QString> pairs[] = {{QStringLiteral("{Arh}"), arh},
                                                 {QStringLiteral("{Cod_Unit}"), number(unit)},
                                                 {QStringLiteral("{Anul}"), number(year)},
                                                 {QStringLiteral("{Luna}"), number(month)}};
    // Upper and lower case are treated alike, so {luna} is replaced as well.
    for (const auto& [from, to] : pairs) text.replace(from, to, Qt::CaseInsensitive);
    return text;
}

QString CsvField(const QString& text) {
    // Text is quoted only when it holds a comma, a quote or a line break: A,B becomes "A,B", while
    // plain text stays as it is.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString DistributionFolder() {
    // A folder set by SetDistributionFolder comes before the base folder of the file dialogs.
    if (!folderOverride().isEmpty()) return folderOverride();
    return corvalt::widgets::BaseFolder();
}

void SetDistributionFolder(const QString& folder) {
    // Stays in force for later runs until it is set again; an empty text brings back the base
    // folder.
    folderOverride() = folder;
}

// Outermost frame of the run: exceptions derived from std::exception end here and do not reach the
// caller.
void RunCostDistribution(ListPanel& part) {
    ListContext& ctx = Library();
    try {
        Run(part).Go();
    } catch (const std::exception& e) {
        // The run ends with nothing half made; the host stays usable.
        int64_t number = 0;
        QString text = QString::fromLocal8Bit(e.what());
        // An Error carries its own number and description, such as 91 for no connection or 75 for
        // a file that could not be written. Other exceptions are reported with number 0 and their
        // what() text.
        if (const auto* err = dynamic_cast<const corvalt::Error*>(&e)) {
            number = err->number();
            text = err->description();
        }
        // Go may have thrown with the busy state on, so it is cleared here before the box opens.
        ctx.SetBusy(false);
        ctx.setStatus(QString());
        ctx.logError(QString::number(number) + QStringLiteral(" - ") + text, QStringLiteral("distributie pe centre de cost"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la distributia pe centre de cost - ") + QString::number(number) +
                           QStringLiteral(" - ") + text);
    }
}

}  // namespace corvalt::plugins::quillar929
