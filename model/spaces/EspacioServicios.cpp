// Services of the space around its records and the calculations: the zone
// and system records of the sibling export, the lighting figures and their
// report row.
#include <ostream>

#include "core/Formato.h"
#include "model/project/Ciudad.h"
#include "model/spaces/Espacio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "platform/InformePDF.h"

namespace {

bool acondicionado(const std::string& tipo) { return tipo == "Acondicionado" || tipo == "CONDITIONED"; }

}  // namespace

void Espacio::escribirZonaMurvane(std::ostream& f) {
  f << "    \"Z_" << nombre << "\" = ZONE\n"
    << (acondicionado(tipoEspacio_) ? "            TYPE  = CONDITIONED\n" : "            TYPE  = UNCONDITIONED\n")
    << "            SPACE = \"" << nombre << "\"\n"
    << "   C-C-ASSIG-FLOW = 10\n"
    << "..\n";
}

bool Espacio::escribirSistemaMurvane(std::ostream& f) {
  if (!acondicionado(tipoEspacio_)) return false;
  f << " \"Borrar\" = SYSTEM\n"
    << "   TYPE             = PSZ\n"
    << "   CONTROL-ZONE     = \"Z_" << nombre << "\"\n"
    << "   C-C-SUPPLY-KW    = 1\n"
    << "   C-C-COOL-CAP     = 100\n"
    << "   C-C-COOL-SH-CAP  = 100\n"
    << "   C-C-HEAT-CAP     = 100\n"
    << "   C-C-HEAT-SOURCE  = 1\n"
    << "   C-C-SUPPLY-FLOW  = 1000\n"
    << "   ..\n";
  return true;
}

namespace {

// The lighting hours of the standard condition of that visible name and
// space kind; false when the library has none.
bool horasIluminacion(const std::string& nombreV, const std::string& tipo, float& horas) {
  bdCondicionOperacion* lista = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    ObjetoBase* c = lista->dameHijo(i);
    std::string v, t;
    c->dameAtributoTexto("NombreV", v);
    c->dameAtributoTexto("Tipo espacio", t);
    if (v != nombreV || t != tipo) continue;
    horas = 0;
    c->dameAtributoReal("Horas Iluminación", horas);
    if (horas > 8760 || horas < 0) horas = 4380;
    return true;
  }
  return false;
}

}  // namespace

void Espacio::calcularIluminacion(float& valor, float& referencia) {
  const float factor = Ciudad::dameInstancia()->esPeninsular() ? 0.649f : 0.981f;
  float horas = 0;
  if (!horasIluminacion(condiciones_, tipoEspacio_, horas)) return;
  const float porArea = potencia_ * horas * factor * 0.001f;
  valor = porArea * dameArea();
  referencia = veeiRef_ / veeiObj_ * valor;
}

void Espacio::calcularIluminacion2(float& valor, float& referencia) {
  float horas = 0;
  if (!horasIluminacion(condiciones_, tipoEspacio_, horas)) return;
  const float porArea = potencia_ * horas * 0.001f;
  valor = porArea * dameArea();
  referencia = veeiRef_ / veeiObj_ * valor;
}

void Espacio::escribirFilaIluminacionPDF(plataforma::InformePDF& documento) {
  documento.escribirFilaTabla({nombre, Formato::decimales(potencia_, 2), Formato::decimales(veeiObj_, 2),
                               Formato::decimales(veeiRef_, 2)},
                              {0.5f, 0.26f, 0.12f, 0.12f}, {"Normal", "Normal", "Normal", "Normal"});
}
