#include "editing/Espacios.h"

#include <vector>

#include "core/Formato.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "editing/Busquedas.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/spaces/Espacio.h"

namespace ordenes {

Espacio* crearEspacio(Planta& planta, const std::string& base) {
  auto* e = dynamic_cast<Espacio*>(planta.buscarPorNombre(planta.crearHijo(base, Espacio::TIPO)));
  if (!e) return nullptr;
  e->ponAtributoTexto("Altura", Formato::general(planta.dameAlturaEspacios()));
  if (Poligono* contorno = nuevoPoligono(e->dameNombre() + "_Poligono"))
    e->ponAtributoTexto("Poligono", contorno->dameNombre());
  marcarCambio();
  return e;
}

std::string baseEspacio(const Planta& planta, bool automatico, const std::string& tecleado) {
  if (automatico) return planta.dameNombre() + "_E";
  return tecleado.empty() ? planta.dameNombre() : tecleado;
}

void descartarEspacio(Espacio& espacio) {
  if (auto* planta = dynamic_cast<Planta*>(espacio.damePadre())) planta->eliminarEspacio(&espacio);
}

Resultado eliminarEspacio(Espacio& espacio) {
  auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
  if (!planta) return Resultado::rechazado("");
  planta->eliminarEspacioYDerivarVecinos(&espacio);
  marcarCambio();
  return Resultado::bien();
}

namespace {

// The first condition of the type in the edition's library: the standard
// library's by visible name, the peak-load edition's program library by
// name; empty in any other edition or when the library has none.
std::string condicionDeBiblioteca(const std::string& tipo) {
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  std::vector<std::string> nombres;
  if (Version::conCondicionesEstandar(edicion))
    bdCondicionOperacion::dameInstancia(0)->llenarListaPorTipo(nombres, tipo, true);
  else if (edicion == Version::kPelmar)
    bdCondicionOperacion::dameInstancia(3)->llenarListaPorTipo(nombres, tipo, false);
  return nombres.empty() ? std::string() : nombres.front();
}

}  // namespace

Resultado ponTipoEspacio(Espacio& espacio, const std::string& tipo, CondicionDelTipo condicion) {
  if (tipo != "Acondicionado" && tipo != "No acondicionado" && tipo != "No habitable")
    return Resultado::rechazado("");
  espacio.ponAtributoTexto("TipoEspacio", tipo);
  if (tipo == "No habitable") espacio.definirContactoCon();
  if (condicion == CondicionDelTipo::Sigue) {
    const std::string c =
        tipo == "Acondicionado" ? texto(Edificio::dameInstancia(), "SpaceCondition") : condicionDeBiblioteca(tipo);
    if (tipo == "Acondicionado" || !c.empty()) espacio.ponAtributoTexto("Condicion", c);
  }
  marcarCambio();
  return Resultado::bien();
}

}  // namespace ordenes
