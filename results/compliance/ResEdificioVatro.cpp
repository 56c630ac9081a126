#include "results/compliance/ResEdificioVatro.h"

#include <cmath>

#include "core/Util.h"
#include "results/LectorResultados.h"
#include "results/ResEdificio.h"

namespace {

// |a| / |b| x 100, or 0 when b is 0.
double porcentaje(double a, double b) { return b != 0.0 ? std::fabs(a) / std::fabs(b) * 100.0 : 0.0; }

} // namespace

bool ResEdificioVatro::leerProyecto(LectorResultados& lector) {
  SeccionEdificio s;
  if (!s.leer(lector)) return false;
  proyecto = DemandaCaso();
  proyecto.tomar(s);
  tablaProyecto.tomar(s, true);
  cumplido = true;
  return true;
}

bool ResEdificioVatro::ponerReferencia(const ResEdificioVatro& r) {
  if (!tablaProyecto.mismosEspacios(r.tablaProyecto)) return false;
  referencia = r.proyecto;
  tablaReferencia = r.tablaProyecto;
  proyecto.sumar();
  referencia.sumar();
  referenciaLeida = true;
  return true;
}

bool ResEdificioVatro::cumple() {
  const double C = std::fabs(static_cast<double>(proyecto.calTotal));
  const double R = std::fabs(static_cast<double>(proyecto.refTotal));
  const double Cr = std::fabs(static_cast<double>(referencia.calTotal));
  const double Rr = std::fabs(static_cast<double>(referencia.refTotal));
  bool si;
  if (C != 0.0 && R != 0.0) {
    if (C / R * 100.0 <= 10.0) si = R < Rr;
    else if (R / C * 100.0 <= 10.0) si = C < Cr;
    else si = C < Cr && R < Rr;
  } else if (R == 0.0) {
    si = C < Cr;
  } else {
    si = R < Rr;
  }
  cumplido = si && referenciaLeida;
  return cumplido;
}

std::array<float, 4> ResEdificioVatro::calcularPorcentajes() const {
  const double C = proyecto.calTotal, R = proyecto.refTotal;
  const double S = std::fabs(C) + std::fabs(R);
  return {static_cast<float>(porcentaje(C, referencia.calTotal)), static_cast<float>(porcentaje(R, referencia.refTotal)),
          static_cast<float>(porcentaje(C, S)), static_cast<float>(porcentaje(R, S))};
}

bool ResEdificioVatro::cumpleResumen(std::vector<std::string>& lista) {
  const bool si = cumple();
  const std::array<float, 4> p = calcularPorcentajes();
  const double S = std::fabs(proyecto.calTotal) + std::fabs(proyecto.refTotal);
  // A guarded quotient is 0, written as every figure is, with one decimal.
  lista.push_back(referencia.calTotal != 0.0f ? textoDecimales(p[0], 1) : "0.0");
  lista.push_back(referencia.refTotal != 0.0f ? textoDecimales(p[1], 1) : "0.0");
  lista.push_back(S != 0.0 ? textoDecimales(p[2], 1) : "0.0");
  lista.push_back(S != 0.0 ? textoDecimales(p[3], 1) : "0.0");
  return si;
}

void ResEdificioVatro::filas(ListasTabla& listas, bool informe) const {
  const std::string fin = informe ? "  " : "";
  // A guarded division gives 0; the report writes it "0.0".
  auto cociente = [&](double a, double b) { return b != 0.0 ? textoDecimales(std::fabs(a / b) * 100.0, 1) + fin : "0.0" + fin; };
  const TablaZonas& t = tablaProyecto;
  const TablaZonas& r = tablaReferencia;
  for (int i = 0; i < t.numZonas; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool hayRef = k < r.calefaccion.size();
    listas[0].push_back(t.nombres[k]);
    listas[1].push_back(textoDecimales(t.area[k], 1) + fin);
    listas[2].push_back(textoDecimales(t.multiplicador[k], 0) + fin);
    listas[3].push_back(cociente(t.calefaccion[k], t.maxCalefaccion));
    listas[4].push_back(cociente(t.calefaccion[k], hayRef ? r.calefaccion[k] : 0.0));
    listas[5].push_back(cociente(t.refrigeracion[k], t.maxRefrigeracion));
    listas[6].push_back(cociente(t.refrigeracion[k], hayRef ? r.refrigeracion[k] : 0.0));
  }
}

void ResEdificioVatro::llenarTabla(ListasTabla& listas) const {
  filas(listas, false);
  listas[0].push_back("Total");
  listas[1].push_back(textoDecimales(tablaProyecto.areaTotal(), 1));
}

void ResEdificioVatro::dameTablaEspacios(ListasTabla& listas) const { filas(listas, true); }

void ResEdificioVatro::llenarTablaMensual(std::array<std::vector<std::string>, 5>& listas) const {
  for (const char* mes : nombresMesesTotal()) listas[0].push_back(mes);
  auto columna = [](std::vector<std::string>& l, const std::array<float, 12>& v) { columnaMensual(l, v, 1); };
  columna(listas[1], proyecto.calMensual);
  columna(listas[2], referencia.calMensual);
  columna(listas[3], proyecto.refMensual);
  columna(listas[4], referencia.refMensual);
}

bool ResEdificioVatro::dameValorEspacio(const std::string& espacio, float& cal, float& ref) const {
  for (int i = 0; i < tablaProyecto.numZonas; ++i)
    if (Util::igualesSinMayusculas(tablaProyecto.nombres[static_cast<std::size_t>(i)], espacio)) {
      cal = tablaProyecto.calefaccion[static_cast<std::size_t>(i)];
      ref = tablaProyecto.refrigeracion[static_cast<std::size_t>(i)];
      return true;
    }
  return false;
}

void ResEdificioVatro::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
}

void ResEdificioVatro::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "nZonas") valor = static_cast<float>(tablaProyecto.numZonas);
  else if (n == "CalTotal") valor = proyecto.calTotal;
  else if (n == "RefTotal") valor = proyecto.refTotal;
  else if (n == "CalTotal referencia") valor = referencia.calTotal;
  else if (n == "RefTotal referencia") valor = referencia.refTotal;
}

void ResEdificioVatro::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "nZonas") valor = tablaProyecto.numZonas;
}
