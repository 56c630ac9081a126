#include "results/compliance/ResEspaciosVatro.h"

#include <algorithm>

#include "results/LectorResultados.h"
#include "results/compliance/DemandaCaso.h"

namespace {

std::vector<FilaDesglose> filasVacias(int n) { return std::vector<FilaDesglose>(n > 0 ? static_cast<std::size_t>(n) : 0); }

} // namespace

bool ResEspacioVatro::leerProyecto(LectorResultados& lector) {
  float area = 0.0f;
  return leerDesglose(lector, area, conceptos, componentes);
}

void ResEspacioVatro::ponerReferencia(const ResEspacioVatro& r) { numComponentesOmitidos = r.numComponentes(); }

void ResEspacioVatro::reservarComponentes(int n) { componentes = filasVacias(n); }

void ResEspacioVatro::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
}

void ResEspacioVatro::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "Componentes") valor = numComponentes();
}

bool ResEspacioChileVatro::leerProyecto(LectorResultados& lector) {
  return leerDesglose(lector, area, conceptosO, componentes);
}

void ResEspacioChileVatro::ponerCasoM(const ResEspacioChileVatro& r) {
  conceptosM = r.conceptosO;
  numComponentesOmitidos = r.numComponentes();
}

void ResEspacioChileVatro::reservarComponentes(int n) { componentes = filasVacias(n); }

void ResEspacioChileVatro::dameAtributoReal(const std::string& n, float& valor) {
  const FilaDesglose& o = conceptosO.back();
  const FilaDesglose& p = conceptosP.back();
  const FilaDesglose& m = conceptosM.back();
  if (n == "Calefacción O") valor = o.calNeto;
  else if (n == "Refrigeración O") valor = o.refNeto;
  else if (n == "Calefacción P") valor = p.calNeto;
  else if (n == "Refrigeración P") valor = p.refNeto;
  else if (n == "Calefacción M") valor = m.calNeto;
  else if (n == "Refrigeración M") valor = m.refNeto;
  else if (n == "Area") valor = area;
  else valor = 0.0f;
}

void ResEspacioChileVatro::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "Componentes") valor = numComponentes();
}

void ResPlantaChileVatro::calcularCaso(const char* cal, const char* ref, float& c, float& r, bool sumarArea) {
  if (sumarArea) area = 0.0f;
  c = r = 0.0f;
  for (ObjetoBase* hijo : hijos) {
    float a = 0.0f, vc = 0.0f, vr = 0.0f;
    hijo->dameAtributoReal("Area", a);
    hijo->dameAtributoReal(cal, vc);
    hijo->dameAtributoReal(ref, vr);
    if (sumarArea) area += a;
    c += vc * a;
    r += vr * a;
  }
  if (area != 0.0f) {
    c /= area;
    r /= area;
  } else {
    c = r = 0.0f;
  }
}

void ResPlantaChileVatro::calcularCasoO() { calcularCaso("Calefacción O", "Refrigeración O", calefaccionO, refrigeracionO, true); }
void ResPlantaChileVatro::calcularCasoP() { calcularCaso("Calefacción P", "Refrigeración P", calefaccionP, refrigeracionP, false); }
void ResPlantaChileVatro::calcularCasoM() { calcularCaso("Calefacción M", "Refrigeración M", calefaccionM, refrigeracionM, false); }

void ResPlantaChileVatro::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
  else if (n == "Calefacción O") valor = textoDecimales(calefaccionO, 2);
  else if (n == "Calefacción P") valor = textoDecimales(calefaccionP, 2);
  else if (n == "Calefacción M") valor = textoDecimales(calefaccionM, 2);
  else if (n == "Refrigeración O") valor = textoDecimales(refrigeracionO, 2);
  else if (n == "Refrigeración P") valor = textoDecimales(refrigeracionP, 2);
  else if (n == "Refrigeración M") valor = textoDecimales(refrigeracionM, 2);
}
