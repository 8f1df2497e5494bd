// LsGen_xE, the amount lists of leave, overtime and other time drawn from their
// description, and LsFoiBoalaPont, the sick-leave day list with its page planning.
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/timesheet/modLsPontGroups.h"
#include "lists/timesheet/modLsPontLists.h"
#include "lists/timesheet/modLsPontaj.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsPont {

using corvalt::Value;
using namespace groups;

namespace {

const QString kNoRecordset = QStringLiteral("Nu s-a putut obtine recodsetul...");
const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru conditiile date...");

QWidget* window() {
    if (!frmLsPont)
        throw corvalt::Error(91, QStringLiteral("modLsPont"), QStringLiteral("Fereastra listelor de pontaj lipseste"));
    return frmLsPont.data();
}

void width(Grid* g, int col, double x, double chars) {
    modXSgrFunc::SetColWidth(g, Value(int32_t(col)), x, chars);
}

// A caption in row 1 over rows 1 to 2.
void tall(Grid* g, int col, const QString& text) {
    g->SetCellValue(1, col, text);
    g->SetCoveredCellsRowCol(1, col, 2, col);
}

// Head steps shared by the amount and sick-leave lists: the six fixed columns.
double fixedHead(QWidget* w, Grid* g, const QFont& font) {
    const double x = BeginHead(w, g, font, 6);
    g->SetBordersWidth(1, 1, 1, 6, 2, 2);
    g->SetBordersWidth(2, 1, 2, 6, 4, 2);
    g->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
    g->SetCoveredCellsRowCol(1, 1, 2, 3);
    width(g, 1, x, 2);
    width(g, 2, x, 2);
    width(g, 3, x, 3);
    g->SetCellAlignment(1, 0, 0, 3, 2);
    tall(g, 4, QStringLiteral("Nume si prenume"));
    width(g, 4, x, 20);
    tall(g, 5, QStringLiteral("Marca"));
    width(g, 5, x, 5.5);
    g->SetCellAlignment(1, 0, 0, 5, 2);
    tall(g, 6, QStringLiteral("Functia"));
    width(g, 6, x, 20);
    return x;
}

// The rows of an amount list, and of the sick-leave list with its pages.
class AmountRun : public GroupWalk {
public:
    AmountRun(QWidget* w, Grid* g, const ListDescription& d, bool pages) : w_(w), g_(g), d_(d), pages_(pages) {}

    void draw(stravon::DBRecordset& rs);

private:
    void row(Row kind, const Group& g, bool opening) override;
    void add(stravon::DBRecordset& rs) override;
    void person(stravon::DBRecordset& rs, int number) override;

    int append(bool withHeight) {
        const int r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        if (withHeight) g_->SetRowHeight(r, height_);
        return r;
    }
    void newPage(int r) {
        g_->SetPageBreak(2, r, true);
        pageStart_ = r;
        left_ = rowsPerPage_ - 3;
    }
    int n() const { return int(d_.fields.size()); }

    QWidget* w_;
    Grid* g_;
    const ListDescription& d_;
    const bool pages_;  // the sick-leave day list
    LevelSums sums_;
    int columns_ = 0;
    int16_t height_ = 0;
    int rowsPerPage_ = 50;
    int left_ = 0;
    int pageStart_ = 3;
    std::vector<int32_t> pageRows_{3};
    bool saltLm_ = false, saltCp_ = false;
};

void AmountRun::row(Row kind, const Group& grp, bool opening) {
    const int r = append(pages_);
    if (pages_ && !opening && left_ < 1) {
        g_->SetPageBreak(2, r, true);
        pageStart_ = r;
        if (kind != Row::GrandTotal) left_ = rowsPerPage_ - 3;
    }
    // The sick-leave list names a commission by its code alone.
    const QString commission =
        pages_ ? QString::number(grp.cosf) : QString::number(grp.cosf) + QStringLiteral(" - ") + grp.cosfName;
    const int level = WriteGroupRow(g_, r, kind, grp, commission, {columns_, 6, pers_, pers_ || lm_ || cp_});
    if (level >= 0) {
        for (int k = 0; k < n(); ++k)
            g_->SetCellValue(r, 7 + k, corvalt::Format(Value(sums_.at(level, k)), d_.formats.value(k)));
        sums_.clear(level);
    }
    if (!pages_) return;
    if (opening) {
        if (kind == Row::CommissionHeader) left_ = rowsPerPage_ - 4;
        if (kind == Row::WorkPlaceHeader) --left_;
        return;
    }
    const bool salt = kind == Row::WorkPlaceTotal ? saltLm_ : kind == Row::CommissionTotal ? saltCp_ : false;
    if (salt) {
        pageRows_.push_back(pageStart_);
        newPage(r + 1);
    } else if (kind != Row::GrandTotal) {
        --left_;
    }
}

void AmountRun::add(stravon::DBRecordset& rs) {
    for (int k = 0; k < n(); ++k) sums_.add(k, ValueField(rs, d_.fields[k]));
}

void AmountRun::person(stravon::DBRecordset& rs, int number) {
    const int r = append(false);
    g_->SetCoveredCellsRowCol(r, 2, r, 3);
    g_->SetCellValue(r, 2, QString::number(number));
    g_->SetCellAlignment(0, 0, r, 2, 2);
    g_->SetCellValue(r, 4, TextField(rs, QStringLiteral("Nume_Pren")));
    g_->SetCellValue(r, 5, TextField(rs, QStringLiteral("Marca")));
    g_->SetCellValue(r, 6, TextField(rs, QStringLiteral("Den_Func")));
    for (int k = 0; k < n(); ++k)
        g_->SetCellValue(r, 7 + k, corvalt::Format(ValueField(rs, d_.fields[k]), d_.formats.value(k)));
    if (pages_) --left_;
}

void AmountRun::draw(stravon::DBRecordset& rs) {
    readLevels(w_);
    const WindowControls w(w_);
    sums_.resize(n());
    g_->SetLandscape(modLsUtils::IsLandscape(w_));
    const QFont font = modLsUtils::GetListFont(w_);
    if (pages_) {
        saltLm_ = w.Value(QStringLiteral("x_SaltSemn(0)")).toDouble() > 0;
        saltCp_ = w.Value(QStringLiteral("x_SaltSemn(1)")).toDouble() > 0;
        modLsUtils::EnableGridCommands(g_, false);
        const double spacing = modLsStPl::amounts::Spacing(lists::ListWindow(w_));
        height_ = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(w_, 0, 0, QStringLiteral("X")), spacing);
        rowsPerPage_ = modLsUtils::GetRowsPerPage(w_, g_, 0);
        modLsUtils::SetPageMargins(g_);
    }
    modLsUtils::SetListHeader(g_, font);
    if (pages_)
        CapLsFoiBoalaPont(d_.captions);
    else
        CapLsGen_xE(d_.captions);
    TitleLines(g_, d_.title);
    columns_ = g_->GetColCount();
    left_ = rowsPerPage_ - 3;
    walk(rs, true);
    const int last = g_->GetRowCount();
    g_->SetBordersWidth(last, 1, last, columns_, 4, 2);
    if (pages_) {
        pageRows_.push_back(pageStart_);
        LsPageRows = pageRows_;
        g_->SetCellAlignment(3, 1, 0, 0, 4);
    } else {
        // No signature footer on an amount list, whatever list was printed before.
        LsPageRows = std::vector<int32_t>{};
    }
    g_->RecalcLayout();
    g_->PrintPreview(1, QString());
    if (!pages_) LsPageRows.reset();
    modLsUtils::ClearListGrid(g_);
}

// Opens the description's record set and draws it; the failures as the builder's.
void drawList(const ListDescription& d, bool pages, const char* context, const char* message) {
    try {
        QWidget* w = window();
        Grid* g = WindowGrid(w);
        auto rs = GetRcsLsGen_xE(d.select, d.condition);
        if (!rs) {
            wfZorvexInterface::SetTextLCD(kNoRecordset);
            return;
        }
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        AmountRun(w, g, d, pages).draw(*rs);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QLatin1String(context));
        wfCommon::MsgBoxEx(QLatin1String(message), Detail(e), 0, QString(), 0);
    }
}

}  // namespace

QString GenSql(const QString& select, const QString& where) {
    const QString u = QString::number(CCod_Unit);
    auto t = [](const char* name) { return DBUtils::MonthTable(QLatin1String(name)); };
    QString s = QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,"
                               "Ps.Marca,Ps.TipAnga,Ps.TipContr,Fu.Den_Func,Lm.Den_LocM,Pn.CNP,") +
                select;
    s += QStringLiteral(" FROM pPerson Pn,") + t("Corvalt") + QStringLiteral(" Ps,") + t("Extensii") +
         QStringLiteral(" Ex, ") + t("Functii") + QStringLiteral(" Fu,") + t("LocMunca") + QStringLiteral(" Lm,") +
         modLsStPl::amounts::CommissionsInUse();
    s += QStringLiteral(" WHERE Pn.Cod_Unit=") + u +
         QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND Ex.Marca=Pn.Marca"
                        " AND Ps.Anul=") +
         QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s);
    s += QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func"
                        " AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM"
                        " AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Cod_CoPl=Ex.CoSF"
                        " AND Cp.Anul=Ps.Anul AND Cp.Luna=Ps.Luna AND Ps.Marca<=") +
         QString::number(modLsStPl::amounts::IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0");
    return s + QLatin1Char(' ') + GetExtraWherePont() + QLatin1Char(' ') + where + QLatin1Char(' ') + GetOrderPontBy();
}

std::shared_ptr<stravon::DBRecordset> GetRcsLsGen_xE(const QString& select, const QString& where) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString sql = GenSql(select, where);
        if (!DBConn) throw corvalt::Error(4002, QStringLiteral("modLsPont"), QStringLiteral("Conexiunea nu este deschisa"));
        auto rs = DBConn->Execute(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsLsGen_xE"), QStringLiteral(" ") + detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), detail, 0, QString(), 0);
        wfZorvexInterface::SetBusy(false);
        return nullptr;
    }
}

void CapLsGen_xE(const QStringList& captions) {
    try {
        QWidget* w = window();
        Grid* g = WindowGrid(w);
        const QFont font = modLsUtils::GetListFont(w);
        const double x = fixedHead(w, g, font);
        for (int k = 0; k < captions.size(); ++k) {
            const int c = 7 + k;
            g->InsertCols(c, 1);
            tall(g, c, captions[k]);
            width(g, c, x, 11);
            g->SetCellAlignment(1, 0, 0, c, 2);
            g->SetBordersWidth(1, c - 1, 1, c, 2, 2);
            g->SetBordersWidth(2, c - 1, 2, c, 4, 2);
        }
        g->SetTextFont(2, 1, 0, font);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QStringLiteral("frm_CfgLst1::CapLsGen_xE"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - frm_CfgLst1::CapLsGen_xE"), Detail(e), 0,
                           QString(), 0);
    }
}

void LsGen_xE(const ListDescription& d) {
    drawList(d, false, "frm_CfgLst1::LsGen_xE", "Eroare la generarea listei - frm_CfgLst1::LsGen_xE");
}

void CapLsFoiBoalaPont(const QStringList& captions) {
    try {
        QWidget* w = window();
        Grid* g = WindowGrid(w);
        const QFont font = modLsUtils::GetListFont(w);
        const double x = fixedHead(w, g, font);
        for (int k = 0; k < 6; ++k) {
            const int c = 7 + k;
            g->InsertCols(c, 1);
            g->SetCellValue(2, c, captions.value(k));
            width(g, c, x, 11);
            g->SetCellAlignment(1, 0, 0, c, 2);
            g->SetBordersWidth(1, c - 1, 1, c, 2, 2);
            g->SetBordersWidth(2, c - 1, 2, c, 4, 2);
        }
        g->SetCellValue(1, 7, QStringLiteral("Zile lucratoare platite"));
        g->SetCoveredCellsRowCol(1, 7, 1, 10);
        g->SetBordersWidth(2, 7, 2, 10, 2, 1);
        // The calendar and unpaid days stand once, over both head rows.
        for (int c = 11; c <= 12; ++c) {
            g->SetCellValue(2, c, QString());
            tall(g, c, captions.value(c - 7));
        }
        g->SetTextFont(2, 1, 0, font);
        for (int c = 7; c <= g->GetColCount(); ++c) g->SetTextFont(0, 2, c, font);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QStringLiteral("frm_CfgLstPont::CapLsFoiBoalaPont"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - frm_CfgLstPont::CapLsFoiBoalaPont"),
                           Detail(e), 0, QString(), 0);
    }
}

void LsFoiBoalaPont(const ListDescription& d) {
    drawList(d, true, "frm_CfgPont::LsFoiBoalaPont", "Eroare la generarea listei - frm_CfgPont::LsFoiBoalaPont");
}

}  // namespace corvalt::lists::modLsPont
