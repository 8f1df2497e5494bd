// Where the slips' lines stand, as the slips' line table holds them (schema/SlipLineTable.cpp):
// for the tests that hold a new line against those there already.
#pragma once

#include <QString>

#include <vector>

namespace corvalt::schema {

struct SlipLinePlace {
    QString view;   // "0360" for V_Fluturari_L0360
    int order;      // nrOrdine, the line's place on the slip
    int slips;      // the slips it is on, a mask of the slip kinds
    QString when;   // the condition its month row must meet, empty for every row
    QString text;   // its first text, as an SQL expression
};

// Every line of every slip, in the order the views hold them.
std::vector<SlipLinePlace> SlipLinePlaces();

}  // namespace corvalt::schema
