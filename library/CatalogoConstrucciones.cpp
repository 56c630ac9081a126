#include "library/CatalogoConstrucciones.h"

#include <algorithm>
#include <utility>

#include "core/Directorios.h"
#include "library/GestorBD.h"
#include "library/bdLibreria.h"
#include "library/bdMateriales.h"

namespace {

constexpr int kMaterial = 13, kConstruccion = 12, kAcristalamiento = 10, kMarco = 11, kTipoHueco = 16;

// The catalogue's groups of each kind of default.
struct Clase {
  const char* clave;
  std::vector<std::string> grupos;
};

const std::vector<Clase>& clases() {
  static const std::vector<Clase> c{
      {"PEConstruccionV", {"Fachadas"}},
      {"ForjadosExteriores", {"Cubiertas", "Suelos"}},
      {"CUConstruccion", {"Cubiertas", "Fachadas"}},
      {"MedianerasConstruccion", {"Particiones", "Fachadas"}},
      {"ForjadosTerreno", {"Suelos en contacto con el terreno"}},
      {"TEConstruccion", {"Fachadas"}},
      {"PEConstruccionH", {"Forjados"}},
      {"ParticionesInterioresConstruccion", {"Particiones"}},
  };
  return c;
}

bool sinNombre(const std::string& n) { return n.empty() || n == "Ninguno"; }

}  // namespace

CatalogoConstrucciones::CatalogoConstrucciones()
    : catalogo_(new GestorBD("Catalogo", bdLibreria::kEstandar)) {
  catalogo_->leerFichero(Directorios::dameInstancia()->dameRutaLibreria("BDCatalogo.bdc"));
}

CatalogoConstrucciones::~CatalogoConstrucciones() { delete catalogo_; }

std::vector<std::string> CatalogoConstrucciones::nombres(int tipo) const {
  std::vector<std::string> r;
  if (bdLibreria* lista = catalogo_->dameListaDeTipo(tipo)) lista->dameNombresHijos(r);
  return r;
}

bool CatalogoConstrucciones::tiene(int tipo, const std::string& nombre) const {
  return !sinNombre(nombre) && catalogo_->dameElemento(tipo, nombre);
}

std::string CatalogoConstrucciones::grupo(int tipo, const std::string& nombre) const {
  std::string g;
  if (ObjetoBase* c = sinNombre(nombre) ? nullptr : catalogo_->dameElemento(tipo, nombre))
    c->dameAtributoTexto("Grupo", g);
  return g;
}

bool CatalogoConstrucciones::traer(GestorBD& destino, int tipo, const std::string& nombre) {
  if (sinNombre(nombre)) return false;
  if (destino.dameElemento(tipo, nombre)) return true;
  ObjetoBase* fuente = catalogo_->dameElemento(tipo, nombre);
  if (!fuente || (tipo != kConstruccion && tipo != kTipoHueco)) return false;
  std::vector<std::pair<int, std::string>> componentes;
  if (tipo == kConstruccion) {
    std::vector<std::string> materiales;
    fuente->dameAtributoLista("Materiales", materiales);
    for (const std::string& m : materiales) componentes.emplace_back(kMaterial, m);
  } else {
    std::string marco, vidrio;
    fuente->dameAtributoTexto("Marco", marco);
    fuente->dameAtributoTexto("Acristalamiento", vidrio);
    componentes = {{kMarco, marco}, {kAcristalamiento, vidrio}};
  }
  auto copiar = [&](int t, const std::string& n, ObjetoBase& desde, bool deCatalogo) -> bool {
    bdLibreria* lista = destino.dameListaDeTipo(t);
    if (!lista) return false;
    ObjetoBase* nuevo = lista->dameItem(lista->crearHijoNombre(n, static_cast<std::uint8_t>(t), false));
    if (!nuevo) return false;
    if (t == kConstruccion) nuevo->ponListaMateriales(destino.dameMateriales());
    if (t == kTipoHueco) nuevo->ponListasComponentes(destino.dameMarcos(), destino.dameAcristalamientos());
    nuevo->copiarAtributosDe(&desde);
    if (deCatalogo) nuevo->ponLibreria();
    else nuevo->quitarLibreria();
    return true;
  };
  // What it names first, so that the item finds it; a component the
  // catalogue lacks leaves the item out.
  for (const auto& [t, n] : componentes) {
    if (sinNombre(n) || destino.dameElemento(t, n)) continue;
    ObjetoBase* c = catalogo_->dameElemento(t, n);
    if (!c) return false;
  }
  for (const auto& [t, n] : componentes) {
    if (sinNombre(n) || destino.dameElemento(t, n)) continue;
    if (!copiar(t, n, *catalogo_->dameElemento(t, n), true)) return false;
  }
  return copiar(tipo, nombre, *fuente, false);
}

bool CatalogoConstrucciones::grupoDeClase(const std::string& clave, const std::string& grupo) {
  bool conocido = false;
  for (const Clase& c : clases()) {
    const bool esta = std::find(c.grupos.begin(), c.grupos.end(), grupo) != c.grupos.end();
    if (esta && clave == c.clave) return true;
    conocido = conocido || esta;
  }
  return !conocido;
}
