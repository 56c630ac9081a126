#include "editors/planos/TrabajoPlanos.h"

#include <cmath>

#include <QString>
#include <vtkPolyData.h>

#include "core/Directorios.h"
#include "core/Util.h"
#include "core/bdPlanos.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/planos/DialogosPlanos.h"
#include "editors/planos/LeerDXF.h"
#include "editors/planos/Plano.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"

namespace {

Plano* referencia() { return dynamic_cast<Plano*>(bdPlanos::dameInstancia()->damePrimerPlano()); }

void informacion(const std::string& texto) {
  plataforma::mostrarMensaje(texto, "Información", plataforma::Icono::Informacion);
}

} // namespace

TrabajoPlanos::TrabajoPlanos(Entorno entorno) : entorno_(std::move(entorno)) {}

void TrabajoPlanos::estado(const std::string& texto) {
  if (entorno_.ponEstado) entorno_.ponEstado(texto);
}

void TrabajoPlanos::cursor(bool espera) {
  if (entorno_.ponCursorEspera) entorno_.ponCursorEspera(espera);
}

Plano* TrabajoPlanos::crearPlano() {
  bdPlanos* lista = bdPlanos::dameInstancia();
  return hijoDeTipo<Plano>(lista, lista->crearHijo("Plano", Plano::TIPO));
}

void TrabajoPlanos::quitarPlano(Plano* plano) {
  olvidarPlano(plano);
  bdPlanos::dameInstancia()->eliminarHijo(plano);
}

// --- Loading ----------------------------------------------------------------------

void TrabajoPlanos::cargarPlano() {
  const auto ruta = plataforma::dialogos().abrirFichero("Cargar Plano", "Archivos DXF (*.dxf)|*.DXF|Bitmap (*.bmp)|*.BMP",
                                                        Directorios::dameInstancia()->dameRutaPlanos());
  if (!ruta || ruta->empty()) return;
  cursor(true);
  const float cota = entorno_.cotaActual ? entorno_.cotaActual() : 0.0f;
  const auto fallo = [this](Plano* plano) {
    if (plano) quitarPlano(plano);
    hayPlano_ = false;
    planoActual_.clear();
    cursor(false);
  };
  if (QString::fromStdString(Util::dameExtension(*ruta)).compare("dxf", Qt::CaseInsensitive) == 0) {
    // The unit is asked once the drawing reads; Escape on it (or on the
    // layers) gives the load up.
    LeerDXF lector;
    vtkSmartPointer<vtkPolyData> dibujo = lector.leerVista3D(*ruta, [this](float& unidad) {
      unidad = 1.0f;
      TforVentanaUnidadesDXF unidades(entorno_.ventana, unidad);
      return formularios::mostrarModal(unidades) == QDialog::Accepted;
    });
    const float unidad = lector.unidad();
    Plano* plano = dibujo ? crearPlano() : nullptr;
    if (!plano || !plano->cargarDXF(entorno_.destino, cota, dibujo, lector.extensionVisible(), lector.capas()))
      return fallo(plano);
    hayPlano_ = true;
    planoActual_ = plano->dameNombre();
    plano->ponClase(Plano::kDXF);
    plano->ponFichero(*ruta);
    plano->ponUnidad(unidad);
    escalaPlano_ = 1.0f;
    cursor(false);
    return;
  }
  Plano* plano = crearPlano();
  if (!plano || !plano->cargarBMP(*ruta, entorno_.destino, cota)) return fallo(plano);
  planoActual_ = plano->dameNombre();
  plano->ponClase(Plano::kBMP);
  hayPlano_ = true;
  cursor(false);
  if (!referencia()) iniciarEscalaPlano();
}

void TrabajoPlanos::iniciarEscalaPlano() {
  informacion("Haga click sobre dos puntos, e indique la distancia real entre ellos.\n");
  situandoPlano_ = true;
  situandoPlanoSegundoPunto_ = false;
  if (entorno_.soltarNavegacion) entorno_.soltarNavegacion();
}

void TrabajoPlanos::btnReglaClick() {
  modoRegla_ = !modoRegla_;
  estado(modoRegla_ ? kMedirDistancia : " ");
}

void TrabajoPlanos::empezarReferencias(Plano* plano) {
  planoCalibrar_ = plano;
  calibrandoPrimerPunto_ = true;
  calibrandoSegundoPunto_ = false;
  estado(kPuntoReferencia);
}

void TrabajoPlanos::olvidarPlano(const Plano* plano) {
  if (!plano || plano != planoCalibrar_) return;
  planoCalibrar_ = nullptr;
  calibrandoPrimerPunto_ = calibrandoSegundoPunto_ = false;
}

void TrabajoPlanos::reiniciar() {
  situandoPlano_ = situandoPlanoSegundoPunto_ = false;
  modoRegla_ = false;
  reglaPrimerPunto_ = true;
  calibrandoPrimerPunto_ = calibrandoSegundoPunto_ = false;
  planoCalibrar_ = nullptr;
  hayPlano_ = false;
  planoActual_.clear();
  escalaPlano_ = 1.0f;
}

// --- Presses ------------------------------------------------------------------------

bool TrabajoPlanos::pulsar(float x, float y) {
  if (situandoPlano_) clicEscala(x, y);
  else if (modoRegla_) clicRegla(x, y);
  else if (calibrandoPrimerPunto_) primeraReferencia(x, y);
  else if (calibrandoSegundoPunto_) segundaReferencia(x, y);
  else return false;
  return true;
}

void TrabajoPlanos::clicEscala(float x, float y) {
  if (!situandoPlanoSegundoPunto_) {
    puntoPlanoX_ = x;
    puntoPlanoY_ = y;
    situandoPlanoSegundoPunto_ = true;
    return;
  }
  const float d = std::hypot(puntoPlanoX_ - x, puntoPlanoY_ - y);
  if (!(d > 0)) {
    // The same point twice measures nothing: the second is asked again.
    plataforma::mostrarMensaje(kPuntosCoincidentes, "Error", plataforma::Icono::Error);
    return;
  }
  float factor = 0;
  TforVentanaCalibrar calibrar(entorno_.ventana, factor, d);
  // Closed without "Aceptar", the plan stays as it was.
  if (formularios::mostrarModal(calibrar) == QDialog::Accepted && factor > 0) {
    escalaPlano_ = factor * Plano::kUnidadInicial;
    if (Plano* plano = hijoDeTipo<Plano>(bdPlanos::dameInstancia(), planoActual_)) plano->situar(escalaPlano_);
  }
  situandoPlano_ = situandoPlanoSegundoPunto_ = false;
}

void TrabajoPlanos::clicRegla(float x, float y) {
  if (reglaPrimerPunto_) {
    puntoReglaX_ = x;
    puntoReglaY_ = y;
    reglaPrimerPunto_ = false;
    estado(kPrimerPuntoRegla);
    return;
  }
  const double d = std::hypot(double(puntoReglaX_) - x, double(puntoReglaY_) - y);
  informacion("La distancia entre los puntos marcados es: " + plataforma::formatoDecimales(d, 2));
  reglaPrimerPunto_ = true;
  estado(kMedirDistancia);
}

void TrabajoPlanos::primeraReferencia(float x, float y) {
  Plano* plano = planoCalibrar_;
  if (!plano) return;
  plano->ponReferencia1(x, y);
  const auto situar = [&] {
    TforVentanaSituarPlano situar(entorno_.ventana, plano);
    formularios::mostrarModal(situar);
  };
  calibrandoPrimerPunto_ = false;
  if (plano->esDXF()) {
    situar();
    estado(" ");
    return;
  }
  Plano* ref = referencia();
  if (!ref || ref == plano) {
    bdPlanos::dameInstancia()->ponPrimerPlano(plano);
    plano->ponPrimero(true);
    situar();
  }
  estado(kSegundoPuntoReferencia);
  calibrandoSegundoPunto_ = true;
}

void TrabajoPlanos::segundaReferencia(float x, float y) {
  calibrandoSegundoPunto_ = false;
  Plano* plano = planoCalibrar_;
  if (!plano) return;
  plano->ponReferencia2(x, y);
  Plano* ref = referencia();
  if (ref && ref != plano) plano->calibrar(*ref);
  estado(" ");
}
