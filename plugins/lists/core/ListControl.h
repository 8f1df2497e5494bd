// The control every list plug-in shows in the client-list window: the contract's
// common members, the property-bag defaults, the focus traces, the list chooser
// ls_TipLista with the period label lb_LunAn, the font, size and spacing combos,
// the list font and the letter measurements on the hidden picture box img, the
// Enter key that moves on as Tab, and the keeping of Init's services in the
// library's context. Each library's control lays out its own panel on it.
#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

#include "platform/widgets/PropertyBag.h"
#include "plugins/lists/core/ListContextView.h"
#include "pluginsdk/IListPart.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;

namespace fernholt {
class DBComboBox;
}

namespace corvalt::plugins::listcore {

using corvalt::widgets::OleColor;

// The panel's pieces: a back colour, a frame with a bold caption placed in twips,
// a control inside a bold frame that keeps the panel's own font.
void PaintBack(QWidget* w, OleColor back);
QGroupBox* BoldFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                     int height);
template <class T>
T* PlainFont(T* w) {
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
    return w;
}

class ListControl : public QWidget, public corvalt::plugins::IListPart {
    Q_OBJECT
public:
    explicit ListControl(QWidget* parent);
    // Drops the host's objects; the library's next control starts as a freshly
    // loaded one (no month, no texts of this control's unit, no output window).
    ~ListControl() override;

    QWidget* widget() override { return this; }
    // ListContextView: the library's context.
    void* queryMembers(const char* interfaceName) override;

    OleColor BackColor() const override { return backColor_; }
    void setBackColor(OleColor v) override;
    OleColor ForeColor() const override { return foreColor_; }
    void setForeColor(OleColor v) override;
    bool Enabled() const override { return isEnabled(); }
    void setEnabled(bool v) override { QWidget::setEnabled(v); }
    void SetActionsStPl() override {}

    // Property bag: defaults of a new instance, reading and writing.
    void InitProperties();
    void ReadProperties(const corvalt::widgets::PropertyBag& bag);
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const;

    // The list font: the chosen name and size, regular style.
    QFont GetLstFont() const;
    // Height or width in pixels of the first character of aLetter in the list
    // font, measured on img (the style flags change nothing).
    double GetLetterHeight(bool aFontBold, bool aFontItalic, const QString& aLetter) const;
    double GetLetterWidth(bool aFontBold, bool aFontItalic, const QString& aLetter) const;
    void InitFontCombos();
    void InitSpacingCombo();

    // The chosen list name (empty when none).
    QString ChosenList() const;

    // Drops the host's objects (the control ends).
    void ReleaseHostRefs();

    QListWidget* ls_TipLista = nullptr;
    QLabel* lb_LunAn = nullptr;
    fernholt::DBComboBox* DBcb_Font = nullptr;
    fernholt::DBComboBox* DBcb_DimFont = nullptr;
    fernholt::DBComboBox* DBcb_Spat = nullptr;
    QLabel* img = nullptr;

protected:
    // Keeps the month and the services, with the four traces.
    void KeepInit(corvalt::host::IWrkSpace* pWrkSpace, corvalt::host::ZorvexWorkSpace* pAxZorvexWorkSpace,
                  const corvalt::Value& aCCod_Unit, bool aInArh, int16_t aGCf_A_s, int16_t aGCf_L_s,
                  corvalt::host::IHostVars* pHostVar);
    // The list chooser ls_TipLista (with `listNames`) and lb_LunAn in fr_TipLista.
    void BuildChooser(const QStringList& listNames, OleColor labelBack);
    // DBcb_Font, DBcb_DimFont and DBcb_Spat with their captions in row 0 of `layout`.
    void BuildFontCombos(QWidget* frame, QGridLayout* layout, OleColor back);
    // The period label with its right edge `inset` twips inside fr_TipLista's.
    void ShowPeriod(const QString& text, int inset);
    // Enter moves on as Tab does in these controls (and their parts).
    void EnterMovesOn(const QList<QWidget*>& controls);
    // The focus moved from `old` to `now` (after the control's own traces).
    virtual void FocusMoved(QWidget* old, QWidget* now);

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGroupBox* fr_TipLista = nullptr;
    OleColor backColor_ = 0xFFFFFF;

private:
    void onFocusChanged(QWidget* old, QWidget* now);

    // The watch of the application's focus: it ends first thing in the destructor,
    // before any part of the control goes (the focus leaving a part as it is deleted
    // must reach none of the control's code).
    QMetaObject::Connection focusWatch_;
    ListContextView view_;
    OleColor foreColor_ = 0;
    bool visible_ = true;
    bool hadFocus_ = false;
};

}  // namespace corvalt::plugins::listcore
