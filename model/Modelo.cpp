#include "model/Modelo.h"

void Modelo::registrar() {
}
