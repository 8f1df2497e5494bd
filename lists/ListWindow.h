// The payroll list window as the lists read it: the names of the controls that the
// dispatcher, every list builder and the pay slips read, written once here by the
// kind of reading they take, and small typed readers and writers over the window's
// by-name accessor. A misspelt name is a compile error; a control the window lacks
// raises 730 and a property it lacks 438 (WindowControls), never a silent 0.
//
// Header only, so that the pay-slip windows, which the list window itself opens,
// read it through the same names without linking the lists.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/WindowControls.h"

namespace corvalt::lists {

// The list window's name, under which the dispatcher keeps its one instance.
inline constexpr const char* kListWindowName = "frmC_CfgLst1";

// A control's name, by how it is read.
struct Check {  // a check box: ticked when its value is 1
    const char* name;
};
struct CheckArray {  // check boxes Name(0) .. Name(count - 1), ticked when 1
    const char* name;
    int count;
};
struct LevelArray {  // check boxes Name(i) that count when their value is above 0
    const char* name;
    int count;
};
struct OptionArray {  // option buttons Name(i): the chosen one is True
    const char* name;
    int count;
};
struct Combo {  // a combo: its ID (Null for none) and its Value (the item's text)
    const char* name;
};
struct ComboArray {
    const char* name;
    int count;
};
struct TextBox {  // a text box: its Text
    const char* name;
};
struct GridName {  // a grid-and-print control
    const char* name;
};
struct PictureName {  // the measuring surface
    const char* name;
};

namespace ctl {

// List choice: Name(0) the type, Name(1) the sub-type.
inline constexpr ComboArray DBcb_TipLista{"DBcb_TipLista", 2};

// The grids: every list is drawn into the first, the template lists into the second.
inline constexpr GridName xSgr_Lst1{"xSgr_Lst1"};
inline constexpr GridName xSgr_Lst2{"xSgr_Lst2"};
inline constexpr PictureName img{"img"};

// Detail levels: person rows, work-place totals, payment-commission totals, grand total.
inline constexpr LevelArray x_Niv{"x_Niv", 4};
// New page and signatures after each work place, after each payment commission.
inline constexpr LevelArray x_SaltSemn{"x_SaltSemn", 2};
// The order of the persons, by index: "Cod Functii", "Nume", "Marci", "CNP",
// "Loc de munca, Nume", "Cod LocM", "Maistru, Marca", "Loc munca, Functii, Marca",
// "Cod LM,Cod Functie,Marca", "Loc munca, Functii, Nume", "Cod LM,Cod Functie,Nume".
inline constexpr OptionArray x_Ord{"x_Ord", 11};
// Pay slips across a row: 2, 3, 4 or 5.
inline constexpr OptionArray x_Disp{"x_Disp", 4};
// Orientation: 0 "Portret", 1 "Peisaj".
inline constexpr OptionArray opt_Pag{"opt_Pag", 2};

// Summary blocks and the signatures in the page footer.
inline constexpr Check ck_PuneCentralizator{"ck_PuneCentralizator"};
inline constexpr Check ck_PuneCentralizatorCoSF{"ck_PuneCentralizatorCoSF"};
inline constexpr Check ck_SemnInFooter{"ck_SemnInFooter"};

// Page and font.
inline constexpr Combo DBcb_Font{"DBcb_Font"};
inline constexpr Combo DBcb_DimFont{"DBcb_DimFont"};
inline constexpr Combo DBcb_Spat{"DBcb_Spat"};
inline constexpr TextBox dbtx_margS{"dbtx_margS"};
inline constexpr TextBox dbtx_margJ{"dbtx_margJ"};

// Filters: the switches and their inputs. ck_Filt(0) payment commission, (1) work
// place, (2) employee type, (3) contract type; cb_Op(0) and cb_OpLM(0): 0 "=", 1 "<>".
inline constexpr CheckArray ck_Filt{"ck_Filt", 4};
inline constexpr Check ck_FiltActi{"ck_FiltActi"};
inline constexpr Check ck_FiltMarca{"ck_FiltMarca"};
inline constexpr Check ck_FiltSubSectia{"ck_FiltSubSectia"};
inline constexpr Check ck_FiltFunctia{"ck_FiltFunctia"};
inline constexpr Check ck_FiltBanca{"ck_FiltBanca"};
inline constexpr Check ck_FiltMaistru{"ck_FiltMaistru"};
inline constexpr TextBox DBtx_Acti{"DBtx_Acti"};
inline constexpr TextBox DBtx_CoSF{"DBtx_CoSF"};
inline constexpr TextBox DBtx_LocM{"DBtx_LocM"};
inline constexpr TextBox DBtx_Marca{"DBtx_Marca"};
inline constexpr TextBox DBtx_Maistru{"DBtx_Maistru"};
inline constexpr ComboArray cb_Op{"cb_Op", 1};
inline constexpr ComboArray cb_OpLM{"cb_OpLM", 1};
inline constexpr Combo DBcb_TipAnga{"DBcb_TipAnga"};
inline constexpr Combo DBcb_TipContr{"DBcb_TipContr"};
inline constexpr Combo DBcb_SubSectia{"DBcb_SubSectia"};
inline constexpr Combo DBcb_Functia{"DBcb_Functia"};
inline constexpr Combo DBcb_Banca{"DBcb_Banca"};

// List options.
inline constexpr Check ck_FaraPersNoi{"ck_FaraPersNoi"};
inline constexpr Check ck_CuRestPlata{"ck_CuRestPlata"};
inline constexpr Check ck_ZileSuspMan{"ck_ZileSuspMan"};
inline constexpr Check ck_ZileConcFS{"ck_ZileConcFS"};
inline constexpr Check ck_OreNemotivate{"ck_OreNemotivate"};
inline constexpr Check ck_OreRealizari{"ck_OreRealizari"};
inline constexpr Check ck_AjutDeces{"ck_AjutDeces"};
inline constexpr Check ck_CuZileDelegatii{"ck_CuZileDelegatii"};
inline constexpr Check ck_CuOreInZileLibere{"ck_CuOreInZileLibere"};
inline constexpr Check ck_CuZileEvFam{"ck_CuZileEvFam"};
inline constexpr Check ck_CuZileOblig{"ck_CuZileOblig"};
inline constexpr Check ck_CuOreSpor{"ck_CuOreSpor"};
inline constexpr Check ck_CuRealizatNet{"ck_CuRealizatNet"};
inline constexpr Check ck_CeiCuRealizatNetPeste8000{"ck_CeiCuRealizatNetPeste8000"};
inline constexpr Check ck_CeiCuRealizatNetSub8000{"ck_CeiCuRealizatNetSub8000"};
inline constexpr Check ck_CeiCuEmail{"ck_CeiCuEmail"};
inline constexpr Check ck_CeiFaraEmail{"ck_CeiFaraEmail"};

}  // namespace ctl

// "Name(i)" of an array.
template <class A>
inline QString ElementOf(const A& a, int i) {
    return WindowControls::ElementName(QLatin1String(a.name), i);
}

// The list window's choices, read and written through the contract's names.
class ListWindow {
public:
    // A window passed in; null raises 91.
    explicit ListWindow(QWidget* window) : c_(window) {}
    explicit ListWindow(const WindowControls& c) : c_(c) {}
    // The open list window; none raises 91.
    static ListWindow Open() { return ListWindow(WindowControls::Of(QLatin1String(kListWindowName))); }

    QWidget* window() const { return c_.window(); }
    const WindowControls& controls() const { return c_; }

    // A detail level or page break: its value above 0.
    bool On(const LevelArray& a, int i) const { return c_.Value(ElementOf(a, i)).toDouble() > 0; }
    // A check box: its value 1.
    bool Ticked(const Check& c) const { return c_.Value(QLatin1String(c.name)).toInt32() == 1; }
    bool Ticked(const CheckArray& a, int i) const { return c_.Value(ElementOf(a, i)).toInt32() == 1; }
    // An option button of the array chosen.
    bool Chosen(const OptionArray& a, int i) const { return c_.Value(ElementOf(a, i)).toBool(); }
    // The index of the chosen option button; -1 when none is.
    int Chosen(const OptionArray& a) const {
        for (int i = 0; i < a.count; ++i)
            if (Chosen(a, i)) return i;
        return -1;
    }
    // A combo's code, Null when nothing is chosen.
    corvalt::Value ID(const Combo& c) const { return c_.ID(QLatin1String(c.name)); }
    corvalt::Value ID(const ComboArray& a, int i) const { return c_.ID(ElementOf(a, i)); }
    // A combo's code as a whole number, -1 when nothing is chosen.
    int32_t Code(const Combo& c) const { return codeOf(ID(c)); }
    int32_t Code(const ComboArray& a, int i) const { return codeOf(ID(a, i)); }
    // A combo's chosen text, without its code.
    QString Value(const Combo& c) const { return c_.Value(QLatin1String(c.name)).toText(); }
    QString Value(const ComboArray& a, int i) const { return c_.Value(ElementOf(a, i)).toText(); }
    // A text box's text (the margins: a whole number as typed).
    QString Text(const TextBox& t) const { return c_.Text(QLatin1String(t.name)); }

    // The list type and sub-type: code (Null for none) and text.
    corvalt::Value ListType() const { return ID(ctl::DBcb_TipLista, 0); }
    corvalt::Value SubType() const { return ID(ctl::DBcb_TipLista, 1); }
    QString ListTypeText() const { return Value(ctl::DBcb_TipLista, 0); }
    QString SubTypeText() const { return Value(ctl::DBcb_TipLista, 1); }

    // The grid of that name; raises 13 when the control is not a grid.
    corvalt::print::TabulorGrid* Grid(const GridName& g) const {
        return kind<corvalt::print::TabulorGrid>(QLatin1String(g.name));
    }
    // The measuring surface; raises 13 when the control is not a picture box.
    QLabel* Picture(const PictureName& p) const { return kind<QLabel>(QLatin1String(p.name)); }

    // The switches that a list clears when its input holds no usable value (a
    // cleared filter switch empties its input, as the window's own handlers do).
    void SetTicked(const Check& c, bool on) const { c_.SetValue(QLatin1String(c.name), corvalt::Value(int32_t(on))); }
    void SetTicked(const CheckArray& a, int i, bool on) const {
        c_.SetValue(ElementOf(a, i), corvalt::Value(int32_t(on)));
    }
    void SetText(const TextBox& t, const QString& text) const { c_.SetText(QLatin1String(t.name), text); }

private:
    static int32_t codeOf(const corvalt::Value& v) { return v.isNull() || v.isEmpty() ? -1 : v.toInt32(); }

    template <class W>
    W* kind(const QString& name) const {
        auto* w = qobject_cast<W*>(c_.Control(name));
        if (!w)
            throw corvalt::Error(13, QStringLiteral("ListWindow"),
                                 QStringLiteral("Type mismatch: ") + c_.windowName() + QLatin1Char('.') + name);
        return w;
    }

    WindowControls c_;
};

}  // namespace corvalt::lists
