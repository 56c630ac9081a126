#include "model/building/ListaPoligono.h"

#include <ostream>

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Poligono.h"
#include "core/Formato.h"
#include "model/building/Planta.h"

ListaPoligono::ListaPoligono(const std::string& n) : Contenedor(n), planta_(std::make_unique<Planta>(n)) {}

ListaPoligono::~ListaPoligono() { reiniciar(); }

void ListaPoligono::registrar() {
  FabricaObjetos::registrar(kCodigoFabrica, [](const std::string& n) { return std::make_unique<ListaPoligono>(n); });
}

void ListaPoligono::dameAtributoTexto(const std::string& a, std::string& v) {
  if (hijos.empty()) {
    v.clear();
    return;
  }
  if (a == "Nombre") v = nombre;
  else if (a == "NombrePoligono") { if (actual_) actual_->dameAtributoTexto("Nombre", v); }
  else if (a == "Cota") planta_->dameAtributoTexto("AlturaPlanta", v);
  else if (a == "Multiplicador") planta_->dameAtributoTexto("Multiplicador", v);
  else if (actual_) actual_->dameAtributoTexto(a, v);
}

void ListaPoligono::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Cota") planta_->dameAtributoReal("AlturaPlanta", v);
}

void ListaPoligono::dameAtributoPuntos(const std::string& a, std::vector<Point3>& p) {
  if (actual_) actual_->dameAtributoPuntos(a, p);
}

void ListaPoligono::dameAtributoEntero(const std::string& a, int& v) {
  if (a == "Multiplicador") planta_->dameAtributoEntero("Multiplicador", v);
  if (actual_) actual_->dameAtributoEntero(a, v);
  else v = 0;
}

void ListaPoligono::dameAtributoLista(const std::string& a, std::vector<std::string>& lista) {
  for (ObjetoBase* p : hijos) p->dameAtributoLista(a, lista);
}

void ListaPoligono::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") {
    ponNombre(v);
    planta_->ponNombre(v);
  } else if (a == "Cota") {
    planta_->ponAtributoTexto("AlturaPlanta", v);
  } else if (a == "Multiplicador") {
    planta_->ponAtributoTexto("Multiplicador", v);
  } else if (actual_) {
    actual_->ponAtributoTexto(a, v);
  }
}

void ListaPoligono::ponAtributoReal(const std::string& a, float v) {
  if (a == "AlturaEspacios") planta_->ponAtributoTexto("AlturaEspacios", Formato::general(v));
}

void ListaPoligono::ponAtributoEntero(const std::string& a, int v) {
  if (actual_) actual_->ponAtributoEntero(a, v);
}

void ListaPoligono::ponAtributoPuntos(const std::string& a, int i, float v) {
  if (actual_) actual_->ponAtributoPuntos(a, i, v);
}

int ListaPoligono::dameAreaPoligono(float& area) { return actual_ ? actual_->dameAreaPoligono(area) : 0; }

void ListaPoligono::dameNombresEspacios(std::vector<std::string>& lista) {
  for (ObjetoBase* p : hijos) lista.push_back("Espacio" + p->dameNombre());
}

void ListaPoligono::tomarPlanta(ObjetoBase* o) {
  if (o && o->dameTipo() == Planta::TIPO) planta_->copiarAtributosDe(o);
}

std::string ListaPoligono::crearPoligono(const std::string& base) {
  const std::string n = crearHijo(base, Poligono::TIPO);
  actual_ = nullptr;
  for (ObjetoBase* p : hijos)
    if (p->esNombre(n)) actual_ = dynamic_cast<Poligono*>(p);
  // A plain outline yields no space to add to the working floor.
  planta_->ponAtributoTexto("Poligono", n);
  return n;
}

std::string ListaPoligono::crearDesdePoligono() { return crearPoligono(nombre + "_Poligono"); }

void ListaPoligono::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  std::string base;
  planta_->dameAtributoTexto("Poligono", base);
  lector->reiniciar();
  const std::string n = crearPoligono(base);
  bool encontrado = true;
  LeerBDL registro(*lector, "POLYGON", n, encontrado);
  if (encontrado && actual_) actual_->leerBDL(&registro);
}

void ListaPoligono::escribirBDL(std::ostream& f) {
  for (ObjetoBase* p : hijos) p->escribirBDL(f);
}

int ListaPoligono::esValido() {
  if (!actual_) return 0;
  if (actual_->esValido() != 0) return 1;
  for (ObjetoBase* hijo : hijos) {
    auto* p = dynamic_cast<Poligono*>(hijo);
    if (!p || p->dameNumeroVertices() < 3) continue;
    for (int i = 0; i < p->dameNumeroVertices(); ++i)
      for (ObjetoBase* otro : hijos) {
        auto* q = dynamic_cast<Poligono*>(otro);
        if (q && q != p && q->contienePuntoBorde(p->dameX(i), p->dameY(i), true) == 1) return 2;
      }
  }
  return 0;
}

void ListaPoligono::copiarPoligonos(Contenedor* origen) {
  reiniciar();
  if (!origen) return;
  for (int i = 0; i < origen->dameNumeroHijos(); ++i) {
    ObjetoBase* fuente = origen->dameHijo(i);
    const std::string n = fuente->dameNombre();
    const std::size_t corte = n.find("_P");
    crearPoligono(corte == std::string::npos ? std::string() : n.substr(0, corte));
    if (actual_) actual_->copiarAtributosDe(fuente);
  }
}

void ListaPoligono::quitarPoligonoActual() {
  if (!actual_) return;
  Poligono* p = actual_;
  eliminarHijo(p);
  actual_ = hijos.empty() ? nullptr : dynamic_cast<Poligono*>(hijos.front());
}

void ListaPoligono::reiniciar() {
  while (!hijos.empty()) {
    actual_ = dynamic_cast<Poligono*>(hijos.front());
    if (!actual_) {
      ObjetoBase* o = hijos.front();
      eliminarHijo(o);
      continue;
    }
    quitarPoligonoActual();
  }
  actual_ = nullptr;
  planta_ = std::make_unique<Planta>("Planta");
}
