// The main of the grid tests: an offscreen QApplication, then GoogleTest.
#include "platform/widgets/testing/WidgetTesting.h"

int main(int argc, char** argv) {
    return corvalt::widgets::testing::runWidgetTests(argc, argv);
}
