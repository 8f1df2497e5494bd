// The output window's picker box of product codes, phases and rates.
#include "output/RealPickerBox.h"

#include <QFrame>
#include <QLabel>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "output/RealPanel.h"
#include "output/RealPicker.h"
#include "output/RealWindow.h"
#include "output/mod_TimeClc.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/widgets/OleColor.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfForm.h"

namespace corvalt::output {

namespace {

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value().toText();
}

// Width and height are in twips, turned into pixels by showPicker; r, g and b are the parts of the
// grid's background colour. showPicker indexes the table by the number of the Layout value, so the
// rows must stay in the order of that enum, and a new layout needs its row at the same place.
struct PickerLayout {
    int width, height;
    int r, g, b;
};
// By Layout: product codes, product codes after stepping back, rates on "Regie la
// angajati", rates on "Acord/Regie la angajati", phases after a product was
// picked, phases of a typed product.
const PickerLayout kPickerLayouts[] = {
    {3500, 4000, 192, 255, 255}, {2500, 4000, 192, 255, 255}, {4500, 4000, 255, 224, 192},
    {4000, 4000, 255, 224, 192}, {3100, 4000, 192, 255, 192}, {4000, 4000, 192, 255, 192},
    {3750, 4000, 255, 224, 192},  // edition 254's rates
};

// Sets how the grid shows one field by adding properties to the field itself, so it has to run
// after the query and before showPicker hands the recordset to the grid. A width of 0 or less, or
// the default alignment of -1, leaves that property unset.
void column(stravon::DBRecordset& rs, const char* name, int width, int alignment = -1) {
    const auto& f = rs.Fields()->Item(QLatin1String(name));
    f->Properties();
    if (width > 0) f->AddProperty(QStringLiteral("DisplayWidth"), corvalt::Value(int32_t(width)));
    if (alignment >= 0) f->AddProperty(QStringLiteral("Alignment"), corvalt::Value(int32_t(alignment)));
}

void hideColumn(stravon::DBRecordset& rs, const char* name) {
    // The hidden columns stay in sight in a run without the host.
    rs.Fields()->Item(QLatin1String(name))->setVisible(NoHost);
}

}  // namespace

// The widgets belong to Qt's parent chain (box under the window, caption and grid under the box),
// so nothing here deletes them. Direct editing is off because the grid serves only to choose a
// row.
RealPickerBox::RealPickerBox(RealWindow& window, QWidget& parent) : w_(window), parent_(parent) {
    // Placed over the window's upper right corner when it opens.
    auto* box = new QFrame(&parent);
    box->setFrameShape(QFrame::Box);
    Pict_SelRez = box;
    Pict_SelRez->setObjectName(QStringLiteral("Pict_SelRez"));
    lb_SelRez = new QLabel(Pict_SelRez);
    lb_SelRez->setObjectName(QStringLiteral("lb_SelRez"));
    DBgr_Datas1 = new lattora::DBGrid(Pict_SelRez);
    DBgr_Datas1->setObjectName(QStringLiteral("DBgr_Datas(1)"));
    DBgr_Datas1->setDirectEdit(false);
    Pict_SelRez->hide();
}

// hidePicker leaves the caption's text in place, so visibility has to be tested before the text
// means anything. Choose and Cancel branch on this result, and an empty one matches none of their
// cases, which makes both do nothing while the box is closed.
QString RealPickerBox::PickerState() const {
    return Pict_SelRez->isVisible() ? lb_SelRez->text() : QString();
}

bool RealPickerBox::PickerOpen() const {
    return Pict_SelRez->isVisible();
}

// Fills, sizes and opens the box for a recordset already prepared by column and hideColumn. The
// state becomes the caption, and since PickerState reads it back, the text passed here decides
// what Choose and Cancel do next. The highlight is off while the source and the geometry change
// and comes back once the box is up.
void RealPickerBox::showPicker(const std::shared_ptr<stravon::DBRecordset>& rs, Layout layout, const QString& state) {
    const PickerLayout& l = kPickerLayouts[int(layout)];
    DBgr_Datas1->setHighLightCurrentRow(false);
    // The colour is packed with red in the lowest byte: 192, 255, 255 becomes 0xFFFFC0.
    DBgr_Datas1->setBackColor(corvalt::widgets::OleColor(l.r | (l.g << 8) | (l.b << 16)));
    const int w = int(l.width / API::TwipsPerPixelX()), h = int(l.height / API::TwipsPerPixelY());
    DBgr_Datas1->setDBDataSource(rs);
    lb_SelRez->setText(state);
    lb_SelRez->setGeometry(int(100 / API::TwipsPerPixelX()), 0, w, int(300 / API::TwipsPerPixelY()));
    DBgr_Datas1->setGeometry(int(100 / API::TwipsPerPixelX()), int(300 / API::TwipsPerPixelY()), w, h);
    // The box is 200 twips wider than the grid, 100 on each side, and 350 higher: 300 for the
    // caption line and 50 below the grid.
    const int boxW = int((l.width + 200) / API::TwipsPerPixelX()), boxH = int((l.height + 350) / API::TwipsPerPixelY());
    // The place is worked out from the parent's present width on each opening, so a window resized
    // in between gets the box 200 twips from its right edge again.
    Pict_SelRez->setGeometry(parent_.width() - boxW - int(200 / API::TwipsPerPixelX()), int(300 / API::TwipsPerPixelY()),
                             boxW, boxH);
    Pict_SelRez->show();
    Pict_SelRez->raise();
    DBgr_Datas1->setHighLightCurrentRow(true);
    DBgr_Datas1->setFocus();
}

void RealPickerBox::hidePicker() {
    Pict_SelRez->hide();
}

// Only edit mode 2 yields a record. It is the window's own recordset, not a copy, so its cursor
// may stand past the end; toPhases and Cancel test Eof before they read from it.
std::shared_ptr<stravon::DBRecordset> RealPickerBox::editedRecord() const {
    return w_.modEditare_ == 2 ? w_.rcsRealizari_ : nullptr;
}

// Gives the phases of one product in the working unit, year and month. The result has three cases
// that callers must tell apart: null after a failure already logged and shown, an empty recordset
// when the product has no phases, or the rows themselves.
std::shared_ptr<stravon::DBRecordset> RealPickerBox::readPhases(const QString& model) {
    try {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT CAST(Nr_Faza AS VARCHAR(4)) Faza, Desc_Faza as Descriere, Deco_Faza, ") +
            (w_.quervana() ? QStringLiteral("UM, ") : QString()) +
            QStringLiteral("Buc_Norm, Timp_Norm FROM pProduse WHERE Cod_Unit=") +
            QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) +
            QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) + QStringLiteral(" AND Model='") +
            DBUtils::QuoteSql(model) + QLatin1Char('\''));
        // With the unit of measure as a further visible column, the phase column gives up some
        // width.
        column(*rs, "Faza", w_.quervana() ? 550 : 800, 7);
        column(*rs, "Descriere", 2000);
        // These columns are kept out of sight but stay in the recordset, where they can still be
        // read from the chosen row.
        for (const char* n : {"Deco_Faza", "Buc_Norm", "Timp_Norm"}) hideColumn(*rs, n);
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("frm_Real::SelFaze"));
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
        return nullptr;
    }
}

// The phases of the product in the panel, placed on the modified record's phase.
void RealPickerBox::toPhases(Layout layout) {
    // While adding there is no record to match, and the cursor stays where the query left it.
    if (auto record = editedRecord(); record && !record->Eof()) {
        // The phase is compared as a number, because the query casts Faza to text and the record's
        // Nr_Faza may be written differently.
        const double phase = modGenerals::Val(text(record, "Nr_Faza"));
        for (rcsSelFaze_->MoveFirst(); !rcsSelFaze_->Eof(); rcsSelFaze_->MoveNext())
            if (modGenerals::Val(text(rcsSelFaze_, "Faza")) == phase) break;
        // A phase no longer in the list would leave the cursor past the end. Choose reads the
        // current row, so the search falls back to the first one; both callers have already made
        // sure that there is one.
        if (rcsSelFaze_->Eof()) rcsSelFaze_->MoveFirst();
    }
    showPicker(rcsSelFaze_, layout, QStringLiteral("Faze"));
}

// Also returns false without a panel or when the read failed; in the latter case readPhases has
// shown its message. A product without phases has its phase box emptied and the focus sent back to
// the product box.
bool RealPickerBox::SelFaze() {
    if (!panel_) return false;
    const QString model = panel_->Model().trimmed();
    auto phases = readPhases(model);
    if (!phases) return false;
    if (phases->Eof()) {
        Host().messageBox(QStringLiteral("SELECTIE FAZE\n\nNu exista faze asociate la MODEL: ") + model +
                              QStringLiteral(" ..."),
                          kTitle, 64);
        panel_->setNrFaza(QString());
        panel_->focusModel();
        return false;
    }
    // Kept only now that it is known to hold rows, so an unsuccessful try leaves the earlier phase
    // list alone.
    rcsSelFaze_ = phases;
    w_.setValidCaption(QStringLiteral("Selectez"));
    // The computed boxes belong to the phase entered before; they are zeroed until Choose or
    // Cancel fills them again.
    panel_->setTimpNorm(QStringLiteral(" 0:00"));
    panel_->setDecoNorm(QStringLiteral("0.000000"));
    panel_->setLeiNorm(QStringLiteral("0.00"));
    toPhases(Layout::PhasesTyped);
    return true;
}

// The kind of the window decides between products and rates; the combined kind asks the type box
// of the panel. Kinds other than these three have nothing to pick and return at once.
void RealPickerBox::ExecRezSel() {
    if (!panel_) return;
    const int k = w_.kind();
    bool products;
    if (k == RealWindow::Acord) {
        products = true;
    } else if (k == RealWindow::Regie) {
        products = false;
    } else if (k == RealWindow::AcordRegie) {
        const QString tip = panel_->TipReal();
        if (tip == QLatin1String("Acord")) {
            products = true;
        } else if (tip == QLatin1String("Regie")) {
            products = false;
        } else {
            // What the picker last held.
            if (!rcsSel_) return;
            showPicker(rcsSel_, lb_SelRez->text() == QLatin1String("Tarife") ? Layout::RatesBoth : Layout::Models,
                       lb_SelRez->text());
            w_.setValidCaption(QStringLiteral("Selectez"));
            return;
        }
    } else {
        return;
    }
    // The trimmed content of the box is the prefix searched for. The product query names no month,
    // while readPhases does, so a product can be listed here and still turn out to have no phases
    // in Choose.
    const QString typed = (products ? panel_->Model() : panel_->CodTar()).trimmed();
    const QString sql =
        products ? QStringLiteral("SELECT Model from pEProduse WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                       QStringLiteral(" AND ") +
                       DBUtils::SearchCondition(*DBConn, QStringLiteral("Model"), typed, DBUtils::SearchAt::Start)
                 : QStringLiteral("SELECT Cod_Tarif AS Cod,Den_Tarif as Denumire, Tarif from pTarife WHERE Cod_Unit=") +
                       QString::number(CCod_Unit) + QStringLiteral(" AND ") +
                       DBUtils::SearchCondition(*DBConn, QStringLiteral("Cod_Tarif"), typed, DBUtils::SearchAt::Start);
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("frm_Real::ExecRezSel"));
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
        return;
    }
    // Whether something was typed decides the wording of the notice: none defined at all, or none
    // with this prefix.
    if (rs->Eof()) {
        w_.notice(QStringLiteral("Nu exista ") + (products ? QStringLiteral("produse ") : QStringLiteral("tarife ")) +
                   (typed.isEmpty() ? QStringLiteral("definite") : QStringLiteral("cu acest prefix")) +
                   QStringLiteral(" ..."),
               QString(), 64);
        return;
    }
    // Replaced only after the search found rows. A failed or empty search therefore keeps the
    // former list.
    rcsSel_ = rs;
    if (products) {
        column(*rs, "Model", 2000);
        showPicker(rs, w_.quervana() ? Layout::ModelsBack : Layout::Models, QStringLiteral("Modele"));
    } else {
        column(*rs, "Cod", w_.quervana() ? 650 : 1500);
        column(*rs, "Denumire", 2600);
        // The rate's value is hidden from the user, but Choose multiplies it by the hours worked.
        hideColumn(*rs, "Tarif");
        showPicker(rs, w_.quervana() ? Layout::RatesNarrow : k == RealWindow::Regie ? Layout::RatesRegie : Layout::RatesBoth,
                   QStringLiteral("Tarife"));
    }
    w_.setValidCaption(QStringLiteral("Selectez"));
}

// Works on the current row of the list that the state names. A product leads on to its phases in
// the same box, while a phase or a rate fills the panel and closes it.
void RealPickerBox::Choose() {
    const QString state = PickerState();
    if (state == QLatin1String("Modele")) {
        const QString picked = text(rcsSel_, "Model");
        auto phases = readPhases(picked.trimmed());
        if (!phases) return;
        if (phases->Eof()) {
            w_.notice(QStringLiteral("SELECTIE FAZE"),
                   QStringLiteral("Nu exista faze asociate la MODEL: ") + panel_->Model().trimmed() +
                       QStringLiteral(" ..."),
                   64, QStringLiteral("\n\n"));
            // The product list stays open with the focus in it, so that another product can be
            // tried.
            DBgr_Datas1->setFocus();
            return;
        }
        rcsSelFaze_ = phases;
        // Picking the product already in the panel keeps its computed values; only a different one
        // resets them.
        if (picked != panel_->Model()) {
            panel_->setModel(picked);
            panel_->setTimpNorm(QStringLiteral(" 0:00"));
            panel_->setDecoNorm(QStringLiteral("0.000000"));
            panel_->setLeiNorm(QStringLiteral("0.00"));
        }
        toPhases(Layout::PhasesPicked);
    } else if (state == QLatin1String("Faze")) {
        // The phase has to be in the panel before refreshPhase, which works the computed values
        // out again for it.
        panel_->setNrFaza(text(rcsSelFaze_, "Faza"));
        panel_->refreshPhase();
        panel_->focusBucReal();
        w_.setValidCaption(QStringLiteral("Validez"));
        hidePicker();
    } else if (state == QLatin1String("Tarife")) {
        panel_->setCodTar(text(rcsSel_, "Cod"));
        // Takes the two digits at either end of a "hh:mm" text: "07:30" gives 7 for the hour and
        // 30 for the minute.
        const auto part = [](const QString& t, bool hour) {
            return int16_t(modGenerals::Val(hour ? t.left(2) : t.right(2)));
        };
        const double hours = mod_TimeClc::OreMinToOre(mod_TimeClc::GetInterval(
                                                          part(panel_->Start(), true), part(panel_->Start(), false),
                                                          part(panel_->End(), true), part(panel_->End(), false)))
                                 .toDouble();
        // For 8 hours at a rate of 12.5 the product is 100. In a quervana window DecoNorm gets 100
        // and, with GCf_CursSch at 5, LeiNorm gets 500.00. Elsewhere, with GCf_CuSalVal below 1,
        // LeiNorm alone is set, to 100.0000.
        const double tarif = rcsSel_->Fields()->Item(QStringLiteral("Tarif"))->Value().toDouble();
        if (w_.quervana()) {
            panel_->setDecoNorm(corvalt::Value(hours * tarif).toText());
            panel_->setLeiNorm(numberText(corvalt::Value(hours * tarif * GCf_CursSch.toDouble()),
                                          QStringLiteral("######0.00")));
        } else if (GCf_CuSalVal < 1) {
            panel_->setLeiNorm(numberText(corvalt::Value(hours * tarif), QStringLiteral("####0.0000")));
        } else {
            // LeiNorm is worked out from the text just put into DecoNorm, so the two boxes agree
            // with each other. Swapping the two calls would use the box's previous value.
            panel_->setDecoNorm(corvalt::Value(hours * tarif).toText());
            panel_->setLeiNorm(numberText(corvalt::Value(modGenerals::Val(panel_->DecoNorm()) *
                                                              GCf_CursSch.toDouble()),
                                               QStringLiteral("######0.0000")));
        }
        w_.setValidCaption(QStringLiteral("Validez"));
        hidePicker();
    }
}

// What goes back into the panel depends on the edit mode: the stored values of the record when one
// is being modified, zeros or an empty code while adding. The product box is the exception, as it
// keeps its content while adding.
void RealPickerBox::Cancel() {
    const QString state = PickerState();
    const auto record = editedRecord();
    const bool modifying = record && !record->Eof();
    if (state == QLatin1String("Modele")) {
        DBgr_Datas1->setDBDataSource(rcsSel_);
        if (modifying) panel_->setModel(text(record, "Model").trimmed());
        hidePicker();
        w_.setValidCaption(QStringLiteral("Validez"));
        panel_->focusModel();
    } else if (state == QLatin1String("Faze")) {
        if (modifying) {
            panel_->setNrFaza(text(record, "Nr_Faza"));
            // Real_Faza carries the currency amount, so it is restored only where amounts are kept
            // in currency or the window is a quervana one.
            if (GCf_CuSalVal > 0 || w_.quervana()) panel_->setDecoNorm(text(record, "Real_Faza"));
            panel_->setLeiNorm(text(record, "LeiRz_Faza"));
            panel_->setTimpNorm(text(record, "Ore_Ech"));
        } else {
            panel_->setNrFaza(QStringLiteral("0"));
            panel_->setDecoNorm(QStringLiteral("0.000000"));
            panel_->setLeiNorm(QStringLiteral("0.00"));
            panel_->setTimpNorm(QStringLiteral(" 0:00"));
        }
        // When SelFaze opened the phases and no search came before, there is no list to step back
        // to and the box just closes.
        if (rcsSel_)
            showPicker(rcsSel_, Layout::ModelsBack, QStringLiteral("Modele"));
        else
            hidePicker();
    } else if (state == QLatin1String("Tarife")) {
        if (modifying) {
            panel_->setCodTar(text(record, "Cod_Tarif"));
            if (GCf_CuSalVal > 0 || w_.quervana()) panel_->setDecoNorm(text(record, "Real_Faza"));
            // The stored amount is shown with four decimals when GCf_InRon is set outside a
            // quervana window, otherwise with two: 12.5 reads 12.5000 or 12.50.
            panel_->setLeiNorm(numberText(record->Fields()->Item(QStringLiteral("LeiRz_Faza"))->Value(),
                                          GCf_InRon != 0 && !w_.quervana() ? QStringLiteral("####0.0000")
                                                                        : QStringLiteral("######0.00")));
        } else {
            panel_->setCodTar(QString());
            panel_->setDecoNorm(QStringLiteral("0.000000"));
            panel_->setLeiNorm(QStringLiteral("0.00"));
        }
        // The grid lets go of the rates, while rcsSel_ still holds them.
        DBgr_Datas1->setDBDataSource(nullptr);
        hidePicker();
        w_.setValidCaption(QStringLiteral("Validez"));
    }
}

}  // namespace corvalt::output
