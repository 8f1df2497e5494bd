// A clerk's first month in the program, from an empty database: the steps of
// FirstMonthTest (first_month_fixture.h), in their order.
#include "app/tests/firstmonth/first_month_fixture.h"

namespace corvalt::app {

namespace {



TEST_F(FirstMonthTest, AClerksFirstMonthFromAnEmptyDatabase) {
    month();
}



}  // namespace

}  // namespace corvalt::app
