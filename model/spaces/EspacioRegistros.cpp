// The space's SPACE record: the reader, the project and engine forms and the
// sibling-export form, and the condition services they call.
#include <algorithm>
#include <ostream>
#include <tuple>

#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Version.h"
#include "library/bdCerramientos.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Numeros.h"

namespace {

std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }
std::string f6(float v) { return plataforma::formatoC("%f", static_cast<double>(v)); }

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

unsigned char edicionEnCurso() { return Version::dameInstancia()->dameVersion(); }

// The kind of the condition and schedule lists of the running edition: the
// standard ones in the main and sibling editions, the project's in the
// peak-load edition; false in any other edition.
bool listaEnCurso(std::uint8_t& tipo) {
  const unsigned char modo = edicionEnCurso();
  if (Version::conCondicionesEstandar(modo)) tipo = bdLibreria::kEstandar;
  else if (modo == Version::kPelmar) tipo = bdLibreria::kPrograma;
  else return false;
  return true;
}

bdCondicionOperacion* bibliotecaEnCurso() {
  std::uint8_t tipo = 0;
  return listaEnCurso(tipo) ? bdCondicionOperacion::dameInstancia(tipo) : nullptr;
}

ObjetoBase* hijoLlamado(Contenedor* c, const std::string& n) {
  for (int i = 0; i < c->dameNumeroHijos(); ++i)
    if (c->dameHijo(i)->esNombre(n)) return c->dameHijo(i);
  return nullptr;
}

std::string tipoRegistro(const std::string& tipoEspacio) {
  if (tipoEspacio == "Acondicionado") return "CONDITIONED";
  if (tipoEspacio == "No acondicionado") return "UNCONDITIONED";
  return "UNHABITED";
}

std::string textoEdificio(ObjetoBase* edificio, const char* atributo) {
  std::string t;
  if (edificio) edificio->dameAtributoTexto(atributo, t);
  return t;
}

float realEdificio(ObjetoBase* edificio, const char* atributo, float porDefecto) {
  if (edificio) edificio->dameAtributoReal(atributo, porDefecto);
  return porDefecto;
}

}  // namespace

// --- Reader -------------------------------------------------------------------------

void Espacio::leerBDL(LeerBDL* lector) {
  estadoNombre_ = ESTADO_LEIDO;
  std::string texto;
  if (lector && lector->leerTexto("POLYGON =", texto) != LeerBDL::AUSENTE) {
    Util::quitarComillas(texto);
    poligono_ = texto;
    estadoPoligono_ = ESTADO_LEIDO;
  } else {
    poligono_ = "Ninguno";
    estadoPoligono_ = ESTADO_DEFECTO;
  }
  const campos::Tabla& t = kCampos;
  leerCampo(lector, t.de(&Espacio::repetidor_));
  std::string tipoLeido;
  std::int32_t sinEstado = ESTADO_DEFECTO;
  leerTexto(lector, "TYPE ", tipoLeido, sinEstado);
  tipoEspacio_ = tipoLeido == "CONDITIONED" ? "Acondicionado"
                 : tipoLeido == "UNHABITED" ? "No habitable"
                                            : "No acondicionado";
  leerCampo(lector, t.de(&Espacio::multiplicado_));
  if (multiplicado_ == 1) tipoEspacio_ = "Multiplicado";
  leerTexto(lector, "SPACE-TYPE ", condiciones_, estadoCondiciones_);
  if (!condiciones_.empty() && condiciones_[0] == '#') condiciones_.erase(0, 1);
  leerTexto(lector, "SPACE-CONDITIONS ", spaceCondiciones_, sinEstado);
  leerTexto(lector, "SYSTEM-CONDITIONS ", sistemaCondiciones_, sinEstado);
  std::string origen;
  if (lector && lector->leerTexto("LOCATION ", origen) != LeerBDL::AUSENTE) {
    Util::quitarComillas(origen);
    if (origen.size() >= 2 && origen[1] == 'L') origen = "PLNTA" + (origen.size() > 5 ? origen.substr(5) : "");
    origen_ = origen;
    estadoOrigen_ = ESTADO_LEIDO;
  }
  leerCampo(lector, t.de(&Espacio::plantaPesada_));
  leerCampo(lector, t.de(&Espacio::pilares_));
  for (auto [valor, estado] : {std::pair{&Espacio::x_, &Espacio::estadoX_}, std::pair{&Espacio::y_, &Espacio::estadoY_},
                               std::pair{&Espacio::z_, &Espacio::estadoZ_}}) {
    this->*valor = 0;
    this->*estado = ESTADO_DEFECTO;
    leerCampo(lector, t.de(valor));
  }
  leerCampo(lector, t.de(&Espacio::azimuth_));
  estadoAltura_ = ESTADO_DEFECTO;
  leerCampo(lector, t.de(&Espacio::altura_));
  if (estadoAltura_ == ESTADO_DEFECTO && padre) padre->dameAtributoReal("AlturaEspacios", altura_);
  leerCampo(lector, t.de(&Espacio::area_));
  leerCampo(lector, t.de(&Espacio::volumen_));
  leerTexto(lector, "INTERIOR-RADIATION ", radiacion_, estadoRadiacion_);
  leerCampo(lector, t.de(&Espacio::clase_));
  opcionClase_ = estadoClase_ != ESTADO_DEFECTO;
  // G and n share one state: a refused one keeps it refused.
  const bool ritmoLeido = leerCampo(lector, t.de(&Espacio::ritmoG_));
  const std::int32_t estadoG = estadoRitmo_;
  if (leerCampo(lector, t.de(&Espacio::tasaN_)) && ritmoLeido && estadoG == ESTADO_ERRONEO)
    estadoRitmo_ = ESTADO_ERRONEO;
  opcionRitmo_ = estadoRitmo_ != ESTADO_DEFECTO;
  leerCampo(lector, t.de(&Espacio::humedad_));
  opcionHumedad_ = estadoHumedad_ != ESTADO_DEFECTO;
  if (!opcionClase_ && !opcionRitmo_ && !opcionHumedad_) opcionClase_ = true;
  for (float Espacio::*v : {&Espacio::potencia_, &Espacio::veeiObj_, &Espacio::veeiRef_, &Espacio::renovaciones_})
    leerCampo(lector, t.de(v));
  corregirCondicionObsoleta();
}

// --- Project and engine forms ------------------------------------------------------------

void Espacio::escribirBDL(std::ostream& f) { escribirRegistro(f, true, edicionEnCurso()); }

void Espacio::escribirBDLVariante(std::ostream& f) { escribirRegistro(f, false, edicionEnCurso()); }

void Espacio::escribirBDLVariante(std::ostream& f, unsigned char edicion) {
  escribirRegistro(f, false, edicion);
}

void Espacio::escribirCondiciones(std::ostream& f, bool motor, unsigned char edicion) {
  if (edicion == Version::kPelmar) {
    f << "            SPACE-TYPE        = \"" << condiciones_ << "\"\n"
      << "            SYSTEM-CONDITIONS = \"" << (motor ? sistemaCondiciones_ : condiciones_) << "\"\n"
      << "            SPACE-CONDITIONS  = \"" << (motor ? spaceCondiciones_ : condiciones_) << "\"\n";
    return;
  }
  std::string clave = condiciones_;
  if (!motor && edicionEnCurso() == Version::kPelmar) {
    clave.clear();
    if (ObjetoBase* c = hijoLlamado(bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma), condiciones_))
      c->dameAtributoTexto("Condición CTE", clave);
  }
  f << "            SPACE-TYPE        = \"" << clave << "\"\n";
  bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  for (int i = 0; i < estandar->dameNumeroHijos(); ++i) {
    ObjetoBase* c = estandar->dameHijo(i);
    std::string nombreV, tipo;
    c->dameAtributoTexto("NombreV", nombreV);
    c->dameAtributoTexto("Tipo espacio", tipo);
    if (nombreV != clave || tipo != tipoEspacio_) continue;
    const std::string n = c->dameNombre();
    f << "            SYSTEM-CONDITIONS = \"" << n << "\"\n"
      << "            SPACE-CONDITIONS  = \"" << n << "\"\n";
    estandar->anadirUsada(n);
    sistemaCondiciones_ = spaceCondiciones_ = n;
    return;
  }
}

// POWER, VEEI and the air changes (lineasPotencia), with the building's air
// changes taken where the space has none of its own.
void Espacio::escribirIluminacion(std::ostream& f, bool lineasPotencia) {
  ObjetoBase* edificio = dameEdificio();
  const bool terciario = textoEdificio(edificio, "Tipo edificio") == "Terciario";
  if (lineasPotencia) {
    if (!terciario) f << "           POWER     = 4.4\n";
    else f << "           POWER     = " << f6(potencia_) << "\n";
    f << "           VEEI-OBJ  = " << f6(veeiObj_) << "\n"
      << "           VEEI-REF  = " << f6(veeiRef_) << "\n";
  }
  if (!terciario) renovaciones_ = realEdificio(edificio, "Renovaciones", renovaciones_);
  if (tipoEspacio_ != "No habitable") {
    if (estadoRenovaciones_ == ESTADO_DEFECTO)
      renovaciones_ = realEdificio(edificio, "Renovaciones", renovaciones_);
    f << "           AIR-CHANGES/HR        = " << f6(renovaciones_) << "\n";
  }
}

void Espacio::escribirRegistro(std::ostream& f, bool motor, unsigned char edicion) {
  const bool conCondiciones = Version::conCondicionesEstandar(edicion) || edicion == Version::kPelmar;
  if (conCondiciones && sinNombre(condiciones_)) {
    const std::string heredada = condicionHeredada();
    if (!heredada.empty()) condiciones_ = heredada;
  }
  f << "    \"" << nombre << "\" = SPACE\n";
  if (estadoX_ != ESTADO_DEFECTO) f << "            X                 = " << g14(x_) << "\n";
  if (estadoZ_ != ESTADO_DEFECTO) f << "            Z                 = " << g14(z_) << "\n";
  if (estadoY_ != ESTADO_DEFECTO) f << "            Y                 = " << g14(y_) << "\n";
  if (estadoAzimuth_ != ESTADO_DEFECTO) f << "            AZIMUTH           = " << g14(azimuth_) << "\n";
  if (estadoAltura_ != ESTADO_DEFECTO)
    f << (motor ? "              HEIGHT        = " : "             HEIGHT        = ") << g14(altura_) << "\n";
  f << "            SHAPE             = POLYGON \n";
  if (estadoPoligono_ != ESTADO_DEFECTO) f << "            POLYGON           = \"" << poligono_ << "\"\n";
  if (!sinNombre(origen_))
    f << "            LOCATION          = " << "FLOOR" << (origen_.size() > 5 ? origen_.substr(5) : "") << "  \n";
  f << "            TYPE              = " << tipoRegistro(tipoEspacio_) << "\n";
  if (conCondiciones) escribirCondiciones(f, motor, edicion);
  f << "            FLOOR-WEIGHT      = " << g14(plantaPesada_) << "\n"
    << "            MULTIPLIER        = " << repetidor_ << "\n"
    << "            MULTIPLIED        = " << multiplicado_ << "\n"
    << "            PILLARS-NUMBERS   = " << pilares_ << "\n";
  if (pdec_ != "Ninguno") f << "            PDEC              = \"" << pdec_ << "\"\n";
  if (estadoArea_ != ESTADO_DEFECTO) f << "            AREA        = " << g14(area_) << "\n";
  if (estadoVolumen_ != ESTADO_DEFECTO) f << "            VOLUME        = " << g14(volumen_) << "\n";
  actualizarAreaCondicion();
  f << "           INTERIOR-RADIATION  = " << radiacion_ << "\n";
  if (estadoClase_ == ESTADO_DEFECTO && estadoRitmo_ == ESTADO_DEFECTO &&
      estadoHumedad_ == ESTADO_DEFECTO) {
    if (ObjetoBase* edificio = dameEdificio()) edificio->dameAtributoEntero("Clase higrometría", clase_);
  } else if (opcionClase_) {
    f << "           CLASE-HIGROMETRIA  = " << clase_ << "\n";
  } else if (opcionRitmo_) {
    f << "           HIGROMETRIA-G  = " << f6(ritmoG_) << "\n"
      << "           HIGROMETRIA-n  = " << f6(tasaN_) << "\n";
  } else if (opcionHumedad_) {
    f << "           HIGROMETRIA-HR  = " << humedad_ << "\n";
  }
  if (Version::conCondicionesEstandar(edicion)) {
    escribirIluminacion(f, true);
    actualizarInfiltracion();
  }
  f << "            ..\n";
  // Every space that is no multiplied copy is checked, whatever it stands for.
  comprobar();
}

// --- Sibling export ---------------------------------------------------------------------

void Espacio::escribirBDLMurvane(std::ostream& f) {
  if (multiplicado_ == 1) return;
  comprobar();
  f << "    \"" << nombre << "\" = SPACE\n"
    << "            X                 = " << g14(x_) << "\n"
    << "            Z                 = " << g14(z_) << "\n"
    << "            Y                 = " << g14(y_) << "\n"
    << "            AZIMUTH           = " << g14(0) << "\n";
  if (estadoAltura_ != ESTADO_DEFECTO)
    f << "                   HEIGHT        = " << g14(dameAlturaNeta()) << "\n";
  if (estadoPoligono_ != ESTADO_DEFECTO) f << "            POLYGON           = \"" << poligono_ << "\"\n";
  f << "            ZONE-TYPE         = " << (tipoEspacio_ == "Acondicionado" ? "CONDITIONED" : "UNCONDITIONED") << "\n"
    << "            MULTIPLIER        = " << repetidor_ << "\n"
    << "            LIGHTING-W/AREA   = (" << g14(potencia_) << ")\n"
    << "            C-C-REND-LUM      = " << g14(veeiObj_) << "\n"
    << "            C-AREA            = " << g14(veeiRef_) << "\n";
  escribirIluminacion(f, false);
  f << "            ..\n";
}

// --- Condition services ---------------------------------------------------------------

void Espacio::corregirCondicionObsoleta() {
  if (!Version::conCondicionesEstandar(edicionEnCurso())) return;
  std::vector<std::string> nombresV;
  bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->dameNombresV(nombresV);
  if (std::find(nombresV.begin(), nombresV.end(), condiciones_) != nombresV.end()) return;
  const bool terciario = textoEdificio(dameEdificio(), "Tipo edificio") == "Terciario";
  if (!terciario) {
    if (tipoEspacio_ == "No acondicionado" || tipoEspacio_ == "Acondicionado") {
      tipoEspacio_ = "Acondicionado";
      condiciones_ = "Residencial";
    } else {
      condiciones_ = "Nivel de estanqueidad 1";
    }
  } else if (tipoEspacio_ == "No habitable") {
    condiciones_ = "Nivel de estanqueidad 1";
  } else if (condiciones_ == "Baja carga interna") {
    condiciones_ = "Residencial";
  } else {
    condiciones_ = "Intensidad Alta - 12h";
  }
  sistemaCondiciones_ = spaceCondiciones_ = condiciones_;
  FicheroLog::dameInstancia()->anadirError(
      TIPO, "El espacio " + nombre + " utiliza una condición operacional obsoleta. Ha sido modificada. ");
}

void Espacio::actualizarAreaCondicion() {
  bdCondicionOperacion* biblioteca = bibliotecaEnCurso();
  if (!biblioteca) return;
  if (ObjetoBase* c = hijoLlamado(biblioteca, condiciones_)) c->ponAtributoReal("Área", dameArea());
}

void Espacio::actualizarInfiltracion() {
  // The condition and annual-schedule lists of the running edition.
  std::uint8_t tipoLista = 0;
  if (!listaEnCurso(tipoLista)) return;
  ObjetoBase* c = hijoLlamado(bdCondicionOperacion::dameInstancia(tipoLista), sistemaCondiciones_);
  if (!c) return;
  const bool terciario = textoEdificio(dameEdificio(), "Tipo edificio") == "Terciario";
  std::string horario;
  c->dameAtributoTexto("Horario Infiltración", horario);
  if (!terciario && !horario.empty())
    if (ObjetoBase* h = hijoLlamado(bdHorariosAnuales::dameInstancia(tipoLista), horario))
      h->ponAtributoReal("HR", renovaciones_);
  c->ponAtributoReal("Caudal", renovaciones_);
}

float Espacio::dameAlturaNeta() {
  bdCerramientos* construcciones = bdCerramientos::dameInstancia(bdLibreria::kPrograma);
  for (ObjetoBase* muro : hijos) {
    std::string origen, construccion;
    muro->dameAtributoTexto("Origen", origen);
    if (origen != "TECHO" && origen != "TOP") continue;
    muro->dameAtributoTexto("Construcción", construccion);
    ObjetoBase* c = construcciones ? construcciones->buscarPorNombre(construccion) : nullptr;
    if (!c || c == construcciones) continue;
    float espesor = 0;
    c->dameAtributoReal("Espesor", espesor);
    return altura_ - espesor;
  }
  return altura_;
}
