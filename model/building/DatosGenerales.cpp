#include "model/building/DatosGenerales.h"

#include "core/Formato.h"
#include "model/building/Fecha.h"

DatosGenerales::DatosGenerales(const std::string& n) : ObjetoBase(n) {}

DatosGenerales::~DatosGenerales() = default;

void DatosGenerales::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
  else if (a == "Localidad") v = localidad_;
  else if (a == "Altura espacios") v = Formato::decimales(alturaEspacios_, 2);
  else if (a == "Building") v = Formato::decimales(giro_, 2);
  else if (a == "Dia") v = std::to_string(dia_);
  else if (a == "Mes") v = std::to_string(mes_);
  else if (a == "Dia anterior") v = std::to_string(diaAnterior_);
  else if (a == "Mes anterior") v = std::to_string(mesAnterior_);
}

void DatosGenerales::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Altura espacios") v = alturaEspacios_;
  else if (a == "Building") v = giro_;
}

void DatosGenerales::dameAtributoEntero(const std::string& a, int& v) {
  if (a == "Dia") v = dia_;
  else if (a == "Mes") v = mes_;
  else if (a == "Dia anterior") v = diaAnterior_;
  else if (a == "Mes anterior") v = mesAnterior_;
}

void DatosGenerales::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Localidad") e = estadoLocalidad_;
  else if (a == "Altura espacios") e = estadoAlturaEspacios_;
  else if (a == "Building") e = estadoGiro_;
  else if (a == "Dia") e = estadoDia_;
  else if (a == "Mes") e = estadoMes_;
}

void DatosGenerales::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") actualizarTexto(nombre, estadoNombre_, v, "Nuevo");
  else if (a == "Localidad") localidad_ = v;
  else if (a == "Altura espacios") actualizarReal(alturaEspacios_, estadoAlturaEspacios_, v, 0, 20, 0);
  else if (a == "Building") actualizarReal(giro_, estadoGiro_, v, 0, 360, 0);
  else if (a == "Dia") actualizarEntero(dia_, estadoDia_, v, 0, 31, 15);
  else if (a == "Mes") actualizarEntero(mes_, estadoMes_, v, 1, 12, 1);
}

void DatosGenerales::ponColorAtributo(const std::string& a, std::int32_t e) {
  if (a == "Nombre") estadoNombre_ = e;
  else if (a == "Localidad") estadoLocalidad_ = e;
  else if (a == "Altura espacios") estadoAlturaEspacios_ = e;
  else if (a == "Building") estadoGiro_ = e;
  else if (a == "Dia") estadoDia_ = e;
  else if (a == "Mes") estadoMes_ = e;
}

void DatosGenerales::comprobarFechaAnterior() {
  const Fecha fecha{dia_, mes_};
  const bool valida = Fecha::esValida(fecha);
  Fecha::restarDias(fecha, 13, diaAnterior_, mesAnterior_);
  const std::int32_t estado = valida ? ESTADO_ENTRADO : ESTADO_ERRONEO;
  estadoDia_ = estadoMes_ = estado;
  if (!valida) errorAcumulado = true;
}

void DatosGenerales::llenarMeses(std::vector<std::string>& lista) { Fecha::llenarMeses(lista); }
