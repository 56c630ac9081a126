#include "editors/plan2d/HerramientaRegla.h"

#include <cmath>

#include "core/Formato.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/project/Defectos.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

namespace {

using L = plataforma::Lienzo;

}  // namespace

bool HerramientaRegla::pulsar(int x, int y, const Point3&) {
  if (!calibrando_ && !activa_) return false;
  editor_.superficie_.guardarRespaldo();
  xPrimerPunto_ = static_cast<float>(x);
  yPrimerPunto_ = static_cast<float>(y);
  return true;
}

bool HerramientaRegla::conBanda() const { return calibrando_ || activa_; }

void HerramientaRegla::banda(int x, int y) { dibujarLineaRoja(x, y); }

bool HerramientaRegla::soltar(int x, int y, const Point3&) {
  if (calibrando_ && !activa_) {
    soltarCalibracion(x, y);
    return true;
  }
  if (!activa_) return false;
  activa_ = false;
  medirDistancia(x, y);
  return true;
}

void HerramientaRegla::dibujarLineaRoja(int x, int y) {
  EditorPlanta& e = editor_;
  e.superficie_.restaurarRespaldo();
  L& l = e.superficie_.lienzo();
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  l.moverA(e.vista_.aMapa(xPrimerPunto_), e.vista_.aMapa(yPrimerPunto_));
  l.lineaA(e.vista_.aMapa(static_cast<float>(x)), e.vista_.aMapa(static_cast<float>(y)));
  e.superficie_.cambiado();
}

void HerramientaRegla::medirDistancia(int x, int y) {
  EditorPlanta& e = editor_;
  dibujarLineaRoja(x, y);
  const float dx = static_cast<float>(x) - xPrimerPunto_, dy = static_cast<float>(y) - yPrimerPunto_;
  const float d = std::sqrt(dx * dx + dy * dy) * e.vista_.tamCuadricula / (10 * e.vista_.factorZoom);
  plataforma::mostrarMensaje(plataforma::formatoC("La distancia entre los dos puntos vale: %.2f m.\n", d),
                             "Información", plataforma::Icono::Informacion);
  e.redibujar();
}

void HerramientaRegla::soltarCalibracion(int x, int y) {
  EditorPlanta& e = editor_;
  calibrando_ = false;
  const float dx = static_cast<float>(x) - xPrimerPunto_, dy = static_cast<float>(y) - yPrimerPunto_;
  const float d = std::sqrt(dx * dx + dy * dy) / e.vista_.factorZoom;
  if (d < 10) {
    e.pedirPuntosCalibracion();
    return;
  }
  float g = e.vista_.tamCuadricula;
  if (e.presentacion.calibrar) e.presentacion.calibrar(g, d);
  e.vista_.tamCuadricula = g;
  e.textoTamCuadricula = Formato::decimales(g, 4);
  Defectos::dameInstancia()->TamCuad = g;
  e.redibujar();
}
