#include "core/Contenedor.h"

#include "core/FabricaObjetos.h"
#include "core/NombresObjetos.h"
#include "core/NombresPorDefecto.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool contiene(const std::vector<std::string>& lista, const std::string& texto) {
  return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

// Whether parte occurs inside texto; an empty part never does.
bool aparece(const std::string& parte, const std::string& texto) {
  return !parte.empty() && texto.find(parte) != std::string::npos;
}

}  // namespace

Contenedor::Contenedor(const std::string& n) : ObjetoBase(n) {}

Contenedor::~Contenedor() {
  for (ObjetoBase* hijo : hijos) delete hijo;
  hijos.clear();
  NombresPorDefecto::reiniciar();
}

void Contenedor::anadirHijo(ObjetoBase* hijo) {
  hijo->padre = this;
  hijos.push_back(hijo);
}

std::unique_ptr<ObjetoBase> Contenedor::soltarHijo(ObjetoBase* hijo) {
  auto it = std::find(hijos.begin(), hijos.end(), hijo);
  if (it == hijos.end()) return nullptr;
  hijos.erase(it);
  hijo->padre = nullptr;
  return std::unique_ptr<ObjetoBase>(hijo);
}

void Contenedor::eliminarHijo(ObjetoBase* hijo) { soltarHijo(hijo); }

void Contenedor::quitarHijo(ObjetoBase* hijo) {
  // The caller owns the child from now on.
  static_cast<void>(soltarHijo(hijo).release());
}

int Contenedor::dameNumeroHijos() { return static_cast<int>(hijos.size()); }

ObjetoBase* Contenedor::dameHijo(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= hijos.size())
    throw std::out_of_range("Contenedor::dameHijo: i >= 0 && i < hijos.size()");
  return hijos[static_cast<std::size_t>(i)];
}

ObjetoBase* Contenedor::buscarPorNombre(const std::string& texto) {
  if (nombre == texto) return this;
  for (ObjetoBase* hijo : hijos)
    if (ObjetoBase* o = hijo->buscarPorNombre(texto)) return o;
  return nullptr;
}

ObjetoBase* Contenedor::buscarPorNombreCorto(const std::string& texto) {
  if (nombreCompleto == texto) return this;
  for (ObjetoBase* hijo : hijos)
    if (ObjetoBase* o = hijo->buscarPorNombreCorto(texto)) return o;
  return nullptr;
}

bool Contenedor::esNombreValido(const std::string&) { return true; }

bool Contenedor::nombreOcupado(const std::string& texto) {
  return nombres_objetos::hayNombreBajo(this, texto);
}

// --- Name lists -------------------------------------------------------------------

void Contenedor::dameNombresHijos(std::vector<std::string>& lista) {
  for (ObjetoBase* hijo : hijos) lista.push_back(hijo->nombre);
}

void Contenedor::dameNombresHijos2(const std::string& g, std::vector<std::string>& lista) {
  for (ObjetoBase* hijo : hijos)
    if (hijo->grupo == g) lista.push_back(hijo->nombre);
}

void Contenedor::dameNombresPorZona(const std::string& atributo, const std::string& valor,
                                    std::vector<std::string>& lista) {
  std::string texto;  // carries over to a child that does not answer
  for (ObjetoBase* hijo : hijos) {
    hijo->dameAtributoTexto(atributo, texto);
    const bool vale = atributo == "Zona" ? aparece(valor, texto) : texto == valor;
    if (vale) lista.push_back(hijo->nombre);
  }
}

void Contenedor::dameNombresPorZona2(const std::string& atributo, const std::string& valor,
                                     const std::string& g, std::vector<std::string>& lista) {
  std::string texto;
  for (ObjetoBase* hijo : hijos) {
    hijo->dameAtributoTexto(atributo, texto);
    const bool vale =
        atributo == "Zona" ? aparece(texto, valor) && hijo->grupo == g : texto == valor;
    if (vale) lista.push_back(hijo->nombre);
  }
}

void Contenedor::dameNombresFiltrados(std::vector<std::string>& lista) {
  for (ObjetoBase* hijo : hijos)
    if (!contiene(lista, hijo->grupo)) lista.push_back(hijo->grupo);
}

void Contenedor::dameNombresFiltrados2(std::vector<std::string>& lista) {
  for (ObjetoBase* hijo : hijos)
    if (!contiene(lista, hijo->nombreCompleto)) lista.push_back(hijo->nombreCompleto);
}

void Contenedor::listarPorGrupo(std::vector<std::string>& lista, int modo, bool nombres) {
  std::string texto;  // carries over to a child that does not answer
  for (ObjetoBase* hijo : hijos) {
    if (modo == 0) {
      hijo->dameAtributoTexto("Grupo", texto);
      lista.push_back(texto);
    } else if (modo == 1) {
      if (nombres) {
        lista.push_back(hijo->nombre);
      } else {
        hijo->dameAtributoTexto("Nombre completo", texto);
        if (texto != "Hueco sin vidrio") lista.push_back(texto);
      }
    }
  }
}

// --- Factories -----------------------------------------------------------------------

std::string Contenedor::dameNombrePorDefecto(const std::string& base, std::uint8_t tipo) {
  return NombresPorDefecto::siguiente(base, tipo);
}

void Contenedor::anadirCreado(std::unique_ptr<ObjetoBase> objeto, std::uint8_t t) {
  if (!objeto) return;  // the kind is not part of this program
  if (objeto->tipo == 0) objeto->tipo = t;
  anadirHijo(objeto.release());
}

std::string Contenedor::crearHijo(const std::string& base, std::uint8_t t) {
  const std::string raiz = base.empty() ? nombre : base;
  std::string n = dameNombrePorDefecto(raiz, t);
  // A code without a counter has only the empty name: no second try.
  while (NombresPorDefecto::tieneContador(t) && nombreOcupado(n))
    n = dameNombrePorDefecto(raiz, t);
  if (FabricaObjetos::creaCrearHijo(t)) anadirCreado(FabricaObjetos::crear(t, n), t);
  return n;
}

std::string Contenedor::crearHijoNombre(const std::string& dado, std::uint8_t t,
                                        bool automatico) {
  const std::string raiz = dado.empty() ? nombre : dado;
  std::string n = automatico ? dameNombrePorDefecto(raiz, t) : raiz;
  if (nombreOcupado(n)) {
    n = dameNombrePorDefecto(raiz, t);
    while (NombresPorDefecto::tieneContador(t) && nombreOcupado(n))
      n = dameNombrePorDefecto(raiz, t);
  }
  if (FabricaObjetos::creaCrearHijoNombre(t)) anadirCreado(FabricaObjetos::crear(t, n), t);
  return n;
}

std::string Contenedor::crearHijoEspecial(const std::string& dado, std::uint8_t modo,
                                          std::uint8_t t) {
  const std::string raiz = dado.empty() ? nombre : dado;
  std::string n = raiz;
  while (nombreOcupado(n))
    n = raiz + plataforma::formatoC("%03u", NombresPorDefecto::siguienteEspecial());
  if (t == 4) anadirCreado(FabricaObjetos::crearConModo(t, n, modo), t);
  return n;
}

std::string Contenedor::crearDesdePoligono() {
  std::string n;
  do {
    n = nombre + "_" + plataforma::formatoC("%u", NombresPorDefecto::siguienteEspecial());
  } while (nombres_objetos::hayNombreBajo(this, n));
  anadirCreado(FabricaObjetos::crear(9, n), 9);
  return n;
}

std::string Contenedor::crearResultado(const std::string& n, const std::string&, int t) {
  if (auto objeto = FabricaObjetos::crearResultado(t, n)) anadirHijo(objeto.release());
  return n;
}
