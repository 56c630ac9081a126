#include "results/compliance/DemandaCaso.h"

#include <cmath>
#include <numeric>

#include "platform/Numeros.h"
#include "results/ResEdificio.h"

void DemandaCaso::tomar(const SeccionEdificio& s) {
  calTotal = s.calefaccionAnual;
  refTotal = s.refrigeracionAnual;
  calMensual = s.calefaccionMensual;
  refMensual = s.refrigeracionMensual;
}

void DemandaCaso::sumar() {
  calSuma = std::accumulate(calMensual.begin(), calMensual.end(), 0.0f);
  refSuma = std::accumulate(refMensual.begin(), refMensual.end(), 0.0f);
}

void TablaZonas::tomar(const SeccionEdificio& s, bool maximos) {
  *this = TablaZonas();
  numZonas = s.numEspacios();
  for (const FilaEspacioEdificio& f : s.filas) {
    nombres.push_back(f.nombre);
    area.push_back(f.area);
    multiplicador.push_back(f.multiplicador);
    calefaccion.push_back(f.calefaccion);
    refrigeracion.push_back(f.refrigeracion);
    if (maximos) {
      maxCalefaccion = std::max(maxCalefaccion, std::fabs(f.calefaccion));
      maxRefrigeracion = std::max(maxRefrigeracion, std::fabs(f.refrigeracion));
    }
  }
}

bool TablaZonas::mismosEspacios(const TablaZonas& otra) const {
  return numZonas == otra.numZonas && nombres == otra.nombres;
}

std::string textoDecimales(double valor, int decimales) {
  return plataforma::formatoDecimales(valor, decimales);
}

void columnaMensual(std::vector<std::string>& lista, const std::array<float, 12>& valores, int decimales) {
  double suma = 0.0;
  for (float x : valores) {
    lista.push_back(textoDecimales(x, decimales));
    suma += x;
  }
  lista.push_back(textoDecimales(suma, decimales));
}

const std::array<const char*, 13>& nombresMesesTotal() {
  static const std::array<const char*, 13> meses{"Enero",  "Febrero", "Marzo",     "Abril",   "Mayo",
                                                 "Junio",  "Julio",   "Agosto",    "Septiembre",
                                                 "Octubre", "Noviembre", "Diciembre", "Total"};
  return meses;
}
