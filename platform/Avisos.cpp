#include "platform/Avisos.h"

#include <cstdio>

namespace plataforma {
namespace {

class AvisosConsola : public Avisos {
 public:
  void mensaje(const std::string& texto, const std::string& titulo, Icono) override {
    std::fprintf(stderr, "[%s] %s\n", titulo.c_str(), texto.c_str());
  }
  Respuesta pregunta(const std::string& texto, const std::string& titulo, Botones botones,
                     Icono) override {
    std::fprintf(stderr, "[%s] %s\n", titulo.c_str(), texto.c_str());
    return respuestaPorDefecto(botones);
  }
};

AvisosConsola& consola() {
  static AvisosConsola c;
  return c;
}

Avisos*& instalado() {
  static Avisos* p = nullptr;
  return p;
}

} // namespace

Respuesta respuestaPorDefecto(Botones botones) {
  switch (botones) {
    case Botones::Aceptar:
    case Botones::AceptarCancelar:
      return Respuesta::Aceptar;
    case Botones::SiNo:
    case Botones::SiNoCancelar:
      return Respuesta::Si;
  }
  return Respuesta::Aceptar;
}

Avisos& avisos() {
  Avisos* p = instalado();
  return p ? *p : consola();
}

Avisos* instalarAvisos(Avisos* p) {
  Avisos* antes = instalado();
  instalado() = p;
  return antes;
}

AvisosGrabados::AvisosGrabados() : anterior_(instalarAvisos(this)) {}
AvisosGrabados::~AvisosGrabados() { instalarAvisos(anterior_); }

void AvisosGrabados::mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
  vistos_.push_back({texto, titulo, icono, false, Botones::Aceptar});
}

Respuesta AvisosGrabados::pregunta(const std::string& texto, const std::string& titulo,
                                   Botones botones, Icono icono) {
  vistos_.push_back({texto, titulo, icono, true, botones});
  if (respuestas_.empty()) return respuestaPorDefecto(botones);
  const Respuesta r = respuestas_.front();
  respuestas_.pop_front();
  return r;
}

} // namespace plataforma
