#include <cstdio>

int main() {
    std::puts("Ostrel Zoo has nothing to show yet.");
    return 0;
}
