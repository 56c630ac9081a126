#include "editors/DialogosEditor.h"

#include "core/ObjetoBase.h"
#include "platform/Numeros.h"

namespace {

DialogosEditor* instalados = nullptr;

// A new floor without its dialog: accepted, after no floor.
bool plantaSinDialogo(PeticionPlantaNueva& peticion) {
  if (peticion.planta) peticion.planta->ponAtributoTexto("PlantaAnterior", "Ninguna");
  return true;
}

} // namespace

bool DialogosEditor::editarElemento(ObjetoBase& elemento, QWidget* propietario) {
  const auto abrir = elementos.find(elemento.dameTipo());
  return abrir != elementos.end() && abrir->second && abrir->second(elemento, propietario);
}

bool DialogosEditor::plantaNueva(PeticionPlantaNueva& peticion, QWidget* propietario) {
  return abrirPlantaNueva ? abrirPlantaNueva(peticion, propietario) : plantaSinDialogo(peticion);
}

void DialogosEditor::datosGenerales(DatosGenerales& datos, QWidget* propietario) {
  if (abrirDatosGenerales) abrirDatosGenerales(datos, propietario);
}

void DialogosEditor::editarSombra(ObjetoBase& sombra, QWidget* propietario) {
  if (abrirSombra) abrirSombra(sombra, propietario);
}

VentanaPuntos* DialogosEditor::ventanaPuntos() { return puntos; }

void DialogosEditor::unirEspacios(QWidget* propietario) {
  if (abrirUnirEspacios) abrirUnirEspacios(propietario);
}

DialogosEditor& dialogosEditor() {
  static DialogosEditor programa;
  return instalados ? *instalados : programa;
}

DialogosEditor* instalarDialogosEditor(DialogosEditor* d) {
  DialogosEditor* antes = instalados;
  instalados = d;
  return antes;
}

// --- Recorded ---------------------------------------------------------------------

DialogosEditorGrabados::DialogosEditorGrabados() : anterior_(instalarDialogosEditor(this)) {}

DialogosEditorGrabados::~DialogosEditorGrabados() { instalarDialogosEditor(anterior_); }

bool DialogosEditorGrabados::editarElemento(ObjetoBase& elemento, QWidget*) {
  abiertos.push_back("elemento " + elemento.dameNombre());
  return aceptarElementos;
}

bool DialogosEditorGrabados::plantaNueva(PeticionPlantaNueva& peticion, QWidget*) {
  abiertos.push_back("plantaNueva " + (peticion.planta ? peticion.planta->dameNombre() : std::string()));
  ultimaPlanta = peticion;
  return responderPlanta ? responderPlanta(peticion) : plantaSinDialogo(peticion);
}

void DialogosEditorGrabados::datosGenerales(DatosGenerales&, QWidget*) { abiertos.push_back("datosGenerales"); }

void DialogosEditorGrabados::editarSombra(ObjetoBase& sombra, QWidget*) {
  abiertos.push_back("sombra " + sombra.dameNombre());
}

void DialogosEditorGrabados::unirEspacios(QWidget*) { abiertos.push_back("unirEspacios"); }

void DialogosEditorGrabados::mostrar(std::function<void(long, long)> anadir, std::function<void()> cerrada) {
  abiertos.push_back("puntos.mostrar");
  anadir_ = std::move(anadir);
  cerrada_ = std::move(cerrada);
  visible_ = true;
}

void DialogosEditorGrabados::ocultar() {
  abiertos.push_back("puntos.ocultar");
  visible_ = false;
}

void DialogosEditorGrabados::ponPunto(float x, float y) {
  abiertos.push_back("puntos.punto " + plataforma::formatoC("%g %g", x, y));
}

void DialogosEditorGrabados::anadirPunto(long x, long y) {
  if (visible_ && anadir_) anadir_(x, y);
}

void DialogosEditorGrabados::cerrarPuntos() {
  if (!visible_) return;
  visible_ = false;
  if (cerrada_) cerrada_();
}
