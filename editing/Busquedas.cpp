#include "editing/Busquedas.h"

#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"

namespace ordenes {

std::string texto(ObjetoBase* o, const char* atributo) {
  std::string t;
  if (o) o->dameAtributoTexto(atributo, t);
  return t;
}

Planta* plantaLlamada(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  return dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(nombre));
}

Poligono* poligonoLlamado(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

Poligono* poligonoDe(ObjetoBase* o) { return o ? poligonoLlamado(texto(o, "Poligono")) : nullptr; }

Poligono* nuevoPoligono(const std::string& base) {
  return poligonoLlamado(bdPoligonos::dameInstancia()->crearHijo(base, Poligono::TIPO));
}

int multiplicado(ObjetoBase* espacio) {
  int m = 0;
  espacio->dameAtributoEntero("Multiplicado", m);
  return m;
}

const char* claseSuelo(bool plantaBaja, float z) {
  if (!plantaBaja) return "SueloInterior";
  return z <= 0 ? "Suelo" : "SueloExterior";
}

}  // namespace ordenes
