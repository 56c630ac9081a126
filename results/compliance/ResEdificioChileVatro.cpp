#include "results/compliance/ResEdificioChileVatro.h"

#include <cmath>

#include "model/building/Edificio.h"
#include "results/LectorResultados.h"
#include "results/ResEdificio.h"
#include "results/compliance/CaleRefri.h"
#include "results/compliance/ResEspaciosVatro.h"

ResEdificioChileVatro::ResEdificioChileVatro(const std::string& nombre) : Contenedor(nombre) {
  tipo = 0;
  CaleRefri::dameInstancia();
}

bool ResEdificioChileVatro::leerProyecto(LectorResultados& lector) {
  SeccionEdificio s;
  if (!s.leer(lector)) return false;
  casoO = DemandaCaso();
  casoO.tomar(s);
  tablaO.tomar(s, true);
  return true;
}

bool ResEdificioChileVatro::ponerCasoM(const ResEdificioChileVatro& r) {
  if (!tablaO.mismosEspacios(r.tablaO)) return false;
  casoM = r.casoO;
  tablaM = r.tablaO;
  for (DemandaCaso* c : {&casoO, &casoP, &casoM}) c->sumar();
  consumoCal = std::fabs(casoO.calSuma / rendimientoCalefaccion);
  consumoRef = std::fabs(casoO.refSuma / rendimientoRefrigeracion);
  consumoCalM = std::fabs(casoM.calSuma / rendimientoCalefaccion);
  consumoRefM = std::fabs(casoM.refSuma / rendimientoRefrigeracion);
  referenciaLeida = true;
  return true;
}

bool ResEdificioChileVatro::cumple() const {
  if (!referenciaLeida) return false;
  std::string tipoEdificio;
  Edificio::dameInstancia()->dameAtributoTexto("Tipo edificio", tipoEdificio);
  if (tipoEdificio == "Unifamiliar")
    return std::fabs(casoO.calSuma) <= std::fabs(casoM.calSuma) && std::fabs(casoO.refSuma) <= std::fabs(casoM.refSuma);
  for (int i = 0; i < tablaO.numZonas; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (std::fabs(tablaO.calefaccion[k]) > std::fabs(tablaM.calefaccion[k]) ||
        std::fabs(tablaO.refrigeracion[k]) > std::fabs(tablaM.refrigeracion[k]))
      return false;
  }
  return true;
}

bool ResEdificioChileVatro::cumpleResumen(std::vector<std::string>& lista) const {
  const bool si = cumple();
  for (float v : {casoO.calSuma, casoO.refSuma, casoP.calSuma, casoP.refSuma, casoM.calSuma, casoM.refSuma, consumoCal,
                  consumoRef, consumoCalM, consumoRefM})
    lista.push_back(textoDecimales(std::fabs(v), 2));
  return si;
}

std::array<float, 4> ResEdificioChileVatro::calcularPorcentajes() const {
  auto pct = [](double a, double b) { return b != 0.0 ? static_cast<float>(std::fabs(a) / std::fabs(b) * 100.0) : 0.0f; };
  const double S = std::fabs(casoO.calTotal) + std::fabs(casoO.refTotal);
  return {pct(casoO.calTotal, casoM.calTotal), pct(casoO.refTotal, casoM.refTotal), pct(casoO.calTotal, S),
          pct(casoO.refTotal, S)};
}

namespace {

// The space rows of O beside M, with the given decimals and signs.
void filasEspacios(const TablaZonas& o, const TablaZonas& m, ListasTabla& listas, int decimalesArea, bool absolutos) {
  auto valor = [&](const std::vector<float>& v, std::size_t k) {
    const double x = k < v.size() ? v[k] : 0.0;
    return absolutos ? textoDecimales(std::fabs(x), 1) : textoDecimales(x, 2);
  };
  for (int i = 0; i < o.numZonas; ++i) {
    const auto k = static_cast<std::size_t>(i);
    listas[0].push_back(o.nombres[k]);
    listas[1].push_back(textoDecimales(o.area[k], decimalesArea));
    listas[2].push_back(textoDecimales(o.multiplicador[k], 0));
    listas[3].push_back(valor(o.calefaccion, k));
    listas[4].push_back(valor(m.calefaccion, k));
    listas[5].push_back(valor(o.refrigeracion, k));
    listas[6].push_back(valor(m.refrigeracion, k));
  }
}

} // namespace

void ResEdificioChileVatro::llenarTabla(ListasTabla& listas) const {
  filasEspacios(tablaO, tablaM, listas, 1, true);
  listas[0].push_back("Total");
  listas[1].push_back(textoDecimales(tablaO.areaTotal(), 1));
}

void ResEdificioChileVatro::dameTablaEspacios(ListasTabla& listas) const { filasEspacios(tablaO, tablaM, listas, 2, false); }

void ResEdificioChileVatro::llenarTablaMensualCasos(ListasTabla& listas) const {
  for (const char* mes : nombresMesesTotal()) listas[0].push_back(mes);
  auto columna = [](std::vector<std::string>& l, const std::array<float, 12>& v) { columnaMensual(l, v, 2); };
  columna(listas[1], casoO.calMensual);
  columna(listas[2], casoP.calMensual);
  columna(listas[3], casoO.refMensual);
  columna(listas[4], casoP.refMensual);
  columna(listas[5], casoM.calMensual);
  columna(listas[6], casoM.refMensual);
}

void ResEdificioChileVatro::llenarTablaPlantas(ListasTabla& listas) {
  for (ObjetoBase* hijo : hijos) {
    auto* planta = dynamic_cast<ResPlantaChileVatro*>(hijo);
    if (!planta) continue;
    planta->calcularCasoO();
    planta->calcularCasoP();
    planta->calcularCasoM();
    listas[0].push_back(planta->dameNombre());
    const char* claves[] = {"Calefacción O", "Calefacción P", "Refrigeración O", "Refrigeración P", "Calefacción M",
                            "Refrigeración M"};
    for (int i = 0; i < 6; ++i) {
      std::string t;
      planta->dameAtributoTexto(claves[i], t);
      listas[static_cast<std::size_t>(i + 1)].push_back(t);
    }
  }
}

void ResEdificioChileVatro::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
  else if (n == "calTotal") valor = textoDecimales(casoO.calTotal, 2);
  else if (n == "refTotal") valor = textoDecimales(casoO.refTotal, 2);
  else if (n == "calTotalP") valor = textoDecimales(casoP.calTotal, 2);
  else if (n == "refTotalP") valor = textoDecimales(casoP.refTotal, 2);
  else if (n == "calTotalM") valor = textoDecimales(casoM.calTotal, 2);
  else if (n == "refTotalM") valor = textoDecimales(casoM.refTotal, 2);
}

void ResEdificioChileVatro::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "calTotal") valor = casoO.calTotal;
  else if (n == "refTotal") valor = casoO.refTotal;
  else if (n == "calTotalM") valor = casoM.calTotal;
  else if (n == "refTotalM") valor = casoM.refTotal;
  else if (n == "Consumo cal") valor = consumoCal;
  else if (n == "Consumo ref") valor = consumoRef;
  else if (n == "Consumo calM") valor = consumoCalM;
  else if (n == "Consumo refM") valor = consumoRefM;
}

void ResEdificioChileVatro::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "nZonas") valor = tablaO.numZonas;
}
