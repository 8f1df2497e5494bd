// The co-worker boxes of the output window's entry panel: up to five employee
// numbers with their names and the list of them in one box ("AlteMarci"), kept in
// step whichever side the clerk types in. A number is named only when the employee
// has individual output in the unit's working month; a failed lookup is shown and
// leaves the boxes as they were.
#pragma once

#include <QString>

#include <vector>

namespace corvalt::output {

class RealPanel;

class RealCoworkers {
public:
    explicit RealCoworkers(RealPanel& panel) : p_(panel) {}

    // Leaving number box k (1 to 5), leaving the list box.
    void MarcaLeft(int k);
    void AlteMarciLeft();
    // The boxes filled from a stored list, or emptied.
    void Fill(const QString& list);
    void Clear();

    // The name of an employee with individual output in the unit's working month;
    // empty when there is none or the text is not a whole number.
    static QString Name(const QString& number);
    // The list split over the five boxes (the fifth keeps the further commas).
    static std::vector<QString> Split(const QString& list);

private:
    RealPanel& p_;
};

}  // namespace corvalt::output
