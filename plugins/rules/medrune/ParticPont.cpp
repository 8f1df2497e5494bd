/*
 * Shows one flag of the employee's month row in a box that stays disabled, and locks the hours
 * boxes of the host timesheet when that flag is set. RefreshValues queries the flag for display,
 * while setEnabled reads it again from the host's own recordset, so the locking does not depend on
 * the tick. initControl loads the increment settings that setEnabled later walks to match
 * increments with their boxes.
 */
#include "plugins/rules/medrune/ParticPont.h"

#include <QHBoxLayout>
#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/medrune/Medrune.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/Globals.h"
#include "shell/wfForm.h"

namespace corvalt::plugins::medrune {

using corvalt::Value;
using corvalt::plugins::IPontajHost;

namespace {

const QString kPontTrace = QStringLiteral("xParticPont");
// The increments among whose hours boxes the rule counts.
constexpr int kRuleIncrements = 10;
// The properties of an increment that give it an hours box: active, paid by hours.
constexpr int kActive = 0;
constexpr int kByHours = 4;

}  // namespace

ParticPont::ParticPont(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context)
    : RuleControl(parent, std::move(context)) {
    // The sizes are in twips: at 15 twips per pixel, 1755 by 270 gives 117 by 18 pixels.
    setMinimumSize(int(1755 / API::TwipsPerPixelX()), int(270 / API::TwipsPerPixelY()));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    lb_CuReal = new QLabel(QStringLiteral("Dubla partida :"), this);
    lb_CuReal->setObjectName(QStringLiteral("lb_CuReal"));
    DBck_CuReal = new fernholt::DBCheckBox(this);
    DBck_CuReal->setObjectName(QStringLiteral("DBck_CuReal"));
    h->addWidget(lb_CuReal);
    h->addWidget(DBck_CuReal);
    addField(DBck_CuReal, false);
    DBck_CuReal->setBackColor(corvalt::widgets::ole::ButtonFace);
    DBck_CuReal->setValue(0);
    DBck_CuReal->setEnabled(false);
    // The qualified call bypasses the override below, which would reach for the host window and
    // its recordset during construction.
    QWidget::setEnabled(false);
}

void ParticPont::initControl() {
    auto& ctx = context();
    ctx.GCfgSpMat = ctx.hostValue(QStringLiteral("GCfgSpMat"));
    auto& host = hostWindow<IPontajHost>();
    host.DBtx_RealBN().setVisible(false);
    host.lb_BN().setVisible(false);
}

void ParticPont::RefreshValues(int16_t& aHow) {
    // Zero or less means there is no employee to show, so the tick is cleared without a query.
    if (aHow <= 0) {
        DBck_CuReal->setValue(0);
        return;
    }
    const auto& ctx = context();
    const QString sql = QStringLiteral("SELECT CuReal FROM ") + ctx.tableName(QStringLiteral("Extensii")) +
                        QStringLiteral(" WHERE ") + MonthRowWhere(ctx, hostWindow<IPontajHost>().DBtx_Marca().Text());
    traceSql(kPontTrace + QStringLiteral("::RefreshValues"), sql);
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = ctx.dbConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        reportLoadFailure(kPontTrace + QStringLiteral("::RefreshValues"), e,
                          QStringLiteral("Eroare la obtinerea recordsetului in ParticPont..."));
        return;
    }
    setRcsAx(rs);
    // Eof is tested first, so an employee without a row in the month shows as unticked and no
    // field is read.
    const bool dubla = !rs->Eof() && NumberOf(rs->Fields()->Item(QStringLiteral("CuReal"))->Value()) == 1;
    DBck_CuReal->setValue(dubla ? 1 : 0);
}

void ParticPont::setEnabled(bool v) {
    // Both calls pass false whatever v is; v itself reaches the host's TxFm_ProcReal when the
    // employee has no double contract.
    QWidget::setEnabled(false);
    DBck_CuReal->setEnabled(false);
    auto& host = hostWindow<IPontajHost>();
    const auto ext = host.rcsExtPontaj();
    // A missing recordset or one without a current row counts as 0, which leaves the hours boxes
    // alone.
    const double cuReal =
        ext && !ext->Eof() && !ext->Bof() ? NumberOf(ext->Fields()->Item(QStringLiteral("CuReal"))->Value()) : 0;
    if (cuReal == 0) {
        host.TxFm_ProcReal().setEnabled(v);
        return;
    }
    host.DBtx_OreEfLuc().setEnabled(false);
    if (auto sp = AsMatrix(context().GCfgSpMat)) {
        // Counts hours boxes, not matrix columns: if columns 0 and 2 are both active and paid by
        // hours, they own boxes 0 and 1.
        int box = 0;
        for (int i = 0; i < kRuleIncrements && i < sp->cols(); ++i)
            if (NumberOf((*sp)(kActive, i)) > 0 && NumberOf((*sp)(kByHours, i)) > 0) host.DBtx_OreSp(box++).setEnabled(false);
    }
    // Boxes the host does not show are skipped here and in the two loops below.
    for (corvalt::plugins::IHostBox* b : {&host.DBtx_OreZLib(), &host.DBtx_OreCuOra()})
        if (b->Visible()) b->setEnabled(false);
    for (int k = 0; k < 4; ++k)
        if (host.DBtx_OreGarda(k).Visible()) host.DBtx_OreGarda(k).setEnabled(false);
    if (host.DBtx_OreNoapte().Visible()) host.DBtx_OreNoapte().setEnabled(false);
    for (int k = 0; k < 3; ++k)
        if (host.DBtx_OreSup(k).Visible()) host.DBtx_OreSup(k).setEnabled(false);
    host.TxFm_ProcReal().setEnabled(false);
}

// The host's timesheet saves the on-call columns with its own statements; the
// flag shown here is never edited, so there is nothing of the panel to write.
void ParticPont::ValPontaj() {
    FinishPendingValidation();
}

}  // namespace corvalt::plugins::medrune
