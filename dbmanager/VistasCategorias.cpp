#include "dbmanager/VistasCategorias.h"

#include <QTreeWidget>

#include <algorithm>

#include "core/Idioma.h"
#include "dbmanager/NodoArbol.h"
#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "dbmanager/VistaAcristalamiento.h"
#include "dbmanager/VistaCerramiento.h"
#include "dbmanager/VistaHueco.h"
#include "dbmanager/VistaMarco.h"
#include "dbmanager/VistaMaterial.h"
#include "dbmanager/VistaPuenteTermico.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdMarcos.h"
#include "library/bdLibreria.h"

namespace {

constexpr int kImagenGrupo = 8;

QTreeWidgetItem* anadirNodo(QTreeWidgetItem* padre, const std::string& texto, int imagen) {
  auto* nodo = new QTreeWidgetItem(padre, QStringList(QString::fromStdString(texto)));
  Util::ponIconoNodo(nodo, imagen);
  return nodo;
}

std::string huecos() { return Idioma::dameInstancia()->traducir("Huecos") + " y lucernarios"; }

}  // namespace

VistabdCategoria::VistabdCategoria(bdLibreria* lista_, TforGestorBD* formulario_, Ficha ficha)
    : lista(lista_), formulario(formulario_), ficha_(std::move(ficha)) {}

void VistabdCategoria::rellenarArbol(QTreeWidgetItem* padre) {
  if (!padre || !lista) return;
  QTreeWidgetItem* categoria =
      ficha_.categoria.empty() ? padre : anadirNodo(padre, ficha_.categoria, kImagenGrupo);
  std::vector<std::string> grupos;
  dameGrupos(grupos);
  if (ficha_.gruposOrdenados) std::sort(grupos.begin(), grupos.end());
  for (const std::string& grupo : grupos) {
    QTreeWidgetItem* nodoGrupo = anadirNodo(categoria, grupo, kImagenGrupo);
    std::vector<std::string> nombres;
    lista->dameNombresHijos2(grupo, nombres);
    for (const std::string& nombre : nombres) anadirNodo(nodoGrupo, nombre, ficha_.imagen);
  }
}

void VistabdCategoria::dameGrupos(std::vector<std::string>& grupos) const {
  if (lista) lista->dameNombresFiltrados(grupos);
}

void VistabdCategoria::mostrarElemento(ObjetoBase* elemento) {
  if (elemento && formulario) paginas::abrirPagina(*formulario, ficha_.tipo, *elemento);
}

bool VistabdCategoria::aceptarElemento(ObjetoBase* elemento) {
  mostrarElemento(elemento);
  return elemento != nullptr;
}

void VistabdCategoria::actualizarElemento(ObjetoBase*) {}

std::string VistabdCategoria::crearElemento() {
  if (!lista || !formulario) return {};
  QTreeWidgetItem* grupo = formulario->tvBaseDatos->currentItem();
  if (!grupo) return {};
  const std::string nombre = lista->crearHijoNombre(ficha_.nombreNuevo, static_cast<std::uint8_t>(ficha_.tipo), false);
  QTreeWidgetItem* nodo = anadirNodo(grupo, nombre, ficha_.imagen);
  formulario->tvBaseDatos->setCurrentItem(nodo);
  return nombre;
}

namespace {

// A short-lived editor of the item's kind: shown, or accepted and shown
// again, or brought up to date.
// An acceptance the editor refuses leaves the page as typed; the answer
// says whether the item was accepted.
template <class Editor, class Item>
bool conEditor(ObjetoBase* elemento, TforGestorBD* formulario, bool aceptar, bool actualizar = false) {
  auto* item = dynamic_cast<Item*>(elemento);
  if (!item || !formulario) return false;
  Editor editor(item, formulario);
  if (actualizar) {
    editor.actualizarFormulario();
    return true;
  }
  if (aceptar && !editor.aceptar()) return false;
  editor.mostrar();
  return true;
}

}  // namespace

VistabdMateriales::VistabdMateriales(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {13, "Materiales y productos", 9, "Mat", false}) {}
void VistabdMateriales::mostrarElemento(ObjetoBase* e) { conEditor<VistaMaterial, Material>(e, formulario, false); }
bool VistabdMateriales::aceptarElemento(ObjetoBase* e) { return conEditor<VistaMaterial, Material>(e, formulario, true); }
void VistabdMateriales::actualizarElemento(ObjetoBase* e) {
  conEditor<VistaMaterial, Material>(e, formulario, false, true);
}

VistabdCerramientos::VistabdCerramientos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {12, "Cerramientos y particiones interiores", 19, "Cerramiento", false}),
      editor_(std::make_unique<VistaCerramiento>(f)) {}
VistabdCerramientos::~VistabdCerramientos() = default;

VistaCerramiento* VistabdCerramientos::preparar(ObjetoBase* elemento) {
  auto* construccion = dynamic_cast<Layers*>(elemento);
  if (!construccion || !formulario) return nullptr;
  editor_->ponObjeto(construccion);
  auto* cerramientos = dynamic_cast<bdCerramientos*>(lista);
  editor_->ponBaseMateriales(cerramientos ? cerramientos->dameMateriales() : nullptr);
  return editor_.get();
}

void VistabdCerramientos::mostrarElemento(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) {
    v->mostrar();
    v->calcularU();
  }
}
bool VistabdCerramientos::aceptarElemento(ObjetoBase* e) {
  VistaCerramiento* v = preparar(e);
  if (!v || !v->aceptar()) return false;
  v->mostrar();
  v->calcularU();
  return true;
}
void VistabdCerramientos::actualizarElemento(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) v->actualizarFormulario();
}
void VistabdCerramientos::anadirCapa(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) v->anadirCapa();
}
void VistabdCerramientos::cambiarCapa(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) v->cambiarCapa();
}
void VistabdCerramientos::eliminarCapa(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) v->eliminarCapa();
}
void VistabdCerramientos::subirCapa(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) v->subirCapa();
}
void VistabdCerramientos::bajarCapa(ObjetoBase* e) {
  if (VistaCerramiento* v = preparar(e)) v->bajarCapa();
}
bool VistabdCerramientos::seleccionarCapa(const std::string& nombre) { return editor_->seleccionarCapa(nombre); }
void VistabdCerramientos::calcularU() { editor_->calcularU(); }

VistabdAcristalamientos::VistabdAcristalamientos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {10, "Vidrios", 12, "Vidrio", false}) {}
void VistabdAcristalamientos::mostrarElemento(ObjetoBase* e) {
  conEditor<VistaAcristalamiento, Acristalamiento>(e, formulario, false);
}
bool VistabdAcristalamientos::aceptarElemento(ObjetoBase* e) {
  return conEditor<VistaAcristalamiento, Acristalamiento>(e, formulario, true);
}

VistabdMarcos::VistabdMarcos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {11, "Marcos", 13, "Marco", true}) {}
void VistabdMarcos::mostrarElemento(ObjetoBase* e) { conEditor<VistaMarco, Marco>(e, formulario, false); }
bool VistabdMarcos::aceptarElemento(ObjetoBase* e) { return conEditor<VistaMarco, Marco>(e, formulario, true); }

VistabdHuecos::VistabdHuecos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {16, huecos(), 2, Idioma::dameInstancia()->traducir("Hueco"), false}),
      editor_(std::make_unique<VistaHueco>(f)) {}
VistabdHuecos::~VistabdHuecos() = default;

void VistabdHuecos::mostrarElemento(ObjetoBase* e) {
  auto* hueco = dynamic_cast<Hueco*>(e);
  if (!hueco) return;
  editor_->ponHueco(hueco);
  editor_->ponLibreria(10, hueco->acristalamientosDeSuClase());
  editor_->ponLibreria(11, hueco->marcosDeSuClase());
  editor_->mostrar();
}
bool VistabdHuecos::aceptarElemento(ObjetoBase* e) {
  auto* hueco = dynamic_cast<Hueco*>(e);
  if (!hueco) return false;
  editor_->ponHueco(hueco);
  if (!editor_->aceptar()) return false;
  editor_->mostrar();
  return true;
}
void VistabdHuecos::actualizarElemento(ObjetoBase* e) {
  auto* hueco = dynamic_cast<Hueco*>(e);
  if (!hueco) return;
  editor_->ponHueco(hueco);
  editor_->actualizarFormulario();
}

VistabdPuentesTermicos::VistabdPuentesTermicos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {63, "", 20, "Puente", false}) {}
void VistabdPuentesTermicos::mostrarElemento(ObjetoBase* e) {
  conEditor<VistaPuenteTermico, PuenteTermico>(e, formulario, false);
}
bool VistabdPuentesTermicos::aceptarElemento(ObjetoBase* e) {
  return conEditor<VistaPuenteTermico, PuenteTermico>(e, formulario, true);
}
void VistabdPuentesTermicos::actualizarElemento(ObjetoBase* e) {
  conEditor<VistaPuenteTermico, PuenteTermico>(e, formulario, false, true);
}
