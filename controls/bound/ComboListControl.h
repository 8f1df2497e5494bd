// The hidden list control of the combo box: a combo box that is never shown
// itself, only its list, which opens below the control.
#pragma once

#include <QComboBox>
#include <QPointer>

namespace fernholt {

class ComboListControl : public QComboBox {
public:
    explicit ComboListControl(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    bool dropped = false;
    // Set while a mouse press on the control opens the list.
    bool openingPress = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool swallowRelease_ = false;
    QPointer<QWidget> watched_;
};

}  // namespace fernholt
