// bastel: the reference building of an engine input (see Bastel.h).
#include <exception>
#include <iostream>

#include "tools/bastel/Bastel.h"

int main(int argc, char** argv) {
  try {
    return bastel::ejecutar(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "bastel: " << e.what() << "\n";
    return 1;
  }
}
