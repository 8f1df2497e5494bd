#include "time/annualleave/frmC_Conced.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "time/annualleave/LeaveControls.h"
#include "time/annualleave/mod_Conced.h"

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timeleave {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kQuestionNoDefault = 292;  // yes/no, question, "no" preselected
constexpr int kIdYes = 6;

// Captions of the day boxes (DBtx_Zco(7) reads "Suplimentar 2" in edition 99).
const char* const kZcoCaptions[8] = {"Normal :", "Corectie :", "Suplimentar :", "Report :",
                                     "Total :",  "Efectuat :", "Ramas :",       "Suplim. 2 :"};

QString name(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(QLatin1String(column))->Value();
}

double num(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

QString whole(double v) {
    return QString::number(std::llround(v));
}

QString amountText(double v, bool newLei) {
    return newLei ? QString::number(v, 'f', 4) : QString::number(std::llround(v));
}

// The save's transaction undone, where one is open.
void rollback() {
    try {
        if (DBConn->InTransaction()) DBConn->RollbackTrans();
    } catch (const corvalt::Error&) {
    }
}

}  // namespace

frmC_Conced::frmC_Conced(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Conced"));
    setWindowTitle(QStringLiteral("Concedii"));
    buildControls();
}

frmC_Conced::~frmC_Conced() {
    // The focus watcher must not run on a window half taken apart.
    disconnect(qApp, nullptr, this, nullptr);
    Host().logDebug(QStringLiteral("Ofrm_Conced::Terminate"));
}

bool frmC_Conced::canWrite() const {
    // Without a menu context the window's own identifier is asked, never an empty one.
    return wfZorvexInterface::HasAccess(aId().isEmpty() ? QStringLiteral("idConced") : aId(), 4);
}

bool frmC_Conced::PanelOpen() const {
    return pict_BzConc && !pict_BzConc->isHidden();
}

// ---- building ----

void frmC_Conced::buildControls() {
    auto box = [this](QWidget* parent, const QString& n, const QString& caption = QString()) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        b->setEnabled(false);
        return b;
    };
    auto* body = new QVBoxLayout(this);

    fr_DaSalAng = new QGroupBox(QStringLiteral("  Angajat  "), this);
    fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    auto* emp = new QGridLayout(fr_DaSalAng);
    DBtx_Marca = box(fr_DaSalAng, QStringLiteral("DBtx_Marca"), QStringLiteral("Marca :"));
    DBtx_Marca->setEnabled(true);
    DBtx_Nume = box(fr_DaSalAng, QStringLiteral("DBtx_Nume"), QStringLiteral("Nume :"));
    DBtx_Ind = box(fr_DaSalAng, QStringLiteral("DBtx_Ind"), QStringLiteral("Ind. :"));
    lb_LunAn = new QLabel(fr_DaSalAng);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    emp->addWidget(DBtx_Marca, 0, 0);
    emp->addWidget(DBtx_Nume, 0, 1, 1, 2);
    emp->addWidget(DBtx_Ind, 0, 3);
    emp->addWidget(lb_LunAn, 0, 4);
    DBtx_TipAnga = box(fr_DaSalAng, QStringLiteral("DBtx_TipAnga"), QStringLiteral("Tip angajare :"));
    DBtx_Retea = box(fr_DaSalAng, QStringLiteral("DBtx_Retea"), QStringLiteral("Retea :"));
    DBtx_TipCon = box(fr_DaSalAng, QStringLiteral("DBtx_TipCon"), QStringLiteral("Tip contract :"));
    emp->addWidget(DBtx_TipAnga, 1, 0, 1, 2);
    emp->addWidget(DBtx_Retea, 1, 2);
    emp->addWidget(DBtx_TipCon, 1, 3, 1, 2);
    DBtx_LocM = box(fr_DaSalAng, QStringLiteral("DBtx_LocM"), QStringLiteral("Loc munca :"));
    DBtx_Func = box(fr_DaSalAng, QStringLiteral("DBtx_Func"), QStringLiteral("Functia :"));
    emp->addWidget(DBtx_LocM, 2, 0, 1, 2);
    emp->addWidget(DBtx_Func, 2, 2, 1, 3);
    auto* top = new QHBoxLayout();
    top->addWidget(fr_DaSalAng, 1);
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->setEnabled(false);
    top->addWidget(ck_ForFocus);
    body->addLayout(top);

    // Days due, taken and remaining, then the compensations.
    auto* days = new QGridLayout();
    for (int i = 0; i < 8; ++i) DBtx_Zco[size_t(i)] = box(this, name("DBtx_Zco", i), QLatin1String(kZcoCaptions[i]));
    for (int i = 0; i < 2; ++i)
        DBtx_zCompCO[size_t(i)] = box(this, name("DBtx_zCompCO", i),
                                      i == 0 ? QStringLiteral("Compensat ani ant. :") : QStringLiteral("Compensat :"));
    // Column 0: the kinds due; column 1: total, taken, compensations, remaining.
    const int kinds[] = {0, 1, 2, 7, 3};
    for (int r = 0; r < 5; ++r) days->addWidget(DBtx_Zco[size_t(kinds[r])], r, 0);
    days->addWidget(DBtx_Zco[4], 0, 1);
    days->addWidget(DBtx_Zco[5], 1, 1);
    days->addWidget(DBtx_zCompCO[0], 2, 1);
    days->addWidget(DBtx_zCompCO[1], 3, 1);
    days->addWidget(DBtx_Zco[6], 4, 1);
    body->addLayout(days);

    // The months: marker row, planned row, taken row.
    auto* months = new QGridLayout();
    lb_Marker = new QLabel(QStringLiteral("v"), this);
    lb_Marker->setObjectName(QStringLiteral("lb_Marker"));
    lb_Marker->setAlignment(Qt::AlignHCenter);
    auto* plan = new QLabel(QStringLiteral("Planificat :"), this);
    plan->setObjectName(QStringLiteral("lb_CoPl"));
    auto* done = new QLabel(QStringLiteral("Efectuat :"), this);
    done->setObjectName(QStringLiteral("lb_CoEf"));
    months->addWidget(plan, 1, 0);
    months->addWidget(done, 2, 0);
    for (int i = 0; i < 13; ++i) {
        DBtx_CoPl[size_t(i)] = box(this, name("DBtx_CoPl", i));
        DBtx_CoEf[size_t(i)] = box(this, name("DBtx_CoEf", i));
        if (i < 12) {
            auto* m = new QLabel(modGenerals::GetMonthName(int16_t(i + 1), false, 0, 3).trimmed(), this);
            m->setObjectName(name("lb_Luna", i));
            m->setAlignment(Qt::AlignHCenter);
            months->addWidget(m, 0, 1 + i);
        }
        months->addWidget(DBtx_CoPl[size_t(i)], 1, 1 + i);
        months->addWidget(DBtx_CoEf[size_t(i)], 2, 1 + i);
    }
    body->addLayout(months);

    auto* base = new QHBoxLayout();
    DBcb_ModKCO = new fernholt::DBComboBox(this);
    DBcb_ModKCO->setObjectName(QStringLiteral("DBcb_ModKCO"));
    DBcb_ModKCO->setEnabled(false);
    DBtx_BzConc = box(this, QStringLiteral("DBtx_BzConc"), QStringLiteral("Baza CO :"));
    DBtx_MedZCo = box(this, QStringLiteral("DBtx_MedZCo"), QStringLiteral("Media zilnica :"));
    DBcb_NrTbCon = new fernholt::DBComboBox(this);
    DBcb_NrTbCon->setObjectName(QStringLiteral("DBcb_NrTbCon"));
    DBcb_NrTbCon->setEnabled(false);
    base->addWidget(DBcb_ModKCO, 2);
    base->addWidget(DBtx_BzConc, 1);
    base->addWidget(DBtx_MedZCo, 1);
    base->addWidget(DBcb_NrTbCon, 1);
    body->addLayout(base);

    // The bases panel, hidden until opened.
    pict_BzConc = new QWidget(this);
    pict_BzConc->setObjectName(QStringLiteral("pict_BzConc"));
    auto* pictLayout = new QVBoxLayout(pict_BzConc);
    fr_BzConc = new QGroupBox(QStringLiteral(" Baze de calcul "), pict_BzConc);
    fr_BzConc->setObjectName(QStringLiteral("fr_BzConc"));
    auto* panel = new QGridLayout(fr_BzConc);
    const char* const headings[3] = {"Luna", "Suma", "Ore"};
    for (int i = 0; i < 3; ++i) {
        lb_BzConc[size_t(i)] = new QLabel(QLatin1String(headings[i]), fr_BzConc);
        lb_BzConc[size_t(i)]->setObjectName(name("lb_BzConc", i));
        panel->addWidget(lb_BzConc[size_t(i)], 0, i);
        DBtx_BzCo[size_t(i)] = box(fr_BzConc, name("DBtx_BzCo", i));
        DBtx_Ore[size_t(i)] = box(fr_BzConc, name("DBtx_Ore", i));
        panel->addWidget(DBtx_BzCo[size_t(i)], 1 + i, 0, 1, 2);
        panel->addWidget(DBtx_Ore[size_t(i)], 1 + i, 2);
        // The day column keeps its place when mode 99 hides it.
        for (QWidget* w : {static_cast<QWidget*>(DBtx_Ore[size_t(i)]), static_cast<QWidget*>(lb_BzConc[size_t(i)])}) {
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
    }
    pictLayout->addWidget(fr_BzConc);
    pict_BzConc->hide();
    body->addWidget(pict_BzConc);
    body->addStretch(1);

    // Keys: "." ignored everywhere but in the panel's amounts in new lei; "-" kept in
    // the day boxes only; Enter moves on.
    for (auto* b : DBtx_Zco) FieldKeys(this, b, true);
    for (auto* b : DBtx_zCompCO) FieldKeys(this, b, false);
    for (auto* b : DBtx_CoPl) FieldKeys(this, b, false);
    for (auto* b : DBtx_CoEf) FieldKeys(this, b, false);
    for (auto* b : DBtx_BzCo) FieldKeys(this, b, false, [] { return GCf_InRon != 0; });
    for (auto* b : DBtx_Ore) FieldKeys(this, b, false);
    EmployeeNumberKeys(this, DBtx_Marca, [this] { LoadMarca(); });
    connect(DBtx_Marca, &fernholt::DBTextBox::Change, this, [this] {
        if (mode_ == -1 || !DBtx_Marca->isEnabled()) return;
        wfZorvexInterface::SetTextLCD(QString());
        clearEmployee();
    });

    // Leaving a box runs its rule.
    // A box of the program taking the focus is no leaving: the rule that showed it
    // would run again behind it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!old || !isAncestorOf(old) || !now || !isAncestorOf(now)) return;
        auto left = [old](QWidget* b) { return b == old || b->isAncestorOf(old); };
        if (mode_ == 2) {
            for (int i : {0, 1, 2, 3, 7})
                if (left(DBtx_Zco[size_t(i)])) CalcZileConc();
            for (auto* b : DBtx_zCompCO)
                if (left(b)) CalcZileConc();
            for (int i = 0; i < 12; ++i) {
                if (left(DBtx_CoPl[size_t(i)])) plannedLeft();
                if (left(DBtx_CoEf[size_t(i)])) takenLeft();
            }
        }
        if (panelMode_ == 2)
            for (int i = 0; i < 3; ++i)
                if (left(DBtx_BzCo[size_t(i)]) || left(DBtx_Ore[size_t(i)])) CalcBzConc();
        if (left(DBtx_Marca) && DBtx_Marca->isEnabled() && mode_ == -1 && !DBtx_Marca->Text().trimmed().isEmpty())
            LoadMarca();
    });
}

void frmC_Conced::browseSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool working = !InArh;
    const bool panel = PanelOpen();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actPrelGenBzConc"), 113, QStringLiteral("PrelGen"), true, working, panel);
    acts->Append(QStringLiteral("actBzConc"), 114, QStringLiteral("BzConc"), false, true,
                 !panel && mode_ == 0 && canWrite() && marca() <= GCf_Vacant.toInt32() &&
                     mod_Conced::IsThreeMonthMode(effectiveMode()));
    acts->Append(QStringLiteral("actPrelBzConc"), 115, QStringLiteral("PrelBzCo"), false, working,
                 panel && !mod_Conced::ColumnsOf(effectiveMode(), GCf_KConcIndiv.toInt32() == 0).amount.isEmpty());
    acts->Append(QStringLiteral("actModConc"), 117, QStringLiteral("Modific"), false, working,
                 (mode_ >= 0 && canWrite() && marca() <= GCf_Vacant.toInt32()) || (panel && canWrite()));
    acts->Append(QStringLiteral("actRezConc"), 118, QStringLiteral("Rezumat"), false, true, !panel);
    acts->Append(QStringLiteral("actCancel"), 121, panel ? QStringLiteral("Revin") : QStringLiteral("Iesire"), false,
                 true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_Conced::setColors() {
    const auto apply = [](QWidget* w, int16_t mode) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(mode));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    const auto color = corvalt::widgets::OleColor(modGenerals::RowColor(mode_));
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_DaSalAng), static_cast<QWidget*>(lb_LunAn)})
        apply(w, mode_);
    for (auto* b : {DBtx_Marca, DBtx_Nume, DBtx_Ind, DBtx_TipAnga, DBtx_Retea, DBtx_TipCon, DBtx_LocM, DBtx_Func,
                    DBtx_BzConc, DBtx_MedZCo})
        b->setBackColor(color);
    for (auto* b : DBtx_Zco) b->setBackColor(color);
    for (auto* b : DBtx_zCompCO) b->setBackColor(color);
    for (auto* b : DBtx_CoPl) b->setBackColor(color);
    for (auto* b : DBtx_CoEf) b->setBackColor(color);
    DBcb_ModKCO->setBackColor(color);
    DBcb_NrTbCon->setBackColor(color);
    if (PanelOpen()) {
        apply(fr_BzConc, panelMode_);
        apply(pict_BzConc, panelMode_);
        const auto pc = corvalt::widgets::OleColor(modGenerals::RowColor(panelMode_));
        for (auto* b : DBtx_BzCo) b->setBackColor(pc);
        for (auto* b : DBtx_Ore) b->setBackColor(pc);
    }
}

bool frmC_Conced::Init() {
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de concedii..."));
        setWindowTitle(QStringLiteral("Concedii - ") + GCf_DenUnit.toText());
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
        for (int n = 1; n <= 3; ++n)
            DBtx_BzCo[size_t(n - 1)]->setCaption(
                modGenerals::GetMonthName(int16_t(mod_Conced::MonthBack(GCf_A_s, GCf_L_s, n).month()), false, 0, 10));
        if (GCf_ModCReal.toInt32() == 99) DBtx_Zco[7]->setCaption(QStringLiteral("Suplimentar 2"));
        unitHeadings();
        // The marker over the current month's column.
        if (auto* grid = qobject_cast<QGridLayout*>(DBtx_CoPl[0]->parentWidget()->layout()->itemAt(2)->layout())) {
            grid->addWidget(lb_Marker, 0, GCf_L_s, Qt::AlignHCenter | Qt::AlignBottom);
            if (auto* l = findChild<QLabel*>(name("lb_Luna", GCf_L_s - 1))) l->setText(l->text() + QStringLiteral(" v"));
        }
        DBcb_ModKCO->setListItems(mod_Conced::ModeList());
        const int nrT = GCf_NrTConc.toInt32();
        QString tables;
        if (nrT >= 2) {
            QStringList items;
            for (int i = 1; i <= nrT; ++i) items << QStringLiteral("%1-Tabela (%1)").arg(i);
            tables = items.join(QLatin1Char(';'));
        } else {
            tables = nrT == 1 ? QStringLiteral("0--din transe-") : QStringLiteral("0--neconfigurat-");
        }
        DBcb_NrTbCon->setListItems(tables);
        const bool comp = GCf_CuCompConc.toInt32() > 0;
        DBtx_zCompCO[1]->setVisible(comp);
        if (!comp) {
            // The remaining days close up into the hidden box's place.
            auto* grid = qobject_cast<QGridLayout*>(DBtx_Zco[6]->parentWidget()->layout()->itemAt(1)->layout());
            if (grid) {
                grid->removeWidget(DBtx_Zco[6]);
                grid->addWidget(DBtx_Zco[6], 3, 1);
            }
        }
        mode_ = -1;
        AfisConc(0);
        browseSet();
        setColors();
        FinishLoad();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei pt. concedii odihna terminata..."));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la incarcarea machetei de concedii - Ofrm_Conced::Init"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei de concedii"), e.numberAndDescription(),
                           kStop, kTitle);
        return false;
    }
}

void frmC_Conced::OnAfterLoad() {
    TellHostActive();
    DBtx_Marca->setFocus();
}

int32_t frmC_Conced::marca() const {
    return int32_t(modGenerals::Val(DBtx_Marca->Text()));
}

int frmC_Conced::effectiveMode() const {
    return mod_Conced::EffectiveMode(GCf_KConcIndiv.toInt32(), GCf_ParticConc.toInt32(),
                                     rcsExt_ && !rcsExt_->Eof() ? int(num(fieldOf(rcsExt_, "ModKConc"))) : -1);
}

int frmC_Conced::chosenMode() const {
    if (GCf_KConcIndiv.toInt32() == 0) return GCf_ParticConc.toInt32();
    const Value id = DBcb_ModKCO->ID();
    return id.isNull() || id.isEmpty() ? GCf_ParticConc.toInt32() : id.toInt32();
}

// ---- the employee ----

void frmC_Conced::clearEmployee() {
    AfisConc(0);
    mode_ = -1;
    setColors();
    browseSet();
}

void frmC_Conced::LoadMarca() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Astepati... Se aduc datele"));
    const int32_t m = marca();
    if (m <= 0) {
        DBtx_Marca->setText(QString());
        DBtx_Marca->setFocus();
        return;
    }
    if (!EmployeeAllowed(m)) {
        DBtx_Marca->setText(QString());
        return;
    }
    DBtx_Marca->setText(QString::number(m));
    const QString key = QStringLiteral(" AND Ps.Anul=%1 AND Ps.Luna=%2 AND Ps.Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(m);
    const QString sql =
        QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Ore_Zi,Ps.zCon_NTot,"
                       "Ps.zCon_CTot,Ps.zCon_STot,Ps.zCon_S2Tot,Ps.zCon_RTot,Ps.zCon_ETot,Lm.Den_LocM,Fu.Den_Func FROM ") +
        DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps LEFT JOIN ") +
        DBUtils::MonthTable(QStringLiteral("LocMunca")) +
        QStringLiteral(" Lm ON Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna"
                       " AND COALESCE(Ps.Cod_LocM,0)=Lm.Cod_LocM LEFT JOIN ") +
        DBUtils::MonthTable(QStringLiteral("Functii")) +
        QStringLiteral(" Fu ON Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna"
                       " AND COALESCE(Ps.Cod_Func,0)=Fu.Cod_Func WHERE Ps.Cod_Unit=%1")
            .arg(CCod_Unit) +
        key;
    try {
        // The rows as the window shows them, read before it reads what it shows: a row
        // changed in between is asked about at the save, never written over.
        watched_ = mod_Conced::WatchedRows(m);
        staff::ReadWatched(watched_);
        rcsAng_ = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        AfisConc(0);
        wfZorvexInterface::SetTextLCD(QString());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date de salarizare ...\r\r") + e.numberAndDescription(),
                           QString(), kStop, kTitle);
        DBtx_Marca->setFocus();
        return;
    }
    if (!rcsAng_ || rcsAng_->Eof()) {
        AfisConc(0);
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(QStringLiteral("Marca : %1 nu este in salarizare ...").arg(m), QString(), kInformation,
                           kTitle);
        AfisConc(0);
        return;
    }
    try {
        const QString where =
            QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(m);
        const QString ext = QStringLiteral("SELECT zConc,ModKConc,BzConc,MedZCo1,zCompConc,zCompCoAnt FROM ") +
                            DBUtils::MonthTable(QStringLiteral("Extensii")) + where;
        if (!makeMissingRows()) {
            AfisConc(0);
            wfZorvexInterface::SetTextLCD(QString());
            return;
        }
        rcsExt_ = DBConn->Execute(ext);
        const QString stat = QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("ConcStat")) + where;
        try {
            rcsStat_ = DBConn->Execute(stat);
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - frm_Conced::GetRcsConcStat"),
                            e.numberAndDescription());
            throw;
        }
        AfisConc(1);
        mode_ = 0;
        browseSet();
        setColors();
        if (DBtx_Marca->isEnabled()) DBtx_Marca->setFocus();
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC::Concedii.DBtx Marca Validate"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la aducerea datelor pentru concedii ...\r\r") +
                               e.numberAndDescription(),
                           QString(), kStop, kTitle);
    }
}

bool frmC_Conced::makeMissingRows() {
    // The employee's extension and leave rows, where his month lacks them: the payroll
    // run computes only an employee with his extension row and writes his leave profile
    // into his leave row, and the salary window makes them too when it shows him. Made
    // through his watched rows, both in one transaction: a month closed or held
    // meanwhile refuses them as it refuses a save, and a failure leaves neither.
    std::vector<staff::WatchedRow> missing;
    for (size_t i = 1; i < watched_.size(); ++i)
        if (watched_[i].read.empty()) missing.push_back(watched_[i]);
    if (missing.empty()) return true;
    const int32_t m = marca();
    QStringList made;
    try {
        // No row of the employee is written over: nothing to ask.
        const staff::SaveStart start =
            staff::BeginWatchedSave(missing, [] { return true; }, [](const staff::WatchedRow&) { return false; });
        if (start == staff::SaveStart::Declined) return false;
        try {
            for (const staff::WatchedRow& r : missing) {
                if (!r.before.empty()) continue;
                if (r.table == watched_[1].table) {
                    ModSQLs::InsExtensiiGol(GCf_A_s, GCf_L_s, m);
                    made << QStringLiteral("extensii");
                } else {
                    ModSQLs::InsConcStatGol(GCf_A_s, GCf_L_s, m);
                    made << QStringLiteral("ConcStat");
                }
            }
            staff::EndWatchedSave(missing, start);
            staff::CommitWatchedSave(missing);
        } catch (...) {
            rollback();
            throw;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC::Concedii.DBtx Marca Validate"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la aducerea datelor pentru concedii ...\r\r") +
                               e.numberAndDescription(),
                           QString(), kStop, kTitle);
        return false;
    }
    // A row made just now is read as made.
    for (const staff::WatchedRow& r : missing)
        for (staff::WatchedRow& w : watched_)
            if (w.table == r.table) w.read = r.read;
    for (const QString& t : made)
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca:%1 nu exista in %2 si a fost adaugata ...").arg(m).arg(t));
    return true;
}

void frmC_Conced::AfisConc(int mode) {
    const bool newLei = GCf_InRon != 0;
    if (mode != 1) {
        for (auto* b : {DBtx_Nume, DBtx_Ind, DBtx_TipAnga, DBtx_Retea, DBtx_TipCon, DBtx_LocM, DBtx_Func})
            b->setText(QString());
        DBtx_BzConc->setText(QStringLiteral("0"));
        DBtx_MedZCo->setText(QStringLiteral("0"));
        DBcb_ModKCO->setID(GCf_ParticConc);
        DBcb_NrTbCon->setID(Value(int32_t(0)));
        for (auto* b : DBtx_Zco) b->setText(QStringLiteral("0"));
        for (auto* b : DBtx_zCompCO) b->setText(QStringLiteral("0"));
        for (auto* b : DBtx_CoPl) b->setText(QStringLiteral("0"));
        for (auto* b : DBtx_CoEf) b->setText(QStringLiteral("0"));
        rcsAng_.reset();
        rcsExt_.reset();
        rcsStat_.reset();
        watched_.clear();
        return;
    }
    DBtx_Nume->setText(fieldOf(rcsAng_, "Nume_Pren").toText());
    DBtx_Ind->setText(fieldOf(rcsAng_, "Ind").toText().trimmed());
    DBtx_TipAnga->setText(OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(num(fieldOf(rcsAng_, "TipAnga")))));
    DBtx_TipCon->setText(OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(num(fieldOf(rcsAng_, "TipContr")))));
    DBtx_Retea->setText(OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(num(fieldOf(rcsAng_, "Retea")))));
    DBtx_LocM->setText(fieldOf(rcsAng_, "Den_LocM").toText());
    DBtx_Func->setText(fieldOf(rcsAng_, "Den_Func").toText());
    DBtx_zCompCO[0]->setText(whole(num(fieldOf(rcsExt_, "zCompCoAnt"))));
    DBtx_zCompCO[1]->setText(whole(num(fieldOf(rcsExt_, "zCompConc"))));
    const int own = int(num(fieldOf(rcsExt_, "ModKConc")));
    DBcb_ModKCO->setID(own == -1 ? GCf_ParticConc : Value(int32_t(own)));
    DBtx_BzConc->setText(amountText(num(fieldOf(rcsExt_, "BzConc")), newLei));
    DBtx_MedZCo->setText(QString::number(num(fieldOf(rcsExt_, "MedZCo1")), 'f', newLei ? 4 : 2));
    const std::pair<int, const char*> due[] = {
        {0, "zCon_NTot"}, {1, "zCon_CTot"}, {2, "zCon_STot"}, {7, "zCon_S2Tot"}, {3, "zCon_RTot"}};
    for (const auto& [i, column] : due) DBtx_Zco[size_t(i)]->setText(whole(num(fieldOf(rcsAng_, column))));
    const QString coPl = fieldOf(rcsStat_, "CoPl").toText();
    const QString coEf = fieldOf(rcsStat_, "CoEf").toText();
    const double zConc = num(fieldOf(rcsExt_, "zConc"));
    for (int i = 1; i <= 12; ++i) {
        DBtx_CoPl[size_t(i - 1)]->setText(QString::number(mod_Conced::DayCell(coPl, i)));
        DBtx_CoEf[size_t(i - 1)]->setText(whole(mod_Conced::TakenShown(coEf, zConc, i, GCf_L_s)));
    }
    DBcb_NrTbCon->setID(GCf_NrTConc.toInt32() >= 2 ? Value(int32_t(num(fieldOf(rcsStat_, "CoNrTransa"))))
                                                   : Value(int32_t(0)));
    plannedLeft();
    takenLeft();
    if (PanelOpen()) fillPanel();
}

// ---- days ----

void frmC_Conced::plannedLeft() {
    double sum = 0;
    for (int i = 0; i < 12; ++i) {
        const double v = modGenerals::ValRegional(DBtx_CoPl[size_t(i)]->Text());
        DBtx_CoPl[size_t(i)]->setText(whole(v));
        sum += v;
    }
    DBtx_CoPl[12]->setText(whole(sum));
}

void frmC_Conced::takenLeft() {
    std::array<double, 12> taken{};
    for (int i = 0; i < 12; ++i) {
        taken[size_t(i)] = modGenerals::ValRegional(DBtx_CoEf[size_t(i)]->Text());
        DBtx_CoEf[size_t(i)]->setText(whole(taken[size_t(i)]));
    }
    DBtx_CoEf[12]->setText(QString::number(mod_Conced::TakenTotal(taken, GCf_L_s)));
    CalcZileConc();
}

void frmC_Conced::CalcZileConc() {
    auto value = [](fernholt::DBTextBox* b) {
        const double v = modGenerals::ValRegional(b->Text().trimmed());
        b->setText(whole(v));
        return v;
    };
    mod_Conced::LeaveDays d;
    d.normal = value(DBtx_Zco[0]);
    d.correction = value(DBtx_Zco[1]);
    d.supplementary = value(DBtx_Zco[2]);
    d.carried = value(DBtx_Zco[3]);
    d.supplementary2 = value(DBtx_Zco[7]);
    d.compensatedPrev = value(DBtx_zCompCO[0]);
    d.compensated = value(DBtx_zCompCO[1]);
    d.taken = modGenerals::ValRegional(DBtx_CoEf[12]->Text());
    DBtx_Zco[4]->setText(whole(mod_Conced::TotalDue(d)));
    DBtx_Zco[5]->setText(whole(d.taken));
    DBtx_Zco[6]->setText(whole(mod_Conced::Remaining(d, GCf_CuCompConc.toInt32() > 0)));
}

void frmC_Conced::enableDays(bool on) {
    DBtx_Marca->setEnabled(!on);
    for (int i : {1, 2, 7, 3}) DBtx_Zco[size_t(i)]->setEnabled(on);
    const bool normal = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("SP_CalculConcediuAnual")) ||
                        GCf_NrTConc.toInt32() == 0;
    DBtx_Zco[0]->setEnabled(on && normal);
    DBtx_zCompCO[0]->setEnabled(on);
    for (int i = 0; i < 12; ++i) {
        DBtx_CoPl[size_t(i)]->setEnabled(on);
        DBtx_CoEf[size_t(i)]->setEnabled(on && i + 1 < GCf_L_s);
    }
    DBcb_ModKCO->setEnabled(on && GCf_KConcIndiv.toInt32() != 0);
}

void frmC_Conced::ModConc() {
    if (InArh || !canWrite()) return;
    if (PanelOpen()) {
        panelMode_ = 2;
        Actions()->SetEditActions(QStringLiteral("actValid"));
        Actions()->show();
        enablePanel(true);
        DBtx_BzCo[0]->setFocus();
        setColors();
        return;
    }
    if (mode_ != 0) return;
    mode_ = 2;
    Actions()->SetEditActions(QStringLiteral("actValid"));
    if (GCf_CuCompConc.toInt32() > 0)
        Actions()->Append(QStringLiteral("actRecCor"), 124, QStringLiteral("Recalcul corectie"), false, true, true);
    Actions()->show();
    enableDays(true);
    (DBtx_Zco[0]->isEnabled() ? DBtx_Zco[0] : DBtx_Zco[1])->setFocus();
    setColors();
}

bool frmC_Conced::beginSave(staff::SaveStart& start) {
    const int32_t m = marca();
    // Rows read for another employee (or none read) count as never read.
    std::vector<staff::WatchedRow> rows = mod_Conced::WatchedRows(m);
    if (watched_.size() != rows.size() || watched_.front().where != rows.front().where) watched_ = std::move(rows);
    // A month row gone is said before any change: a row of its is no change.
    const auto changed = [this](const staff::WatchedRow& r) {
        return !watched_.front().before.empty() && !staff::ChangedColumns(r.read, r.before).isEmpty();
    };
    try {
        start = staff::BeginWatchedSave(
            watched_,
            [&] {
                return wfCommon::MsgBoxEx(mod_Conced::ChangedSinceRead(m, DBtx_Nume->Text().trimmed()), QString(),
                                          staff::kSaveAnywayButtons, kTitle) == kIdYes;
            },
            changed);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la validarea concediilor frm_Conced::ValConc"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea concediilor ...\r\r") + e.numberAndDescription(),
                           QString(), kStop, kTitle);
        return false;
    }
    if (start == staff::SaveStart::Declined) return false;
    if (watched_.front().before.empty()) {
        rollback();
        wfCommon::MsgBoxEx(mod_Conced::NotInTheMonth(m), QString(), kStop, kTitle);
        return false;
    }
    return true;
}

void frmC_Conced::readAgain(const QStringList& columns) {
    if (watched_.size() < 3 || watched_[2].where != mod_Conced::WatchedRows(marca())[2].where) return;
    staff::WatchedRow& leave = watched_[2];
    const staff::RowImage now = staff::ReadRow(leave.table, leave.where);
    for (const QString& column : columns) {
        const auto it = now.find(column.toLower());
        if (it != now.end()) leave.read[it->first] = it->second;
    }
}

bool frmC_Conced::ValConc() {
    // The box being left first runs its rule.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    const bool bases = PanelOpen() && panelMode_ == 2;
    if (!bases && mode_ != 2) {
        ck_ForFocus->setEnabled(false);
        return false;
    }
    staff::SaveStart start = staff::SaveStart::AsRead;
    if (!beginSave(start)) {
        ck_ForFocus->setEnabled(false);
        return false;
    }
    std::optional<mod_Conced::SaveError> err;
    if (bases) {
        mod_Conced::BasesFace f;
        f.marca = marca();
        f.chosenMode = chosenMode();
        for (size_t i = 0; i < 3; ++i) {
            f.amounts[i] = DBtx_BzCo[i]->Text();
            f.days[i] = DBtx_Ore[i]->Text();
        }
        f.base = DBtx_BzConc->Text();
        f.average = DBtx_MedZCo->Text();
        err = mod_Conced::SaveBases(f);
    } else {
        mod_Conced::DaysFace f;
        f.marca = marca();
        f.chosenMode = chosenMode();
        f.normal = DBtx_Zco[0]->Text();
        f.correction = DBtx_Zco[1]->Text();
        f.supplementary = DBtx_Zco[2]->Text();
        f.carried = DBtx_Zco[3]->Text();
        f.taken = DBtx_Zco[5]->Text();
        f.supplementary2 = DBtx_Zco[7]->Text();
        f.compensatedPrev = DBtx_zCompCO[0]->Text();
        f.compensated = DBtx_zCompCO[1]->Text();
        for (int i = 0; i < 12; ++i) {
            f.planned << DBtx_CoPl[size_t(i)]->Text();
            f.takenMonths << DBtx_CoEf[size_t(i)]->Text();
        }
        f.oper = wfZorvexInterface::GetUserName().Account;
        // The cells another program wrote since the window read the row stay as written.
        const auto cell = [](const staff::RowImage& row, const char* column) {
            const auto it = row.find(QLatin1String(column));
            return it == row.end() || it->second.isNull() ? QString() : it->second.toInvariantString();
        };
        f.takenRead = cell(watched_[2].read, "coef");
        f.takenNow = cell(watched_[2].before, "coef");
        f.zConcNow = cell(watched_[1].before, "zconc");
        err = mod_Conced::SaveDays(f);
    }
    if (!err) {
        try {
            staff::EndWatchedSave(watched_, start);
            staff::CommitWatchedSave(watched_);
        } catch (const corvalt::Error& e) {
            err = mod_Conced::SaveError{e.numberAndDescription()};
        }
    }
    ck_ForFocus->setEnabled(false);
    if (err) {
        rollback();
        Host().logError(QStringLiteral("Eroare la validarea concediilor frm_Conced::ValConc"), err->text);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea concediilor ...\r\r") + err->text, QString(), kStop,
                           kTitle);
        return false;
    }
    // The records in memory read the stored values again.
    const int16_t keep = mode_;
    if (PanelOpen() && panelMode_ == 2) {
        panelMode_ = 0;
        enablePanel(false);
        reloadKeepingPanel();
    } else {
        mode_ = 0;
        enableDays(false);
        reloadKeepingPanel();
        DBtx_Marca->setFocus();
    }
    Q_UNUSED(keep);
    browseSet();
    setColors();
    return true;
}

void frmC_Conced::reloadKeepingPanel() {
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(CCod_Unit)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s)
                              .arg(marca());
    DBtx_Marca->blockSignals(true);
    rcsExt_ = DBConn->Execute(QStringLiteral("SELECT zConc,ModKConc,BzConc,MedZCo1,zCompConc,zCompCoAnt FROM ") +
                              DBUtils::MonthTable(QStringLiteral("Extensii")) + where);
    rcsStat_ = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("ConcStat")) + where);
    const QString cols = QStringLiteral(
        "Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Ore_Zi,Ps.zCon_NTot,Ps.zCon_CTot,Ps.zCon_STot,"
        "Ps.zCon_S2Tot,Ps.zCon_RTot,Ps.zCon_ETot");
    const QString den_LocM = fieldOf(rcsAng_, "Den_LocM").toText();
    const QString den_Func = fieldOf(rcsAng_, "Den_Func").toText();
    rcsAng_ = DBConn->Execute(QStringLiteral("SELECT ") + cols +
                              QStringLiteral(",'%1' AS Den_LocM,'%2' AS Den_Func FROM ")
                                  .arg(QString(den_LocM).replace(QLatin1Char('\''), QStringLiteral("''")),
                                       QString(den_Func).replace(QLatin1Char('\''), QStringLiteral("''"))) +
                              DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps") +
                              QString(where).replace(QStringLiteral(" WHERE "), QStringLiteral(" WHERE Ps.")));
    DBtx_Marca->blockSignals(false);
    AfisConc(1);
}

void frmC_Conced::RenuntConc() {
    if (PanelOpen() && panelMode_ == 2) {
        panelMode_ = 0;
        enablePanel(false);
        fillPanel();
    } else {
        ck_ForFocus->setEnabled(true);
        ck_ForFocus->setFocus();
        enableDays(false);
        AfisConc(1);
        mode_ = 0;
        DBtx_Marca->setFocus();
        ck_ForFocus->setEnabled(false);
    }
    browseSet();
    setColors();
}

void frmC_Conced::RecCorConc() {
    const int days = int(std::llround(modGenerals::ValRegional(DBtx_Zco[0]->Text()) + modGenerals::ValRegional(DBtx_Zco[2]->Text()) +
                                      modGenerals::ValRegional(DBtx_Zco[7]->Text())));
    try {
        DBtx_Zco[1]->setText(QString::number(mod_Conced::RecalcCorrection(CCod_Unit, GCf_A_s, GCf_L_s, marca(), days)));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la recalculul corectiei frm_Conced::RecCorConc"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la recalculul corectiei ...\r\r") + e.numberAndDescription(),
                           QString(), kStop, kTitle);
    }
}

// ---- the bases panel ----

void frmC_Conced::enablePanel(bool on) {
    for (auto* b : DBtx_BzCo) b->setEnabled(on);
    for (auto* b : DBtx_Ore) b->setEnabled(on);
    DBtx_BzConc->setEnabled(on);
    DBtx_MedZCo->setEnabled(on);
}

void frmC_Conced::fillPanel() {
    const int mode = effectiveMode();
    const bool unit = GCf_KConcIndiv.toInt32() == 0;
    const mod_Conced::ModeColumns cols = mod_Conced::ColumnsOf(mode, unit);
    const bool newLei = GCf_InRon != 0;
    if (cols.amount.isEmpty()) return;
    for (int n = 1; n <= 3; ++n) {
        const double a = num(rcsStat_->Fields()->Item(cols.amount + QString::number(n))->Value());
        DBtx_BzCo[size_t(n - 1)]->setText(mode == 99 ? QString::number(a, 'f', 3) : amountText(a, newLei));
        if (!cols.days.isEmpty())
            DBtx_Ore[size_t(n - 1)]->setText(whole(num(rcsStat_->Fields()->Item(cols.days + QString::number(n))->Value())));
    }
    DBtx_BzConc->setText(amountText(num(fieldOf(rcsExt_, "BzConc")), newLei));
    DBtx_MedZCo->setText(QString::number(num(fieldOf(rcsExt_, "MedZCo1")), 'f', newLei ? 4 : 2));
}

// Mode 99 keeps coefficients without days: the second heading reads "Coef.", the
// day column goes, and each amount box moves right to end where its day box ended.
void frmC_Conced::arrangePanel(int mode) {
    const bool coefficients = mode == 99;
    lb_BzConc[1]->setText(coefficients ? QStringLiteral("Coef.") : QStringLiteral("Suma"));
    lb_BzConc[2]->setVisible(!coefficients);
    auto* grid = qobject_cast<QGridLayout*>(fr_BzConc->layout());
    for (int i = 0; i < 3; ++i) {
        DBtx_Ore[size_t(i)]->setVisible(!coefficients);
        if (!grid) continue;
        grid->removeWidget(DBtx_BzCo[size_t(i)]);
        grid->addWidget(DBtx_BzCo[size_t(i)], 1 + i, coefficients ? 1 : 0, 1, 2);
    }
}

// The headings as the unit's mode gives them, when every employee follows it.
void frmC_Conced::unitHeadings() {
    if (GCf_KConcIndiv.toInt32() != 0) return;
    const int mode = GCf_ParticConc.toInt32();
    static const int dayModes[] = {5, 6, 7, 71, 72, 80};
    if (std::find(std::begin(dayModes), std::end(dayModes), mode) != std::end(dayModes))
        lb_BzConc[2]->setText(QStringLiteral("Zile"));
    if (mode == 10) lb_BzConc[2]->setText(QStringLiteral("Ore"));
    if (mode == 99) arrangePanel(mode);
}

void frmC_Conced::ShowBzConc() {
    if (mode_ != 0) return;
    mode_ = -1;
    panelMode_ = 0;
    DBtx_Marca->setEnabled(false);
    const int mode = effectiveMode();
    const bool unit = GCf_KConcIndiv.toInt32() == 0;
    const bool dayBased = !mod_Conced::ColumnsOf(mode, unit).days.isEmpty() && mode != 10;
    if (unit && dayBased) lb_BzConc[2]->setText(QStringLiteral("Zile"));
    if (unit && mode == 10) lb_BzConc[2]->setText(QStringLiteral("Ore"));
    arrangePanel(mode);
    pict_BzConc->show();
    fillPanel();
    browseSet();
    setColors();
    pict_BzConc->setFocus();
}

void frmC_Conced::CloseBzConc() {
    pict_BzConc->hide();
    DBtx_Marca->setEnabled(true);
    DBtx_Marca->setFocus();
    mode_ = 0;
    browseSet();
    setColors();
}

void frmC_Conced::CalcBzConc() {
    std::array<QString, 3> amounts, days;
    for (size_t i = 0; i < 3; ++i) {
        amounts[i] = DBtx_BzCo[i]->Text();
        days[i] = DBtx_Ore[i]->Text();
    }
    const bool unit = GCf_KConcIndiv.toInt32() == 0;
    const auto r = mod_Conced::CalcBzConc(amounts, days, chosenMode(), unit, GCf_InRon, GCf_ZiNorm,
                                         num(fieldOf(rcsAng_, "Ore_Zi")));
    for (size_t i = 0; i < 3; ++i) {
        DBtx_BzCo[i]->setText(r.amounts[i]);
        DBtx_Ore[i]->setText(r.days[i]);
    }
    if (!r.base.isEmpty()) DBtx_BzConc->setText(r.base);
    if (!r.average.isEmpty()) DBtx_MedZCo->setText(r.average);
    const QString msg = mod_Conced::BaseMessage(r.kind);
    if (!msg.isEmpty()) wfCommon::MsgBoxEx(msg, QString(), kExclamation, kTitle);
}

void frmC_Conced::PrelBzConc() {
    if (InArh) return;
    const QString question =
        QStringLiteral("Doriti sa preluati bazele de calcul pentru concediu din arhive ?\r\r"
                       "Atentie, aceasta operatie este ireversibila !\r"
                       "Daca nu sunt date in arhiva, se pastreaza datele curente...");
    if (wfCommon::MsgBoxEx(question, QString(), kQuestionNoDefault, kTitle) != kIdYes) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea bazelor de concediu din arhive..."), QString(),
                           kInformation, kTitle);
        return;
    }
    const int mode = effectiveMode();
    const QString stop = mod_Conced::TakeOverStop(mode);
    if (!stop.isEmpty()) {
        wfCommon::MsgBoxEx(stop, QString(), kExclamation, kTitle);
        return;
    }
    // Through the employee's watched rows, as the window's save: rows changed since they
    // were shown are asked about, a month closed meanwhile is said, and the take-over
    // commits with nothing else of the window's.
    staff::SaveStart start = staff::SaveStart::AsRead;
    if (!beginSave(start)) return;
    auto r = mod_Conced::PrelBzConc(marca(), mode);
    // What the window shows stays as it was read; only the columns taken over are read
    // again below.
    std::vector<staff::RowImage> shown;
    for (const staff::WatchedRow& row : watched_) shown.push_back(row.read);
    if (!r.failed) {
        try {
            staff::EndWatchedSave(watched_, start);
            staff::CommitWatchedSave(watched_);
        } catch (const corvalt::Error& e) {
            r.failed = true;
            r.missingMonths.clear();
            r.failure = e.numberAndDescription();
            r.message = QStringLiteral("Eroare la crearea recordset-ului ConcStat\r\r") + r.failure;
        }
    }
    for (size_t i = 0; i < watched_.size() && i < shown.size(); ++i) watched_[i].read = shown[i];
    if (r.failed) {
        rollback();
        Host().logError(QStringLiteral("Eroare la crearea recordset-ului ConcStat - frm_Conced::PrelBzConc"), r.failure);
        wfCommon::MsgBoxEx(r.message, QString(), kStop, kTitle);
        return;
    }
    for (const QString& month : r.missingMonths)
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista date in arhiva - Luna : ") + month + QStringLiteral(" - Marca : ") +
                               QString::number(marca()) + QStringLiteral("\r\rSe pastreaza datele curente..."),
                           QString(), kInformation, kTitle);
    const QString again = QStringLiteral("SELECT * FROM pConcStat WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(CCod_Unit)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s)
                              .arg(marca());
    Host().logDebug(again);
    rcsStat_ = DBConn->Execute(again);
    const mod_Conced::ModeColumns cols = mod_Conced::ColumnsOf(effectiveMode(), true);
    QStringList taken;
    for (int n = 1; n <= 3; ++n) taken << cols.amount + QString::number(n) << QStringLiteral("ZL%1").arg(n);
    readAgain(taken);
    fillPanel();
    CalcBzConc();
}

void frmC_Conced::PrelGenBzConc() {
    if (InArh) return;
    // A month another work holds (or closed meanwhile) is said before the questions: the
    // clerk answers none for a take-over that would be refused.
    QString refusal;
    try {
        refusal = shell::MonthWorkRefusal();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_Conced::PrelGenBzConc"), e.numberAndDescription());
    }
    if (!refusal.isEmpty()) {
        Host().logWarn(QStringLiteral("Preluare refuzata - ") + refusal, QStringLiteral("frm_Conced::PrelGenBzConc"));
        wfCommon::MsgBoxEx(refusal, QString(), kExclamation, kTitle);
        return;
    }
    const QString tail = QStringLiteral("\r\rAtentie, aceasta operatie este ireversibila !\r"
                                        "Daca nu sunt date in arhiva, se pastreaza datele curente...");
    for (const QString& first : {QStringLiteral("Doriti preluarea  generala a bazelor pentru concediu din arhive ?"),
                                 QStringLiteral("Sigur doriti preluarea  generala a bazelor pentru concediu din arhive ?")})
        if (wfCommon::MsgBoxEx(first + tail, QString(), kQuestionNoDefault, kTitle) != kIdYes) {
            wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea bazelor de concediu din arhive..."), QString(),
                               kInformation, kTitle);
            return;
        }
    int employees = 0;
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Se preiau bazele de concediu..."));
    const auto r = mod_Conced::PrelGenBzConc(&employees);
    wfZorvexInterface::Wrk().HideProgress();
    if (r.refused) {
        Host().logWarn(QStringLiteral("Preluare refuzata - ") + r.message, QStringLiteral("frm_Conced::PrelGenBzConc"));
        wfCommon::MsgBoxEx(r.message, QString(), kExclamation, kTitle);
    } else if (r.failed) {
        Host().logError(QStringLiteral("Eroare la crearea recordset-ului ConcStat - frm_Conced::PrelGenBzConc"),
                        r.failure);
        wfCommon::MsgBoxEx(r.message, QString(), kStop, kTitle);
    } else if (employees == 0) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu sunt persoane in salarizare..."), QString(), kInformation, kTitle);
    } else {
        readAgain({QStringLiteral("SbSP1"), QStringLiteral("ZL1"), QStringLiteral("SbSP2"), QStringLiteral("ZL2"),
                   QStringLiteral("SbSP3"), QStringLiteral("ZL3")});
    }
}

// ---- actions ----

void frmC_Conced::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actModConc")) {
        ModConc();
    } else if (n == QLatin1String("actValid")) {
        ValConc();
    } else if (n == QLatin1String("actRenunt")) {
        RenuntConc();
    } else if (n == QLatin1String("actRecCor")) {
        RecCorConc();
    } else if (n == QLatin1String("actBzConc")) {
        ShowBzConc();
    } else if (n == QLatin1String("actPrelBzConc")) {
        PrelBzConc();
    } else if (n == QLatin1String("actPrelGenBzConc")) {
        PrelGenBzConc();
    } else if (n == QLatin1String("actRezConc")) {
        codes::frmC_RezAng picker;
        if (picker.RezInit(this, QStringLiteral("Marca"), Value(DBtx_Marca->Text()))) picker.ShowModal(this);
        if (!picker.RetCod.isNull() && !picker.RetCod.isEmpty()) {
            DBtx_Marca->setText(picker.RetCod.toText());
            LoadMarca();
        }
    } else if (n == QLatin1String("actCancel")) {
        if (PanelOpen()) {
            CloseBzConc();
        } else {
            Actions()->DisableEvents = true;
            close();
            return;
        }
    } else if (n == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

void ShowConcediiModal(QWidget* owner) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca macheta datelor referitoare la concedii"));
    QPointer<wfForm> w = modApp::WindowInstance(QStringLiteral("frmC_Conced"));
    if (!w) {
        auto* created = new frmC_Conced();
        if (!created->Init()) {
            created->deleteLater();
            return;
        }
        w = created;
        modApp::RegisterInstance(QStringLiteral("frmC_Conced"), created);
    }
    w->ShowModal(owner);
}

}  // namespace corvalt::time::timeleave
