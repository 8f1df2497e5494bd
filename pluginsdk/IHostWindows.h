// The members of the host windows that the rule controls reach by name: a
// control finds its host window among its parents (rules/common) and uses these
// and nothing else. Positions and widths are in twips.
#pragma once

#include <QString>

#include <memory>

#include "pluginsdk/PluginSdk.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::plugins {

// One box (text box, combo box, number box or label) of a host window, with the
// properties the controls use.
class CORVALT_PLUGIN_API IHostBox {
public:
    virtual ~IHostBox();
    virtual QString Text() const = 0;
    virtual void setText(const QString& v) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool v) = 0;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool v) = 0;
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& v) = 0;
    virtual int Left() const = 0;
    virtual void setLeft(int twips) = 0;
    virtual int Width() const = 0;
    virtual void setWidth(int twips) = 0;
};

// The salary-data window frmC_DaSal.
class CORVALT_PLUGIN_API IDaSalHost {
public:
    virtual ~IDaSalHost();
    virtual IHostBox& DBtx_Marca() = 0;
    virtual IHostBox& DBtx_Salar() = 0;
    virtual IHostBox& DBcb_LocM() = 0;
    // Recompute the components in the base salary, and the increments, in the window's boxes.
    virtual void CalcSalBz() = 0;
    virtual void CalcSpor() = 0;
};

// The monthly timesheet frmC_Pontaj. The arrays are counted from 0; an index
// outside an array raises PluginError 340.
class CORVALT_PLUGIN_API IPontajHost {
public:
    virtual ~IPontajHost();
    virtual std::shared_ptr<stravon::DBRecordset> rcsPontaj() = 0;
    virtual std::shared_ptr<stravon::DBRecordset> rcsExtPontaj() = 0;
    virtual IHostBox& DBtx_Marca() = 0;
    virtual IHostBox& DBtx_OreAcord() = 0;
    virtual IHostBox& DBtx_OreRegie() = 0;
    virtual IHostBox& DBtx_RealBN() = 0;
    virtual IHostBox& lb_BN() = 0;
    virtual IHostBox& DBtx_OreNoapte() = 0;
    virtual IHostBox& TxFm_ProcReal() = 0;
    virtual IHostBox& DBtx_Realiz() = 0;
    virtual IHostBox& DBtx_LeiReal() = 0;
    virtual IHostBox& DBtx_SalEfLuc() = 0;
    virtual IHostBox& DBtx_OreEfLuc() = 0;
    virtual IHostBox& DBtx_LeiAcord() = 0;
    virtual IHostBox& DBtx_LeiRegie() = 0;
    virtual IHostBox& DBtx_OreZLib() = 0;
    virtual IHostBox& DBtx_OreCuOra() = 0;
    // The hours boxes of the increments that have one, in the order of the increments.
    virtual int DBtx_OreSpCount() const = 0;
    virtual IHostBox& DBtx_OreSp(int index) = 0;
    // The four on-call hour boxes and the three overtime boxes.
    virtual IHostBox& DBtx_OreGarda(int index) = 0;
    virtual IHostBox& DBtx_OreSup(int index) = 0;
    // Recomputes the night-work amount from DBtx_OreNoapte.
    virtual void CalcOreNoapte() = 0;
};

// The payroll-run window frmC_ProgBar. It has no employee number box: a control
// that looks for DBtx_Marca there (hostWindow<IDaSalHost>) gets PluginError 438.
class CORVALT_PLUGIN_API IProgBarHost {
public:
    virtual ~IProgBarHost();
    // The run's rows, kept on the employee being computed.
    virtual std::shared_ptr<stravon::DBRecordset> rcsCalcSal() = 0;
};

// The error of an array index outside a host window's control array.
CORVALT_PLUGIN_API PluginError noSuchElement(const QString& arrayName, int index);

}  // namespace corvalt::plugins
