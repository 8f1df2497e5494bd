// "Intretinere realizari Quervana": the production output window of client
// edition 254, the standard output window (frmC_Real) made over for one client.
// The differences live in the standard window's routines, chosen by its edition;
// this class picks the edition and fills the phases' units of measure from the
// outside ERP.
#pragma once

#include <QString>

#include "output/frmC_Real.h"

namespace corvalt::output {

class frmC_RealQuervana : public frmC_Real {
    Q_OBJECT
public:
    explicit frmC_RealQuervana(QWidget* parent = nullptr);

    // Where the outside ERP's database lies, from the installation's settings file
    // (key "erp" of the connection's section): the database file on SQLite, the
    // schema on PostgreSQL. Empty when not set.
    static QString ErpLocation();

protected:
    // The units of measure from the table UM of the outside ERP.
    void loadUnits() override;
};

}  // namespace corvalt::output
