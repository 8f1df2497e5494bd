// TextTime ("Zenthor.TextTime"): a time of day typed as hours, minutes and,
// with WithSeconds, seconds in the boxes tx_time(0), tx_time(1) and
// tx_time(2), with the separator Mark between them.
#pragma once

#include "controls/text/TextFrame.h"
#include "platform/value/Value.h"

namespace zenthor {

class TextTime : public TextFrame {
    Q_OBJECT
public:
    explicit TextTime(QWidget* parent = nullptr);

    static constexpr const char* Identifier = "Zenthor.TextTime";

    // Fills the boxes from "hh:mm:ss" (or "hh:mm"; any separators).
    void setCTimeHMS(const QString& s);
    // Hours, minutes and, with WithSeconds, seconds, each two digits, joined by the Mark.
    QString CTimeHMS() const;
    // The box texts joined with "-" (hours first) when they form a valid time, else
    // two blanks, the Mark, two blanks, the Mark and two blanks.
    QString GetCTimeHMS() const;
    // The time of the boxes (a Date on day 0). A box that is not a number raises type
    // mismatch (13). An hour above 23, a minute or second above 59 shows `aMsg` when
    // `aWithMsg` is True and raises error 13 with the text `aMsg`.
    corvalt::Value GetTime(bool aWithMsg, const QString& aMsg = QStringLiteral("Timp incorect ..."),
                           const QString& aDescr = QString());

    bool WithSeconds() const { return withSeconds_; }
    void setWithSeconds(bool v);

    bool VisibleFlag() const { return visibleFlag_; }
    void setVisibleFlag(bool v) { visibleFlag_ = v; }

    void setAppearance(BoxAppearanceConst v) override;
    void setBorderStyle(BoxBorderStyleConst v) override;
    void setStyle(BoxStyleConst v) override;

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

protected:
    void doLayout() override;
    bool boxKeyPress(int i, QKeyEvent* e) override;
    void boxFocusIn(int i, Qt::FocusReason reason) override;
    void boxFocusOut(int i) override;
    void boxTextChanged(int i) override;
    void frameClicked() override;

private:
    bool validTime(int& h, int& m, int& s) const;
    void applyBoxColours();

    bool withSeconds_ = false;
    bool visibleFlag_ = true;
    QString storedTimeText_;
    double minutesWidth_ = -1;
};

}  // namespace zenthor
