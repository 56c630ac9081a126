#include "results/compliance/CaleRefri.h"

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Util.h"

CaleRefri* CaleRefri::instancia_ = nullptr;

CaleRefri* CaleRefri::dameInstancia() {
  if (!instancia_) {
    instancia_ = new CaleRefri();
    instancia_->leer();
  }
  return instancia_;
}

void CaleRefri::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}

namespace {

std::vector<float> valores(LeerBDL& lector, const std::string& clave, std::size_t n) {
  std::vector<float> v(n, 1.0f);
  lector.leerListaReales(clave, v);
  v.resize(n);
  return v;
}

// Position of the name in the list, without regard to case; -1 when absent.
int posicion(const std::vector<std::string>& lista, const std::string& nombre) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (Util::igualesSinMayusculas(lista[i], nombre))
      return static_cast<int>(i);
  return -1;
}

float elegido(const std::vector<std::string>& sistemas, const std::vector<float>& columna, const std::string& nombre) {
  const int i = posicion(sistemas, nombre);
  return i >= 0 && static_cast<std::size_t>(i) < columna.size() ? columna[static_cast<std::size_t>(i)] : 1.0f;
}

} // namespace

void CaleRefri::leer() {
  LeerBDL lector(Directorios::dameInstancia()->dameRutaLibreria("Defectos.inp"));
  std::int32_t estado = 0;
  sistemasCalefaccion.clear();
  combustiblesCalefaccion.clear();
  sistemasRefrigeracion.clear();
  combustiblesRefrigeracion.clear();
  leerListaTextos(&lector, "SISTEMAS-CALEFACCION", sistemasCalefaccion, estado);
  rendimientosCalefaccion = valores(lector, "RENDIMIENTOS-CALEFACCION", sistemasCalefaccion.size());
  leerListaTextos(&lector, "COMBUSTIBLE-CALEFACCION", combustiblesCalefaccion, estado);
  poderesCalorificos = valores(lector, "PODER-CALORIFICO", sistemasCalefaccion.size());
  leerListaTextos(&lector, "SISTEMAS-REFRIGERACION", sistemasRefrigeracion, estado);
  rendimientosRefrigeracion = valores(lector, "RENDIMIENTOS-REFRIGERACION", sistemasRefrigeracion.size());
  leerListaTextos(&lector, "COMBUSTIBLE-REFRIGERACION", combustiblesRefrigeracion, estado);
}

void CaleRefri::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Calefacción") valor = sistemaCalefaccion;
  else if (n == "Refrigeración") valor = sistemaRefrigeracion;
}

void CaleRefri::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n == "Calefacción") sistemaCalefaccion = valor;
  else if (n == "Refrigeración") sistemaRefrigeracion = valor;
}

void CaleRefri::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "Calefacción") valor = static_cast<int>(sistemasCalefaccion.size());
  else if (n == "Refrigeración") valor = static_cast<int>(sistemasRefrigeracion.size());
}

void CaleRefri::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "Poder calorífico") valor = elegido(sistemasCalefaccion, poderesCalorificos, sistemaCalefaccion);
  else if (n == "RendimientoC") valor = elegido(sistemasCalefaccion, rendimientosCalefaccion, sistemaCalefaccion);
  else if (n == "RendimientoR") valor = elegido(sistemasRefrigeracion, rendimientosRefrigeracion, sistemaRefrigeracion);
}

void CaleRefri::dameAtributoLista(const std::string& n, std::vector<std::string>& lista) {
  const std::vector<std::string>* l = nullptr;
  if (n == "Calefacción") l = &sistemasCalefaccion;
  else if (n == "Refrigeración") l = &sistemasRefrigeracion;
  else if (n == "CombustibleC") l = &combustiblesCalefaccion;
  else if (n == "CombustibleR") l = &combustiblesRefrigeracion;
  if (l) lista.insert(lista.end(), l->begin(), l->end());
}

void CaleRefri::dameValores(const std::string& n, std::vector<float>& v) {
  if (n == "Poder calorífico") v = poderesCalorificos;
  else if (n == "RendimientoC") v = rendimientosCalefaccion;
  else if (n == "RendimientoR") v = rendimientosRefrigeracion;
}
