// The building's keyword records: the project form, the peak-load form, the
// sibling export's records and the reader.
#include <ostream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Version.h"
#include "model/project/Ciudad.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace {

std::string f6(float v) { return plataforma::formatoC("%f", static_cast<double>(v)); }

bool edicionDemanda() { return Version::conCondicionesEstandar(Version::dameInstancia()->dameVersion()); }

bool idiomaChileno() { return Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno; }

constexpr const char* kTodoElAnoCalefaccion =
    "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n";
constexpr const char* kTodoElAnoRefrigeracion =
    "           COOLING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n";

// The months whose flag is 1, after the opening text: " 1 , 2 , 12)".
void escribirMeses(std::ostream& f, const char* apertura, const std::array<float, 12>& marcas,
                   int meses) {
  f << apertura;
  bool primero = true;
  for (int i = 1; i <= meses && i <= 12; ++i) {
    if (marcas[static_cast<std::size_t>(i - 1)] != 1.0f) continue;
    f << (primero ? " " : " , ") << i;
    primero = false;
  }
  f << ")\n";
}

}  // namespace

void Edificio::escribirCabecera(std::ostream& f) const {
  f << "    \"" << nombre << "\" = BUILD-PARAMETERS\n"
    << "$          NOMBRE    = \"" << nombre << "\"\n"
    << "           LATITUDE  = " << f6(latitud_) << "\n"
    << "           ALTITUDE  = " << f6(altitud_) << "\n"
    << (peninsular_ ? "           ISPENINSULAR  = YES\n" : "           ISPENINSULAR  = NO\n")
    << "           AZIMUTH   = " << f6(angulo_) << "\n";
}

void Edificio::escribirPeriodos(std::ostream& f) const {
  if (!edicionDemanda()) {
    f << kTodoElAnoCalefaccion << kTodoElAnoRefrigeracion;
  } else if (idiomaChileno()) {
    if (!hayLocalidad()) return;
    Ciudad* ciudades = Ciudad::dameInstancia();
    int meses = 12;
    ciudades->dameAtributoEntero("Meses", meses);
    std::array<float, 12> calefaccion{}, refrigeracion{};
    ciudades->dameMeses("Meses calefacción", calefaccion);
    ciudades->dameMeses("Meses refrigeración", refrigeracion);
    escribirMeses(f, "           HEATING-PERIOD = ( ", calefaccion, meses);
    escribirMeses(f, "           COOLING-PERIOD = ( ", refrigeracion, meses);
  } else if (tipoEdificio_ == "Terciario") {
    f << kTodoElAnoCalefaccion << kTodoElAnoRefrigeracion;
  } else {
    f << "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n"
      << "           COOLING-PERIOD = (  6, 7, 8, 9)\n";
  }
}

// CLASE-HIGROMETRIA and ANGLE are written by the caller; from TYPE-BUILD on.
void Edificio::escribirCierre(std::ostream& f, bool proyecto) const {
  f << "           TYPE-BUILD         = " << tipoEdificio_ << "\n"
    << "           HR                 = " << f6(renovaciones_) << "\n";
  if (aislamiento_) {
    f << "           D-AISLAMIENTO-PERIMETRAL  = " << f6(anchoAislamiento_) << "\n"
      << "           RA-AISLAMIENTO-PERIMETRAL = " << f6(resistenciaAislamiento_) << "\n";
  }
  if (idiomaChileno()) {
    Ciudad* ciudades = Ciudad::dameInstancia();
    ciudades->ponAtributo("Ciudad", localidad_);
    float longitud = 0;
    ciudades->dameAtributoReal("LongitudRef", longitud);
    f << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n"
      << "           LONGITUD-DE-REFERENCIA= " << f6(longitud) << "\n";
  } else {
    f << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"" << (proyecto ? pararCalculos_ : "NO")
      << "\"\n";
  }
  f << "           ..\n";
}

void Edificio::escribirBDL(std::ostream& f) {
  f << "         \"Run Period 1\" = RUN-PERIOD-PD\n"
    << "           END-MONTH = 12\n"
    << "           END-DAY   = 31\n"
    << "           ..\n";
  escribirCabecera(f);
  f << "$          LOCALIDAD = \"" << localidad_ << "\"\n"
    << "$          ZONE      = \"" << zona_ << "\"\n"
    << "           CLASE-HIGROMETRIA  = " << claseHigrometria_ << "\n"
    << "           ANGLE              = " << f6(angulo_) << "\n"
    << "$          COND-OPER = \"" << condicionOperacion_ << "\"\n"
    << "$          TYPE-OPER = \"" << tipoOperacion_ << "\"\n";
  // The building's own day and month travel in its record (the run period
  // above is the engine's), where the reader finds them.
  if (estadoMes_ != ESTADO_DEFECTO) f << "$          END-MONTH = " << mes_ << "\n";
  if (estadoDia_ != ESTADO_DEFECTO) f << "$          END-DAY   = " << dia_ << "\n";
  if (estadoXRef_ != ESTADO_DEFECTO) f << "           X-REF     = " << f6(xRef_) << "\n";
  if (estadoYRef_ != ESTADO_DEFECTO) f << "           Y-REF     = " << f6(yRef_) << "\n";
  escribirPeriodos(f);
  f << "           INTERNAL-PARTITIONS = CUSTOM\n";
  escribirCierre(f, true);
  if (!copiarFicheroDefecto(f)) throw EscrituraInterrumpida("fdefault");
  comprobar();
}

void Edificio::escribirBDLCalculo(std::ostream& f, int horas) {
  f << "         \"Run Period 1\" = RUN-PERIOD-PD\n"
    << "           NUM-HORAS = " << horas << "\n"
    << "           ..\n";
  escribirCabecera(f);
  f << "$          LOCALIDAD = \"" << localidad_ << "\"\n"
    << "$          ZONE      = \"" << zona_ << "\"\n"
    << "$          COND-OPER = \"" << condicionOperacion_ << "\"\n"
    << "$          TYPE-OPER = \"" << tipoOperacion_ << "\"\n";
  if (estadoXRef_ != ESTADO_DEFECTO) f << "           X-REF     = " << f6(xRef_) << "\n";
  if (estadoYRef_ != ESTADO_DEFECTO) f << "           Y-REF     = " << f6(yRef_) << "\n";
  if (edicionDemanda()) {
    f << "           HEATING-PERIOD = (  1 , 2, 3, 4)\n"
      << "           COOLING-PERIOD = (  5, 6, 7, 8)\n";
  } else {
    // The peak-load run's design days lie from January to June, winter and
    // summer days in the same months: both seasons stay open all the run
    // and the season schedule alone says which one an hour belongs to.
    f << kTodoElAnoCalefaccion << kTodoElAnoRefrigeracion;
  }
  f << "           INTERNAL-PARTITIONS = CUSTOM\n"
    << "           CLASE-HIGROMETRIA  = " << claseHigrometria_ << "\n"
    << "           ANGLE              = " << f6(angulo_) << "\n";
  escribirCierre(f, false);
  comprobar();
}

void Edificio::escribirBDLMurvane(std::ostream& f) {
  f << "    \"Periodo Simulación\" = RUN-PERIOD-PD\n"
    << "           ..\n\n"
    << "    \"Localización\" = SITE-PARAMETERS\n";
  Ciudad* ciudades = Ciudad::dameInstancia();
  int region = 0;
  ciudades->dameAtributoEntero("Codigo region murvane", region);
  if (region != 0) {
    int localidad = 0;
    ciudades->dameAtributoEntero("Codigo ciudad murvane", localidad);
    f << "          C-REGION  = " << region << "\n"
      << "          C-LOCATION  = " << localidad << "\n";
  } else {
    static constexpr const char* kZonas[] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                             "C3", "C4", "D1", "D2", "D3", "E1"};
    std::string zona;
    ciudades->dameAtributoTexto("Zona", zona);
    int posicion = 0;  // a zone of none of the twelve codes
    for (int i = 0; i < 12; ++i)
      if (zona == kZonas[i]) posicion = i + 1;
    f << "          C-CLIMATE-REGION  = 2\n"
      << "          C-CLIMATE-ZONE  = " << posicion << "\n";
  }
  f << "           ..\n\n"
    << "    \"Datos Edificio\" = BUILD-PARAMETERS\n"
    << "           AZIMUTH   = " << f6(0) << "\n";
  if (estadoXRef_ != ESTADO_DEFECTO) f << "           X-REF     = " << f6(xRef_) << "\n";
  if (estadoYRef_ != ESTADO_DEFECTO) f << "           Y-REF     = " << f6(yRef_) << "\n";
  auto periodo = [&](const char* apertura, const char* marca) {
    bool primero = true;
    for (int i = 0; i < 12; ++i) {
      if (meses_[static_cast<std::size_t>(i)] != marca) continue;
      if (primero) f << apertura << (i + 1);
      else f << " ," << (i + 1);
      primero = false;
    }
    if (!primero) f << ")\n";
  };
  periodo("           HEATING-PERIOD = (  ", "C");
  periodo("           COOLING-PERIOD = (  ", "R");
  f << "           ..\n";
}

void Edificio::escribirZonasMurvane(std::ostream& f) {
  bool sistema = false;
  for (ObjetoBase* hijo : hijos) {
    auto* planta = dynamic_cast<Planta*>(hijo);
    if (planta && planta->escribirSistemaMurvane(f)) {
      sistema = true;
      break;
    }
  }
  if (!sistema) {
    plataforma::mostrarMensaje("Al menos un espacio debe ser acondicionado",
                               "Error al generar archivo para MURVANE", plataforma::Icono::Error);
    throw EscrituraInterrumpida("sin espacio acondicionado");
  }
  for (ObjetoBase* hijo : hijos)
    if (auto* planta = dynamic_cast<Planta*>(hijo)) planta->escribirZonasMurvane(f);
}

bool Edificio::copiarFicheroDefecto(std::ostream& f) {
  const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria("fdefault");
  std::string texto;
  if (!plataforma::existeFichero(ruta) || !plataforma::leerTexto(ruta, texto)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  f << texto << "\n";
  return true;
}

void Edificio::leerBDL(LeerBDL* lector) {
  estadoNombre_ = ESTADO_LEIDO;
  std::string n = nombre;
  leerTexto(lector, "NOMBRE", n, estadoNombre_);
  ponNombre(n);
  const campos::Tabla& t = kCampos;
  leerCampo(lector, t.de(&Edificio::angulo_));
  Defectos::dameInstancia()->azimutEdificio = giro_;
  leerCampo(lector, t.de(&Edificio::latitud_));
  leerCampo(lector, t.de(&Edificio::altitud_));
  std::string peninsular;
  if (lector && lector->leerTexto("ISPENINSULAR ", peninsular) != LeerBDL::AUSENTE) {
    Util::quitarComillas(peninsular);
    peninsular_ = peninsular != "NO";
  } else {
    peninsular_ = true;
  }
  leerTexto(lector, "COND-OPER ", condicionOperacion_, estadoCondicionOperacion_);
  leerTexto(lector, "TYPE-OPER ", tipoOperacion_, estadoTipoOperacion_);
  leerTexto(lector, "LOCALIDAD ", localidad_, estadoLocalidad_);
  leerTexto(lector, "ZONE ", zona_, estadoZona_);
  for (float Edificio::*r : {&Edificio::xRef_, &Edificio::yRef_}) leerCampo(lector, t.de(r));
  leerCampo(lector, t.de(&Edificio::mes_));
  leerCampo(lector, t.de(&Edificio::dia_));

  Ciudad* ciudades = Ciudad::dameInstancia();
  ciudades->ponAtributo("Ciudad", localidad_);
  if (hayLocalidad()) {
    // A locality the database does not hold keeps the latitude of the file.
    float latitud = Ciudad::kSinLocalidad;
    ciudades->dameAtributoReal("Latitud", latitud);
    if (latitud != Ciudad::kSinLocalidad) latitud_ = latitud;
  }
  if (zona_ == "Ninguna" || zona_.empty() || zona_ == "-- Todas --")
    ciudades->dameAtributoTexto("Zona", zona_);

  if (Version::dameInstancia()->dameVersion() == Version::kPelmar && condicion_) {
    condicion_->ponAtributoTexto("Condicion", condicionOperacion_);
    condicion_->ponAtributoTexto("Tipo espacio", tipoOperacion_);
    condicion_->leerBDL(lector);
  }

  std::int32_t sinEstado = ESTADO_DEFECTO;
  leerCampo(lector, t.de(&Edificio::claseHigrometria_));
  leerCampo(lector, "ANGLE ", "Ángulo");
  leerTexto(lector, "TYPE-BUILD ", tipoEdificio_, sinEstado);
  leerCampo(lector, "HR ", "Renovaciones");

  estadoAnchoAislamiento_ = ESTADO_DEFECTO;
  leerCampo(lector, t.de(&Edificio::anchoAislamiento_));
  leerCampo(lector, t.de(&Edificio::resistenciaAislamiento_));
  aislamiento_ = estadoAnchoAislamiento_ != ESTADO_DEFECTO;
  leerTexto(lector, "STOP-AFTER-MINIMUM-REQUIREMENTS ", pararCalculos_, sinEstado);
}
