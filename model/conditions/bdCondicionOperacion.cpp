#include "model/conditions/bdCondicionOperacion.h"

#include "core/LeerBDL.h"
#include "model/conditions/CondicionOperacion.h"

#include <algorithm>
#include <cctype>

namespace {

bool igualSinMayusculas(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool contieneSinMayusculas(const std::vector<std::string>& lista, const std::string& n) {
  return std::any_of(lista.begin(), lista.end(), [&](const std::string& e) { return igualSinMayusculas(e, n); });
}

// The name before the first occurrence of the suffix, or the whole name.
std::string sinSufijo(const std::string& n, const std::string& sufijo) {
  const std::size_t p = n.find(sufijo);
  return p == std::string::npos ? n : n.substr(0, p);
}

}  // namespace

bdCondicionOperacion::bdCondicionOperacion(const std::string& n, std::uint8_t t) : bdLibreria(n, t) {}

bdCondicionOperacion::~bdCondicionOperacion() {
  InstanciasLista<bdCondicionOperacion>::olvidar(this, tipoLista);
}

bdCondicionOperacion* bdCondicionOperacion::dameInstancia(std::uint8_t tipo) {
  if (tipo != kEstandar && tipo != kPrograma) return nullptr;
  return InstanciasLista<bdCondicionOperacion>::obtener(tipo, [&] {
    return new bdCondicionOperacion(tipo == kEstandar ? "BDCondicionesEstandar" : "BDCondicionesPrograma", tipo);
  });
}

bdCondicionOperacion* bdCondicionOperacion::existente(std::uint8_t tipo) {
  return InstanciasLista<bdCondicionOperacion>::existente(tipo);
}

void bdCondicionOperacion::destruirInstancia() {
  vaciar();
  InstanciasLista<bdCondicionOperacion>::soltar(this, tipoLista);
}

void bdCondicionOperacion::quitarHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::quitarHijo(hijo);
}

bool bdCondicionOperacion::esNombreValido(const std::string& texto) { return dameItem(texto) == nullptr; }

void bdCondicionOperacion::vaciar() {
  std::vector<ObjetoBase*> condiciones;
  condiciones.swap(hijos);
  for (ObjetoBase* c : condiciones) delete c;
}

// --- Reading -------------------------------------------------------------------------

void bdCondicionOperacion::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  for (const std::string& n : lector->dameNombres("SPACE-CONDITIONS")) {
    crearHijoNombre(n, CondicionOperacion::TIPO, false);
    ObjetoBase* c = dameItem(n);
    bool encontrado = true;
    LeerBDL registro(*lector, "SPACE-CONDITIONS", n, encontrado);
    if (!encontrado || !registro.tieneTexto()) return;
    if (!c) continue;
    c->leerCondicionesEspacio(&registro);
    c->ponAtributoTexto("Nombre espacio", n);
  }
  for (const std::string& n : lector->dameNombres("SYSTEM-CONDITIONS")) {
    bool encontrado = true;
    LeerBDL registro(*lector, "SYSTEM-CONDITIONS", n, encontrado);
    if (!encontrado || !registro.tieneTexto()) return;
    if (ObjetoBase* c = dameItem(n)) {
      c->leerCondicionesSistema(&registro);
      c->ponAtributoTexto("Nombre sistema", n);
    }
  }
  condicionesSistemaLeidas_ = true;
}

void bdCondicionOperacion::leerProyecto(LeerBDL* lector, const std::string& nombre) {
  if (!lector || dameItem(nombre)) return;
  for (const std::string& n : lector->dameNombres("SPACE-CONDITIONS")) {
    if (sinSufijo(n, "_SPC") != nombre) continue;
    crearHijoNombre(nombre, CondicionOperacion::TIPO, false);
    ObjetoBase* c = dameItem(nombre);
    bool encontrado = true;
    LeerBDL registro(*lector, "SPACE-CONDITIONS", n, encontrado);
    if (!encontrado || !registro.tieneTexto()) return;
    if (c) {
      c->leerCondicionesEspacio(&registro);
      c->ponAtributoTexto("Nombre espacio", nombre);
    }
    break;
  }
  for (const std::string& n : lector->dameNombres("SYSTEM-CONDITIONS")) {
    const std::string propio = n.find("_AC") != std::string::npos ? sinSufijo(n, "_AC") : sinSufijo(n, "_NOAC");
    if (propio != nombre) continue;
    bool encontrado = true;
    LeerBDL registro(*lector, "SYSTEM-CONDITIONS", n, encontrado);
    if (!encontrado || !registro.tieneTexto()) return;
    if (ObjetoBase* c = dameItem(nombre)) {
      c->leerCondicionesSistema(&registro);
      c->ponAtributoTexto("Nombre sistema", n);
    }
    break;
  }
  condicionesSistemaLeidas_ = true;
}

// --- Writing -------------------------------------------------------------------------

ObjetoBase* bdCondicionOperacion::condicionAEscribir(const std::string& n) const {
  if (tipoLista == kEstandar)
    if (bdCondicionOperacion* proyecto = existente(kPrograma))
      if (ObjetoBase* editada = proyecto->dameItem(n)) return editada;
  return dameItem(n);
}

void bdCondicionOperacion::escribirBDLProyecto(std::ostream& f, bool ponderaciones) {
  for (const std::string& n : usadas_)
    if (auto* c = dynamic_cast<CondicionOperacion*>(condicionAEscribir(n))) c->escribirBDLProyecto(f, ponderaciones);
}

void bdCondicionOperacion::escribirLista(std::ostream& f, bool ponderaciones,
                                         const std::vector<std::string>& nombres) {
  for (const std::string& n : nombres)
    if (auto* c = dynamic_cast<CondicionOperacion*>(dameItem(n))) c->escribirBDLProyecto(f, ponderaciones);
}

void bdCondicionOperacion::anadirUsada(const std::string& n) {
  if (!contieneSinMayusculas(usadas_, n)) usadas_.push_back(n);
}

// --- Lists ---------------------------------------------------------------------------

void bdCondicionOperacion::llenarListaPorTipo(std::vector<std::string>& lista, const std::string& tipoEspacio,
                                              bool visible) {
  for (ObjetoBase* c : hijos) {
    std::string t, v;
    c->dameAtributoTexto("Tipo espacio", t);
    if (t != tipoEspacio) continue;
    c->dameAtributoTexto("NombreV", v);
    lista.push_back(visible ? v : c->dameNombre());
  }
}

void bdCondicionOperacion::llenarListaNombresV(std::vector<std::string>& lista) {
  for (ObjetoBase* c : hijos) {
    std::string v;
    c->dameAtributoTexto("NombreV", v);
    lista.push_back(v);
  }
}

void bdCondicionOperacion::copiarCondiciones(bdCondicionOperacion* otra) {
  if (!otra || otra == this) return;
  std::vector<std::string> propias, ajenas;
  dameNombresHijos(propias);
  otra->dameNombresHijos(ajenas);
  for (const std::string& n : ajenas) {
    if (contieneSinMayusculas(propias, n)) continue;
    crearHijoNombre(n, CondicionOperacion::TIPO, false);
    if (ObjetoBase* copia = dameItem(n)) copia->copiarAtributosDe(otra->dameItem(n));
  }
}
