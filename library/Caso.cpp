#include "library/Caso.h"

#include "library/CamposLibreria.h"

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

const campos::Tabla Caso::kCampos{
    "Caso",
    {campos::nombreObjeto("Nombre"), campos::texto("CASO1", &Caso::caso1),
     campos::texto("CASO2", &Caso::caso2), campos::texto("CASO3", &Caso::caso3),
     campos::propio("NumeroDeCasos", campos::Tipo::Entero).alDarEntero([](ObjetoBase& o, int& v) {
       const Caso& c = static_cast<Caso&>(o);
       int casos = 0;
       for (const std::string* t : {&c.caso1, &c.caso2, &c.caso3})
         if (!t->empty() && *t != kNinguno) ++casos;
       v = casos;
     })}};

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
