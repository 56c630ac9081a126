// Peak-load buffers and files of the run record.  Still placeholders: a
// peak-load run opens, fills and writes nothing yet.
#include "engine/Global2.h"

namespace motor {

void Global2::abrirCargas(const std::string& rutaTC, const std::string& rutaTV) {}

void Global2::crearCargas(int zonas) {}

void Global2::escribirCargas(int zonas) {}

} // namespace motor
