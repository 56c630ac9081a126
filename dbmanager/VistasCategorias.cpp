#include "dbmanager/VistasCategorias.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

#include "core/Idioma.h"
#include "dbmanager/NodoArbol.h"
#include "dbmanager/TforGestorBD.h"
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
  if (!elemento || !formulario) return;
  formulario->activarPagina(ficha_.tipo);
  std::string grupo;
  elemento->dameAtributoTexto("Grupo", grupo);
  if (QLineEdit* nombre = formulario->nombreDe(ficha_.tipo))
    nombre->setText(QString::fromStdString(elemento->dameNombre()));
  if (QLabel* etiqueta = formulario->grupoDe(ficha_.tipo)) etiqueta->setText(QString::fromStdString(grupo));
}

void VistabdCategoria::aceptarElemento(ObjetoBase* elemento) { mostrarElemento(elemento); }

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

VistabdMateriales::VistabdMateriales(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {13, "Materiales y productos", 9, "Mat", false}) {}
VistabdCerramientos::VistabdCerramientos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {12, "Cerramientos y particiones interiores", 19, "Cerramiento", false}) {}
VistabdAcristalamientos::VistabdAcristalamientos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {10, "Vidrios", 12, "Vidrio", false}) {}
VistabdMarcos::VistabdMarcos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {11, "Marcos", 13, "Marco", true}) {}
VistabdHuecos::VistabdHuecos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {16, huecos(), 2, Idioma::dameInstancia()->traducir("Hueco"), false}) {}
VistabdPuentesTermicos::VistabdPuentesTermicos(bdLibreria* l, TforGestorBD* f)
    : VistabdCategoria(l, f, {63, "", 20, "Puente", false}) {}
