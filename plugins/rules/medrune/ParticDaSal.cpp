/*
 * Builds the salary-data panel and moves one employee's month row between the table Extensii, the
 * panel's boxes and the recordset rcsAx. RefreshValues reads the row and fills the boxes,
 * RefreshRcs copies the boxes into the recordset, and ValDaSal writes them to the table with an
 * UPDATE. The two code combos show a single row from loadCurrent at first and get their full list
 * from loadWhole when editing is enabled or the list opens. Unit, month and connection come from
 * the shared context and the employee from the host window, so Init must precede any of these
 * reads.
 */
#include "plugins/rules/medrune/ParticDaSal.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/medrune/Medrune.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/wfForm.h"
#include "shell/modGenerals.h"

namespace corvalt::plugins::medrune {

using corvalt::Value;

namespace {

const QString kDaSalTrace = QStringLiteral("xParticDasal");
// The text that stands for "no date" throughout the panel: noDate compares with it literally, so
// whatever empties a date box must write exactly this.
const QString kNoDate = QStringLiteral("0000/00/00");
constexpr corvalt::widgets::OleColor kPanelColor = 0xC0FFFF;

// The keys a text box refuses as typed.
void refuseKeys(fernholt::DBTextBox* box, QString refused) {
    // The handler receives the key code by reference and drops the key by setting it to 0, so it
    // has to run while the box is still emitting; that is what the direct connection ensures.
    QObject::connect(
        box, &fernholt::DBTextBox::KeyPress, box,
        [refused](int16_t& ascii) {
            // Codes of 0 or below are left alone: 0 is a key already dropped, and a negative code
            // would turn into an unrelated character in the cast.
            if (ascii > 0 && refused.contains(QChar(char16_t(ascii)))) ascii = 0;
        },
        Qt::DirectConnection);
}

fernholt::DBTextBox* textBox(QWidget* parent, const char* name, int16_t maxLength) {
    auto* t = new fernholt::DBTextBox(parent);
    t->setObjectName(QLatin1String(name));
    t->setMaxLength(maxLength);
    return t;
}

zenthor::TextDate* dateBox(QWidget* parent, const char* name) {
    auto* d = new zenthor::TextDate(parent);
    d->setObjectName(QLatin1String(name));
    d->setMark(QStringLiteral("/"));
    d->setCDateYMD(kNoDate);
    return d;
}

fernholt::DBCheckBox* checkBox(QWidget* parent, const char* name) {
    auto* c = new fernholt::DBCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QLabel* label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QHBoxLayout* row(QVBoxLayout* column, std::initializer_list<QWidget*> widgets) {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) h->addWidget(w);
    h->addStretch();
    column->addLayout(h);
    return h;
}

// Null and empty both show as an empty box, so the difference between them is lost once a value is
// on the panel.
QString textOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// A stored date as the box shows it, "0000/00/00" when there is none.
QString dateText(const Value& v) {
    // A text column holding only blanks counts as no date too, which keeps it away from the
    // conversion below.
    if (v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty())) return kNoDate;
    int y = 0, m = 0, d = 0;
    v.toDate().ymd(y, m, d);
    // Padded to fixed widths, so 3 May 2024 becomes "2024/05/03", the same shape as the text for
    // no date.
    return QStringLiteral("%1/%2/%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(
        d, 2, 10, QLatin1Char('0'));
}

bool noDate(const zenthor::TextDate* box) {
    return box->CDateYMD() == kNoDate;
}

// The date of a box as a statement takes it: NULL for "0000/00/00", else
// 'yyyy-mm-dd'. A text that is no calendar date stops the save, naming the field.
QString dateLiteral(zenthor::TextDate* box, const QString& field) {
    // Tested first, so an empty box becomes NULL and is not taken for a wrong date.
    if (noDate(box)) return QStringLiteral("NULL");
    QString ymd;
    // A failed conversion is turned into an empty text, so that it ends in the same message as a
    // malformed date, with the field's caption and what was typed.
    try {
        ymd = box->GetCDateYMD();
    } catch (const corvalt::Error&) {
        ymd.clear();
    }
    const QStringList parts = ymd.split(QLatin1Char('-'));
    // The converted date comes with dashes, unlike the slashes shown in the box; anything but
    // three parts with a year in front is refused.
    if (ymd.trimmed().isEmpty() || parts.size() != 3 || parts.at(0).trimmed().isEmpty())
        throw corvalt::plugins::PluginError(
            13, kLibrary + QStringLiteral("::ParticDaSal::ValDaSal"),
            QStringLiteral("Data de la \"") + field + QStringLiteral("\" nu este o data calendaristica: ") +
                box->CDateYMD());
    // The parts are padded again: 2024, 5 and 3 give '2024-05-03' with its quotes, ready to stand
    // in the SET list.
    return QStringLiteral("'%1-%2-%3'")
        .arg(parts.at(0).toInt(), 4, 10, QLatin1Char('0'))
        .arg(parts.at(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts.at(2).toInt(), 2, 10, QLatin1Char('0'));
}

// A combo's chosen code as a statement takes it, NULL when there is none.
QString codeLiteral(const fernholt::DBComboBox* combo) {
    // A chosen ID of 12 gives 12 without quotes; a combo without an ID gives NULL, not 0.
    const Value id = combo->ID();
    if (id.isNull() || id.isEmpty()) return QStringLiteral("NULL");
    return WholeNumber(id.toText());
}

// The text passes through QuoteSql before the outer quotes are added; quoting the finished literal
// instead would alter its own delimiters.
QString textLiteral(const fernholt::DBTextBox* box) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(box->Text()) + QLatin1Char('\'');
}

// Only a value of 1 counts as set; any other state of the box, such as 2, is saved as 0.
QString flagOf(const fernholt::DBCheckBox* box) {
    return QString::number(box->Value() == 1 ? 1 : 0);
}

}  // namespace

// The boxes must exist before they are laid out, registered with addField and coloured, so the
// constructor goes in that order. They are children of the group box, and Qt deletes them with the
// panel.
ParticDaSal::ParticDaSal(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context)
    : RuleControl(parent, std::move(context)) {
    // The size is given in twips: at 15 twips per pixel it comes to 396 by 177 pixels.
    setMinimumSize(int(5940 / API::TwipsPerPixelX()), int(2655 / API::TwipsPerPixelY()));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fr_ParticDaSal = new QGroupBox(QStringLiteral(" &Particularitati "), this);
    fr_ParticDaSal->setObjectName(QStringLiteral("fr_ParticDaSal"));
    fr_ParticDaSal->setStyleSheet(QStringLiteral("QGroupBox#fr_ParticDaSal { font-weight: bold; color: #0000FF; }"));
    outer->addWidget(fr_ParticDaSal);
    auto* column = new QVBoxLayout(fr_ParticDaSal);
    column->setSpacing(2);
    QWidget* f = fr_ParticDaSal;

    auto combo = [f](const char* name, const char* caption) {
        auto* c = new fernholt::DBComboBox(f);
        c->setObjectName(QLatin1String(name));
        c->setCaption(QLatin1String(caption));
        c->setSpeedSearch(true);
        c->setWidthEditor(3500);
        return c;
    };
    DBCb_Acti = combo("DBCb_Acti", "Activit. princip. :");
    DBcb_SSec = combo("DBcb_SSec", "Subsectia :");
    DBtx_TrProf = textBox(f, "DBtx_TrProf", 3);
    DBtx_TrProf->setUpperCase(true);
    TxDt_TrProfDin = dateBox(f, "TxDt_TrProfDin");
    DBck_Deleg = checkBox(f, "DBck_Deleg");
    DB_tx_Clasa = textBox(f, "DB_tx_Clasa", 3);
    DB_tx_Clasa->setUpperCase(true);
    DBtx_Comisia = textBox(f, "DBtx_Comisia", 3);
    DBtx_Comisia->setNumberOnly(true);
    DBtx_Comisia->setAlignment(1);
    DBtx_Comisia->setText(QStringLiteral("0"));
    DBtx_GradProf = textBox(f, "DBtx_GradProf", 10);
    TxDt_GradProfDin = dateBox(f, "TxDt_GradProfDin");
    DBtx_Gradatia = textBox(f, "DBtx_Gradatia", 1);
    DBtx_Gradatia->setNumberOnly(true);
    DBtx_Gradatia->setAlignment(1);
    DBtx_Gradatia->setText(QStringLiteral("0"));
    TxDt_GradatiaDin = dateBox(f, "TxDt_GradatiaDin");
    Label1 = label(f, "Label1", "Obtine venituri si de la alta activitate (dubla partida) :");
    DBck_CuReal = checkBox(f, "DBck_CuReal");
    // Hidden but still a working field: RefreshValues loads CuReal into the box and ValDaSal
    // writes it from there, so removing the box would break both.
    Label1->hide();
    DBck_CuReal->hide();

    column->addWidget(DBCb_Acti);
    column->addWidget(DBcb_SSec);
    row(column, {label(f, "lb_TrProf", "Treapta profesion. :"), DBtx_TrProf, label(f, "lb_TrDin", "din :"),
                 TxDt_TrProfDin, label(f, "lb_Deleg", "Delegat :"), DBck_Deleg});
    row(column, {label(f, "Label2", "Clasa :"), DB_tx_Clasa, label(f, "lb_Comisia", "Sursa de finantare :"),
                 DBtx_Comisia});
    row(column, {label(f, "lb_GradProf", "Grad prof."), DBtx_GradProf, label(f, "lb_GradProfDin", "din :"),
                 TxDt_GradProfDin});
    row(column, {label(f, "lb_Gradatia", "Gradatia"), DBtx_Gradatia, label(f, "lb_GradatiaDin", "din :"),
                 TxDt_GradatiaDin});
    row(column, {Label1, DBck_CuReal});

    // The texts go into statements as typed: the quotes are refused at the keyboard.
    for (fernholt::DBTextBox* t : {DBtx_TrProf, DB_tx_Clasa, DBtx_GradProf}) refuseKeys(t, QStringLiteral("'\""));
    // These two boxes hold whole numbers, so the decimal point and the minus sign are dropped as
    // well.
    for (fernholt::DBTextBox* t : {DBtx_Comisia, DBtx_Gradatia}) refuseKeys(t, QStringLiteral(".-"));

    // The combo, its table, the code column and the name column; both recordsets start null and
    // are filled by loadCurrent and loadWhole. The column names go into the statements and also
    // serve as the combo's field names.
    acti_ = CodeList{DBCb_Acti, QStringLiteral("Activitati"), QStringLiteral("Cod_Acti"), QStringLiteral("Den_Acti"), {}, {}};
    ssec_ = CodeList{DBcb_SSec, QStringLiteral("SSectii"), QStringLiteral("Cod_SSec"), QStringLiteral("Den_SSec"), {}, {}};
    // Opening the list replaces the single row put there by loadCurrent with the month's whole
    // list. The Reported variant is used because an exception must not leave a Qt slot.
    connect(DBCb_Acti, &fernholt::DBComboBox::DropDown, this, [this] { loadWholeReported(acti_); });
    connect(DBcb_SSec, &fernholt::DBComboBox::DropDown, this, [this] { loadWholeReported(ssec_); });

    // The registration order is the tab order. DBtx_Comisia is the one field with a validation, so
    // FinishPendingValidation has an effect only while that box holds the focus.
    addField(DBCb_Acti, true);
    addField(DBcb_SSec, true);
    addField(DBtx_TrProf, true);
    addField(TxDt_TrProfDin, true);
    addField(DBck_Deleg, true);
    addField(DB_tx_Clasa, true);
    addField(DBtx_Comisia, true, [this] { validateComisia(); });
    addField(DBtx_GradProf, true);
    addField(TxDt_GradProfDin, true);
    addField(DBtx_Gradatia, true);
    addField(TxDt_GradatiaDin, true);
    addField(DBck_CuReal, true);
    // The boxes start disabled, on the panel's colour.
    setFrameBackColor(kPanelColor);
    // The boxes are switched directly and not through setFrameEnabled: the frame itself stays
    // enabled, and enabledChanged, which would read the lists, is not called. A later
    // setFrameEnabled(true) opens the boxes, as all were added as editable.
    for (QWidget* w : std::initializer_list<QWidget*>{DBCb_Acti, DBcb_SSec, DBtx_TrProf, TxDt_TrProfDin, DBck_Deleg,
                                                      DB_tx_Clasa, DBtx_Comisia, DBtx_GradProf, TxDt_GradProfDin,
                                                      DBtx_Gradatia, TxDt_GradatiaDin, DBck_CuReal})
        w->setEnabled(false);
    // Comes on top of the base class's own connection to the same signal: that one follows single
    // fields, this one the panel as a whole.
    connect(qApp, &QApplication::focusChanged, this, &ParticDaSal::focusMoved);
}

ParticDaSal::~ParticDaSal() {
    // Focus may still move while the base classes delete the child widgets; by then this part of
    // the object is gone, so the slot must be cut off here.
    disconnect(qApp, &QApplication::focusChanged, this, &ParticDaSal::focusMoved);
}

// A null `now`, as when the application loses the focus, counts as leaving, while moves inside the
// panel do not. It may follow a validation already done by the base class, which is harmless
// because validateComisia gives the same text when repeated.
void ParticDaSal::focusMoved(QWidget* old, QWidget* now) {
    // Leaving the panel validates the funding source again.
    if (old && isAncestorOf(old) && !(now && isAncestorOf(now))) validateComisia();
}

// Rewrites the box as the whole number it starts with: an empty box becomes "0" and "007" becomes
// "7".
void ParticDaSal::validateComisia() {
    DBtx_Comisia->setText(WholeNumber(DBtx_Comisia->Text()));
}

void ParticDaSal::showEvent(QShowEvent* e) {
    RuleControl::showEvent(e);
    // The caption belongs to the host window, so it is set when the panel is shown. A failure is
    // only logged, since an exception must not pass through Qt's event handling.
    try {
        hostWindow<corvalt::plugins::IDaSalHost>().DBcb_LocM().setCaption(QStringLiteral("Sectia :"));
    } catch (const corvalt::Error& err) {
        Host().logError(QStringLiteral("ParticDaSal::Show"), err.numberAndDescription());
    }
}

// Nothing is caught here: on a window that does not offer IDaSalHost the caller receives error
// 438.
void ParticDaSal::xReCalc() {
    auto& host = hostWindow<corvalt::plugins::IDaSalHost>();
    host.CalcSalBz();
    host.CalcSpor();
}

void ParticDaSal::enabledChanged(bool v) {
    // Only enabling needs the full lists. The frame calls this after it has switched the fields,
    // and each list reports its own failure, so one that cannot be read does not keep the other
    // from loading.
    if (!v) return;
    loadWholeReported(ssec_);
    loadWholeReported(acti_);
}

// Reads just the row of the employee's own code, enough to show its name without fetching the
// list. A null code is looked up as 0; errors go to the caller.
void ParticDaSal::loadCurrent(CodeList& list, const Value& code) {
    const auto& ctx = context();
    // For code 7 in Activitati in a current month the statement reads from pActivitati WHERE
    // Cod_Acti=7 plus unit, year and month; in an archived month the table is pArhActivitati.
    list.current = ctx.dbConn->Execute(QStringLiteral("SELECT ") + list.code + QLatin1Char(',') + list.name +
                                       QStringLiteral(" FROM ") + ctx.tableName(list.table) + QStringLiteral(" WHERE ") +
                                       list.code + QLatin1Char('=') + WholeNumber(NullToZero(code).toText()) +
                                       QStringLiteral(" AND Cod_Unit=") + WholeNumber(ctx.CCod_Unit.toText()) +
                                       QStringLiteral(" AND Anul=") + QString::number(ctx.GCf_A_s) +
                                       QStringLiteral(" AND Luna=") + QString::number(ctx.GCf_L_s));
    // The combo shows the name column and answers the code column as its ID, the value that
    // codeLiteral and RefreshRcs take from it.
    list.combo->setDBField(list.name);
    list.combo->setDBIDField(list.code);
    list.combo->setDBSource(list.current);
}

void ParticDaSal::loadWhole(CodeList& list) {
    const auto& ctx = context();
    if (!list.whole) {
        auto rs = ctx.dbConn->Execute(QStringLiteral("SELECT ") + list.code + QLatin1Char(',') + list.name +
                                      QStringLiteral(" FROM ") + ctx.tableName(list.table) +
                                      QStringLiteral(" WHERE Cod_Unit=") + WholeNumber(ctx.CCod_Unit.toText()) +
                                      QStringLiteral(" AND Anul=") + QString::number(ctx.GCf_A_s) +
                                      QStringLiteral(" AND Luna=") + QString::number(ctx.GCf_L_s) +
                                      QStringLiteral(" ORDER BY ") + list.name);
        rs->Fields()->Item(list.code)->setCaption(QStringLiteral("Cod"));
        rs->Fields()->Item(list.name)->setCaption(QStringLiteral("Denumire"));
        // Stored only once the captions are set, so a failed read leaves the list null and the
        // next call tries again.
        list.whole = rs;
    }
    double code = 0;
    // The code comes from the row loaded by RefreshValues, not from the combo. Without a
    // recordset, or with it standing before the first or after the last row, the code stays 0.
    if (auto ax = rcsAx(); ax && !ax->Eof() && !ax->Bof()) code = NumberOf(ax->Fields()->Item(list.code)->Value());
    // An empty list has no row to move to, so positioning is skipped and the combo simply gets the
    // empty source.
    if (!list.whole->IsEmpty()) {
        // A code found at position 4 moves the list there; code 0 is not searched for, and like a
        // code missing from the list it leads to the first row.
        const int32_t pos = code > 0 ? list.whole->Search(Value(list.code), Value(code), 0) : -1;
        if (pos >= 0)
            list.whole->Move(pos);
        else
            list.whole->MoveFirst();
    }
    list.combo->setDBField(list.name);
    list.combo->setDBIDField(list.code);
    list.combo->setDBSource(list.whole);
}

// From the window's own events (editing starts, a list opens) nothing can reach
// the host: a failed read of a list is told here.
void ParticDaSal::loadWholeReported(CodeList& list) {
    try {
        loadWhole(list);
    } catch (const corvalt::Error& e) {
        // The table name is appended to the routine, so the entry tells which list failed, for
        // example "xParticDasal::LoadRcsSSectii".
        reportLoadFailure(kDaSalTrace + QStringLiteral("::LoadRcs") + list.table, e,
                          QStringLiteral("Eroare la obtinerea recordsetului in ParticDaSal..."));
    }
}

void ParticDaSal::RefreshValues(int16_t& aHow) {
    // Zero or a negative aHow only empties the boxes: no statement runs, no host window is needed
    // and rcsAx keeps the recordset it had.
    if (aHow <= 0) {
        DBCb_Acti->setID(Value(int32_t(-1)));
        DBcb_SSec->setID(Value(int32_t(-1)));
        for (fernholt::DBTextBox* t : {DBtx_TrProf, DB_tx_Clasa, DBtx_GradProf}) t->setText(QString());
        for (zenthor::TextDate* d : {TxDt_TrProfDin, TxDt_GradProfDin, TxDt_GradatiaDin}) d->setCDateYMD(kNoDate);
        DBtx_Gradatia->setText(QStringLiteral("0"));
        DBtx_Comisia->setText(QStringLiteral("0"));
        DBck_Deleg->setValue(0);
        DBck_CuReal->setValue(0);
        return;
    }
    const auto& ctx = context();
    const QString marca = hostWindow<corvalt::plugins::IDaSalHost>().DBtx_Marca().Text();
    const QString sql =
        QStringLiteral("SELECT CoSF,Deleg,Cod_Acti,Cod_SSec,TrProf,TrProfDin,Grad,GradDin,CuReal, Clasa, Gradatia, "
                       "GradatiaDin  FROM ") +
        ctx.tableName(QStringLiteral("Extensii")) + QStringLiteral(" WHERE ") + MonthRowWhere(ctx, marca);
    // Traced before it runs, so the statement is in the log even when it fails.
    traceSql(kDaSalTrace + QStringLiteral("::RefreshValues"), sql);
    std::shared_ptr<stravon::DBRecordset> rs;
    // Only the read of the row is reported here; an error while the boxes are being filled goes to
    // the caller. On a failed read the method returns before setRcsAx, so the boxes and the
    // recordset stay as they were.
    try {
        rs = ctx.dbConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        reportLoadFailure(kDaSalTrace + QStringLiteral("::RefreshValues"), e,
                          QStringLiteral("Eroare la obtinerea recordsetului in ParticDaSal..."));
        return;
    }
    // The new row has to be in place before a list opens, because loadWhole takes the code to
    // position on from rcsAx.
    setRcsAx(rs);
    const auto col = [&](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
    loadCurrent(acti_, col("Cod_Acti"));
    loadCurrent(ssec_, col("Cod_SSec"));
    DBtx_TrProf->setText(textOf(col("TrProf")));
    DB_tx_Clasa->setText(textOf(col("Clasa")));
    TxDt_TrProfDin->setCDateYMD(dateText(col("TrProfDin")));
    // NumberOf turns a null flag into 0, so a column never filled shows as an unticked box.
    DBck_Deleg->setValue(int16_t(NumberOf(col("Deleg"))));
    DBtx_GradProf->setText(textOf(col("Grad")));
    TxDt_GradProfDin->setCDateYMD(dateText(col("GradDin")));
    // Null becomes "0" and a fraction is cut off, so the box holds a plain integer, as after the
    // clearing above.
    DBtx_Gradatia->setText(WholeNumber(NullToZero(col("Gradatia")).toText()));
    TxDt_GradatiaDin->setCDateYMD(dateText(col("GradatiaDin")));
    DBtx_Comisia->setText(WholeNumber(NullToZero(col("CoSF")).toText()));
    DBck_CuReal->setValue(int16_t(NumberOf(col("CuReal"))));
}

// Copies the boxes into the recordset without issuing a statement of its own. It does nothing
// until a recordset has been set. An error part way leaves the columns already assigned with their
// new values, and it is reported here, not thrown.
void ParticDaSal::RefreshRcs() {
    auto rs = rcsAx();
    if (!rs) return;
    try {
        const auto set = [&](const char* name, const Value& v) { rs->Fields()->Item(QLatin1String(name))->setValue(v); };
        const auto text = [](const fernholt::DBTextBox* t) {
            // A blank box goes into the recordset as a single space, whereas ValDaSal writes the
            // box's text as it is.
            return Value(t->Text().trimmed().isEmpty() ? QStringLiteral(" ") : t->Text());
        };
        const auto date = [](const zenthor::TextDate* d) {
            // No date becomes null; "2024/05/03" is split at the slashes into 2024, 5 and 3, and a
            // part that is missing counts as 0.
            if (noDate(d)) return Value::null();
            const QStringList ymd = d->CDateYMD().split(QLatin1Char('/'));
            return Value(corvalt::Date::fromYmd(ymd.value(0).toInt(), ymd.value(1).toInt(), ymd.value(2).toInt()));
        };
        set("Cod_Acti", DBCb_Acti->ID());
        set("Cod_SSec", DBcb_SSec->ID());
        set("TrProf", text(DBtx_TrProf));
        set("Clasa", text(DB_tx_Clasa));
        set("Grad", text(DBtx_GradProf));
        set("Gradatia", text(DBtx_Gradatia));
        set("TrProfDin", date(TxDt_TrProfDin));
        set("GradDin", date(TxDt_GradProfDin));
        set("GradatiaDin", date(TxDt_GradatiaDin));
        set("Deleg", Value(int16_t(DBck_Deleg->Value())));
        set("CuReal", Value(int16_t(DBck_CuReal->Value())));
        set("CoSF", Value(DBtx_Comisia->Text()));
    } catch (const corvalt::Error& e) {
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        // The same choice the frame makes for its own entries: the context's services if there are
        // any, else the host object.
        if (context().pWrkSpace)
            context().pWrkSpace->logError(QStringLiteral("ParticDaSal::RefreshRcs"), detail);
        else
            Host().logError(QStringLiteral("ParticDaSal::RefreshRcs"), detail);
        Host().messageBox(QStringLiteral("Eroare - ParticDaSal::RefreshRcs - ") + detail, QString(), 16);
    }
}

// Writes the boxes to the employee's month row in one UPDATE. No error is caught, so a wrong date,
// a window that is no IDaSalHost or a failed statement reaches the caller.
void ParticDaSal::ValDaSal() {
    // A save can start while the cursor is still in the funding-source box; without this step its
    // text would be used before it was turned into a whole number.
    FinishPendingValidation();
    // Every date is read before anything is written.
    const QString trProfDin = dateLiteral(TxDt_TrProfDin, QStringLiteral("Treapta profesion. din"));
    const QString gradDin = dateLiteral(TxDt_GradProfDin, QStringLiteral("Grad prof. din"));
    const QString gradatiaDin = dateLiteral(TxDt_GradatiaDin, QStringLiteral("Gradatia din"));
    const auto& ctx = context();
    // Taken from the host window at the moment of saving, so the row written is that of the
    // employee shown there now, not necessarily the one rcsAx holds.
    const QString marca = hostWindow<corvalt::plugins::IDaSalHost>().DBtx_Marca().Text();
    // The SET list mixes three kinds of value: quoted texts, among them Gradatia, bare integers
    // for the flags and CoSF, and codes or dates that may be NULL. Unit, year, month and employee
    // in the WHERE keep the update to that one month row.
    const QString sql = QStringLiteral("UPDATE ") + ctx.tableName(QStringLiteral("Extensii")) +
                        QStringLiteral(" SET Cod_Acti=") + codeLiteral(DBCb_Acti) +
                        QStringLiteral(", Cod_SSec=") + codeLiteral(DBcb_SSec) +
                        QStringLiteral(", TrProf=") + textLiteral(DBtx_TrProf) +
                        QStringLiteral(", Clasa=") + textLiteral(DB_tx_Clasa) +
                        QStringLiteral(", TrProfDin=") + trProfDin +
                        QStringLiteral(", Deleg=") + flagOf(DBck_Deleg) +
                        QStringLiteral(", Grad=") + textLiteral(DBtx_GradProf) +
                        QStringLiteral(", GradDin=") + gradDin +
                        QStringLiteral(", Gradatia=") + textLiteral(DBtx_Gradatia) +
                        QStringLiteral(", GradatiaDin=") + gradatiaDin +
                        QStringLiteral(", CoSF=") + WholeNumber(DBtx_Comisia->Text()) +
                        QStringLiteral(", CuReal=") + flagOf(DBck_CuReal) +
                        QStringLiteral(" WHERE ") + MonthRowWhere(ctx, marca, QStringLiteral("ANUL"));
    // The complete statement is in the trace before it runs, so a failed save can be followed from
    // the log.
    traceSql(kDaSalTrace + QStringLiteral("::ValDaSal"), sql);
    ctx.dbConn->Execute(sql);
}

}  // namespace corvalt::plugins::medrune
