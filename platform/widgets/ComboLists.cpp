#include "platform/widgets/ComboLists.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace corvalt::widgets {

namespace {

class ListsBelowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A copy of the application's style to stand under the new one (a proxy deletes
// the style it stands on, and the application's is not ours to delete).
QStyle* applicationStyleCopy() {
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    return base ? base : QStyleFactory::create(QStringLiteral("Fusion"));
}

}  // namespace

QStyle* NewListsBelowStyle() {
    return new ListsBelowStyle(applicationStyleCopy());
}

bool OpensListBelow(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, combo) == 0;
}

void OpenListBelow(QComboBox* combo) {
    if (OpensListBelow(combo)) return;
    // One for the application's life: it goes with the application object, and a
    // widget keeps no hold on a style it was given.
    static QPointer<QStyle> shared;
    if (!shared) {
        shared = NewListsBelowStyle();
        shared->setParent(qApp);
    }
    combo->setStyle(shared);
}

}  // namespace corvalt::widgets
