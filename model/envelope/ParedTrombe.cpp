#include "model/envelope/ParedTrombe.h"

#include <memory>
#include <ostream>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "library/Formato.h"
#include "library/bdAcristalamientos.h"
#include "platform/Numeros.h"

namespace {

std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }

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

void ParedTrombe::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Absortividad") v = Formato::decimales(absortividad_, 2);
  else if (a == "Caudal aire") v = Formato::decimales(caudalAire_, 2);
  else if (a == "Acristalamiento") v = acristalamiento_;
  else if (a == "Tipo trombe") v = tipoTrombe_;
  else Muro::dameAtributoTexto(a, v);
}

void ParedTrombe::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Absortividad") v = absortividad_;
  else if (a == "Caudal aire") v = caudalAire_;
  else Muro::dameAtributoReal(a, v);
}

void ParedTrombe::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Absortividad") e = colorAbsortividad_;
  else Muro::dameColorAtributo(a, e);
}

void ParedTrombe::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Absortividad") actualizarReal(absortividad_, colorAbsortividad_, v, 0, 1, 0.3f);
  else if (a == "Caudal aire") actualizarReal(caudalAire_, colorCaudalAire_, v, 0, 10000, 0);
  else if (a == "Acristalamiento") actualizarTexto(acristalamiento_, colorAcristalamiento_, v, "Ninguno");
  else if (a == "Tipo trombe") actualizarTexto(tipoTrombe_, colorTipoTrombe_, v, "Ninguno");
  else Muro::ponAtributoTexto(a, v);
}

void ParedTrombe::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  o->dameAtributoReal("Absortividad", absortividad_);
  o->dameAtributoReal("Caudal aire", caudalAire_);
  o->dameAtributoTexto("Acristalamiento", acristalamiento_);
  o->dameAtributoTexto("Tipo trombe", tipoTrombe_);
  Muro::copiarAtributosDe(o);
}

void ParedTrombe::valoresErroneos(std::vector<std::string>& atributos) const {
  Muro::valoresErroneos(atributos);
  if (colorAbsortividad_ == ESTADO_ERRONEO) atributos.push_back("Absortividad");
  if (colorCaudalAire_ == ESTADO_ERRONEO) atributos.push_back("Caudal aire");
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
  f << "            \"" << nombre << "\" = TROMBE-WALL\n"
    << "                  ABSORPTANCE   = " << g14(absortividad_) << "\n"
    << "                  AIR-FLOW-RATE = " << g14(caudalAire_) << "\n"
    << "                  GLASS-TYPE    = \"" << acristalamiento_ << "\"\n";
  for (const auto& t : kTipos)
    if (tipoTrombe_ == t[0]) f << "                  TYPE-TROMBE   = " << t[1] << "\n";
}

void ParedTrombe::leerBDL(LeerBDL* lector) {
  leerReal(lector, "ABSORPTANCE ", &absortividad_, &colorAbsortividad_);
  leerReal(lector, "AIR-FLOW-RATE", &caudalAire_, &colorCaudalAire_);
  leerTexto(lector, "GLASS-TYPE", acristalamiento_, colorAcristalamiento_);
  leerTexto(lector, "TYPE-TROMBE", tipoTrombe_, colorTipoTrombe_);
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
