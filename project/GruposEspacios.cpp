#include "project/GruposEspacios.h"

#include <algorithm>
#include <ostream>

#include "core/LeerBDL.h"
#include "core/Util.h"

namespace {

constexpr const char* kPalabra = "SPC-UNION";

void lista(std::ostream& f, const char* clave, const std::vector<std::string>& nombres) {
  f << "    " << clave << " = (";
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    std::string n = nombres[i];
    Util::ponerComillas(n);
    f << n << (i + 1 < nombres.size() ? ",\n" : "");
  }
  f << ")\n";
}

std::vector<std::string> leerLista(const LeerBDL& b, const std::string& clave, bool& presente) {
  std::vector<std::string> v;
  presente = b.buscar(clave) != std::string::npos && b.leerListaTextos(clave, v) >= 0;
  std::vector<std::string> nombres;
  for (std::string n : v) {
    Util::quitarComillas(n);
    nombres.push_back(n);
  }
  // "()" holds no name.
  if (nombres.size() == 1 && nombres[0].empty()) nombres.clear();
  return nombres;
}

}  // namespace

// --- GrupoEspacios -------------------------------------------------------------

void GrupoEspacios::escribirBDL(std::ostream& f) const {
  f << "\"" << nombre << "\" = SPC-UNION \n";
  f << "    UNION-TYPE = " << tipoUnion << "\n";
  lista(f, "MEMBER-SPACES", nombresMiembros);
  std::vector<std::string> plantas = plantasMiembros;
  plantas.resize(nombresMiembros.size());
  lista(f, "MEMBER-FLOORS", plantas);
  f << "  ..\n";
}

void GrupoEspacios::leerBDL(const LeerBDL& b) {
  b.leerEntero("UNION-TYPE ", tipoUnion);
  bool presente = false;
  const std::vector<std::string> nombres = leerLista(b, "MEMBER-SPACES ", presente);
  nombresMiembros.insert(nombresMiembros.end(), nombres.begin(), nombres.end());
  std::vector<std::string> plantas = leerLista(b, "MEMBER-FLOORS ", presente);
  // Floors that do not pair with the names are not used.
  if (plantas.size() != nombres.size()) plantas.assign(nombres.size(), std::string());
  plantasMiembros.resize(nombresMiembros.size() - nombres.size());
  plantasMiembros.insert(plantasMiembros.end(), plantas.begin(), plantas.end());
}

// --- GruposEspacios ------------------------------------------------------------

GrupoEspacios* GruposEspacios::anadir(std::unique_ptr<GrupoEspacios> grupo) {
  grupos_.push_back(std::move(grupo));
  return grupos_.back().get();
}

GrupoEspacios* GruposEspacios::reemplazar(const GrupoEspacios* grupo, std::unique_ptr<GrupoEspacios> nuevo) {
  auto g = std::find_if(grupos_.begin(), grupos_.end(), [grupo](const auto& x) { return x.get() == grupo; });
  if (g == grupos_.end()) return nullptr;
  *g = std::move(nuevo);
  return g->get();
}

void GruposEspacios::eliminar(const GrupoEspacios* grupo) {
  std::erase_if(grupos_, [grupo](const std::unique_ptr<GrupoEspacios>& g) { return g.get() == grupo; });
}

void GruposEspacios::vaciar() { grupos_.clear(); }

GrupoEspacios* GruposEspacios::buscar(const std::string& nombre) const {
  for (const auto& g : grupos_)
    if (g->nombre == nombre) return g.get();
  return nullptr;
}

void GruposEspacios::escribirBDL(std::ostream& salida) const {
  for (const auto& g : grupos_) g->escribirBDL(salida);
}

void GruposEspacios::leerBDL(LeerBDL& lector) {
  for (const std::string& nombre : lector.dameNombres(kPalabra)) {
    bool encontrado = true;
    LeerBDL bloque(lector, kPalabra, nombre, encontrado);
    if (!encontrado || !bloque.tieneTexto()) break;
    auto g = std::make_unique<GrupoEspacios>();
    g->nombre = nombre;
    g->leerBDL(bloque);
    anadir(std::move(g));
  }
}
