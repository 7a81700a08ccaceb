#include <cstdio>

int main() {
    std::puts("Varrolin");
    return 0;
}
