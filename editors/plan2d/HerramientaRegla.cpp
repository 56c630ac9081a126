#include "editors/plan2d/HerramientaRegla.h"

#include <cmath>

#include "editors/plan2d/VistaPlano.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

namespace {

using L = plataforma::Lienzo;

}  // namespace

bool HerramientaRegla::pulsar(int x, int y, const Point3&) {
  if (ejes_) {
    ejes_ = false;
    // Its release finishes nothing else.
    pulsadoEjes_ = true;
    const float z = editor_.vista().factorZoom;
    editor_.situarEjes(static_cast<float>(x) / z, static_cast<float>(y) / z);
    return true;
  }
  if (!calibrando_ && !activa_) return false;
  editor_.superficie().guardarRespaldo();
  xPrimerPunto_ = static_cast<float>(x);
  yPrimerPunto_ = static_cast<float>(y);
  return true;
}

bool HerramientaRegla::conBanda() const { return !pulsadoEjes_ && (calibrando_ || activa_); }

void HerramientaRegla::banda(int x, int y) { dibujarLineaRoja(x, y); }

bool HerramientaRegla::soltar(int x, int y, const Point3&) {
  if (pulsadoEjes_) {
    pulsadoEjes_ = false;
    return true;
  }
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
  EditorHerramientasPlanta& e = editor_;
  e.superficie().restaurarRespaldo();
  L& l = e.superficie().lienzo();
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  l.moverA(e.vista().aMapa(xPrimerPunto_), e.vista().aMapa(yPrimerPunto_));
  l.lineaA(e.vista().aMapa(static_cast<float>(x)), e.vista().aMapa(static_cast<float>(y)));
  e.superficie().cambiado();
}

void HerramientaRegla::medirDistancia(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  dibujarLineaRoja(x, y);
  const float dx = static_cast<float>(x) - xPrimerPunto_, dy = static_cast<float>(y) - yPrimerPunto_;
  const float d = std::sqrt(dx * dx + dy * dy) * e.vista().tamCuadricula / (10 * e.vista().factorZoom);
  plataforma::mostrarMensaje(plataforma::formatoC("La distancia entre los dos puntos vale: %.2f m.\n", d),
                             "Información", plataforma::Icono::Informacion);
  e.redibujar();
}

void HerramientaRegla::soltarCalibracion(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  calibrando_ = false;
  const float dx = static_cast<float>(x) - xPrimerPunto_, dy = static_cast<float>(y) - yPrimerPunto_;
  const float d = std::sqrt(dx * dx + dy * dy) / e.vista().factorZoom;
  if (d < 10) {
    e.pedirPuntosCalibracion();
    return;
  }
  const float z = e.vista().factorZoom;
  e.calibrarPlano(xPrimerPunto_ / z, yPrimerPunto_ / z, static_cast<float>(x) / z, static_cast<float>(y) / z);
}
