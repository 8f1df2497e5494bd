/*
 * Works out leave advances for one employee from amounts and days that are read from the month
 * tables and can then be edited. Five monthly rows feed three overlapping windows of three rows;
 * each window gives a daily base, which leave days and a percentage turn into an advance. The text
 * boxes are the working storage: the calculations read them and write their results back to them.
 * mode_ is 0 while an employee is shown and -1 otherwise, and it drives both the colour and the
 * clearing when the number is edited. Results are displayed, not saved.
 */
#include "time/annualleave/frmC_CalcAvaCon.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/cxSelectList.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/annualleave/LeaveControls.h"
#include "time/annualleave/mod_Conced.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timeleave {

namespace {

constexpr int kExclamation = 48;
constexpr int kInformation = 64;
// The position is the grid column. The amount boxes span columns 0 and 1, so their month caption
// and their amount share the first two headings.
const char* const kHeadings[8] = {"Luna", "Bz. calcul", "zL", "Bz. zilnica", "pt. luna", "zCO", "%", "Av. CO calc."};

QString name(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

double value(const fernholt::DBTextBox* b) {
    return modGenerals::ValRegional(b->Text());
}

// The month `offset` months from the working month, wrapping over the year.
int16_t monthAt(int offset) {
    // Only the month number is returned, the year is dropped: with January as the working month,
    // offset -1 gives 12 and offset 2 gives 3.
    return int16_t(QDate(GCf_A_s, GCf_L_s, 1).addMonths(offset).month());
}

}  // namespace

// A mean weighted by days, not the mean of three monthly rates: 3000, 4000 and 5000 over 20, 20
// and 10 days give 12000 / 50 = 240, where averaging 150, 200 and 500 would give 283.33. No days
// at all yields 0 instead of a division by zero. A month with zero days still adds its amount.
double frmC_CalcAvaCon::DailyBase(const std::array<double, 3>& amounts, const std::array<double, 3>& days) {
    const double d = days[0] + days[1] + days[2];
    if (d == 0) return 0;
    return modGenerals::RoundHalfUp(Value((amounts[0] + amounts[1] + amounts[2]) / d), 4);
}

// The percentage is a whole figure, 75 for three quarters: 10 days at 240 and 75 give 1800. The
// result is rounded to no decimals, so 5 days at 240.5 and 50, which is 601.25, become 601.
double frmC_CalcAvaCon::Advance(double days, double base, double percent) {
    return modGenerals::RoundHalfUp(Value(days * base * percent / 100.0), 0);
}

// Only builds the controls. Captions, starting values and the action list depend on the working
// month and the session and are left to Init.
frmC_CalcAvaCon::frmC_CalcAvaCon(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CalcAvaCon"));
    setWindowTitle(QStringLiteral("Calcul avans concediu"));
    buildControls();
}

frmC_CalcAvaCon::~frmC_CalcAvaCon() {
    // The focus watcher must not run on a window half taken apart.
    disconnect(qApp, nullptr, this, nullptr);
    Host().logDebug(QStringLiteral("frm_CalcAvaCon:Form_Terminate"));
}

void frmC_CalcAvaCon::buildControls() {
    auto box = [](QWidget* parent, const QString& n, bool enabled) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        b->setEnabled(enabled);
        return b;
    };
    auto* body = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral(" Angajat "), this);
    frame->setObjectName(QStringLiteral("fr_DaSalAng"));
    auto* emp = new QGridLayout(frame);
    DBtx_Marca = box(frame, QStringLiteral("DBtx_Marca"), true);
    DBtx_Marca->setCaption(QStringLiteral("Marca :"));
    DBtx_Nume = box(frame, QStringLiteral("DBtx_Nume"), false);
    DBtx_TipAnga = box(frame, QStringLiteral("DBtx_TipAnga"), false);
    DBtx_TipCon = box(frame, QStringLiteral("DBtx_TipCon"), false);
    DBtx_ProgZil = box(frame, QStringLiteral("DBtx_ProgZil"), false);
    lb_LunAn = new QLabel(frame);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    emp->addWidget(DBtx_Marca, 0, 0);
    emp->addWidget(DBtx_Nume, 0, 1, 1, 2);
    emp->addWidget(lb_LunAn, 0, 3, Qt::AlignRight);
    emp->addWidget(DBtx_TipAnga, 1, 0);
    emp->addWidget(DBtx_TipCon, 1, 1);
    emp->addWidget(DBtx_ProgZil, 1, 2);
    auto* focus = new QCheckBox(frame);
    focus->setObjectName(QStringLiteral("ck_ForFocus"));
    focus->setFixedSize(1, 1);
    focus->setEnabled(false);
    emp->addWidget(focus, 0, 4);
    body->addWidget(frame);

    auto* grid = new QGridLayout();
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QLatin1String(kHeadings[i]), this);
        l->setObjectName(name("lb_Cap", i));
        grid->addWidget(l, 0, i);
    }
    // Each input row pairs an amount with its days under the same index; that index is also the
    // offset the calculations use.
    for (int k = 0; k < 5; ++k) {
        DBtx_BazaConc[size_t(k)] = box(this, name("DBtx_BazaConc", k), true);
        DBtx_ZileLuc[size_t(k)] = box(this, name("DBtx_ZileLuc", k), true);
        grid->addWidget(DBtx_BazaConc[size_t(k)], 1 + k, 0, 1, 2);
        grid->addWidget(DBtx_ZileLuc[size_t(k)], 1 + k, 2);
    }
    // Result row j is drawn level with input row j but draws on input rows j to j + 2.
    for (int j = 0; j < 3; ++j) {
        DBtx_BzZil[size_t(j)] = box(this, name("DBtx_BzZil", j), false);
        lb_luna[size_t(j)] = new QLabel(this);
        lb_luna[size_t(j)]->setObjectName(name("lb_luna", j));
        DBtx_ZileCO[size_t(j)] = box(this, name("DBtx_ZileCO", j), true);
        DBtx_prClc[size_t(j)] = box(this, name("DBtx_prClc", j), true);
        DBtx_AvCon[size_t(j)] = box(this, name("DBtx_AvCon", j), false);
        grid->addWidget(DBtx_BzZil[size_t(j)], 1 + j, 3);
        grid->addWidget(lb_luna[size_t(j)], 1 + j, 4);
        grid->addWidget(DBtx_ZileCO[size_t(j)], 1 + j, 5);
        grid->addWidget(DBtx_prClc[size_t(j)], 1 + j, 6);
        grid->addWidget(DBtx_AvCon[size_t(j)], 1 + j, 7);
    }
    body->addLayout(grid);
    body->addStretch(1);

    // A decimal point can be typed in the amounts alone; days and percentages refuse it, and a
    // minus sign is refused in all of them.
    for (auto* b : DBtx_BazaConc) FieldKeys(this, b, false, [] { return true; });
    for (auto* b : DBtx_ZileLuc) FieldKeys(this, b, false);
    for (auto* b : DBtx_ZileCO) FieldKeys(this, b, false);
    for (auto* b : DBtx_prClc) FieldKeys(this, b, false);
    // Both hooks lead to the same load, but it runs once per key: the second one filters events at
    // the application and swallows a plain Enter or Tab before the box sees it. The first still
    // keeps "." and "-" out of the number.
    EmployeeNumberKeys(this, DBtx_Marca, [this] { LoadMarca(); });
    EmployeeNumberLoads(DBtx_Marca, [this] { LoadMarca(); });
    // Editing the number while an employee is shown drops that employee's figures at once, so they
    // never stand beside another number. In any other mode there is nothing to drop. clear leaves
    // the number box alone, so the handler does not trigger itself.
    connect(DBtx_Marca, &fernholt::DBTextBox::Change, this, [this] {
        if (mode_ != 0) return;
        clear();
        mode_ = -1;
        setColors();
    });
    // Figures are recalculated when the focus leaves a box, not at each keystroke. The signal
    // covers the whole application, so changes that begin outside this window, or with no focused
    // widget, are passed over.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (!old || !isAncestorOf(old)) return;
        // The focus may sit on an editor inside the bound box, so a box counts as left when it is
        // the old widget or contains it.
        auto left = [old](QWidget* b) { return b == old || b->isAncestorOf(old); };
        for (int r = 0; r < 3; ++r)
            if (left(DBtx_BazaConc[size_t(r)]) || left(DBtx_ZileLuc[size_t(r)])) CalcBzZil(r);
        for (int j = 0; j < 3; ++j)
            if (left(DBtx_ZileCO[size_t(j)]) || left(DBtx_prClc[size_t(j)])) CalcAvCon(j);
    });
}

// Puts the window in its state without an employee: mode_ is -1 and the figures are empty until
// LoadMarca succeeds.
bool frmC_CalcAvaCon::Init() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de calcul avans concedii..."));
    setWindowTitle(QStringLiteral("Calcul avans concediu - ") + GCf_DenUnit.toText());
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
    // Rows: the next month, the working month and the three before it.
    for (int k = 0; k < 5; ++k)
        DBtx_BazaConc[size_t(k)]->setCaption(modGenerals::GetMonthName(monthAt(1 - k), false, 0, 10));
    // Advance rows: the month after next, the next month, the working month.
    for (int j = 0; j < 3; ++j)
        lb_luna[size_t(j)]->setText(modGenerals::GetMonthName(monthAt(2 - j), false, 0, 10).trimmed());
    // Set here because clear passes over this one box: days typed for the next month stay in place
    // when another employee is loaded.
    DBtx_ZileLuc[0]->setText(QStringLiteral("0"));
    clear();
    mode_ = -1;
    setColors();
    wfActions* acts = Actions();
    // Events are held back while the list is emptied and refilled, and released once it is
    // complete.
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actRezPontaj"), 118, QStringLiteral("Rezumat"), false, true, true);
    acts->Append(QStringLiteral("actAvans"), 119, QStringLiteral("Avansuri"), false, true, false);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    FinishLoad();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de calcul avans concedii finalizata..."));
    return true;
}

void frmC_CalcAvaCon::OnAfterLoad() {
    TellHostActive();
    DBtx_Marca->setFocus();
}

void frmC_CalcAvaCon::setColors() {
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(mode_));
    setPalette(p);
    setAutoFillBackground(true);
}

// Resets what belongs to an employee. The number, the percentages and the days of the first row
// are left as they are. The type texts fall back to entry 0 of their lists.
void frmC_CalcAvaCon::clear() {
    DBtx_Nume->setText(QString());
    DBtx_TipAnga->setText(OthersUtils::GetDenFromAry(GCf_TipAngaMat, 0));
    DBtx_TipCon->setText(OthersUtils::GetDenFromAry(GCf_TipContrMat, 0));
    DBtx_ProgZil->setText(QStringLiteral("8/8"));
    for (int k = 0; k < 5; ++k) {
        DBtx_BazaConc[size_t(k)]->setText(QStringLiteral("0"));
        if (k > 0) DBtx_ZileLuc[size_t(k)]->setText(QStringLiteral("0"));
    }
    for (int j = 0; j < 3; ++j)
        for (auto* b : {DBtx_BzZil[size_t(j)], DBtx_ZileCO[size_t(j)], DBtx_AvCon[size_t(j)]})
            b->setText(QStringLiteral("0"));
}

// Checks go from cheap to costly: the number, then the right to see the employee, then the query.
// Nothing of the new employee is displayed before all have passed, and each failure ends through
// refuse, which also removes the previous employee's figures.
void frmC_CalcAvaCon::LoadMarca() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    const int32_t m = int32_t(modGenerals::Val(DBtx_Marca->Text()));
    // mode_ is set first, so that a later change of the number box finds no employee shown and its
    // handler returns at once.
    auto refuse = [this](const QString& status) {
        mode_ = -1;
        setColors();
        clear();
        wfZorvexInterface::SetTextLCD(status);
    };
    if (m <= 0) {
        refuse(QStringLiteral("Marca invalida"));
        wfCommon::MsgBoxEx(QStringLiteral("Marca trebuie sa fie pozitiva ..."),
                           QStringLiteral("Marcile trebuie sa fie pozitive si unice, fiind criteriul principal de "
                                          "identificare."),
                           kInformation, kTitle);
        DBtx_Marca->setText(QStringLiteral("0"));
        DBtx_Marca->setFocus();
        return;
    }
    // The leave window's VIP and work-place rules: no other employee's salary is shown.
    if (!EmployeeAllowed(m)) {
        refuse(QString());
        DBtx_Marca->setText(QString());
        return;
    }
    // The number is rewritten in plain form, "0012" as "12". If an employee is still shown, the
    // Change handler would take that for an edit and clear the window, so signals are blocked
    // around it.
    DBtx_Marca->blockSignals(true);
    DBtx_Marca->setText(QString::number(m));
    DBtx_Marca->blockSignals(false);
    // An inner join: an employee of the month without a matching ConcStat row comes back as no row
    // and is reported as not found. The arg calls bind to the last literal only, so the table
    // names are not searched for placeholders.
    const QString sql =
        QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Ps.TipAnga,Ps.TipContr,Ps.Ore_Zi,Ps.Ore_Normat,"
                       "(Ps.SalBaza+Ps.SumSpPerm) AS BzCoLC,Cs.SbSp1,Cs.ZL1,Cs.SbSp2,Cs.ZL2,Cs.SbSp3,Cs.ZL3 FROM ") +
        DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps JOIN ") +
        DBUtils::MonthTable(QStringLiteral("ConcStat")) +
        QStringLiteral(" Cs ON Cs.Cod_Unit=Ps.Cod_Unit AND Cs.Anul=Ps.Anul AND Cs.Luna=Ps.Luna AND Cs.Marca=Ps.Marca"
                       " WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3 AND Ps.Marca=%4")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(m);
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        // The old figures are removed before the message box opens, so they do not stay visible
        // behind it.
        refuse(QStringLiteral("Eroare la obtinere date personale"));
        Host().logError(QStringLiteral("Eroare la obtinere date personale"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date personale"), e.description(), kExclamation, kTitle);
        DBtx_Marca->setFocus();
        return;
    }
    // A missing recordset and an empty one are treated alike, as an employee who is not in this
    // month's payroll.
    if (!rs || rs->Eof()) {
        refuse(QStringLiteral("Marca negasita in salarizare"));
        wfCommon::MsgBoxEx(QStringLiteral("Marca : %1 nu este in salarizare ...").arg(m), QString(), kInformation,
                           kTitle);
        clear();
        return;
    }
    auto f = [&rs](const char* c) { return rs->Fields()->Item(QLatin1String(c))->Value(); };
    // NULL and empty columns count as 0. That includes BzCoLC, which SQL makes NULL as soon as one
    // of its two terms is.
    auto n = [&f](const char* c) {
        const Value v = f(c);
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    };
    // Set only now that a row exists; from here on an edit of the number clears the window.
    mode_ = 0;
    setColors();
    DBtx_Nume->setText(f("Nume_Pren").toText());
    DBtx_TipAnga->setText(OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(n("TipAnga"))));
    DBtx_TipCon->setText(OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(n("TipContr"))));
    DBtx_ProgZil->setText(f("Ore_Zi").toText().trimmed() + QLatin1Char('/') + f("Ore_Normat").toText().trimmed());
    // The present pay serves two rows: the working month and, as an estimate, the month after it.
    const QString current = QString::number(n("BzCoLC"), 'f', 4);
    DBtx_BazaConc[0]->setText(current);
    DBtx_BazaConc[1]->setText(current);
    DBtx_ZileLuc[1]->setText(QString::number(GCf_ZiNorm));
    const char* const amounts[3] = {"SbSp1", "SbSp2", "SbSp3"};
    const char* const days[3] = {"ZL1", "ZL2", "ZL3"};
    // Stored months 1 to 3 fill rows 2 to 4, under the captions of the three months before the
    // working month.
    for (int i = 0; i < 3; ++i) {
        DBtx_BazaConc[size_t(2 + i)]->setText(QString::number(n(amounts[i]), 'f', 4));
        DBtx_ZileLuc[size_t(2 + i)]->setText(QString::number(n(days[i])));
    }
    for (int j = 0; j < 3; ++j)
        for (auto* b : {DBtx_BzZil[size_t(j)], DBtx_ZileCO[size_t(j)], DBtx_AvCon[size_t(j)]})
            b->setText(QStringLiteral("0"));
    // Comes after all the rows are filled, because the calculation reads the boxes. The advances
    // stay at 0 until leave days or a percentage are entered.
    for (int j = 0; j < 3; ++j) CalcBzZil(j);
    if (DBtx_Marca->isEnabled()) DBtx_Marca->setFocus();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
}

// Takes three neighbouring rows from j on, so j may be 0 to 2. With May as the working month the
// rows are June, May, April, March and February: j = 0 averages June, May and April for a July
// advance, and j = 2 averages April, March and February for May.
void frmC_CalcAvaCon::CalcBzZil(int j) {
    std::array<double, 3> a{}, d{};
    for (int i = 0; i < 3; ++i) {
        a[size_t(i)] = value(DBtx_BazaConc[size_t(j + i)]);
        d[size_t(i)] = value(DBtx_ZileLuc[size_t(j + i)]);
    }
    DBtx_BzZil[size_t(j)]->setText(QString::number(DailyBase(a, d), 'f', 4));
}

// Uses the daily base as displayed, already rounded to four decimals, so CalcBzZil has to have run
// for the same j.
void frmC_CalcAvaCon::CalcAvCon(int j) {
    DBtx_AvCon[size_t(j)]->setText(QString::number(
        Advance(value(DBtx_ZileCO[size_t(j)]), value(DBtx_BzZil[size_t(j)]), value(DBtx_prClc[size_t(j)])), 'f', 0));
}

// A number picked from the list goes through LoadMarca like a typed one, with the same access
// checks. A selection that is not confirmed leaves the current employee untouched.
void frmC_CalcAvaCon::RezPontaj() {
    const QString id = QStringLiteral("Corvalt.Rez.SelPers");
    wfZorvexInterface::SetTextLCD(QStringLiteral("Selectie rezumat ..."));
    try {
        const auto item = SelectList().Item(id);
        if (item && item->ShowSelect(QString())) {
            DBtx_Marca->setText(item->ID().toText());
            LoadMarca();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la selectia rezumat - frm_CalcAvaCon::RezPontaj"),
                        e.numberAndDescription());
    }
    // Reached after a choice, a refusal or a caught error alike, so the list entry does not
    // outlive the call.
    SelectList().Remove(id);
    wfZorvexInterface::SetTextLCD(QString());
}

// Actions not named here are passed to the base class, which then has the last word on them.
void frmC_CalcAvaCon::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actCancel")) {
        // Leaves right after close; going on would activate the window that is just being closed.
        Actions()->DisableEvents = true;
        close();
        return;
    }
    if (n == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (n == QLatin1String("actRezPontaj")) {
        RezPontaj();
    } else if (n != QLatin1String("actAvans")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    // Help and the selection list may have taken the activation, so it is brought back to this
    // window.
    corvalt::host::bxActivateWindow(this);
}

}  // namespace corvalt::time::timeleave
