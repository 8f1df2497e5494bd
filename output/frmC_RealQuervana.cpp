/*
 * Fills the unit combo box of the Quervana edition of the form from an ERP database outside the
 * application's own. The ERP's location comes from the installation's INI file, the dialect turns
 * it and the table name into a usable table reference, and the query runs on the shared DBConn.
 */
#include "output/frmC_RealQuervana.h"

#include <QSettings>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "output/OutputBoxes.h"
#include "output/RealPanel.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::output {

frmC_RealQuervana::frmC_RealQuervana(QWidget* parent) : frmC_Real(Edition::Quervana, parent) {}

// An empty result means no host instance, no CORV/erp key, or a value of blanks only; "  ERP1 "
// yields "ERP1". The file is opened anew on each call, so nothing is cached here.
QString frmC_RealQuervana::ErpLocation() {
    auto* host = corvalt::host::ZorvexHost::instance();
    if (!host) return QString();
    const QSettings ini(host->settings().path(), QSettings::IniFormat);
    return ini.value(QStringLiteral("CORV/erp")).toString().trimmed();
}

// The list comes from the table UM of the outside ERP. Without it the window
// still opens, with an empty list, and says why.
void frmC_RealQuervana::loadUnits() {
    fernholt::DBComboBox* combo = Panel()->DBComboBox_UM;
    combo->setDBIDField(QStringLiteral("Denumire"));
    combo->setDBField(QStringLiteral("Denumire"));
    try {
        const QString table =
            stravon::Dialect::OutsideErpTable(*DBConn, frmC_RealQuervana::ErpLocation(), QStringLiteral("UM"));
        // Leaving here keeps a query with nothing after From from being run.
        if (table.isEmpty()) {
            MsgBox(QStringLiteral("Lista unitatilor de masura nu este disponibila ..."),
                   QStringLiteral("Baza de date ERP sau tabela UM a ei lipseste (setarea \"erp\" a instalarii)"), 48,
                   QString());
            return;
        }
        combo->setDBSource(DBConn->Execute(QStringLiteral("select  Denumire From ") + table));
    } catch (const corvalt::Error& e) {
        // Covers the table lookup as well as the query, but only for corvalt::Error; other
        // exception types pass to the caller. Log entries carry the name Form_Load, not loadUnits.
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_RealQuervana::Form_Load"));
        MsgBox(QStringLiteral("Lista unitatilor de masura nu poate fi citita ..."),
               QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description(), 48,
               QString());
    }
}

}  // namespace corvalt::output
