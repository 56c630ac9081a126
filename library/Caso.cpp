#include "library/Caso.h"

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

#include <memory>
#include <ostream>

Caso::Caso(const std::string& n) : Contenedor(n) { tipo = TIPO; }

Caso::~Caso() = default;

void Caso::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Caso>(n); });
}

void Caso::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
  else if (n == "CASO1") valor = caso1;
  else if (n == "CASO2") valor = caso2;
  else if (n == "CASO3") valor = caso3;
}

void Caso::dameAtributoReal(const std::string&, float&) {}

void Caso::dameAtributoEntero(const std::string& n, int& valor) {
  if (n != "NumeroDeCasos") return;
  int casos = 0;
  for (const std::string* c : {&caso1, &caso2, &caso3})
    if (!c->empty() && *c != kNinguno) ++casos;
  valor = casos;
}

void Caso::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n == "Nombre") nombre = valor;
  else if (n == "CASO1") caso1 = valor;
  else if (n == "CASO2") caso2 = valor;
  else if (n == "CASO3") caso3 = valor;
}

void Caso::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "CASE-1 ", caso1, colorCaso1);
  leerTexto(lector, "CASE-2 ", caso2, colorCaso2);
  leerTexto(lector, "CASE-3 ", caso3, colorCaso3);
}

void Caso::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = CASE-TYPE\n";
  f << "     CASE-1        = \"" << caso1 << "\"\n";
  f << "     CASE-2        = \"" << caso2 << "\"\n";
  f << "     CASE-3        = \"" << caso3 << "\"\n";
  f << "    ..\n";
}

void Caso::escribirPDF(plataforma::InformePDF& documento) {
  documento.escribirFilaTexto({nombre, caso1, caso2}, {0.4f, 0.3f, 0.3f});
}
