// fake_cmd5016: the test double of the vendor's cmd5016 (see support/FakeCmd5016.h). Tests
// install it as FILTERS/cmd5016.exe; it is run as "cmd5016.exe workcmd" in that folder.
#include "support/FakeCmd5016.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake_cmd5016 COMMANDFILE\n");
        return 1;
    }
    const char* perturb = std::getenv(gc::testing::kFakePerturbVariable);
    return gc::testing::RunFakeCmd5016(argv[1], perturb != nullptr ? perturb : "", stdout, stderr);
}
