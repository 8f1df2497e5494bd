// What the picker box of the output window reads and sets in the entry panel:
// the product, phase and rate codes, the clock times, the type of output and the
// computed value boxes, and the record being modified. The entry panel provides it.
#pragma once

#include <QString>

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::output {

class PickerPanel {
public:
    virtual ~PickerPanel() = default;
    virtual QString Model() const = 0;  // DBtx_Model
    virtual void setModel(const QString& v) = 0;
    virtual QString NrFaza() const = 0;  // DBtx_NrFaza
    virtual void setNrFaza(const QString& v) = 0;
    virtual QString CodTar() const = 0;  // DBtx_CodTar
    virtual void setCodTar(const QString& v) = 0;
    virtual QString TipReal() const = 0;      // cb_TipReal: "Acord" or "Regie"
    virtual QString Start() const = 0;        // DFtx_Interval(0), "hh:mm"
    virtual QString End() const = 0;          // DFtx_Interval(1)
    virtual QString DecoNorm() const = 0;     // txFm_DecoNorm
    virtual void setDecoNorm(const QString& v) = 0;
    virtual void setLeiNorm(const QString& v) = 0;   // DBtx_LeiNorm
    virtual void setTimpNorm(const QString& v) = 0;  // txTm_TimpNorm
    virtual void focusModel() = 0;
    virtual void focusBucReal() = 0;  // DBtx_BucReal
    // The computed values again after a change of phase.
    virtual void refreshPhase() = 0;
};

}  // namespace corvalt::output
