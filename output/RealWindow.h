// What the output window's parts (the entry of a row RealEntry, its checks
// RealChecks, its save RealSave, the picker box RealPickerBox) see of the window (frmC_Real): the kind of work
// chosen and the edition, the lists it holds, the face it wears (adding or
// modifying, the list level, the action set in force) and the few things they ask
// it to do. The window derives from it; the parts hold it by reference.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "output/RealRecalc.h"

class QCheckBox;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {
class wfActions;
}

namespace corvalt::output {

class RealChecks;
class RealEntry;
class RealPanel;
class RealPickerBox;
class RealSave;

class RealWindow {
public:
    virtual ~RealWindow() = default;

    // The kinds of work, in the order of the list box.
    enum Kind { Acord = 0, Produse = 1, Regie = 2, Tarife = 3, AcordRegie = 4 };

    // The picker box of product codes, phases and rates is open.
    virtual bool PickerOpen() const = 0;
    // The picker box opened on the product codes or the rates the panel's box begins,
    // or on the phases of the product typed (false when it has none).
    virtual void ExecRezSel() = 0;
    virtual bool SelFaze() = 0;

protected:
    friend class RealChecks;
    friend class RealEntry;
    friend class RealPickerBox;
    friend class RealSave;

    // The kind chosen on the list box, as a Kind.
    virtual int kind() const = 0;
    // The window wears the face of client edition 254 (frmC_RealQuervana).
    virtual bool quervana() const = 0;
    // The lookups' and the recomputation's rules of the edition.
    const RealRecalc::Policy& recalcPolicy() const {
        return quervana() ? RealRecalc::kQuervana : RealRecalc::kStandard;
    }
    // The set in force shown to the host's toolbar and the keys.
    virtual void publish() = 0;
    virtual void setVisible(corvalt::shell::wfActions* set, const char* name, bool visible) = 0;
    // The caption of the entry's F9 ("Validez", or "Selectez" while the picker is open).
    virtual void setValidCaption(const QString& caption) = 0;
    virtual void sizeToReference() = 0;
    // The window's colour for the face (browsing, adding, modifying).
    virtual void applyColors() = 0;
    // A message of the edition: the program's box with a message and a description
    // (no title unless given) in edition 254, the product's box with one text
    // (message, `joiner`, description) otherwise.
    virtual int16_t notice(const QString& msg, const QString& descr, int32_t buttons,
                           const QString& joiner = QStringLiteral("\r\r"), const QString& title = QString()) = 0;
    // The focus on the next box of the panel.
    virtual void focusNext() = 0;
    // The grid's actions Delete, Modify, Add and Select as the list and the rights allow.
    virtual void visibilityRule(const std::shared_ptr<stravon::DBRecordset>& rs, bool change, bool select) = 0;
    // The panel closed, the grid and its actions back.
    virtual void backToBrowse() = 0;

    RealPanel* pnl_ = nullptr;
    lattora::DBGrid* DBgr_Datas0 = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    corvalt::shell::wfActions* actEditare_ = nullptr;
    corvalt::shell::wfActions* inForce_ = nullptr;

    int16_t nivelLista_ = 0;
    int16_t modEditare_ = -1;
    bool foreman_ = false;
    QString account_;

    std::shared_ptr<stravon::DBRecordset> shown_;
    std::shared_ptr<stravon::DBRecordset> rcsAngajati_;
    std::shared_ptr<stravon::DBRecordset> rcsProduse_;
    std::shared_ptr<stravon::DBRecordset> rcsFaze_;
    std::shared_ptr<stravon::DBRecordset> rcsTarife_;
    std::shared_ptr<stravon::DBRecordset> rcsRealizari_;
};

}  // namespace corvalt::output
