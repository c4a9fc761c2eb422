// The main of test programs that play on rigs: what their rigs share is taken down once the last test is done.

#include "harness/GameRig.h"

#include <gmock/gmock.h>

int main(int count, char** arguments) {
    const vc::GameRig::ProcessScope rigs;
    testing::InitGoogleMock(&count, arguments);
    return RUN_ALL_TESTS();
}
