#include <cstdio>

int main() {
    std::puts("playtest");
    return 0;
}
