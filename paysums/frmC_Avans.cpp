/*
 * Shows one employee's advances and bonuses for a month and lets the clerk change them. The table
 * kFields drives nearly all of it: the controls are created, laid out, loaded, enabled and stored
 * by walking its entries. LoadEmployee reads the personal row into pers_ and the extension row
 * into ext_, and ShowValues fills the boxes from those two. mode_ is -1 while no employee is
 * loaded, 0 while one is shown and 2 while one is edited. AvansValid writes the boxes to the
 * database and only after the commit copies them into ext_, so CancelEdit can restore the last
 * loaded or saved values from there.
 */
#include "paysums/frmC_Avans.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"

namespace corvalt::paysums {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;
using sums::on;

namespace {

using Rule = bool (*)();
// The table holds functions and not their results, so each use of a rule reads the settings as
// they stand at that moment.
bool always() { return true; }
bool cuAvans() { return on(GCf_CuAvans); }
// The planned advance depends on both switches: with GCf_CuAvans off it stays hidden whatever
// GCf_CuAvansPlan says.
bool cuAvaPlan() { return on(GCf_CuAvans) && on(GCf_CuAvansPlan); }
bool cuAvaCon() { return on(GCf_CuAvaCon); }
bool cuPremCon() { return on(GCf_CuPremCon); }
bool cuStimul() { return on(GCf_CuStimul); }
bool cuPremVac() { return on(GCf_CuPremVac); }
bool cuPremAn() { return on(GCf_CuPremAn); }
bool cuPremSpec() { return on(GCf_CuPremSpec); }
bool cuPremCadou() { return on(GCf_CuPremCadou); }
bool cuBenef() { return on(GCf_CuBenef); }
// Null and empty are ruled out before the conversion, so a missing setting simply hides the bonus
// group.
bool edition252() { return !GCf_ModCReal.isNull() && !GCf_ModCReal.isEmpty() && GCf_ModCReal.toDouble() == 252; }

// The values double as indexes into the frames array in build(), and ArrangeFields counts through
// the first two. A new or moved value has to be matched in both places.
enum Frame { Ava, Prem, Bonus };

// One sum of the window: its controls, its columns and its rules. card and cardColumn are either
// both set or both null; some loops test one and then use the other, so an entry with just one of
// them would pass a null pointer on.
struct Field {
    Frame frame;
    const char* caption;
    const char* box;
    const char* column;
    const char* card;  // the "/card" check box
    const char* cardColumn;
    Rule shown;
    bool minus;     // "-" may be typed
    // Does not repeat the shown rule for most entries: SetEditable tests shown first, while
    // watchedRowsOf asks editable alone.
    Rule editable;  // besides being shown
};

// With GCf_CuPrAvans on, the planned advance is still shown but its box stays disabled, and its
// column is passed to the watched row as a computed one.
bool planTyped() { return cuAvaPlan() && !on(GCf_CuPrAvans); }

// clang-format off
const Field kFields[] = {
    {Ava, "Avans planificat :", "DBtx_AvaPlan", "AvaPlan", nullptr, nullptr, cuAvaPlan, false, planTyped},
    {Ava, "Avans ridicat :", "DBtx_Avans", "Avans", "ck_AvansPC", "AvansPC", cuAvans, true, always},
    {Ava, "Avans concediu :", "DBtx_AvaCon", "AvaCon", "ck_AvaConPC", "AvaConPC", cuAvaCon, false, always},
    {Ava, "Alte sume in avans :", "DBtx_AlteAva", "AlteAvans", "ck_AlteAvaPC", "AlteAvansPC", always, false, always},
    {Prem, "Premiu Brut (1):", "DBtx_PremBr(0)", "PremBrut1", nullptr, nullptr, always, false, always},
    {Prem, "Din care in av. (1) :", "DBtx_PremAv(0)", "PremAva1", "ck_PremAvaPC(0)", "PremAva1PC", always, false, always},
    {Prem, "Premiu brut (2) :", "DBtx_PremBr(1)", "PremBrut2", nullptr, nullptr, always, false, always},
    {Prem, "Din care in av. (2) :", "DBtx_PremAv(1)", "PremAva2", "ck_PremAvaPC(1)", "PremAva2PC", always, false, always},
    {Prem, "Prima de concediu :", "DBtx_PrCoBr", "PremCon", nullptr, nullptr, cuPremCon, false, always},
    {Prem, "Din care in avans :", "DBtx_PrCoNet", "PremConNet", "ck_PremConNetPC", "PremConNetPC", cuPremCon, false, always},
    {Prem, "Stimulente (brut) :", "DBtx_Stimulente", "Stimulente", nullptr, nullptr, cuStimul, false, always},
    {Prem, "Din care in avans :", "DBtx_StimAva", "StimAva", "ck_StimAvaPc", "StimAvaPC", cuStimul, false, always},
    {Prem, "Prima de vacanta :", "DBtx_PremVac", "PremVac", nullptr, nullptr, cuPremVac, true, always},
    {Prem, "Din care in avans :", "DBtx_PremVacAva", "PremVacAva", "ck_PremVacAvaPC", "PremVacAvaPC", cuPremVac, false, always},
    {Prem, "Premiu anual :", "DBtx_PremAn", "PremAn", nullptr, nullptr, cuPremAn, false, always},
    {Prem, "Din care in avans :", "DBtx_PremAnAva", "PremAnAva", "ck_PremAnAvaPC", "PremAnAvaPC", cuPremAn, false, always},
    {Prem, "Premii speciale :", "DBtx_PremSpec", "PremSpec", nullptr, nullptr, cuPremSpec, false, always},
    {Prem, "Pentru persoane :", "DBtx_PremSpecPers", "PremSpecNI", nullptr, nullptr, cuPremSpec, false, always},
    {Prem, "Premii neimp. cu plata contrib", "DBtx_PremCadou", "PremCadou", nullptr, nullptr, cuPremCadou, false, always},
    {Prem, "Beneficii :", "DBtx_Benef", "Benef", nullptr, nullptr, cuBenef, false, always},
    {Bonus, "Bonus realizari :", "DBtx_B_TotalR", "B_TotalR", nullptr, nullptr, edition252, false, always},
    {Bonus, "Bonus sarbatoare :", "DBtx_B_Sarb", "B_Sarb", nullptr, nullptr, edition252, false, always},
    {Bonus, "Bonus pompieri :", "DBtx_B_Pomp", "B_Pomp", nullptr, nullptr, edition252, false, always},
    {Bonus, "Bonus sfarsit an :", "DBtx_B_SfAn", "B_SfAn", nullptr, nullptr, edition252, false, always},
    {Bonus, "Bonus 1 :", "DBtx_B_1", "B_1", nullptr, nullptr, edition252, false, always},
    {Bonus, "Bonus 2 :", "DBtx_B_2", "B_2", nullptr, nullptr, edition252, false, always},
    {Bonus, "Bonus 3 :", "DBtx_B_3", "B_3", nullptr, nullptr, edition252, false, always},
    {Bonus, "Compensare :", "DBtx_B_Comp", "B_Comp", nullptr, nullptr, edition252, false, always},
};
// clang-format on

// "DBtx_PremBr(0)" -> "lb_PremBr(0)"; "ck_AvansPC" -> "lb_AvansPC".
QString labelOf(const char* control) {
    // Cuts after the first underscore only, so "DBtx_B_Sarb" would give "lb_B_Sarb". The box and
    // its card check box get different labels because their names differ after the prefix:
    // "lb_Avans" and "lb_AvansPC".
    QString n = QLatin1String(control);
    return QStringLiteral("lb_") + n.mid(n.indexOf(QLatin1Char('_')) + 1);
}

// Goes into the middle of the table name: "p%1Extensii" becomes pExtensii in the working month and
// pArhExtensii in the archive.
QString arh() { return InArh ? QStringLiteral("Arh") : QString(); }

// Picks one employee's row of the current unit, year and month. The alias is pasted straight
// before each column and must bring its own dot: "Ex." with marca 15 ends in "Ex.Marca=15", and
// without an alias the text ends in "Marca=15".
QString monthWhere(int32_t marca, const char* alias = "") {
    const QString a = QLatin1String(alias);
    return QStringLiteral("%1Cod_Unit=%2 AND %1Anul=%3 AND %1Luna=%4 AND %1Marca=%5")
        .arg(a)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(marca);
}

// The employee's extension row as the window shows it, with the columns of the
// boxes the clerk cannot type in now (the planned advance as a percentage of the base
// salary): the payroll run's, over a row changed since the window read it they stay
// as stored.
std::vector<staff::WatchedRow> watchedRowsOf(int32_t marca) {
    QStringList computed;
    // Asked anew for each call, so the list is empty when planTyped() holds and contains AvaPlan
    // when it does not; the other entries are editable by the rule always.
    for (const Field& f : kFields)
        if (!f.editable()) computed << QLatin1String(f.column);
    return {staff::MonthRow(QStringLiteral("Extensii"), marca, computed)};
}

}  // namespace

frmC_Avans::frmC_Avans(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Avans"));
    setWindowTitle(QStringLiteral("Avansuri"));
    build();
}

frmC_Avans::~frmC_Avans() {
    Host().logDebug(QStringLiteral("Ofrm_Avans::Terminate"));
}

fernholt::DBTextBox* frmC_Avans::box(const QString& name) const {
    return sums::Box(this, name);
}

// findChild gives null for an unknown name, and the callers use the result untested, so pass only
// names that build() has set.
fernholt::DBCheckBox* frmC_Avans::check(const QString& name) const {
    return findChild<fernholt::DBCheckBox*>(name);
}

// Creates the controls of every table entry, including those the settings hide, because
// ShowValues, StoreValues and the event filter look them up by name without a null test. The sums
// start disabled; SetEditable opens them.
void frmC_Avans::build() {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout();
    heading->addWidget(sums::BuildEmployeeFrame(this, false), 1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    heading->addWidget(lb_LunAn, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(heading);
    fr_Ava = new QGroupBox(QStringLiteral(" &Avans "), this);
    fr_Ava->setObjectName(QStringLiteral("fr_Ava"));
    fr_Prem = new QGroupBox(QStringLiteral(" &Premii "), this);
    fr_Prem->setObjectName(QStringLiteral("fr_Prem"));
    fr_BonusBrevik = new QGroupBox(QStringLiteral(" &Bonus "), this);
    fr_BonusBrevik->setObjectName(QStringLiteral("fr_BonusBrevik"));
    QGroupBox* frames[] = {fr_Ava, fr_Prem, fr_BonusBrevik};
    for (QGroupBox* g : frames) {
        // A layout constructed with a widget installs itself there and belongs to it, so no
        // pointer is kept; later code gets it back through layout().
        new QGridLayout(g);
        layout->addWidget(g);
    }
    layout->addStretch();
    for (const Field& f : kFields) {
        QGroupBox* parent = frames[f.frame];
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(QLatin1String(f.box));
        b->setMinimumWidth(100);
        b->setText(QStringLiteral("0"));
        b->setEnabled(false);
        // Bonus boxes carry their own caption and get no QLabel, so a lookup by labelOf() would
        // find nothing for them. ArrangeFields therefore handles just the other two frames.
        if (f.frame == Bonus) {
            b->setCaption(QLatin1String(f.caption));
        } else {
            auto* l = new QLabel(QLatin1String(f.caption), parent);
            l->setObjectName(labelOf(f.box));
        }
        if (f.card) {
            auto* c = new fernholt::DBCheckBox(parent);
            c->setObjectName(QLatin1String(f.card));
            c->setEnabled(false);
            auto* l = new QLabel(QStringLiteral("/card"), parent);
            l->setObjectName(labelOf(f.card));
        }
        // The filter sits on the inner text control, which is the object that receives the keys
        // and the focus. That is why eventFilter compares watched with getTextBox() and not with
        // the box itself.
        b->getTextBox()->installEventFilter(this);
    }
    auto* bonus = static_cast<QGridLayout*>(fr_BonusBrevik->layout());
    int i = 0;
    for (const Field& f : kFields)
        if (f.frame == Bonus) {
            // Two boxes to a row in table order: the sixth one has i = 5 and lands in row 2,
            // column 1. This grid is filled once and not rearranged later.
            bonus->addWidget(box(QLatin1String(f.box)), i / 2, i % 2);
            ++i;
        }
    ck_ForFocus = new fernholt::DBCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // A spare control that takes the focus while AvansValid and CancelEdit disable the sum boxes.
    // It is enabled just for that time, since a disabled widget cannot be given the focus.
    CommonObjPropHnd::KeepOutOfSight(ck_ForFocus);
    ck_ForFocus->setEnabled(false);
    fernholt::DBTextBox* marca = box(QStringLiteral("DBtx_Marca"));
    marca->setSelectOnEntry(true);
    marca->getTextBox()->installEventFilter(this);
    connect(marca, &fernholt::DBTextBox::Change, this, [this] { marcaChanged(); });
}

bool frmC_Avans::Init() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de avansuri si premii..."));
    mode_ = -1;
    BrowseActions();
    // loading_ marks a change of the number made by the code, which marcaChanged then ignores.
    loading_ = true;
    box(QStringLiteral("DBtx_Marca"))->setText(QString());
    loading_ = false;
    ShowValues(0);
    QString month;
    // A failure to format the month leaves the text empty and does not keep the window from
    // opening.
    try {
        month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    } catch (...) {
    }
    lb_LunAn->setText(QLatin1Char(' ') + month + QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    setWindowTitle(QStringLiteral("Avansuri - ") + GCf_DenUnit.toText());
    // The caption in kFields is just the starting text for this label; the configured name of the
    // first gross bonus replaces it here.
    findChild<QLabel*>(QStringLiteral("lb_PremBr(0)"))->setText(GCf_DenPremBrut1);
    ArrangeFields();
    FinishLoad();
    CommonObjPropHnd::CenterForm(this);
    TellHostActive();
    Actions()->show();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de avansuri si premii terminata"));
    wfZorvexInterface::SetBusy(false);
    return true;
}

// Rebuilds the list from nothing, which also drops the actions StartEdit put in for editing. When
// an employee is loaded, OfferModify has to follow, because it works on the actModAvans entry made
// here.
void frmC_Avans::BrowseActions() {
    wfActions* a = Actions();
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    a->Append(QStringLiteral("actModAvans"), 117, QStringLiteral("Modific"), false, !InArh, false);
    a->Append(QStringLiteral("actRezAvans"), 118, QStringLiteral("Rezumat"), false, true, true);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
}

// Empties and refills the grids of the first two frames according to the current settings, so it
// can be called again after they change.
void frmC_Avans::ArrangeFields() {
    QGroupBox* frames[] = {fr_Ava, fr_Prem};
    for (int fr = 0; fr < 2; ++fr) {
        // takeAt hands over the layout item, not the widget. Deleting the item frees the cell and
        // leaves the control alive, owned by its group box, ready to be placed again.
        auto* grid = static_cast<QGridLayout*>(frames[fr]->layout());
        while (QLayoutItem* item = grid->takeAt(0)) delete item;
        // column counts fields, not grid columns: it is 0 or 1, and each field takes four grid
        // columns.
        int row = 0, column = 0;
        for (const Field& f : kFields) {
            if (f.frame != Frame(fr)) continue;
            const bool shown = f.shown();
            const QString box = QLatin1String(f.box);
            QLabel* label = findChild<QLabel*>(labelOf(f.box));
            label->setVisible(shown);
            this->box(box)->setVisible(shown);
            if (f.card) {
                check(QLatin1String(f.card))->setVisible(shown);
                findChild<QLabel*>(labelOf(f.card))->setVisible(shown);
            }
            // A hidden field uses up no cell, so the next shown one moves into its place and no
            // gap is left.
            if (!shown) continue;
            // These two always begin a row.
            if ((box == QLatin1String("DBtx_PremSpec") || box == QLatin1String("DBtx_PremCadou")) && column != 0) {
                column = 0;
                ++row;
            }
            // The second field of a row has column 1 and so base 4: caption in 4, "/card" in 5,
            // check box in 6, sum in 7. Without a card the two middle cells stay empty, which
            // keeps the sum boxes in line.
            const int base = column * 4;
            grid->addWidget(label, row, base);
            if (f.card) {
                grid->addWidget(findChild<QLabel*>(labelOf(f.card)), row, base + 1);
                grid->addWidget(check(QLatin1String(f.card)), row, base + 2);
            }
            // The box keeps the height it gives itself, so that the row centres it beside
            // its caption (stretched to the row's height it would stand at the row's top).
            this->box(box)->setFixedHeight(this->box(box)->height());
            grid->addWidget(this->box(box), row, base + 3);
            // The number of persons is not a sum of money and is kept out of the sum format, as it
            // is kept out of the rounding in AvansValid and eventFilter.
            if (box != QLatin1String("DBtx_PremSpecPers")) this->box(box)->setFormatString(FmtSuma);
            if (++column == 2) {
                column = 0;
                ++row;
            }
        }
    }
    fr_BonusBrevik->setVisible(edition252());
    adjustSize();
}

// CodBanca comes from the personal data joined in by LoadEmployee, so the answer is meaningful
// only for a loaded employee.
bool frmC_Avans::hasBank() const {
    return sums::HeldNumber(ext_, QStringLiteral("CodBanca")) > 0;
}

// 0 clears the window, 1 fills it from pers_ and ext_, and any other value changes nothing.
// Neither touches the held rows.
void frmC_Avans::ShowValues(int fill) {
    if (fill == 0) {
        sums::FillEmployeeFrame(this, nullptr);
        for (const Field& f : kFields) {
            if (f.frame == Bonus && !edition252()) continue;
            box(QLatin1String(f.box))->setText(QStringLiteral("0"));
            if (f.card) check(QLatin1String(f.card))->setValue(0);
        }
        return;
    }
    if (fill != 1) return;
    sums::FillEmployeeFrame(this, &pers_);
    for (const Field& f : kFields) {
        // Outside this edition LoadEmployee does not select the bonus columns, so ext_ has no
        // loaded values for them.
        if (f.frame == Bonus && !edition252()) continue;
        box(QLatin1String(f.box))->setText(sums::shown(sums::HeldNumber(ext_, QLatin1String(f.column))));
        // The stored flag is reduced to ticked or not: anything above 0 ticks the box.
        if (f.card) check(QLatin1String(f.card))->setValue(sums::HeldNumber(ext_, QLatin1String(f.cardColumn)) > 0 ? 1 : 0);
    }
}

// Reads into local rows first and replaces pers_ and ext_ only when both reads have succeeded. A
// number that is refused, not found or in error therefore leaves the held rows and mode_ as they
// were.
void frmC_Avans::LoadEmployee() {
    fernholt::DBTextBox* marcaBox = box(QStringLiteral("DBtx_Marca"));
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    if (!mod_FrmCommon::IsPositive(marcaBox->Text())) {
        marcaBox->setText(QString());
        marcaBox->setFocus();
        return;
    }
    const int32_t marca = int32_t(sums::number(marcaBox->Text()));
    if (!sums::MayLoad(marca)) {
        marcaBox->setText(QString());
        return;
    }
    // The number is written back as a plain whole number. Without the flag this change would reach
    // marcaChanged, which clears a shown employee.
    loading_ = true;
    marcaBox->setText(QString::number(marca));
    loading_ = false;
    try {
        auto rs = DBConn->Execute(sums::PersRowSql(marca));
        if (!rs || rs->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Marca negasita"));
            Host().messageBox(shell::NotInMonthText(QStringLiteral("Marca : %1 nu este in salarizare ...").arg(marca)),
                              QStringLiteral("Corvalt"), 64);
            return;
        }
        sums::Held pers = sums::HoldRow(*rs);
        QStringList cols;
        for (const Field& f : kFields) {
            if (f.frame == Bonus && !edition252()) continue;
            // Each entry adds its sum and, where it has one, its flag, so the list begins
            // Ex.AvaPlan,Ex.Avans,Ex.AvansPC. The prefix is needed because the query joins two
            // tables.
            cols << QStringLiteral("Ex.") + QLatin1String(f.column);
            if (f.cardColumn) cols << QStringLiteral("Ex.") + QLatin1String(f.cardColumn);
        }
        const QString extSql = QStringLiteral("SELECT Pn.CodBanca,%1 FROM p%2Extensii Ex, pPerson Pn WHERE %3 AND "
                                              "Pn.Cod_Unit=Ex.Cod_Unit AND Pn.Marca=Ex.Marca")
                                   .arg(cols.join(QLatin1Char(',')), arh(), monthWhere(marca, "Ex."));
        auto ex = DBConn->Execute(extSql);
        if (!ex || ex->Eof()) {
            // Without personal data the join finds nothing even after the row is made.
            auto have = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM p%1Extensii WHERE ").arg(arh()) +
                                        monthWhere(marca));
            // An empty join has two possible causes, and the count tells them apart: 0 means the
            // extension row is missing and can be made, more means the personal data are missing.
            if (have && !have->Eof() && have->Fields()->Item(Value(int32_t(0)))->Value().toInt32() == 0) {
                // Only the key columns are given; the sums and flags take whatever defaults the
                // table defines.
                DBConn->Execute(QStringLiteral("INSERT INTO p%1Extensii (Cod_Unit,Anul,Luna,Marca) VALUES (%2,%3,%4,%5)")
                                    .arg(arh())
                                    .arg(CCod_Unit)
                                    .arg(GCf_A_s)
                                    .arg(GCf_L_s)
                                    .arg(marca));
                wfZorvexInterface::SetTextLCD(QStringLiteral("Marca:%1 nu exista in extensii si a fost adaugata ...").arg(marca));
            }
            // The same query is run again to pick up a row just inserted. If it is still empty the
            // personal data are lacking, and the error goes to the common handler below, which
            // reports it.
            ex = DBConn->Execute(extSql);
            if (!ex || ex->Eof())
                throw corvalt::Error(3021, QStringLiteral("frmC_Avans"),
                                     QStringLiteral("Marca %1 nu are date personale").arg(marca));
        }
        sums::Held ext = sums::HoldRow(*ex);
        // Without a bank nothing can be paid by card, so the flags are cleared. The held row gets
        // zeros in any case; the database is written only under the conditions below.
        if (sums::HeldNumber(ext, QStringLiteral("CodBanca")) <= 0) {
            QStringList flags;
            for (const Field& f : kFields)
                if (f.cardColumn) {
                    flags << QLatin1String(f.cardColumn) + QStringLiteral("=0");
                    // Keys are put into a held row in lower case, here and in StoreValues; another
                    // spelling would add a second entry beside the loaded one.
                    ext.insert(QString::fromLatin1(f.cardColumn).toLower(), Value(int16_t(0)));
                }
            // Written only in the working month, for a user who may change the sums, and
            // while the month's door is open (else the next loading writes it).
            if (!InArh && wfZorvexInterface::HasAccess(aId(), 4) && shell::MonthDoorRefusal().isEmpty())
                DBConn->Execute(QStringLiteral("UPDATE pExtensii SET ") + flags.join(QLatin1Char(',')) +
                                QStringLiteral(" WHERE ") + monthWhere(marca));
        }
        pers_ = pers;
        ext_ = ext;
        // Taken after this window's own INSERT and UPDATE, so that these do not look like somebody
        // else's change when the employee is saved.
        watched_ = watchedRowsOf(marca);
        staff::ReadWatched(watched_);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frmC::Avans.DBtx Marca Validate"));
        Host().messageBox(QStringLiteral("Eroare la obtinere date salarizare...\n\n%1 - %2").arg(e.number()).arg(e.description()),
                          QStringLiteral("Corvalt"), 64);
        marcaBox->setFocus();
        return;
    }
    ShowValues(1);
    OfferModify();
    mode_ = 0;
    sums::PaintWidgets(this, mode_);
    Actions()->show();
    if (marcaBox->isEnabled()) marcaBox->setFocus();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
}

// Only an employee already loaded should be edited: the boxes then start out equal to ext_, which
// is what CancelEdit goes back to.
void frmC_Avans::StartEdit() {
    mode_ = 2;
    sums::PaintWidgets(this, mode_);
    SetEditable(true);
    Actions()->SetEditActions(QStringLiteral("actValid"));
    Actions()->show();
}

void frmC_Avans::SetEditable(bool edit) {
    // The number is locked during the edit, because AvansValid takes the employee from this box
    // when it saves.
    box(QStringLiteral("DBtx_Marca"))->setEnabled(!edit);
    // Card flags can be ticked only for an employee with a bank code, in keeping with the zeros
    // LoadEmployee sets for the others.
    const bool cards = edit && hasBank();
    for (const Field& f : kFields) {
        if (!f.shown()) continue;  // hidden, left as they are
        // With GCf_CuPrAvans on, for instance, the planned advance stays closed here while the
        // other shown sums open.
        box(QLatin1String(f.box))->setEnabled(edit && f.editable());
        if (f.card) check(QLatin1String(f.card))->setEnabled(cards);
    }
}

// Brings ext_ level with the boxes after a save, so that a later ShowValues(1) shows the saved
// sums and not those first read. It walks hidden fields too, whose controls still exist.
void frmC_Avans::StoreValues() {
    for (const Field& f : kFields) {
        ext_.insert(QString::fromLatin1(f.column).toLower(), Value(sums::number(box(QLatin1String(f.box))->Text())));
        if (f.card)
            ext_.insert(QString::fromLatin1(f.cardColumn).toLower(),
                        Value(int16_t(check(QLatin1String(f.card))->Value() == 1 ? 1 : 0)));
    }
}

// level records how far the save got and appears only in the log: 2 covers the database work, 3
// and above the return to browsing after the commit.
bool frmC_Avans::AvansValid() {
    int level = 1;
    bool inTransaction = false;
    staff::SaveStart start = staff::SaveStart::AsRead;
    try {
        // An action can be run while the cursor is still in a sum, before that box has had its
        // rounding on leaving. The same rounding is done here, ahead of building the statement,
        // which reads the controls.
        if (QWidget* f = QApplication::focusWidget()) {
            for (const Field& fl : kFields)
                if (box(QLatin1String(fl.box))->getTextBox() == f && QLatin1String(fl.box) != QLatin1String("DBtx_PremSpecPers")) {
                    leave_.reset();
                    box(QLatin1String(fl.box))->setText(sums::shown(sums::whole(sums::number(box(QLatin1String(fl.box))->Text()))));
                }
        }
        level = 2;
        // Built before the transaction begins, so an empty statement is reported with nothing to
        // roll back.
        const QString sql = ModSQLs::UpdAvansExtensii();
        if (sql.isEmpty()) throw corvalt::Error(5, QStringLiteral("ModSQLs.UpdAvansExtensii"), QStringLiteral("statement"));
        // Over a row changed since the window read it the clerk is asked first.
        const int32_t marca = int32_t(sums::number(box(QStringLiteral("DBtx_Marca"))->Text()));
        if (watched_.empty()) watched_ = watchedRowsOf(marca);
        // The question is a callback, asked from within BeginWatchedSave; only the answer 6 lets
        // the save go on over a changed row.
        start = staff::BeginWatchedSave(watched_, [&] {
            return wfCommon::MsgBoxEx(staff::ChangedSinceRead(QStringLiteral("Avansurile si primele"), marca,
                                                              box(QStringLiteral("DBtx_Nume"))->Text().trimmed()),
                                      QString(), staff::kSaveAnywayButtons, QStringLiteral("Corvalt")) == 6;
        });
        // Declining leaves mode_ at 2 and the typed values in place, so the clerk can still save
        // or cancel.
        if (start == staff::SaveStart::Declined) return false;
        inTransaction = true;
        DBConn->Execute(sql);
        staff::EndWatchedSave(watched_, start);
        staff::CommitWatchedSave(watched_);
        // Cleared right after the commit, so that an error in the window work below does not set
        // off a rollback of a finished transaction.
        inTransaction = false;
        level = 3;
        // The focus is moved away before SetEditable disables the boxes; otherwise Qt would choose
        // the next focus itself when the focused one is disabled.
        ck_ForFocus->setEnabled(true);
        ck_ForFocus->setFocus();
        level = 4;
        SetEditable(false);
        mode_ = 0;
        level = 5;
        sums::PaintWidgets(this, mode_);
        level = 6;
        // Done after the commit and not before: a failed save must leave ext_ at the old values
        // for CancelEdit.
        StoreValues();
        BrowseActions();
        OfferModify();
        Actions()->show();
        level = 7;
        ck_ForFocus->setEnabled(false);
        box(QStringLiteral("DBtx_Marca"))->setFocus();
        // What stayed as the row held it is shown as it holds it.
        if (start == staff::SaveStart::Changed) LoadEmployee();
        return true;
    } catch (const corvalt::Error& e) {
        if (inTransaction) {
            // A rollback that fails is swallowed, so that the log gets the error that stopped the
            // save and not a second one.
            try {
                DBConn->RollbackTrans();
            } catch (...) {
            }
        }
        Host().logError(QStringLiteral("Error:%1 - %2 [source: %3]").arg(e.number()).arg(e.description(), e.source()),
                        QStringLiteral("o-----> frmC_Avans::AvansValid() [level: %1]").arg(level));
        Host().messageBox(QStringLiteral("Validare avansuri\n\nA aparut o eroare !"), QStringLiteral("Corvalt"), 16);
        // When the database work failed the window is still in edit mode with the typed sums, so
        // the save can be tried again.
        return false;
    }
}

// Needs no database access: ext_ still holds the values last loaded or saved. The focus is parked
// first, as in AvansValid.
void frmC_Avans::CancelEdit() {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    ShowValues(1);
    mode_ = 0;
    sums::PaintWidgets(this, mode_);
    SetEditable(false);
    BrowseActions();
    OfferModify();
    Actions()->show();
    ck_ForFocus->setEnabled(false);
    box(QStringLiteral("DBtx_Marca"))->setFocus();
}

void frmC_Avans::OfferModify() {
    sums::OfferModify(Actions(), QStringLiteral("actModAvans"), aId(),
                      sums::number(box(QStringLiteral("DBtx_Marca"))->Text()));
}

void frmC_Avans::PickEmployee() {
    if (sums::PickEmployee(this, box(QStringLiteral("DBtx_Marca")))) LoadEmployee();
}

// Clears the shown employee as soon as the number is altered, so that sums never stand beside
// another number. Setting mode_ to -1 makes further changes return at once: when 125 is typed over
// a loaded number, the first change clears and the others pass through.
void frmC_Avans::marcaChanged() {
    if (loading_ || mode_ == -1) return;
    wfZorvexInterface::SetBusy(true);
    if (auto a = Actions()->Item(QStringLiteral("actModAvans"))) a->setVisible(false);
    mode_ = -1;
    sums::PaintWidgets(this, mode_);
    ShowValues(0);
    wfZorvexInterface::SetBusy(false);
}

void frmC_Avans::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // These two go to the base class and return at once, skipping the bxActivateWindow call that
    // ends the actions handled here.
    if (name == QLatin1String("actCancel") || name == QLatin1String("actHelp")) return wfForm::Actions_OnExecute(action);
    if (name == QLatin1String("actModAvans"))
        StartEdit();
    else if (name == QLatin1String("actRezAvans"))
        PickEmployee();
    else if (name == QLatin1String("actValid"))
        AvansValid();
    else if (name == QLatin1String("actRenunt"))
        CancelEdit();
    bxActivateWindow(this);
}

// Handles three things: Enter in the number box, characters a box refuses, and what happens when a
// box is left. Returning true swallows the key; the rest goes on to wfForm.
bool frmC_Avans::eventFilter(QObject* watched, QEvent* event) {
    fernholt::DBTextBox* marca = box(QStringLiteral("DBtx_Marca"));
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (watched == marca->getTextBox()) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                LoadEmployee();
                // The number is left selected so that the next one typed replaces it.
                if (auto* e = qobject_cast<QLineEdit*>(marca->getTextBox())) e->selectAll();
                return true;
            }
            if (text == QLatin1String(".") || text == QLatin1String("-")) return true;
        } else {
            for (const Field& f : kFields)
                if (box(QLatin1String(f.box))->getTextBox() == watched) {
                    // The point is refused because sums are whole. The minus passes only where the
                    // table allows it, in DBtx_Avans and DBtx_PremVac.
                    if (text == QLatin1String(".") || (text == QLatin1String("-") && !f.minus)) return true;
                }
        }
    }
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (in || out) {
        const Field* field = nullptr;
        for (const Field& f : kFields)
            if (box(QLatin1String(f.box))->getTextBox() == watched) field = &f;
        if (!field && watched != marca->getTextBox()) return wfForm::eventFilter(watched, event);
        // Called for focus-in as well as focus-out, so the tracker sees both ends of a visit to a
        // box.
        if (leave_.left(watched, event)) {
            if (!field) {
                // Loads only if nothing is loaded yet, so leaving the box after Enter has already
                // fetched the employee does not read the rows twice.
                if (mode_ == -1) LoadEmployee();
            } else if (QLatin1String(field->box) != QLatin1String("DBtx_PremSpecPers") &&
                       box(QLatin1String(field->box))->isEnabled()) {
                // Runs only for an enabled box, so a sum that cannot be typed in is not rewritten
                // just because the focus passes.
                fernholt::DBTextBox* b = box(QLatin1String(field->box));
                b->setText(sums::shown(sums::whole(sums::number(b->Text()))));
            }
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::paysums
