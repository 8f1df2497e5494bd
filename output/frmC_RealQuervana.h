// "Intretinere realizari Quervana": the production output window of client
// edition 254, the standard output window (frmC_Real) made over for one client.
// The differences live in the standard window's routines, chosen by its edition;
// this class only picks the edition.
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
};

}  // namespace corvalt::output
