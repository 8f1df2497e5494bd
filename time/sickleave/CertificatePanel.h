// The widgets of the sick-leave window's certificate panel: the panel's frame
// ("Operare foi de boala") with a control for each place of kPanel, laid out by the
// unit's detail level (PanelGrid), the frame of the employee's month totals ("Total"),
// and every box of the window by its name. A certificate is shown in the boxes and read
// back from them as a value (mod_FB::FoaieBoala); the look a type gives the panel is
// set here. A plain class: the window makes it in its own body, its frames the
// window's children, and decides when each part runs.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/value/Value.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/TotaluriFB.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QWidget;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::time::timesick {

class PanelGrid;

class CertificatePanel {
public:
    // The two frames made in `window`, hidden, and the panel's controls in them, hidden
    // until a level lays them out.
    explicit CertificatePanel(QWidget* window);
    ~CertificatePanel();
    CertificatePanel(const CertificatePanel&) = delete;
    CertificatePanel& operator=(const CertificatePanel&) = delete;

    QGroupBox* frame() const { return frame_; }         // fr_Boli
    QGroupBox* totalsFrame() const { return totals_; }  // fr_BoliT
    fernholt::DBComboBox* typeBox() const { return type_; }    // DBcb_TipBoala
    fernholt::DBComboBox* placeBox() const { return place_; }  // DBcb_LocPrescriere

    // A box of the window outside the panel (the employee's, the grid), known by name.
    void add(const QString& name, QWidget* w);
    // The boxes by name: a name the window lacks gives null, and is written to nowhere.
    QWidget* ctl(const QString& name) const;
    fernholt::DBTextBox* tx(const QString& name) const;
    fernholt::DBCheckBox* ck(const QString& name) const;
    void setText(const QString& name, const QString& text) const;
    QString text(const QString& name) const;
    void enable(const QString& name, bool on) const;
    void showCtl(const QString& name, bool on) const;
    void focusInto(const QString& name) const;
    // The type chosen, 0 for none.
    int16_t tipBoala() const;
    // A date box set again from its own date (emptied when it holds none); its date.
    QDate renormalize(const QString& name) const;

    // The panel of `level` (1 detailed, 0 simple): its types listed, its places laid
    // out, its amounts' formats by the unit's currency.
    void prepare(int level);
    // The text of a type's code as listed, or the code.
    QString typeText(int32_t code) const;
    // The type whose text the box shows chosen (a text typed over the list).
    void validateType();
    // The fields the chosen type decides on: the benefit's code, the child's CNP, the
    // series of a certificate without one, the approval, the emergency, the days' payers.
    void applyType();

    // A certificate in the boxes: its type and place (showType), then the rest (show).
    void showType(const mod_FB::FoaieBoala& fb);
    void show(const mod_FB::FoaieBoala& fb);
    // The certificate as the boxes hold it; its employee and key are the window's.
    mod_FB::FoaieBoala read() const;
    // Its amounts; its amounts and the daily figures; its paid days and the amounts.
    void putLB(const mod_FB::FoaieBoala& fb);
    void putSume(const mod_FB::FoaieBoala& fb);
    void putZile(const mod_FB::FoaieBoala& fb);
    // The employee's month totals in their frame.
    void writeTotals(const mod_FB::TotaluriFB& t);
    // Every field of the panel closed and greyed (a certificate only looked at).
    void lock() const;
    // A key the field `w` of the panel takes no part of: a point or a minus in a day's
    // box, a space in a certificate's series or number.
    bool refusesKey(QWidget* w, const QKeyEvent& k) const;
    // The certificate of `row` (of type `code`) as the question before its deletion
    // names it, by the unit's detail level.
    QString describe(const std::shared_ptr<stravon::DBRecordset>& row, int32_t code) const;

private:
    void listTypes(const QString& list);

    std::map<QString, QWidget*> controls_;
    std::vector<std::pair<corvalt::Value, QString>> types_;  // the type box's list
    std::unique_ptr<PanelGrid> grid_;
    QGroupBox* frame_ = nullptr;
    QGroupBox* totals_ = nullptr;
    fernholt::DBComboBox* type_ = nullptr;
    fernholt::DBComboBox* place_ = nullptr;
    QLabel* cnpLabel_ = nullptr;
};

}  // namespace corvalt::time::timesick
