#include "results/ResEdificio.h"

#include <cmath>

#include "results/FormulariosResultados.h"
#include "results/LectorResultados.h"
#include "results/MaxMin.h"

ResEdificio::ResEdificio(const std::string& nombre) : Contenedor(nombre) { tipo = 0; }

ResEdificio::~ResEdificio() { MaxMin::destruirInstancia(); }

void ResEdificio::mostrar() {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrar(*this);
}

bool ResEdificio::leerEdificio(LectorResultados& lector) {
  SeccionEdificio s;
  if (!s.leer(lector)) return false;
  calefaccionAnual = s.calefaccionAnual;
  refrigeracionAnual = s.refrigeracionAnual;
  calefaccionMensual = s.calefaccionMensual;
  refrigeracionMensual = s.refrigeracionMensual;
  numEspacios = s.numEspacios();
  tablaEspacios = std::move(s.filas);
  return true;
}

void ResEdificio::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "nZonas") valor = static_cast<float>(numEspacios);
}

void ResEdificio::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "nZonas") valor = numEspacios;
}

bool SeccionEdificio::leer(LectorResultados& lector) {
  std::array<float, 2> anual{};
  if (!lector.saltarTitulo("RESULTADOS A NIVEL EDIFICIO") ||
      !lector.saltarTitulo("Calefacción, Refrigeración anual") || !lector.leerReales(anual) ||
      !lector.saltarTitulo("Calefacción mensual") || !lector.leerReales(calefaccionMensual) ||
      !lector.saltarTitulo("Refrigeración mensual") || !lector.leerReales(refrigeracionMensual) ||
      !lector.saltarVacia())
    return false;
  calefaccionAnual = anual[0];
  refrigeracionAnual = anual[1];
  int n = 0;
  if (!lector.saltarTitulo("Numero de zonas") || !lector.leerCuenta(n) ||
      !lector.saltarTituloQueEmpieza("Nombre, m2, multiplicador"))
    return false;
  filas.clear();
  std::vector<std::string> campos;
  for (int i = 0; i < n; ++i) {
    FilaEspacioEdificio f;
    float multiplicador = 0.0f;
    if (!lector.leerCampos(campos, 5) || campos.size() != 5 || !LectorResultados::aReal(campos[1], f.area) ||
        !LectorResultados::aReal(campos[2], multiplicador) || !LectorResultados::aReal(campos[3], f.calefaccion) ||
        !LectorResultados::aReal(campos[4], f.refrigeracion) || multiplicador < 0.0f || multiplicador > 1e6f)
      return lector.fallar();
    f.nombre = campos[0];
    f.multiplicador = static_cast<int>(std::trunc(multiplicador));
    filas.push_back(std::move(f));
  }
  FilaEspacioEdificio total;
  if (!lector.leerCampos(campos, 4) || campos.size() != 4 || campos[0] != "TOTAL" ||
      !LectorResultados::aReal(campos[1], total.area) || !LectorResultados::aReal(campos[2], total.calefaccion) ||
      !LectorResultados::aReal(campos[3], total.refrigeracion))
    return lector.fallar();
  total.nombre = campos[0];
  filas.push_back(std::move(total));
  return true;
}
