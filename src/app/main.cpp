// The program entry point.
#include <cstdio>

int main() {
  std::puts("ambrelle: nothing to run yet");
  return 0;
}
