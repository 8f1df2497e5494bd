/*
 * Creates the leave window's widgets, places them in nested layouts and later colours them. Build
 * fills the public pointers and arrays that Paint then walks, so Build has to come first. The form
 * is the Qt parent, directly or through a group box, and so deletes the widgets; the pointers here
 * own nothing. Object names of numbered controls come from one helper, so that a name and its
 * array index agree.
 */
#include "time/annualleave/ConcedLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"

namespace corvalt::time::timeleave {

namespace {

// Captions of the day boxes (DBtx_Zco(7) reads "Suplimentar 2" in edition 99).
const char* const kZcoCaptions[8] = {"Normal :", "Corectie :", "Suplimentar :", "Report :",
                                     "Total :",  "Efectuat :", "Ramas :",       "Suplim. 2 :"};

// Makes the object name of one member of a control array from the array's name and the index,
// through the shell's shared naming helper.
QString elementName(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

}  // namespace

// Meant for one call on a form that has no layout yet: a second call would create all the widgets
// again and overwrite the pointers to the first set.
void ConcedLayout::Build(QWidget& form) {
    // Boxes start disabled, so one that should take input must be opened explicitly afterwards. A
    // box given no caption here keeps its default one.
    auto box = [](QWidget* parent, const QString& n, const QString& caption = QString()) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        b->setEnabled(false);
        return b;
    };
    auto* body = new QVBoxLayout(&form);

    fr_DaSalAng = new QGroupBox(QStringLiteral("  Angajat  "), &form);
    fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    auto* emp = new QGridLayout(fr_DaSalAng);
    DBtx_Marca = box(fr_DaSalAng, QStringLiteral("DBtx_Marca"), QStringLiteral("Marca :"));
    // The number is the way into the window: with the other boxes closed, it is where an employee
    // can be entered.
    DBtx_Marca->setEnabled(true);
    DBtx_Nume = box(fr_DaSalAng, QStringLiteral("DBtx_Nume"), QStringLiteral("Nume :"));
    DBtx_Ind = box(fr_DaSalAng, QStringLiteral("DBtx_Ind"), QStringLiteral("Ind. :"));
    lb_LunAn = new QLabel(fr_DaSalAng);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The header grid is five columns wide and each row fills it: 1+2+1+1 here, 2+1+2 in the
    // second row and 2+3 in the third. Change the spans of a row together, or its boxes lose their
    // alignment with the others.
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
    // The stretch factor gives the employee frame all the spare width; the check box beside it
    // stays one pixel in size.
    top->addWidget(fr_DaSalAng, 1);
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), &form);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->setEnabled(false);
    top->addWidget(ck_ForFocus);
    body->addLayout(top);

    // Days due, taken and remaining, then the compensations.
    auto* days = new QGridLayout();
    // The index picks both the box and its caption, so a change to the order of kZcoCaptions
    // relabels the boxes without moving them.
    for (int i = 0; i < 8; ++i) DBtx_Zco[size_t(i)] = box(&form, elementName("DBtx_Zco", i), QLatin1String(kZcoCaptions[i]));
    for (int i = 0; i < 2; ++i)
        DBtx_zCompCO[size_t(i)] = box(&form, elementName("DBtx_zCompCO", i),
                                      i == 0 ? QStringLiteral("Compensat ani ant. :") : QStringLiteral("Compensat :"));
    // Column 0: the kinds due; column 1: total, taken, compensations, remaining.
    const int kinds[] = {0, 1, 2, 7, 3};
    // The row is the position in kinds, not the box index: row 3 shows box 7 (Suplim. 2) and row 4
    // shows box 3 (Report). With boxes 4, 5 and 6 in the other column, all eight are placed once.
    for (int r = 0; r < 5; ++r) days->addWidget(DBtx_Zco[size_t(kinds[r])], r, 0);
    days->addWidget(DBtx_Zco[4], 0, 1);
    days->addWidget(DBtx_Zco[5], 1, 1);
    days->addWidget(DBtx_zCompCO[0], 2, 1);
    days->addWidget(DBtx_zCompCO[1], 3, 1);
    days->addWidget(DBtx_Zco[6], 4, 1);
    body->addLayout(days);

    // The months: marker row, planned row, taken row.
    auto* months = new QGridLayout();
    lb_Marker = new QLabel(QStringLiteral("v"), &form);
    lb_Marker->setObjectName(QStringLiteral("lb_Marker"));
    lb_Marker->setAlignment(Qt::AlignHCenter);
    auto* plan = new QLabel(QStringLiteral("Planificat :"), &form);
    plan->setObjectName(QStringLiteral("lb_CoPl"));
    auto* done = new QLabel(QStringLiteral("Efectuat :"), &form);
    done->setObjectName(QStringLiteral("lb_CoEf"));
    months->addWidget(plan, 1, 0);
    months->addWidget(done, 2, 0);
    // Thirteen columns of boxes against twelve months: index 12 gets its planned and taken boxes
    // in grid column 13, with no month label above them.
    for (int i = 0; i < 13; ++i) {
        DBtx_CoPl[size_t(i)] = box(&form, elementName("DBtx_CoPl", i));
        DBtx_CoEf[size_t(i)] = box(&form, elementName("DBtx_CoEf", i));
        if (i < 12) {
            // The index counts from 0 and months from 1, so i = 0 asks for month 1 and lands in
            // grid column 1; column 0 holds the row titles.
            auto* m = new QLabel(modGenerals::GetMonthName(int16_t(i + 1), false, 0, 3).trimmed(), &form);
            m->setObjectName(elementName("lb_Luna", i));
            m->setAlignment(Qt::AlignHCenter);
            months->addWidget(m, 0, 1 + i);
        }
        months->addWidget(DBtx_CoPl[size_t(i)], 1, 1 + i);
        months->addWidget(DBtx_CoEf[size_t(i)], 2, 1 + i);
    }
    body->addLayout(months);

    auto* base = new QHBoxLayout();
    // The two combo boxes do not go through the box helper, so their name and their disabled state
    // are set by hand.
    DBcb_ModKCO = new fernholt::DBComboBox(&form);
    DBcb_ModKCO->setObjectName(QStringLiteral("DBcb_ModKCO"));
    DBcb_ModKCO->setEnabled(false);
    DBtx_BzConc = box(&form, QStringLiteral("DBtx_BzConc"), QStringLiteral("Baza CO :"));
    DBtx_MedZCo = box(&form, QStringLiteral("DBtx_MedZCo"), QStringLiteral("Media zilnica :"));
    DBcb_NrTbCon = new fernholt::DBComboBox(&form);
    DBcb_NrTbCon->setObjectName(QStringLiteral("DBcb_NrTbCon"));
    DBcb_NrTbCon->setEnabled(false);
    // Shares of the width are 2, 1, 1 and 1: the first combo box takes two fifths of what the
    // layout has to spread.
    base->addWidget(DBcb_ModKCO, 2);
    base->addWidget(DBtx_BzConc, 1);
    base->addWidget(DBtx_MedZCo, 1);
    base->addWidget(DBcb_NrTbCon, 1);
    body->addLayout(base);

    // The bases panel, hidden until opened.
    pict_BzConc = new QWidget(&form);
    pict_BzConc->setObjectName(QStringLiteral("pict_BzConc"));
    auto* pictLayout = new QVBoxLayout(pict_BzConc);
    fr_BzConc = new QGroupBox(QStringLiteral(" Baze de calcul "), pict_BzConc);
    fr_BzConc->setObjectName(QStringLiteral("fr_BzConc"));
    auto* panel = new QGridLayout(fr_BzConc);
    const char* const headings[3] = {"Luna", "Suma", "Ore"};
    // One pass makes a heading and a data row, which works because both count three: heading i
    // goes to row 0, column i, and the boxes of month i to row 1 + i.
    for (int i = 0; i < 3; ++i) {
        lb_BzConc[size_t(i)] = new QLabel(QLatin1String(headings[i]), fr_BzConc);
        lb_BzConc[size_t(i)]->setObjectName(elementName("lb_BzConc", i));
        panel->addWidget(lb_BzConc[size_t(i)], 0, i);
        DBtx_BzCo[size_t(i)] = box(fr_BzConc, elementName("DBtx_BzCo", i));
        DBtx_Ore[size_t(i)] = box(fr_BzConc, elementName("DBtx_Ore", i));
        // The amount box spans the first two columns, under both Luna and Suma; the hours box
        // stands alone in the third, under Ore.
        panel->addWidget(DBtx_BzCo[size_t(i)], 1 + i, 0, 1, 2);
        panel->addWidget(DBtx_Ore[size_t(i)], 1 + i, 2);
        // The day column keeps its place when mode 99 hides it.
        for (QWidget* w : {static_cast<QWidget*>(DBtx_Ore[size_t(i)]), static_cast<QWidget*>(lb_BzConc[size_t(i)])}) {
            // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
            // The loop covers all three headings, and each would keep its space if hidden.
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
    }
    pictLayout->addWidget(fr_BzConc);
    // An explicit hide outlasts the showing of the form, so the panel appears only once it is
    // shown itself.
    pict_BzConc->hide();
    body->addWidget(pict_BzConc);
    // The closing stretch takes the spare height, which keeps the rows together at the top.
    body->addStretch(1);
}

// Reads pointers that are null before Build. The modes are turned into colours by modGenerals, and
// the caller states whether the panel is open; its visibility is not asked for here.
void ConcedLayout::Paint(QWidget& form, int16_t mode, int16_t panelMode, bool panelOpen) {
    // Plain widgets are coloured through their palette. A child widget does not by itself fill its
    // background with the Window colour, hence the auto-fill flag.
    const auto apply = [](QWidget* w, int16_t m) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(m));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    // The bound controls take an OLE colour instead of a palette, made from the same mode so that
    // boxes and background match.
    const auto color = corvalt::widgets::OleColor(modGenerals::RowColor(mode));
    for (QWidget* w : {&form, static_cast<QWidget*>(fr_DaSalAng), static_cast<QWidget*>(lb_LunAn)})
        apply(w, mode);
    for (auto* b : {DBtx_Marca, DBtx_Nume, DBtx_Ind, DBtx_TipAnga, DBtx_Retea, DBtx_TipCon, DBtx_LocM, DBtx_Func,
                    DBtx_BzConc, DBtx_MedZCo})
        b->setBackColor(color);
    for (auto* b : DBtx_Zco) b->setBackColor(color);
    for (auto* b : DBtx_zCompCO) b->setBackColor(color);
    for (auto* b : DBtx_CoPl) b->setBackColor(color);
    for (auto* b : DBtx_CoEf) b->setBackColor(color);
    DBcb_ModKCO->setBackColor(color);
    DBcb_NrTbCon->setBackColor(color);
    // A closed panel keeps the colours it had, so it needs another Paint with panelOpen true when
    // it is opened or its mode changes.
    if (panelOpen) {
        apply(fr_BzConc, panelMode);
        apply(pict_BzConc, panelMode);
        const auto pc = corvalt::widgets::OleColor(modGenerals::RowColor(panelMode));
        for (auto* b : DBtx_BzCo) b->setBackColor(pc);
        for (auto* b : DBtx_Ore) b->setBackColor(pc);
    }
}

}  // namespace corvalt::time::timeleave
