// bastel: the reference building of an engine input (see Bastel.h).
#include <csignal>
#include <exception>
#include <iostream>

#include "tools/bastel/Bastel.h"

int main(int argc, char** argv) {
  // A file grown past the size limit is a failed write, told as a full
  // disk is, not a signal that ends the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return bastel::ejecutar(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "bastel: " << e.what() << "\n";
    return 1;
  }
}
