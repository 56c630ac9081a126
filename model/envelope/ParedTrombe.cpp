#include "model/envelope/ParedTrombe.h"

#include <memory>
#include <ostream>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Notificaciones.h"
#include "core/Idioma.h"
#include "core/Formato.h"
#include "library/bdAcristalamientos.h"
#include "platform/Numeros.h"

namespace {

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

// The vent types and their keywords.
constexpr const char* kTipos[][2] = {{"DENTRO-DENTRO", "IN-IN"},
                                     {"DENTRO-FUERA", "IN-OUT"},
                                     {"FUERA-DENTRO", "OUT-IN"},
                                     {"FUERA-FUERA", "OUT-OUT"}};

}  // namespace

ParedTrombe::ParedTrombe(const std::string& n) : Muro(n) { tipo = TIPO; }

void ParedTrombe::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<ParedTrombe>(n); });
}

const campos::Tabla ParedTrombe::kCampos{
    "ParedTrombe",
    {campos::real("Absortividad", &ParedTrombe::absortividad_, &ParedTrombe::colorAbsortividad_, 0, 1, 0.3f, 2)
         .enRegistro("ABSORPTANCE", campos::Campo::Escritura::Siempre),
     campos::real("Caudal aire", &ParedTrombe::caudalAire_, &ParedTrombe::colorCaudalAire_, 0, 10000, 0, 2)
         .enRegistro("AIR-FLOW-RATE", campos::Campo::Escritura::Siempre)
         .enUnidad("m³/h"),
     campos::texto("Acristalamiento", &ParedTrombe::acristalamiento_, &ParedTrombe::colorAcristalamiento_,
                   "Ninguno")
         .enRegistro("GLASS-TYPE", campos::Campo::Escritura::Siempre),
     // Written and read as the engine's word for the vents.
     campos::texto("Tipo trombe", &ParedTrombe::tipoTrombe_, &ParedTrombe::colorTipoTrombe_, "Ninguno")
         .enRegistro("TYPE-TROMBE")
         .leidoPorElTipo()},
    &Muro::kCampos,
    "TROMBE-WALL"};

const campos::Campo& ParedTrombe::kCaudalAire = kCampos.de(&ParedTrombe::caudalAire_);
const campos::Campo& ParedTrombe::kAcristalamiento = kCampos.de(&ParedTrombe::acristalamiento_);
const campos::Campo& ParedTrombe::kTipoTrombe = kCampos.de(&ParedTrombe::tipoTrombe_);

void ParedTrombe::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  campos::copiarCampos(*this, *o, kCampos, false);
  Muro::copiarAtributosDe(o);
}

void ParedTrombe::marcarUtilizados() {
  Muro::marcarUtilizados();
  bdAcristalamientos* lista = bdAcristalamientos::dameInstancia(bdLibreria::kPrograma);
  if (!lista || sinNombre(acristalamiento_)) return;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(acristalamiento_)) {
      lista->dameHijo(i)->ponAtributoLogico("Utilizado", true);
      return;
    }
}

ParedTrombe::Valores ParedTrombe::dameValores() const {
  return {construccion,          acristalamiento_,      tipoTrombe_,      caudalAire_,
          colorConstruccion,     colorAcristalamiento_, colorTipoTrombe_, colorCaudalAire_};
}

void ParedTrombe::ponValores(const Valores& v) {
  const bool otraConstruccion = construccion != v.construccion;
  construccion = v.construccion;
  colorConstruccion = v.colorConstruccion;
  acristalamiento_ = v.acristalamiento;
  colorAcristalamiento_ = v.colorAcristalamiento;
  tipoTrombe_ = v.tipoTrombe;
  colorTipoTrombe_ = v.colorTipoTrombe;
  caudalAire_ = v.caudalAire;
  colorCaudalAire_ = v.colorCaudalAire;
  if (otraConstruccion) notificaciones::cambiado(*this);
}

void ParedTrombe::comprobar() {
  FicheroLog* log = FicheroLog::dameInstancia();
  const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
  // The catalogue's text of a reference to something missing, on one line.
  auto falta = [&](int tipoReferido, const std::string& referido) {
    std::string t =
        Error::componerReferenciaInexistente(TIPO, tipoReferido, nombre, referido, idioma).texto;
    for (char& c : t)
      if (c == '\n') c = ' ';
    while (!t.empty() && t.back() == ' ') t.pop_back();
    log->anadirError(TIPO, t);
  };
  bool bien = true;
  bdAcristalamientos* catalogo = bdAcristalamientos::dameInstancia(bdLibreria::kEstandar);
  ObjetoBase* vidrio = sinNombre(acristalamiento_) || !catalogo ? nullptr
                                                                : catalogo->buscarPorNombreCorto(acristalamiento_);
  if (vidrio == catalogo) vidrio = nullptr;
  if (!vidrio) {
    falta(10, acristalamiento_);
    bien = false;
  }
  if (sinNombre(tipoTrombe_)) {
    falta(TIPO, tipoTrombe_);
    bien = false;
  }
  log->ponEstado(TIPO, bien ? FicheroLog::kBien : FicheroLog::kMal);
}

// --- Records -------------------------------------------------------------------------

void ParedTrombe::escribirCabecera(std::ostream& f) {
  f << "            \"" << nombre << "\" = TROMBE-WALL\n";
  campos::escribirCampos(f, *this, kCampos, 18);
  for (const auto& t : kTipos)
    if (tipoTrombe_ == t[0]) f << kCampos.de(&ParedTrombe::tipoTrombe_).inicioLinea(18) << t[1] << "\n";
}

void ParedTrombe::leerBDL(LeerBDL* lector) {
  leerCampos(lector, kCampos);
  leerTexto(lector, kCampos.de(&ParedTrombe::tipoTrombe_).clave, tipoTrombe_, colorTipoTrombe_);
  for (const auto& t : kTipos)
    if (tipoTrombe_ == t[1]) tipoTrombe_ = t[0];
  Muro::leerBDL(lector);
}

void ParedTrombe::escribirBDL(std::ostream& f) {
  escribirCabecera(f);
  Muro::escribirBDL(f);
  comprobar();
}

void ParedTrombe::escribirBDLLibreria(std::ostream& f) {
  escribirCabecera(f);
  Muro::escribirBDLLibreria(f);
  comprobar();
}

void ParedTrombe::escribirBDLMurvane(std::ostream& f) {
  comprobar();
  f << "            \"" << nombre << "\" = EXTERIOR-WALL\n";
  Muro::escribirBDLMurvane(f);
}

void ParedTrombe::rellenarFilaResumen(std::vector<std::string>& fila) {
  rellenarFilaExterior(fila, absortividad_);
}
