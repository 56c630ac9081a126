#include "dbmanager/VistaGestorBD.h"

#include <QAction>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Campos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Idioma.h"
#include "core/Util.h"
#include "dbmanager/ComentariosBDC.h"
#include "dbmanager/NodoArbol.h"
#include "dbmanager/TforGestorBD.h"
#include "dbmanager/TforLibreria.h"
#include "dbmanager/TforNombreGrupo.h"
#include "dbmanager/VistasCategorias.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/bdCerramientos.h"
#include "library/bdLibreria.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/EscrituraEntera.h"
#include "platform/Ficheros.h"
#include "platform/qt/Modal.h"

namespace {

constexpr int kAbierto = 7;
constexpr int kCerrado = 8;
constexpr int kRaiz = 15;

constexpr const char* kFiltroLibreria = "Ficheros Tesmo ( *.bdc)|*.BDC";
constexpr const char* kTodos = "- Todos -";
constexpr const char* kFiltroBDC = "Ficheros BDC (*.bdc)|*.BDC";
constexpr const char* kFiltroImagenes = "Imágenes (*.jpg;*.bmp;*.png)|*.jpg;*.JPG;*.bmp;*.BMP;*.png;*.PNG";
constexpr const char* kSinFactorSolar =
    "Existen acristalamientos sin el factor solar definido\nPor favor completelos para continuar";

QString q(const std::string& texto) { return QString::fromStdString(texto); }

QTreeWidgetItem* hijo(QTreeWidgetItem* nodo, int i) {
  return nodo && i < nodo->childCount() ? nodo->child(i) : nullptr;
}

// The text goes to a file beside the target, which replaces the target once
// it is whole: a failed write leaves the old file as it was.
bool escribirEnSuSitio(const std::string& ruta, const std::string& texto) {
  return plataforma::escribirEntero(ruta,
                                    [&](const std::string& junto) { return plataforma::escribirTexto(junto, texto); });
}

// Writing a construction marks its materials used (the project's writer
// asks for it, and marks the library afresh around each of its writes).
// Here the marks are the project's, as the file gave them, and decide
// which items keep their names: a database written by this program keeps
// them as they were, so that a save changes nothing the user did not
// touch and a second save writes what the first one did.
class MarcasConservadas {
 public:
  explicit MarcasConservadas(GestorBD* base) {
    bdLibreria* materiales = base ? base->dameLista(GestorBD::kMateriales) : nullptr;
    for (int i = 0; materiales && i < materiales->dameNumeroHijos(); ++i)
      marcas_.emplace_back(materiales->dameHijo(i), materiales->dameHijo(i)->esUtilizado());
  }
  ~MarcasConservadas() {
    for (const auto& [item, usado] : marcas_)
      if (item->esUtilizado() != usado) item->ponAtributoLogico("Utilizado", usado);
  }
  MarcasConservadas(const MarcasConservadas&) = delete;
  MarcasConservadas& operator=(const MarcasConservadas&) = delete;

 private:
  std::vector<std::pair<ObjetoBase*, bool>> marcas_;
};

// The category node of that caption beside another.
QTreeWidgetItem* hermano(QTreeWidgetItem* nodo, const char* texto) {
  QTreeWidgetItem* padre = nodo ? nodo->parent() : nullptr;
  for (int i = 0; padre && i < padre->childCount(); ++i)
    if (padre->child(i)->text(0) == q(texto)) return padre->child(i);
  return nullptr;
}

std::string grupoDe(ObjetoBase* item) {
  std::string grupo;
  if (item) item->dameAtributoTexto("Grupo", grupo);
  return grupo;
}

void quitarDe(std::vector<std::string>& lista, const std::string& nombre) {
  lista.erase(std::remove(lista.begin(), lista.end(), nombre), lista.end());
}

void insertarOrdenado(std::vector<std::string>& lista, const std::string& nombre) {
  auto it = std::lower_bound(lista.begin(), lista.end(), nombre);
  if (it == lista.end() || *it != nombre) lista.insert(it, nombre);
}

}  // namespace

VistaGestorBD::VistaGestorBD(GestorBD* baseDatos, QMdiArea* area) : baseDatos_(baseDatos) {
  formulario_ = new TforGestorBD(nullptr, this);
  subventana_ = area->addSubWindow(formulario_);
  subventana_->setObjectName("subGestorBD");
  subventana_->setWindowIcon(iconosTesmo::icono(kRaiz));
  vistaMateriales_ = std::make_unique<VistabdMateriales>(baseDatos_->dameMateriales(), formulario_);
  vistaCerramientos_ = std::make_unique<VistabdCerramientos>(baseDatos_->dameCerramientos(), formulario_);
  vistaAcristalamientos_ =
      std::make_unique<VistabdAcristalamientos>(baseDatos_->dameAcristalamientos(), formulario_);
  vistaHuecos_ = std::make_unique<VistabdHuecos>(baseDatos_->dameHuecos(), formulario_);
  vistaMarcos_ = std::make_unique<VistabdMarcos>(baseDatos_->dameMarcos(), formulario_);
  vistaPuentes_ = std::make_unique<VistabdPuentesTermicos>(baseDatos_->damePuentesTermicos(), formulario_);
}

VistaGestorBD::~VistaGestorBD() {
  if (formulario_) formulario_->controlador = nullptr;
  delete subventana_.data();
}

TforGestorBD* VistaGestorBD::formulario() const { return formulario_; }
QMdiSubWindow* VistaGestorBD::subventana() const { return subventana_; }

// --- Tree ---------------------------------------------------------------------------

int VistaGestorBD::mostrar() {
  if (!formulario_) return 0;
  QTreeWidget* arbol = formulario_->tvBaseDatos;
  auto* raiz = new QTreeWidgetItem(arbol, QStringList(q("Proyecto: " + nombre_)));
  Util::ponIconoNodo(raiz, kRaiz);
  auto* opacos = new QTreeWidgetItem(raiz, QStringList(q("Opacos")));
  Util::ponIconoNodo(opacos, kCerrado);
  auto* semitransparentes = new QTreeWidgetItem(raiz, QStringList(q("Semitransparentes")));
  Util::ponIconoNodo(semitransparentes, kCerrado);
  vistaMateriales_->rellenarArbol(opacos);
  vistaCerramientos_->rellenarArbol(opacos);
  vistaAcristalamientos_->rellenarArbol(semitransparentes);
  vistaMarcos_->rellenarArbol(semitransparentes);
  vistaHuecos_->rellenarArbol(semitransparentes);
  if (mostrarPuentes_) {
    auto* puentes = new QTreeWidgetItem(raiz, QStringList(q("Puentes térmicos")));
    Util::ponIconoNodo(puentes, kCerrado);
    vistaPuentes_->rellenarArbol(puentes);
  }
  formulario_->pcBaseDatos->setTabVisible(formulario_->pcBaseDatos->indexOf(formulario_->tsPuentes),
                                          mostrarPuentes_);
  raiz->setExpanded(true);
  subventana_->showMaximized();
  return 0;
}

void VistaGestorBD::vaciarArbol() {
  if (!formulario_) return;
  elemento_ = nullptr;
  formulario_->tvBaseDatos->clear();
}

int VistaGestorBD::dameTipoNodo(const QTreeWidgetItem* nodo) const {
  const int nivel = nodoArbol::nivel(nodo);
  if (nivel < 1 || nivel > 4) return kSinTipo;
  if (nivel == 1) return nodo->text(0) == q("Puentes térmicos") ? 63 : kSinTipo;
  static const std::pair<const char*, int> categorias[] = {
      {"Materiales y productos", 13}, {"Cerramientos y particiones interiores", 12},
      {"Marcos", 11},                 {"Vidrios", 10},
      {"Huecos y lucernarios", 16},   {"Vanos y lucernarios", 16},
      {"Puentes térmicos", 63}};
  const QTreeWidgetItem* padre = nodo->parent();
  const QTreeWidgetItem* abuelo = padre ? padre->parent() : nullptr;
  for (const auto& [texto, tipo] : categorias) {
    const QString t = q(texto);
    if (nodo->text(0) == t || (padre && padre->text(0) == t) || (abuelo && abuelo->text(0) == t))
      return tipo;
  }
  return kSinTipo;
}

void VistaGestorBD::seleccionarNodo(QTreeWidgetItem* nodo) {
  if (!formulario_) return;
  formulario_->pcBaseDatos->hide();
  elemento_ = nullptr;
  const int nivel = nodoArbol::nivel(nodo);
  const int tipo = dameTipoNodo(nodo);
  if (nivel < 3 || tipo == kSinTipo || (nivel == 3 && tipo != 63)) return;
  elemento_ = baseDatos_->dameElemento(tipo, nodo->text(0).toStdString());
  if (!elemento_) return;
  formulario_->pcBaseDatos->show();
  mostrarElemento(tipo);
}

void VistaGestorBD::seleccionarPorPagina() {
  if (!formulario_) return;
  TforGestorBD& f = *formulario_;
  QTreeWidgetItem* raiz = f.tvBaseDatos->topLevelItem(0);
  QWidget* pagina = f.pcBaseDatos->currentWidget();
  QTreeWidgetItem* categoria = nullptr;
  if (pagina == f.tsOpacos) {
    categoria = hijo(hijo(raiz, 0), f.pcOpacos->currentWidget() == f.tsCerramientos ? 1 : 0);
  } else if (pagina == f.tsSemitransparentes) {
    QWidget* interior = f.pcSemitransparentes->currentWidget();
    categoria = hijo(hijo(raiz, 1), interior == f.tsMarcos ? 1 : interior == f.tsHuecos ? 2 : 0);
  } else if (pagina == f.tsPuentes && mostrarPuentes_) {
    categoria = hijo(raiz, 2);
  }
  if (QTreeWidgetItem* primero = hijo(hijo(categoria, 0), 0)) f.tvBaseDatos->setCurrentItem(primero);
  else seleccionarNodo(f.tvBaseDatos->currentItem());
}

void VistaGestorBD::plegarNodo(QTreeWidgetItem* nodo) {
  if (iconosTesmo::dameIcono(nodo) == kAbierto) Util::ponIconoNodo(nodo, kCerrado);
}

void VistaGestorBD::desplegarNodo(QTreeWidgetItem* nodo) {
  if (iconosTesmo::dameIcono(nodo) == kCerrado) Util::ponIconoNodo(nodo, kAbierto);
}

// --- Items ----------------------------------------------------------------------------

VistabdCategoria* VistaGestorBD::vistaDe(int tipo) const {
  for (VistabdCategoria* v : {vistaMateriales_.get(), static_cast<VistabdCategoria*>(vistaCerramientos_.get()),
                              vistaAcristalamientos_.get(), vistaMarcos_.get(), vistaHuecos_.get(),
                              vistaPuentes_.get()})
    if (v && v->dameTipo() == tipo) return v;
  return nullptr;
}

void VistaGestorBD::mostrarElemento(int tipo) {
  if (VistabdCategoria* v = vistaDe(tipo)) v->mostrarElemento(elemento_);
}

void VistaGestorBD::actualizarElemento(int tipo) {
  if (VistabdCategoria* v = vistaDe(tipo)) v->actualizarElemento(elemento_);
}

namespace {

// Every value the item's table gives as text (lists item by item) after its
// name: what an acceptance may change.  States are no values.
std::vector<std::string> valoresDe(ObjetoBase& o) {
  std::vector<std::string> v{o.dameNombre()};
  for (const campos::Tabla* t = o.dameCampos(); t; t = t->dameBase())
    for (const campos::Campo& c : t->dameCampos()) {
      if (c.responde_(campos::kDameLista)) {
        std::vector<std::string> lista;
        o.dameAtributoLista(c.nombre, lista);
        v.push_back(std::to_string(lista.size()));
        v.insert(v.end(), lista.begin(), lista.end());
      } else if (c.responde_(campos::kDameTexto)) {
        std::string texto;
        o.dameAtributoTexto(c.nombre, texto);
        v.push_back(std::move(texto));
      } else if (c.responde_(campos::kDameLogico)) {
        bool si = false;
        o.dameAtributoLogico(c.nombre, si);
        v.push_back(si ? "1" : "0");
      }
    }
  return v;
}

}  // namespace

void VistaGestorBD::aceptarPagina(int tipo) {
  VistabdCategoria* v = vistaDe(tipo);
  if (!v || !formulario_) return;
  for (int t : {13, 12, 63, 10, 11, 16}) formulario_->paginaDe(t)->setEnabled(t == tipo);
  if (!elemento_) return;
  // Only an acceptance that changed some value of the item marks the
  // database changed, so that closing asks nothing after an "Aceptar"
  // that left everything as it was.
  const std::vector<std::string> antes = valoresDe(*elemento_);
  if (v->aceptarElemento(elemento_) && elemento_ && valoresDe(*elemento_) != antes) cambios_ = true;
}

void VistaGestorBD::crearElemento(int tipo) {
  VistabdCategoria* v = vistaDe(tipo);
  if (v && !v->crearElemento().empty()) cambios_ = true;
}

// --- Groups and items of the tree ----------------------------------------------------------

bool VistaGestorBD::esNodoGrupo(const QTreeWidgetItem* nodo) const {
  const int tipo = dameTipoNodo(nodo);
  return tipo != kSinTipo && nodoArbol::nivel(nodo) == (tipo == 63 ? 2 : 3);
}

bool VistaGestorBD::esNodoElemento(const QTreeWidgetItem* nodo) const {
  const int tipo = dameTipoNodo(nodo);
  return tipo != kSinTipo && nodoArbol::nivel(nodo) == (tipo == 63 ? 3 : 4);
}

void VistaGestorBD::adaptarMenuContextual(QTreeWidgetItem* nodo) {
  if (!formulario_) return;
  TforGestorBD& f = *formulario_;
  for (QAction* a : f.pmBaseDatos->actions())
    if (!a->isSeparator()) a->setVisible(false);
  const int tipo = dameTipoNodo(nodo);
  if (tipo == kSinTipo) return;
  struct Acciones {
    int tipo;
    QAction* crear;
    QAction* crearGrupo;
    QAction* cambiarGrupo;
  };
  const Acciones acciones[] = {
      {13, f.pmnuMateriales, f.pmnuCGMat, f.pmnuCambiarGMaterial},
      {12, f.pmnuCerramientos, f.pmnuCGCer, f.pmnuCambiarGCerramiento},
      {10, f.pmnuVidrios, f.pmnuCGVid, f.pmnuCambiarGVidrio},
      {11, f.pmnuMarcos, f.pmnuCGMar, f.pmnuCambiarGMarco},
      {16, f.pmnuHuecos, f.pmnuCGHue, f.pmnuCambiarGHueco},
      {63, f.pmnuPuentes, f.pmnuCGPue, nullptr},
  };
  const Acciones* a = nullptr;
  for (const Acciones& k : acciones)
    if (k.tipo == tipo) a = &k;
  const std::string hueco = Idioma::dameInstancia()->traducir("Hueco");
  f.pmnuCGHue->setText(q("Crear grupo " + hueco));
  f.pmnuHuecos->setText(q("Crear " + hueco));
  f.pmnuCambiarGHueco->setText(q("Cambiar grupo " + hueco));
  const int nivel = nodoArbol::nivel(nodo);
  if (nivel == (tipo == 63 ? 1 : 2)) {
    f.pmCargarLibreria->setVisible(true);
    f.pmnuGuardarLibreria->setVisible(true);
    a->crearGrupo->setVisible(true);
  } else if (esNodoGrupo(nodo)) {
    f.pmnuEliminar->setVisible(true);
    a->crear->setVisible(true);
    if (a->cambiarGrupo) a->cambiarGrupo->setVisible(true);
  } else if (esNodoElemento(nodo)) {
    f.pmnuEliminar->setVisible(true);
  }
}

void VistaGestorBD::crearSegunSeleccion() {
  if (!formulario_) return;
  QTreeWidgetItem* nodo = formulario_->tvBaseDatos->currentItem();
  if (!esNodoGrupo(nodo)) return;
  const int tipo = dameTipoNodo(nodo);
  if (tipo != 63) formulario_->pmnuEliminar->setVisible(true);
  crearElemento(tipo);
}

void VistaGestorBD::crearGrupo(int tipo) { mostrarDialogoGrupo(tipo, false); }

void VistaGestorBD::cambiarGrupo(int tipo) { mostrarDialogoGrupo(tipo, true); }

void VistaGestorBD::mostrarDialogoGrupo(int tipo, bool renombrar) {
  VistabdCategoria* vista = vistaDe(tipo);
  if (!formulario_ || !vista || dialogoGrupo_) return;
  QTreeWidgetItem* nodo = formulario_->tvBaseDatos->currentItem();
  if (!nodo) return;
  gruposExistentes_.clear();
  elementosGrupo_.clear();
  renombrarGrupo_ = renombrar;
  vista->dameGrupos(gruposExistentes_);
  TforNombreGrupo dialogo(nullptr, this);
  if (renombrar) {
    grupoAnterior_ = nodo->text(0).toStdString();
    listaGrupo_ = baseDatos_->dameListaDeTipo(tipo);
    if (listaGrupo_) listaGrupo_->dameNombresHijos2(grupoAnterior_, elementosGrupo_);
    dialogo.setWindowTitle(q("Cambiar grupo "));
    dialogo.edGrupo->setText(q(grupoAnterior_));
  }
  dialogoGrupo_ = &dialogo;
  formularios::mostrarModal(dialogo);
  dialogoGrupo_ = nullptr;
  listaGrupo_ = nullptr;
}

bool VistaGestorBD::aceptarNombreGrupo() {
  if (!dialogoGrupo_ || !formulario_) return false;
  QTreeWidgetItem* nodo = formulario_->tvBaseDatos->currentItem();
  if (!nodo) return false;
  const QString nombre = dialogoGrupo_->edGrupo->text();
  if (!renombrarGrupo_ && nombre.isEmpty()) return false;
  if (renombrarGrupo_ && nombre == q(grupoAnterior_)) return true;
  const bool ocupado = std::any_of(gruposExistentes_.begin(), gruposExistentes_.end(), [&](const std::string& g) {
    return q(g).compare(nombre, Qt::CaseInsensitive) == 0;
  });
  if (ocupado) {
    if (!renombrarGrupo_)
      plataforma::mostrarMensaje("El nombre del grupo ya está siendo utilizado", "Infomación",
                                 plataforma::Icono::Ninguno);
    return false;
  }
  if (!renombrarGrupo_) {
    auto* grupo = new QTreeWidgetItem(nodo, QStringList(nombre));
    Util::ponIconoNodo(grupo, kCerrado);
    formulario_->tvBaseDatos->setCurrentItem(grupo);
    return true;
  }
  const std::string nuevo = nombre.toStdString();
  for (const std::string& n : elementosGrupo_)
    if (ObjetoBase* item = listaGrupo_ ? listaGrupo_->dameItem(n) : nullptr) item->ponAtributoTexto("Grupo", nuevo);
  nodo->setText(0, nombre);
  // The page shown may be of an item of the group.
  seleccionarNodo(formulario_->tvBaseDatos->currentItem());
  return true;
}

void VistaGestorBD::eliminar() {
  if (!formulario_) return;
  QTreeWidgetItem* nodo = formulario_->tvBaseDatos->currentItem();
  if (esNodoGrupo(nodo)) {
    if (nodo->childCount() > 0) {
      plataforma::mostrarMensaje("No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.",
                                 "Información", plataforma::Icono::Informacion);
      return;
    }
    delete nodo;
    return;
  }
  if (!esNodoElemento(nodo)) return;
  const std::string nombre = nodo->text(0).toStdString();
  if (plataforma::preguntar("¿Realmente desea eliminar  " + nombre + "? ", "Confirmación",
                            plataforma::Botones::SiNo, plataforma::Icono::Pregunta) != plataforma::Respuesta::Si)
    return;
  const int tipo = dameTipoNodo(nodo);
  const ObjetoBase* item = baseDatos_->dameElemento(tipo, nombre);
  if (!baseDatos_->eliminarElemento(tipo, nombre)) {
    Error::dameInstancia()->mostrarError(59, nombre);
    return;
  }
  if (elemento_ == item) elemento_ = nullptr;
  delete nodo;
  seleccionarPorPagina();
}

// --- Library exchange --------------------------------------------------------------------

bool VistaGestorBD::esNodoCategoria(const QTreeWidgetItem* nodo) const {
  const int tipo = dameTipoNodo(nodo);
  return tipo != kSinTipo && nodoArbol::nivel(nodo) == (tipo == 63 ? 1 : 2);
}

bool VistaGestorBD::cargarLibreria(const std::string& ruta) {
  libreria_.reset();
  libreria_ = std::make_unique<GestorBD>("USUARIO", bdLibreria::kUsuario);
  if (libreria_->leerFichero(ruta)) return true;
  libreria_.reset();
  return false;
}

void VistaGestorBD::abrirLibreria() {
  const std::optional<std::string> ruta = plataforma::dialogos().abrirFichero(
      "Abrir librería INP", kFiltroLibreria, Directorios::dameInstancia()->dameRutaLibreria());
  if (!ruta || ruta->empty()) return;
  if (cargarLibreria(*ruta)) importarDeLibreria();
}

void VistaGestorBD::importarDeLibreria() {
  if (!formulario_ || !libreria_) return;
  QTreeWidgetItem* nodo = formulario_->tvBaseDatos->currentItem();
  if (!esNodoCategoria(nodo)) return;
  const int tipo = dameTipoNodo(nodo);
  prepararSeleccion(libreria_.get());
  ponAtributo("Tipo", static_cast<std::uint8_t>(tipo));
  if (!mostrarSeleccion()) return;
  const std::vector<std::string> nombres = elegidos_;
  importarElementos(nombres, tipo, nodo);
  if (!nombres.empty()) cambios_ = true;
}

void VistaGestorBD::exportarALibreria() {
  if (!formulario_ || !libreria_) return;
  QTreeWidgetItem* nodo = formulario_->tvBaseDatos->currentItem();
  if (!esNodoCategoria(nodo)) return;
  const int tipo = dameTipoNodo(nodo);
  prepararSeleccion(baseDatos_);
  ponAtributo("Tipo", static_cast<std::uint8_t>(tipo));
  if (!mostrarSeleccion()) return;
  const std::vector<std::string> nombres = elegidos_;
  copiarElementos(nombres, tipo, *baseDatos_, *libreria_);
  if (!nombres.empty()) cambios_ = true;
}

void VistaGestorBD::guardarEnLibreria() {
  const std::optional<std::string> ruta = plataforma::dialogos().guardarFichero(
      "Guardar a librería", kFiltroLibreria, Directorios::dameInstancia()->dameRutaLibreria(), "");
  if (!ruta || ruta->empty()) return;
  // A file whose records could not all be read would lose them when
  // written again: it is left as it is (its reader said why).
  if (!cargarLibreria(*ruta)) return;
  if (libreria_->esEstandar()) {
    Error::dameInstancia()->mostrarError(64, Util::dameNombreSinExtension(Util::dameNombreFichero(*ruta)));
    return;
  }
  exportarALibreria();
  guardarLibreria(*ruta);
}

bool VistaGestorBD::guardarLibreria(const std::string& ruta) {
  if (!libreria_) return false;
  std::ostringstream texto;
  {
    const MarcasConservadas marcas(libreria_.get());
    libreria_->escribirBDL(texto);
  }
  if (escribirEnSuSitio(ruta, texto.str())) return true;
  Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
  return false;
}

void VistaGestorBD::prepararSeleccion(GestorBD* origen) {
  origenSeleccion_ = origen;
  tipoSeleccion_ = kSinTipo;
  for (auto* l : {&gruposSeleccion_, &nombresOrigen_, &nombresTomados_, &disponibles_, &elegidos_}) l->clear();
}

void VistaGestorBD::ponAtributo(const std::string& nombre, std::uint8_t valor) {
  if (nombre == "Tipo") tipoSeleccion_ = valor;
}

bool VistaGestorBD::mostrarSeleccion() {
  disponibles_.clear();
  elegidos_.clear();
  TforLibreria dialogo(nullptr, this);
  dialogoLibreria_ = &dialogo;
  rellenarSeleccion();
  static const std::pair<int, const char*> categorias[] = {
      {13, "Materiales y productos"}, {12, "Cerramientos y particiones interiores"},
      {10, "Vidrios"},                {11, "Marcos"},
      {16, "Huecos y lucernarios"},   {63, "Puentes térmicos"}};
  for (const auto& [tipo, texto] : categorias)
    if (tipo == tipoSeleccion_) {
      dialogo.edTipo->setText(q(texto));
      dialogo.edTipo->setCursorPosition(0);
    }
  disponibles_ = nombresOrigen_;
  elegidos_ = nombresTomados_;
  refrescarSeleccion();
  filtrarPorGrupo(dialogo.cbGrupo->currentText().toStdString());
  const bool aceptado = formularios::mostrarModal(dialogo) == QDialog::Accepted;
  dialogoLibreria_ = nullptr;
  if (!aceptado) elegidos_.clear();
  return aceptado;
}

void VistaGestorBD::rellenarSeleccion() {
  if (!origenSeleccion_ || !dialogoLibreria_) return;
  bdLibreria* lista = origenSeleccion_->dameListaDeTipo(tipoSeleccion_);
  if (!lista) return;
  lista->dameNombresHijos(nombresOrigen_);
  std::sort(nombresOrigen_.begin(), nombresOrigen_.end());
  std::vector<std::string> grupos;
  lista->dameNombresFiltrados(grupos);
  std::sort(grupos.begin(), grupos.end());
  gruposSeleccion_ = {kTodos};
  for (const std::string& g : grupos)
    if (g != kTodos) gruposSeleccion_.push_back(g);
  QComboBox* cb = dialogoLibreria_->cbGrupo;
  const QSignalBlocker bloqueo(cb);
  cb->clear();
  for (const std::string& g : gruposSeleccion_) cb->addItem(q(g));
  cb->setCurrentIndex(0);
}

void VistaGestorBD::refrescarSeleccion() {
  if (!dialogoLibreria_) return;
  std::sort(disponibles_.begin(), disponibles_.end());
  std::sort(elegidos_.begin(), elegidos_.end());
  for (auto [caja, lista] : {std::pair{dialogoLibreria_->lbNSeleccionados, &disponibles_},
                             std::pair{dialogoLibreria_->lbSeleccionados, &elegidos_}}) {
    caja->clear();
    for (const std::string& n : *lista) caja->addItem(q(n));
  }
}

void VistaGestorBD::filtrarPorGrupo(const std::string& grupo) {
  if (!dialogoLibreria_ || !origenSeleccion_) return;
  QListWidget* caja = dialogoLibreria_->lbNSeleccionados;
  caja->clear();
  for (const std::string& n : disponibles_) {
    ObjetoBase* item = origenSeleccion_->dameElemento(tipoSeleccion_, n);
    if (item && (grupo == kTodos || grupoDe(item) == grupo)) caja->addItem(q(n));
  }
}

namespace {

std::vector<std::string> lineas(QListWidget* caja, bool soloMarcadas) {
  std::vector<std::string> v;
  for (int i = 0; i < caja->count(); ++i)
    if (!soloMarcadas || caja->item(i)->isSelected()) v.push_back(caja->item(i)->text().toStdString());
  return v;
}

void mover(const std::vector<std::string>& nombres, std::vector<std::string>& de, std::vector<std::string>& a) {
  for (const std::string& n : nombres) {
    if (std::find(de.begin(), de.end(), n) == de.end()) continue;
    quitarDe(de, n);
    a.push_back(n);
  }
}

}  // namespace

void VistaGestorBD::agregar() {
  if (!dialogoLibreria_) return;
  mover(lineas(dialogoLibreria_->lbNSeleccionados, true), disponibles_, elegidos_);
  refrescarSeleccion();
}

void VistaGestorBD::agregarTodo() {
  if (!dialogoLibreria_) return;
  mover(lineas(dialogoLibreria_->lbNSeleccionados, false), disponibles_, elegidos_);
  refrescarSeleccion();
}

void VistaGestorBD::quitar() {
  if (!dialogoLibreria_) return;
  mover(lineas(dialogoLibreria_->lbSeleccionados, true), elegidos_, disponibles_);
  refrescarSeleccion();
}

void VistaGestorBD::quitarTodo() {
  if (!dialogoLibreria_) return;
  mover(std::vector<std::string>(elegidos_), elegidos_, disponibles_);
  refrescarSeleccion();
}

void VistaGestorBD::importarElementos(const std::vector<std::string>& nombres, int tipo,
                                      QTreeWidgetItem* categoria) {
  if (!libreria_) return;
  for (const std::string& n : nombres) copiarElemento(n, tipo, *libreria_, *baseDatos_, categoria);
}

void VistaGestorBD::copiarElementos(const std::vector<std::string>& nombres, int tipo, GestorBD& origen,
                                    GestorBD& destino) {
  for (const std::string& n : nombres) copiarElemento(n, tipo, origen, destino, nullptr);
}

void VistaGestorBD::copiarElemento(const std::string& nombre, int tipo, GestorBD& origen, GestorBD& destino,
                                   QTreeWidgetItem* categoria) {
  if (destino.dameElemento(tipo, nombre)) return;
  ObjetoBase* fuente = origen.dameElemento(tipo, nombre);
  if (!fuente) return;
  // What the item names that the target lacks, by code.
  std::vector<std::pair<int, std::string>> dependencias;
  if (tipo == 12) {
    std::vector<std::string> materiales;
    fuente->dameAtributoLista("Materiales", materiales);
    for (const std::string& m : materiales) dependencias.emplace_back(13, m);
  } else if (tipo == 16) {
    std::string marco, vidrio;
    fuente->dameAtributoTexto("Marco", marco);
    fuente->dameAtributoTexto("Acristalamiento", vidrio);
    dependencias = {{11, marco}, {10, vidrio}};
  }
  std::vector<std::pair<int, std::string>> traer;
  std::string faltan;
  for (const auto& [t, n] : dependencias) {
    // "Ninguno" names no frame or glazing.
    if (n.empty() || n == Hueco::kNinguno || destino.dameElemento(t, n) ||
        std::find(traer.begin(), traer.end(), std::pair{t, n}) != traer.end())
      continue;
    if (origen.dameElemento(t, n)) traer.emplace_back(t, n);
    else faltan += (faltan.empty() ? "" : ", ") + n;
  }
  if (!faltan.empty()) {
    plataforma::mostrarMensaje("El elemento " + nombre + " no se ha copiado: su origen no tiene " + faltan + ".",
                               "Información", plataforma::Icono::Informacion);
    return;
  }
  auto crear = [&](int t, const std::string& n, ObjetoBase* desde) -> ObjetoBase* {
    bdLibreria* lista = destino.dameListaDeTipo(t);
    if (!lista) return nullptr;
    ObjetoBase* nuevo = lista->dameItem(lista->crearHijoNombre(n, static_cast<std::uint8_t>(t), false));
    if (!nuevo) return nullptr;
    if (t == 12) nuevo->ponListaMateriales(destino.dameMateriales());
    if (t == 16) nuevo->ponListasComponentes(destino.dameMarcos(), destino.dameAcristalamientos());
    nuevo->copiarAtributosDe(desde);
    // A copy in a user database is that database's own: a catalogue item's
    // lock would leave it neither editable nor deletable there.
    if (!destino.esEstandar()) nuevo->quitarLibreria();
    return nuevo;
  };
  for (const auto& [t, n] : traer) {
    ObjetoBase* nuevo = crear(t, n, origen.dameElemento(t, n));
    if (!nuevo) continue;
    if (t == 13 && std::find(nombresTomados_.begin(), nombresTomados_.end(), n) == nombresTomados_.end()) {
      insertarOrdenado(nombresTomados_, n);
      quitarDe(nombresOrigen_, n);
    }
    if (categoria)
      anadirNodoElemento(t, grupoDe(nuevo), nuevo->dameNombre(),
                         hermano(categoria, t == 13 ? "Materiales y productos" : t == 11 ? "Marcos" : "Vidrios"));
  }
  ObjetoBase* nuevo = crear(tipo, nombre, fuente);
  if (nuevo && categoria) anadirNodoElemento(tipo, grupoDe(nuevo), nuevo->dameNombre(), categoria);
}

void VistaGestorBD::anadirNodoElemento(int tipo, const std::string& grupo, const std::string& nombre,
                                       QTreeWidgetItem* categoria) {
  if (!categoria) return;
  QTreeWidgetItem* nodoGrupo = nullptr;
  for (int i = 0; i < categoria->childCount() && !nodoGrupo; ++i)
    if (categoria->child(i)->text(0) == q(grupo)) nodoGrupo = categoria->child(i);
  if (!nodoGrupo) {
    nodoGrupo = new QTreeWidgetItem(categoria, QStringList(q(grupo)));
    Util::ponIconoNodo(nodoGrupo, kAbierto);
  }
  static const std::pair<int, int> imagenes[] = {{13, 9}, {12, 19}, {10, 12}, {11, 13}, {16, 2}, {63, 20}};
  for (const auto& [t, imagen] : imagenes)
    if (t == tipo) Util::ponIconoNodo(new QTreeWidgetItem(nodoGrupo, QStringList(q(nombre))), imagen);
}

VistabdCerramientos* VistaGestorBD::vistaCerramientos() const { return vistaCerramientos_.get(); }

void VistaGestorBD::anadirCapa() {
  if (!vistaCerramientos_) return;
  vistaCerramientos_->anadirCapa(elemento_);
  vistaCerramientos_->calcularU();
}

void VistaGestorBD::cambiarCapa() {
  if (!vistaCerramientos_) return;
  vistaCerramientos_->cambiarCapa(elemento_);
  vistaCerramientos_->calcularU();
}

void VistaGestorBD::eliminarCapa() {
  if (!vistaCerramientos_) return;
  vistaCerramientos_->eliminarCapa(elemento_);
  vistaCerramientos_->calcularU();
}

void VistaGestorBD::subirCapa() {
  if (vistaCerramientos_) vistaCerramientos_->subirCapa(elemento_);
}

void VistaGestorBD::bajarCapa() {
  if (vistaCerramientos_) vistaCerramientos_->bajarCapa(elemento_);
}

void VistaGestorBD::calcularU() {
  if (vistaCerramientos_) vistaCerramientos_->calcularU();
}

bool VistaGestorBD::existeMaterial(const std::string& nombre) {
  return vistaCerramientos_ && vistaCerramientos_->seleccionarCapa(nombre);
}

void VistaGestorBD::elegirImagen(int tipo) {
  if (!formulario_ || (tipo != 13 && tipo != 63)) return;
  const std::string carpeta =
      Directorios::dameInstancia()->dameRutaImagenes(tipo == 13 ? "Materiales\\" : "Puentes\\");
  const std::optional<std::string> ruta =
      plataforma::dialogos().abrirFichero("Abrir", kFiltroImagenes, carpeta);
  if (!ruta || ruta->empty() || !plataforma::existeFichero(*ruta)) return;
  (tipo == 13 ? formulario_->edImagenMat : formulario_->edImagenPue)->setText(q(*ruta));
  actualizarElemento(tipo);
}

// --- File -------------------------------------------------------------------------------

bool VistaGestorBD::abrir(const std::string& ruta) {
  fichero_ = ruta;
  nombre_ = Util::dameNombreSinExtension(Util::dameNombreFichero(ruta));
  std::string extension = Util::dameExtension(ruta);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // Only a database file is read, and only it is written back in place:
  // a window opened on another file asks for a name when it is saved.
  // A database that does not read whole (its message names the file and
  // line) is refused: its window closes, so that nothing is ever written
  // over the file in place of what it holds.
  textoLeido_.clear();
  if (extension == "BDC") {
    if (!baseDatos_->leerFichero(ruta)) {
      baseDatos_->vaciar();
      cambios_ = false;
      if (subventana_) subventana_->close();
      if (!cerrada_) soltarVentana();
      cerrada_ = true;
      return false;
    }
    ficheroGuardado_ = ruta;
    plataforma::leerTexto(ruta, textoLeido_);
  }
  vaciarArbol();
  mostrar();
  if (formulario_) formulario_->setWindowTitle(q(nombre_));
  cambios_ = false;
  return true;
}

bool VistaGestorBD::guardar(const std::string& ruta) {
  std::ostringstream texto;
  // The program never calculates, so both change lines read "SI".
  Cambios::dameInstancia()->escribirBDL(texto);
  {
    const MarcasConservadas marcas(baseDatos_);
    baseDatos_->escribirBaseDatos(texto);
  }
  // The comment lines of the file read (sources, notes) stay in it.
  const std::string escrito = comentariosBDC::conservar(textoLeido_, texto.str());
  if (!escribirEnSuSitio(ruta, escrito)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  textoLeido_ = escrito;
  cambios_ = false;
  return true;
}

std::optional<std::string> VistaGestorBD::pedirNombre() const {
  std::optional<std::string> ruta = plataforma::dialogos().guardarFichero(
      "Guardar como", kFiltroBDC, Directorios::dameInstancia()->dameRutaLibreria(), nombre_);
  return conExtension(std::move(ruta), "bdc");
}

std::optional<std::string> VistaGestorBD::conExtension(std::optional<std::string> ruta, const char* extension) {
  if (!ruta || ruta->empty()) return std::nullopt;
  if (!Util::dameExtension(Util::dameNombreFichero(*ruta)).empty()) return ruta;
  *ruta += std::string(".") + extension;
  if (plataforma::existeFichero(*ruta) &&
      plataforma::preguntar("El fichero " + *ruta + " ya existe.\n¿Desea reemplazarlo?", "Confirmación",
                            plataforma::Botones::SiNo, plataforma::Icono::Pregunta) != plataforma::Respuesta::Si)
    return std::nullopt;
  return ruta;
}

bool VistaGestorBD::guardarEnSuFichero() {
  if (!ficheroGuardado_.empty()) return guardar(ficheroGuardado_);
  return guardarComo();
}

bool VistaGestorBD::guardarComo() {
  const std::optional<std::string> ruta = pedirNombre();
  if (!ruta || !guardar(*ruta)) return false;
  if (ficheroGuardado_.empty()) {
    // The window takes the name it was first saved under.
    ficheroGuardado_ = fichero_ = *ruta;
    nombre_ = Util::dameNombreSinExtension(Util::dameNombreFichero(*ruta));
    if (formulario_) {
      formulario_->setWindowTitle(q(nombre_));
      if (QTreeWidgetItem* raiz = formulario_->tvBaseDatos->topLevelItem(0))
        raiz->setText(0, q("Proyecto: " + nombre_));
    }
  }
  return true;
}

bool VistaGestorBD::cerrar() {
  bool resultado = true;
  if (!esEstandar() && cambios_) {
    switch (plataforma::preguntar("¿Desea guardar los cambios?", "Información",
                                  plataforma::Botones::SiNoCancelar, plataforma::Icono::Informacion)) {
      case plataforma::Respuesta::Cancelar: resultado = false; break;
      case plataforma::Respuesta::Si: resultado = comprobarVidrios() && guardarEnSuFichero(); break;
      default: break;
    }
  }
  if (resultado) soltarVentana();
  cerrada_ = resultado;
  return resultado;
}

void VistaGestorBD::soltarVentana() {
  vistaMateriales_.reset();
  vistaCerramientos_.reset();
  vistaAcristalamientos_.reset();
  vistaHuecos_.reset();
  vistaMarcos_.reset();
  vistaPuentes_.reset();
  elemento_ = nullptr;
  // The window closes and frees itself with its frame.
  if (formulario_) formulario_->controlador = nullptr;
  formulario_ = nullptr;
  subventana_ = nullptr;
}

bool VistaGestorBD::exportarXML(const std::string& ruta) {
  if (baseDatos_->exportarXML(ruta)) return true;
  Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
  return false;
}

void VistaGestorBD::dameAtributo(const std::string& nombre, std::string& valor) const {
  if (nombre == "Fichero") valor = fichero_;
}

bool VistaGestorBD::esEstandar() const { return baseDatos_->esEstandar(); }

bool VistaGestorBD::vidriosCompletos() const { return baseDatos_->comprobar(); }

bool VistaGestorBD::comprobarVidrios() const {
  if (vidriosCompletos()) return true;
  plataforma::mostrarMensaje(kSinFactorSolar, "Información", plataforma::Icono::Ninguno);
  return false;
}

// --- Window -------------------------------------------------------------------------------

void VistaGestorBD::actualizarFormulario() {
  if (!formulario_) return;
  TforGestorBD& f = *formulario_;
  if (esEstandar()) {
    for (QAction* a : {f.pmnuMateriales, f.pmnuCerramientos, f.pmnuPuentes, f.pmnuVidrios, f.pmnuMarcos,
                       f.pmnuHuecos, f.pmnuCGMat, f.pmnuCGCer, f.pmnuCGVid, f.pmnuCGMar, f.pmnuCGHue,
                       f.pmnuCGPue, f.pmnuEliminar, f.pmCargarLibreria})
      a->setVisible(false);
    f.pmnuGuardarLibreria->setVisible(true);
    Error::dameInstancia()->mostrarError(64, nombre_);
  }
  Idioma* idioma = Idioma::dameInstancia();
  f.pcSemitransparentes->setTabText(f.pcSemitransparentes->indexOf(f.tsHuecos),
                                    q(idioma->traducir("Huecos") + " y lucernarios"));
  f.lbPorcentajeHue->setText(q("%" + idioma->traducir("hueco") + " cubierto por el marco"));
}

void VistaGestorBD::modoExterno() {
  mostrarPuentes_ = false;
  externo_ = true;
  if (!formulario_) return;
  formulario_->pcBaseDatos->setTabVisible(formulario_->pcBaseDatos->indexOf(formulario_->tsPuentes), false);
  subventana_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
