// gc5016cli: the configurator's headless command-line tool.
#include <cstdio>

int main() {
    std::puts("usage: gc5016cli [--workdir DIR] [--module N] COMMAND ARGS");
    return 0;
}
