#pragma once
// What the HVAC writers need of the building: the space a zone name
// stands for and how many times it is repeated; and one look-up of a named
// item for every writer of the systems engine's input.
#include <string>
#include <vector>

class ObjetoBase;

namespace hvac {

// The space's "Repetidor" times its floor's "Multiplicador"; 1 when the
// zone names no space of the building ("Sin definir", a deleted space),
// with encontrada false.
int multiplicadorZona(const std::string& zona, bool* encontrada = nullptr);

// The zones that the program systems and terminal units name and that no
// space of the building bears, each once, in the lists' order.
std::vector<std::string> zonasSinEspacio();

// The equipment of that name for the systems engine's input: from the
// program list, else the user list, else the reference list; null when
// none holds it.
ObjetoBase* buscarEquipoParaMotor(const std::string& nombre);
// The terminal unit of that name: program list, else user list.
ObjetoBase* buscarUnidadParaMotor(const std::string& nombre);

}  // namespace hvac
