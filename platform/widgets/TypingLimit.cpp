/*
 * Limits and capitalises input through one validator per edit, which holds both settings. The
 * setters attach it on first use, replacing a validator of another type. The getters attach
 * nothing and report 0 or false when it is absent.
 */
#include "platform/widgets/TypingLimit.h"

#include <QValidator>

namespace corvalt::widgets {

namespace {

class LengthValidator : public QValidator {
public:
    explicit LengthValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int&) const override {
        if (upper) input = input.toUpper();
        // The length is measured after capitalising, which can lengthen text: with a limit of 3,
        // "abß" becomes "ABSS" and is refused.
        return limit <= 0 || input.size() <= limit ? Acceptable : Invalid;
    }
    int limit = 0;
    bool upper = false;
};

LengthValidator* validatorOf(QLineEdit* edit) {
    auto* v = const_cast<LengthValidator*>(dynamic_cast<const LengthValidator*>(edit->validator()));
    if (!v) {
        v = new LengthValidator(edit);
        edit->setValidator(v);
    }
    return v;
}

}  // namespace

void setTypingLimit(QLineEdit* edit, int limit) {
    validatorOf(edit)->limit = limit;
}

int typingLimit(const QLineEdit* edit) {
    const auto* v = dynamic_cast<const LengthValidator*>(edit->validator());
    return v ? v->limit : 0;
}

void setUpperCaseInput(QLineEdit* edit, bool on) {
    validatorOf(edit)->upper = on;
}

bool upperCaseInput(const QLineEdit* edit) {
    const auto* v = dynamic_cast<const LengthValidator*>(edit->validator());
    return v && v->upper;
}

}  // namespace corvalt::widgets
