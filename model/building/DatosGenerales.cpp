#include "model/building/DatosGenerales.h"

#include "core/Formato.h"
#include "model/building/Fecha.h"

DatosGenerales::DatosGenerales(const std::string& n) : ObjetoBase(n) {}

DatosGenerales::~DatosGenerales() = default;

const campos::Tabla DatosGenerales::kCampos{
    "DatosGenerales",
    {campos::nombreObjeto("Nombre", &DatosGenerales::estadoNombre_, "Nuevo")
         .sin(campos::kDameColor),
     campos::texto("Localidad", &DatosGenerales::localidad_).conEstado(&DatosGenerales::estadoLocalidad_),
     campos::real("Altura espacios", &DatosGenerales::alturaEspacios_, &DatosGenerales::estadoAlturaEspacios_,
                  0, 20, 0, 2),
     campos::real("Building", &DatosGenerales::giro_, &DatosGenerales::estadoGiro_, 0, 360, 0, 2),
     campos::entero("Dia", &DatosGenerales::dia_, &DatosGenerales::estadoDia_, 0, 31, 15),
     campos::entero("Mes", &DatosGenerales::mes_, &DatosGenerales::estadoMes_, 1, 12, 1),
     campos::entero("Dia anterior", &DatosGenerales::diaAnterior_).con(campos::kDameTexto),
     campos::entero("Mes anterior", &DatosGenerales::mesAnterior_).con(campos::kDameTexto)}};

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
