#include "results/compliance/ResultadosVatro.h"

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/Idioma.h"
#include "results/LecturaPlantas.h"
#include "results/compliance/ResEdificioChileVatro.h"
#include "results/compliance/ResEspaciosVatro.h"

void ResultadosVatro::registrar() {
  FabricaObjetos::registrarResultado(ResPlantaVatro::kCodigo, [](const std::string& n) {
    return std::make_unique<ResPlantaVatro>(n);
  });
  FabricaObjetos::registrarResultado(ResEspacioVatro::kCodigo, [](const std::string& n) {
    return std::make_unique<ResEspacioVatro>(n);
  });
  FabricaObjetos::registrarResultado(ResPlantaChileVatro::kCodigo, [](const std::string& n) {
    return std::make_unique<ResPlantaChileVatro>(n);
  });
  FabricaObjetos::registrarResultado(ResEspacioChileVatro::kCodigo, [](const std::string& n) {
    return std::make_unique<ResEspacioChileVatro>(n);
  });
}

ResultadosVatro::ResultadosVatro() : chile_(Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno) {
  if (chile_) edificioChile = std::make_unique<ResEdificioChileVatro>("Hola");
  else edificio = std::make_unique<ResEdificioVatro>("Hola");
}

ResultadosVatro::~ResultadosVatro() = default;

namespace {

// A whole demand summary read into a new building result of the country's
// classes; null when it can't be read or is not whole.
template <class Edificio, class Planta, class Espacio>
std::unique_ptr<Edificio> leerResumen(const std::string& fichero) {
  LectorResultados f;
  if (!LectorResultados::abrir(Directorios::dameInstancia()->dameRutaResultados(fichero + ".res"), f)) return nullptr;
  auto ed = std::make_unique<Edificio>(fichero);
  if (!lectura::leerPlantas<Planta, Espacio>(f, *ed, Planta::kCodigo, Espacio::kCodigo,
                                            [&](Espacio& e) { return e.leerProyecto(f); }) ||
      !ed->leerProyecto(f))
    return nullptr;
  // The building's table lists every space of the floors once.
  int zonas = -1;
  ed->dameAtributoEntero("nZonas", zonas);
  if (zonas < 0 || static_cast<std::size_t>(zonas) != lectura::espacios<Espacio>(*ed).size()) return nullptr;
  return ed;
}

// Same floors with the same spaces, by name and in order.
bool mismaForma(Contenedor& a, Contenedor& b) {
  if (a.dameNumeroHijos() != b.dameNumeroHijos()) return false;
  for (int p = 0; p < a.dameNumeroHijos(); ++p) {
    ObjetoBase* pa = a.dameHijo(p);
    ObjetoBase* pb = b.dameHijo(p);
    if (!pa->esNombre(pb->dameNombre()) || pa->dameNumeroHijos() != pb->dameNumeroHijos()) return false;
    for (int e = 0; e < pa->dameNumeroHijos(); ++e)
      if (!pa->dameHijo(e)->esNombre(pb->dameHijo(e)->dameNombre())) return false;
  }
  return true;
}

bool fallo() {
  Error::dameInstancia()->mostrarError(7);
  return false;
}

} // namespace

bool ResultadosVatro::leer(const std::string& proyectoO, const std::string& referenciaR, const std::string& proyecto) {
  if (proyecto.empty()) return false;
  if (!leerProyecto(proyectoO, proyecto)) return false;
  return esChile() ? leerReferenciaChile(referenciaR, proyecto) : leerReferencia(referenciaR, proyecto);
}

bool ResultadosVatro::leerProyecto(const std::string& fichero, const std::string& proyecto) {
  if (proyecto.empty()) return false;
  ++lecturas_;
  if (esChile()) {
    edificioChile.reset();
    edificioChile = leerResumen<ResEdificioChileVatro, ResPlantaChileVatro, ResEspacioChileVatro>(fichero);
    return edificioChile ? true : fallo();
  }
  edificio.reset();
  edificio = leerResumen<ResEdificioVatro, ResPlantaVatro, ResEspacioVatro>(fichero);
  return edificio ? true : fallo();
}

bool ResultadosVatro::leerReferencia(const std::string& fichero, const std::string&) {
  ++lecturas_;
  if (!edificio) return fallo();
  auto ref = leerResumen<ResEdificioVatro, ResPlantaVatro, ResEspacioVatro>(fichero);
  if (!ref || !mismaForma(*edificio, *ref) || !edificio->ponerReferencia(*ref)) return fallo();
  const auto propios = lectura::espacios<ResEspacioVatro>(*edificio);
  const auto suyos = lectura::espacios<ResEspacioVatro>(*ref);
  for (std::size_t i = 0; i < propios.size(); ++i) propios[i]->ponerReferencia(*suyos[i]);
  return true;
}

bool ResultadosVatro::leerReferenciaChile(const std::string& fichero, const std::string&) {
  ++lecturas_;
  if (!edificioChile) return fallo();
  auto ref = leerResumen<ResEdificioChileVatro, ResPlantaChileVatro, ResEspacioChileVatro>(fichero);
  if (!ref || !mismaForma(*edificioChile, *ref) || !edificioChile->ponerCasoM(*ref)) return fallo();
  const auto propios = lectura::espacios<ResEspacioChileVatro>(*edificioChile);
  const auto suyos = lectura::espacios<ResEspacioChileVatro>(*ref);
  for (std::size_t i = 0; i < propios.size(); ++i) propios[i]->ponerCasoM(*suyos[i]);
  return true;
}

bool ResultadosVatro::dameValorEspacio(const std::string& espacio, float& cal, float& ref) const {
  return !esChile() && edificio && edificio->dameValorEspacio(espacio, cal, ref);
}

void ResultadosVatro::dameTablaEspacios(ListasTabla& listas) const {
  if (esChile()) {
    if (edificioChile) edificioChile->dameTablaEspacios(listas);
  } else if (edificio) {
    edificio->dameTablaEspacios(listas);
  }
}

bool ResultadosVatro::cumple(std::vector<std::string>& lista) {
  if (esChile()) return edificioChile && edificioChile->cumpleResumen(lista);
  return edificio && edificio->cumpleResumen(lista);
}

void ResultadosVatro::dameAtributoReal(const std::string& nombre, float& valor) const {
  if (edificio) edificio->dameAtributoReal(nombre, valor);
}
