#include "hvac/editor/vistaGeneral.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QColor>
#include <QPalette>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "hvac/editor/ControlesPropios.h"
#include "hvac/editor/EvaluadoresControl.h"
#include "hvac/editor/ServiciosEditor.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/systems/AplicarSistemas.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "core/FabricaObjetos.h"
#include "hvac/equipment/Equipos.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/SistemasACS.h"
#include "model/building/Edificio.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <optional>

namespace {

vistaGeneral* instancia = nullptr;

constexpr const char* kFichero = "control.txt";
constexpr const char* kMarca = "Tag";
// The filled list a combo box was given ("LZonas" and the like).
constexpr const char* kListaNombrada = "ListaNombrada";
// The text that mostrarObjeto put into a control.
constexpr const char* kMostrado = "TextoMostrado";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// A field's text: an edit's, a drop-down list's, a yes/no group's "True"
// ("Si" chosen) or "No".
std::string textoCampo(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return s(e->text());
  if (auto* c = qobject_cast<const QComboBox*>(w)) return s(c->currentText());
  if (auto* si = w ? w->findChild<QRadioButton*>("Si") : nullptr) return si->isChecked() ? "True" : "No";
  return {};
}

// What the field shows now is what the object holds (or, when not, the
// field is written whatever happens to it).
void marcarMostrado(QWidget* w, bool comoMostrado) {
  w->setProperty(kMostrado, comoMostrado ? QVariant(q(textoCampo(w))) : QVariant());
}

bool editado(const QWidget* w) {
  const QVariant m = w->property(kMostrado);
  return !m.isValid() || s(m.toString()) != textoCampo(w);
}


// A condition recorded as written, or "no" when the line gives none.
std::string condicion(const std::string& campo) { return campo.empty() ? "no" : campo; }

}  // namespace

// --- Life ------------------------------------------------------------------------------------

vistaGeneral* vistaGeneral::dameInstancia() {
  if (!instancia) instancia = new vistaGeneral("Vacio");
  return instancia;
}

void vistaGeneral::destruirInstancia() {
  delete instancia;
  instancia = nullptr;
}

vistaGeneral::vistaGeneral(const std::string& seccionInicial) {
  ventana = new TFormVentanaSistemas(nullptr, this);
  padre = ventana->dameAnfitrion();
  vacio = true;
  cargarSeccion(seccionInicial);
}

vistaGeneral::~vistaGeneral() {
  borrarControles();
  delete ventana.data();
  if (instancia == this) instancia = nullptr;
}

TFormVentanaSistemas* vistaGeneral::dameVentana() const { return ventana; }

void vistaGeneral::mostrar() {
  if (ventana) ventana->show();
}

void vistaGeneral::mostrarMaximizado() {
  if (ventana) ventana->showMaximized();
}

// --- Sections --------------------------------------------------------------------------------

bool vistaGeneral::leerSeccion(const std::string& nombre) {
  std::string texto;
  if (!plataforma::leerTexto(Directorios::dameInstancia()->dameRutaLibreria(kFichero), texto)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, "Control");
    return false;
  }
  const controlTxt::FicheroControl fichero = controlTxt::leerFicheroControl(texto);
  const controlTxt::Seccion* seccionLeida = fichero.seccion(nombre);
  if (!seccionLeida) {
    plataforma::mostrarMensaje("La sección no ha sido encontrada.", "Información",
                               plataforma::Icono::Informacion);
    return false;
  }
  if (!seccionLeida->faltas.empty()) {
    std::string t = "La sección [" + nombre + "] de " + kFichero + " tiene líneas que no se pueden usar:";
    for (const std::string& f : seccionLeida->faltas) t += "\n" + f;
    plataforma::mostrarMensaje(t, "Información", plataforma::Icono::Aviso);
  }
  construirSeccion(*seccionLeida);
  return true;
}

void vistaGeneral::construirSeccion(const controlTxt::Seccion& s) {
  // The controls react once the whole section stands.
  construyendo = true;
  for (const controlTxt::LineaControl& l : s.lineas) crearControl(l);
  disponer();
  filas.clear();
  construyendo = false;
}

bool vistaGeneral::cargarSeccion(const std::string& nombre) {
  if (!vacio || !ventana) return false;
  nombres.clear();
  condiciones.clear();
  controles.clear();
  limites.clear();
  restantesGrupo = -1;
  paginaActual = nullptr;
  padre = ventana->dameAnfitrion();
  padre->show();
  vacio = false;
  // A section that cannot be built leaves the window as it is; its message
  // was shown.
  if (!leerSeccion(nombre)) return false;
  seccion = nombre;
  ventana->alojarListas(paginaActual);
  actualizarControles();
  return true;
}

void vistaGeneral::borrarControles() {
  if (vacio) return;
  // Removed, the controls tell us nothing more (a page control losing its
  // tabs would switch the list panels).
  for (const auto& c : controles)
    if (c->control) c->control->disconnect(this);
  // The list panels lodged on the tab sheets are the window's, not ours.
  if (ventana) ventana->recogerListas();
  while (!nombres.empty()) borrarControl(0);
  filas.clear();
  // The host's layout goes with its controls, and the empty host takes no
  // room in the column (it kept the height of the last section built, and
  // the panels shown next started that much lower).
  if (ventana) {
    delete ventana->dameAnfitrion()->layout();
    ventana->dameAnfitrion()->hide();
  }
  vacio = true;
}

void vistaGeneral::borrarControl(std::size_t i) {
  // A container goes after what it holds, which follows it in creation
  // order.
  QWidget* c = controles[i]->control;
  if (c && i + 1 < controles.size() && controles[i + 1]->control &&
      c->isAncestorOf(controles[i + 1]->control)) {
    borrarControl(i + 1);
    return;
  }
  delete c;
  nombres.erase(nombres.begin() + static_cast<std::ptrdiff_t>(i));
  condiciones.erase(condiciones.begin() + static_cast<std::ptrdiff_t>(i));
  controles.erase(controles.begin() + static_cast<std::ptrdiff_t>(i));
  limites.erase(limites.begin() + static_cast<std::ptrdiff_t>(i));
}

// --- Builders --------------------------------------------------------------------------------

void vistaGeneral::crearControl(const controlTxt::LineaControl& l) {
  using controlTxt::Clase;
  if (!padre) padre = ventana->dameAnfitrion();
  switch (l.clase) {
    case Clase::Etiqueta: crearEtiqueta(l); break;
    case Clase::Edicion: crearEdicion(l); break;
    case Clase::Linea: crearLinea(l); break;
    case Clase::Imagen: crearImagen(l); break;
    case Clase::Chequeo: crearChequeo(l, false); break;
    case Clase::Pagina: crearPagina(l); break;
    case Clase::Pestana: crearPestana(l); break;
    case Clase::Combo: crearCombo(l); break;
    case Clase::Grupo: crearGrupo(l); break;
    case Clase::Radio: crearChequeo(l, true); break;
  }
}

void vistaGeneral::registrar(QWidget* control, const char* tipo, const std::string& nombre,
                             const std::string& cond, int marca, std::unique_ptr<ValLimYDef> limite) {
  nombres.push_back(nombre);
  condiciones.push_back(cond);
  controles.push_back(std::make_unique<ListaDeControles>(ListaDeControles{tipo, control}));
  limites.push_back(std::move(limite));
  control->setProperty(kMarca, marca);
  control->setObjectName(q(nombre == "no" ? std::string(tipo) + std::to_string(controles.size() - 1) : nombre));
}

void vistaGeneral::colocar(QWidget* contenedor, QWidget* control, int x, int y) {
  filas[contenedor].push_back({x, y, control});
}

void vistaGeneral::disponer() {
  // Rows by y, columns by left edge; a control reaches to the next one of
  // its row, so that a page control or a group alone in its row spans them
  // all.
  for (auto& [contenedor, colocados] : filas) {
    delete contenedor->layout();
    auto* rejilla = new QGridLayout(contenedor);
    std::vector<int> ys, xs;
    for (const Colocado& c : colocados) {
      ys.push_back(c.y);
      xs.push_back(c.x);
    }
    auto unicos = [](std::vector<int>& v) {
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unicos(ys);
    unicos(xs);
    auto indice = [](const std::vector<int>& v, int x) {
      return static_cast<int>(std::lower_bound(v.begin(), v.end(), x) - v.begin());
    };
    // The controls of each cell, in creation order.
    std::map<std::pair<int, int>, std::vector<QWidget*>> celdas;
    for (const Colocado& c : colocados) celdas[{indice(ys, c.y), indice(xs, c.x)}].push_back(c.control);
    for (const auto& [celda, controles] : celdas) {
      auto siguiente = celdas.upper_bound(celda);
      const int fin = siguiente != celdas.end() && siguiente->first.first == celda.first
                          ? siguiente->first.second
                          : static_cast<int>(xs.size());
      const int ancho = fin - celda.second;
      if (controles.size() == 1) {
        rejilla->addWidget(controles[0], celda.first, celda.second, 1, ancho);
        continue;
      }
      auto* juntos = new QHBoxLayout;
      for (QWidget* w : controles) juntos->addWidget(w);
      rejilla->addLayout(juntos, celda.first, celda.second, 1, ancho);
    }
    rejilla->setRowStretch(static_cast<int>(ys.size()), 1);
    rejilla->setColumnStretch(static_cast<int>(xs.size()), 1);
  }
}

void vistaGeneral::situarControl(QWidget* control, const std::string& alineacion, int x, int y,
                                 int ancho) {
  const int izquierda = alineacion == "i" ? x : alineacion == "d" ? x - ancho : 0;
  if (ancho > 0) control->setMinimumWidth(ancho);
  colocar(padre, control, izquierda, y);
}

void vistaGeneral::contarEnGrupo() {
  --restantesGrupo;
  if (restantesGrupo == 0) {
    restantesGrupo = -1;
    padre = padreAnterior;
  } else if (restantesGrupo < -1) {
    restantesGrupo = -1;
  }
}

void vistaGeneral::abrirGrupo() {
  padreAnterior = padre;
  padre = grupoActual.data();
}

void vistaGeneral::crearEtiqueta(const controlTxt::LineaControl& l) {
  auto* e = new QLabel(q(l.campo(6)), padre);
  registrar(e, "TLabel", l.campo(2).empty() ? "no" : l.campo(2), condicion(l.campo(7)), l.entero(1));
  e->adjustSize();
  const std::string& al = l.campo(3);
  const int ancho = e->sizeHint().width();
  colocar(padre, e, al == "i" ? l.entero(4) : al == "d" ? l.entero(4) - ancho : 0, l.entero(5));
  if (!l.campo(8).empty()) e->setVisible(!hvac::esResidencial());
  contarEnGrupo();
}

void vistaGeneral::crearEdicion(const controlTxt::LineaControl& l) {
  auto* e = new QLineEdit(padre);
  auto limite = std::make_unique<ValLimYDef>();
  limite->formato = l.limites.formato;
  limite->minimo = l.limites.minimo;
  limite->maximo = l.limites.maximo;
  limite->defecto = l.limites.defecto;
  limite->formula = l.limites.formula;
  const std::string formato = limite->formato;
  const float defecto = limite->defecto;
  registrar(e, "TEdit", l.campo(2).empty() ? "no" : l.campo(2), condicion(l.campo(8)), l.entero(1),
            std::move(limite));
  if (l.campo(3) != "no") e->setToolTip(q(l.campo(3)));
  // Letters, digits, "_", "-", blanks and either decimal separator.
  e->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9_\\- ,.]*"), e));
  e->setText(q(controlTxt::formatear(formato, defecto)));
  situarControl(e, l.campo(4), l.entero(5), l.entero(6), l.entero(7));
  if (l.campo(9) == "PyMT") e->setVisible(!hvac::esResidencial());
  connect(e, &QLineEdit::textEdited, this, &vistaGeneral::reaccionar);
  if (formato != "%s")
    // Typed with either separator, a number shows the user's.
    connect(e, &QLineEdit::editingFinished, e, [e] {
      QString t = e->text();
      t.replace(',', QChar(plataforma::separadorDecimal())).replace('.', QChar(plataforma::separadorDecimal()));
      if (t != e->text()) e->setText(t);
    });
  contarEnGrupo();
}

void vistaGeneral::crearLinea(const controlTxt::LineaControl& l) {
  auto* b = new QFrame(padre);
  b->setFrameShape(QFrame::HLine);
  b->setFrameShadow(QFrame::Sunken);
  b->setFixedHeight(2);
  registrar(b, "TBevel", "no", condicion(l.campo(6)), l.entero(1));
  situarControl(b, l.campo(2), l.entero(3), l.entero(4), l.entero(5));
  contarEnGrupo();
}

void vistaGeneral::crearImagen(const controlTxt::LineaControl& l) {
  auto* i = new QLabel(padre);
  registrar(i, "TImage", "no", condicion(l.campo(5)), l.entero(1));
  colocar(padre, i, l.entero(2), l.entero(3));
  contarEnGrupo();
}

void vistaGeneral::crearChequeo(const controlTxt::LineaControl& l, bool radio) {
  QAbstractButton* b = nullptr;
  if (radio) {
    auto* r = new TRadio(padre);
    connect(r, &TRadio::cambiado, this, &vistaGeneral::reaccionar);
    b = r;
  } else {
    auto* c = new TChequeo(padre);
    connect(c, &TChequeo::cambiado, this, &vistaGeneral::reaccionar);
    b = c;
  }
  registrar(b, radio ? "TRadio" : "TChequeo", l.campo(2).empty() ? "no" : l.campo(2),
            condicion(l.campo(10)), l.entero(1));
  if (l.campo(3) != "no") b->setToolTip(q(l.campo(3)));
  b->setText(q(l.campo(8)));
  situarControl(b, l.campo(4), l.entero(5), l.entero(6), l.entero(7));
  b->setChecked(l.entero(9) != 0);
  contarEnGrupo();
}

void vistaGeneral::crearPagina(const controlTxt::LineaControl& l) {
  auto* p = new QTabWidget(padre);
  // Every tab's caption in sight: the list pages are among them.
  p->setUsesScrollButtons(false);
  paginaActual = p;
  registrar(p, "TPageControl", "no", "no", l.entero(1));
  if (l.entero(3) > 0) p->setMinimumHeight(l.entero(3));
  colocar(padre, p, 0, l.entero(2));
  connect(p, &QTabWidget::currentChanged, this, [this, p] { cambiarPagina(p); });
}

void vistaGeneral::crearPestana(const controlTxt::LineaControl& l) {
  if (!paginaActual) return;  // the reader refuses a tab sheet without a page control
  auto* t = new QWidget;
  registrar(t, "TTabSheet", "no", "no", l.entero(1));
  paginaActual->addTab(t, q(l.campo(2)));
  pestanaActual = t;
  padre = t;
  restantesGrupo = -1;
}

void vistaGeneral::crearCombo(const controlTxt::LineaControl& l) {
  auto* c = new TCombo(padre);
  registrar(c, "TComboBox", l.campo(2).empty() ? "no" : l.campo(2), condicion(l.campo(8)), l.entero(1));
  if (l.campo(3) != "no") c->setToolTip(q(l.campo(3)));
  situarControl(c, l.campo(4), l.entero(5), l.entero(6), l.entero(7));
  contarEnGrupo();
  c->clear();
  const controlTxt::Elementos& e = l.elementos;
  if (e.cuenta == -999) {
    c->setProperty(kListaNombrada, q(e.listaNombrada));
    for (const std::string& n : hvac::listaNombrada(e.listaNombrada)) c->addItem(q(n));
  } else {
    for (const std::string& n : e.elementos) c->addItem(q(n));
  }
  c->setCurrentIndex(e.cuenta == -999 ? -1 : e.seleccion - 1);
  connect(c, &TCombo::cambiado, this, &vistaGeneral::reaccionar);
}

void vistaGeneral::crearGrupo(const controlTxt::LineaControl& l) {
  auto* g = new QGroupBox(q(l.campo(8)), padre);
  registrar(g, "TGroupBox", "no", condicion(l.campo(9)), l.entero(1));
  if (l.entero(7) > 0) g->setMinimumHeight(l.entero(7));
  situarControl(g, l.campo(3), l.entero(4), l.entero(5), l.entero(6));
  grupoActual = g;
  restantesGrupo = l.entero(2);
  abrirGrupo();
}

// --- Computed fields, conditions, limits ----------------------------------------------------

QWidget* vistaGeneral::controlDeMarca(int marca) const {
  for (const auto& c : controles)
    if (c->control && c->control->property(kMarca).toInt() == marca) return c->control;
  return nullptr;
}

int vistaGeneral::dameValorMarca(int marca) const {
  QWidget* c = controlDeMarca(marca);
  if (auto* b = qobject_cast<TChequeo*>(c)) return b->isChecked() ? 1 : 0;
  if (auto* r = qobject_cast<TRadio*>(c)) return r->isChecked() ? 1 : 0;
  return 0;
}

bool vistaGeneral::dentroDeLimites(std::size_t i, double* valor) const {
  const ValLimYDef* l = limites[i].get();
  auto* e = qobject_cast<QLineEdit*>(controles[i]->control.data());
  if (!l || !e || l->formato == "%s") return true;
  double v = 0;
  if (!controlTxt::leerNumeroUsuario(s(e->text()), v)) return false;
  if (valor) *valor = v;
  return v <= l->maximo && v >= l->minimo;
}

void vistaGeneral::colorearEdicion(QWidget* edicion, bool bien) {
  QPalette p = edicion->palette();
  p.setColor(QPalette::Text, bien ? QColor(0, 0, 0) : QColor(255, 0, 0));
  edicion->setPalette(p);
}

void vistaGeneral::actualizarControles() {
  if (actualizando) return;
  actualizando = true;
  auto texto = [this](int marca) -> std::optional<std::string> {
    QWidget* c = controlDeMarca(marca);
    if (!c) return std::nullopt;
    if (auto* e = qobject_cast<QLineEdit*>(c)) return s(e->text());
    if (auto* b = qobject_cast<QComboBox*>(c)) return s(b->currentText());
    if (auto* l = qobject_cast<QLabel*>(c)) return s(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return s(b->text());
    return std::string();
  };
  std::vector<bool> falloFormula(controles.size(), false);
  for (std::size_t i = 0; i < controles.size(); ++i) {
    const ValLimYDef* l = limites[i].get();
    auto* e = qobject_cast<QLineEdit*>(controles[i]->control.data());
    if (!l || !e || l->formula == "no") continue;
    bool fallo = false;
    const float v = controlTxt::evaluarFormula(l->formula, texto, &fallo);
    e->setText(q(controlTxt::formatear(l->formato == "%s" ? "%f" : l->formato, v)));
    falloFormula[i] = fallo;
  }
  auto marca = [this](int m) { return dameValorMarca(m); };
  for (std::size_t i = 0; i < controles.size(); ++i) {
    QWidget* c = controles[i]->control;
    const std::string& tipo = controles[i]->tipo;
    if (!c) continue;
    if (tipo != "TPageControl" && tipo != "TTabSheet" && tipo != "TGroupBox")
      c->setEnabled(controlTxt::evaluarCondicion(condiciones[i], marca));
    if (tipo == "TEdit") colorearEdicion(c, !falloFormula[i] && dentroDeLimites(i, nullptr));
  }
  actualizando = false;
}

void vistaGeneral::reaccionar() {
  if (!construyendo) actualizarControles();
}

bool vistaGeneral::comprobarRangos() {
  bool todos = true;
  for (std::size_t i = 0; i < controles.size(); ++i) {
    if (controles[i]->tipo != "TEdit" || !limites[i] || limites[i]->formato == "%s") continue;
    auto* e = qobject_cast<QLineEdit*>(controles[i]->control.data());
    // An empty edit is the panel's own check's business.
    if (!e || e->text().trimmed().isEmpty()) continue;
    double v = 0;
    if (dentroDeLimites(i, &v)) {
      // What the object showed stays as it is, not rounded to the format.
      if (editado(e)) e->setText(q(controlTxt::formatear(limites[i]->formato, v)));
      colorearEdicion(e, true);
      continue;
    }
    todos = false;
    colorearEdicion(e, false);
    const ValLimYDef& l = *limites[i];
    plataforma::mostrarMensaje("El valor de la variable no está comprendido\nentre " +
                                   controlTxt::formatear(l.formato, l.minimo) + " y " +
                                   controlTxt::formatear(l.formato, l.maximo) +
                                   ", o no es un número válido",
                               "Error en el rango de una variable");
  }
  return todos;
}

// --- Reading and writing objects -------------------------------------------------------------

QWidget* vistaGeneral::controlDeNombre(const std::string& nombre) const {
  for (std::size_t i = 0; i < controles.size(); ++i)
    if (nombres[i] == nombre && nombre != "no") return controles[i]->control;
  return nullptr;
}

void vistaGeneral::mostrarObjeto(ObjetoBase& objeto) {
  for (std::size_t i = 0; i < controles.size(); ++i) {
    if (nombres[i] == "no" || !controles[i]->control) continue;
    std::string valor;
    objeto.dameAtributoTexto(nombres[i], valor);
    if (controles[i]->tipo == "TEdit") {
      static_cast<QLineEdit*>(controles[i]->control.data())->setText(q(valor));
    } else if (controles[i]->tipo == "TComboBox") {
      auto* c = static_cast<QComboBox*>(controles[i]->control.data());
      // The candidate lists leave out what a system uses: the object's own
      // equipment or tank joins its list.
      const std::string lista = s(c->property(kListaNombrada).toString());
      if (!valor.empty() && c->findText(q(valor), Qt::MatchFixedString) < 0 &&
          (lista.rfind("ListaEquiposTipo", 0) == 0 || lista == "ListaAcumuladores"))
        c->addItem(q(valor));
      c->setCurrentIndex(c->findText(q(valor), Qt::MatchFixedString));
    } else {
      continue;
    }
    marcarMostrado(controles[i]->control, true);
  }
  actualizarControles();
}

void vistaGeneral::guardarEnObjeto(ObjetoBase& objeto) {
  for (std::size_t i = 0; i < controles.size(); ++i) {
    if (nombres[i] == "no" || !controles[i]->control) continue;
    const std::string& tipo = controles[i]->tipo;
    if ((tipo == "TEdit" || tipo == "TComboBox") && editado(controles[i]->control))
      objeto.ponAtributoTexto(nombres[i], textoCampo(controles[i]->control));
  }
}

// --- System panels --------------------------------------------------------------------------

namespace {

std::string recortado(const std::string& t) { return s(q(t).trimmed()); }

void mensajeSistema(const char* texto) { plataforma::mostrarMensaje(texto, "Información"); }

}  // namespace

void vistaGeneral::nuevoSistema(std::uint8_t tipo) {
  const hvac::PanelSistema* panel = hvac::panelSistema(tipo);
  if (!ventana || !panel) return;
  ocultarPaneles();
  ventana->esNuevo = true;
  if (cargarSeccion(panel->seccion)) prepararListas(*panel);
}

void vistaGeneral::prepararListas(const hvac::PanelSistema& panel) {
  ventana->ListaTerminales->clear();
  ventana->ListaDemandas->clear();
  ventana->ListaCalderas->clear();
  if (panel.unidades) cargarTerminalesYZonas(panel.unidades);
  if (panel.demandas) cargarDemandasACS();
  if (panel.equipos) cargarEquiposSistema();
  ventana->PanelSistemaPie->show();
}

void vistaGeneral::cargarTerminalesYZonas(const std::string& grupo) {
  if (!ventana) return;
  ventana->PanelSistemaPie->show();
  ventana->panel("PanelSISMultizona")->show();
  ventana->ListaTerminales->clear();
  ventana->Zonas->clear();
  ventana->Terminales->clear();
  std::vector<std::string> unidades;
  bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma)->dameNombresHijos2(grupo, unidades);
  for (const std::string& u : unidades)
    if (!hvac::unidadTerminalEnUso(u, false)) ventana->Terminales->addItem(q(u));
  for (const std::string& z : hvac::listaNombrada("LZonas")) ventana->Zonas->addItem(q(z));
  ventana->Terminales->setCurrentIndex(-1);
  ventana->Zonas->setCurrentIndex(-1);
}

void vistaGeneral::cargarDemandasACS() {
  if (!ventana) return;
  ventana->panel("PanelDemandas")->show();
  ventana->ListaDemandas->clear();
  ventana->Demandas->clear();
  std::vector<std::string> demandas;
  bddemandaACS::dameInstancia(bdLibreria::kPrograma)->dameNombresHijos(demandas);
  for (const std::string& d : demandas)
    if (!hvac::demandaEnUso(d, false)) ventana->Demandas->addItem(q(d));
  ventana->Demandas->setCurrentIndex(-1);
}

void vistaGeneral::cargarEquiposSistema() {
  if (!ventana) return;
  ventana->panel("PanelCalderas")->show();
  ventana->ListaCalderas->clear();
  ventana->Calderas->clear();
  // Boilers first, then air-to-water heat pumps, that no system lists.
  for (const std::string& e : hvac::listaNombrada("ListaEquiposTipo2")) ventana->Calderas->addItem(q(e));
  ventana->Calderas->setCurrentIndex(-1);
}

void vistaGeneral::mostrarSistema(const std::string& nombre) {
  auto* sistema = dynamic_cast<SistemaBase*>(hvac::sistemaDelPrograma(nombre));
  const hvac::PanelSistema* panel = sistema ? hvac::panelSistema(sistema->dameTipo()) : nullptr;
  if (!ventana || !panel) return;
  ocultarPaneles();
  if (!cargarSeccion(panel->seccion)) return;
  mostrarObjeto(*sistema);
  ventana->esNuevo = false;
  ventana->nombreSistema = nombre;
  prepararListas(*panel);
  // The system's own items, which the candidates leave out, come last.
  if (panel->unidades)
    for (int i = 0; i < sistema->dameNumeroUnidadesTerminales(); ++i) {
      const QString u = q(sistema->dameUnidadTerminal(i));
      new QTreeWidgetItem(ventana->ListaTerminales, QStringList{u, q(sistema->dameZonaUnidadTerminal(i))});
      ventana->Terminales->addItem(u);
    }
  if (panel->demandas)
    for (int i = 0; i < sistema->dameNumeroDemandasACS(); ++i) {
      const QString d = q(sistema->dameDemandaACS(i));
      TFormVentanaSistemas::anadirOrdenado(ventana->ListaDemandas, d);
      ventana->Demandas->addItem(d);
    }
  if (panel->equipos)
    for (int i = 0; i < sistema->dameNumeroEquipos(); ++i) {
      const QString e = q(sistema->dameEquipo(i));
      TFormVentanaSistemas::anadirOrdenado(ventana->ListaCalderas, e);
      ventana->Calderas->addItem(e);
    }
  for (QComboBox* c : {ventana->Terminales, ventana->Demandas, ventana->Calderas}) c->setCurrentIndex(-1);
}

ObjetoBase* vistaGeneral::crearSistema() {
  const hvac::PanelSistema* panel = hvac::panelSistemaDeSeccion(seccion);
  if (!panel || !ventana) return nullptr;
  // Made under an automatic name, then named by the panel's "Nombre".
  bdSistemaBase* lista = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
  ObjetoBase* sistema = lista->dameItem(lista->crearHijo(panel->base, panel->tipo));
  if (!sistema) return nullptr;
  for (const char* paso = panel->ordenCrear; *paso; ++paso) escribirPaso(*paso, *sistema);
  return sistema;
}

ObjetoBase* vistaGeneral::modificarSistema(const std::string& nombre) {
  const hvac::PanelSistema* panel = hvac::panelSistemaDeSeccion(seccion);
  ObjetoBase* sistema = hvac::sistemaDelPrograma(nombre);
  if (!panel || !sistema || !ventana) return nullptr;
  for (const char* paso = panel->ordenModificar; *paso; ++paso) escribirPaso(*paso, *sistema);
  return sistema;
}

void vistaGeneral::escribirPaso(char paso, ObjetoBase& objeto) {
  auto* sistema = dynamic_cast<SistemaBase*>(&objeto);
  if (!sistema) return;
  switch (paso) {
    case 'A': guardarEnObjeto(*sistema); break;
    case 'B': {
      auto* conUnidades = dynamic_cast<SistemaConUnidades*>(sistema);
      if (!conUnidades) break;
      std::vector<std::string>& nombresUnidades = conUnidades->dameListaUnidades();
      nombresUnidades.clear();
      bdUnidadesTerminales* unidades = bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
      QStringList zonas;
      for (int i = 0; i < ventana->ListaTerminales->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = ventana->ListaTerminales->topLevelItem(i);
        nombresUnidades.push_back(s(fila->text(0)));
        if (auto* u = dynamic_cast<UnidadesTerminales*>(unidades->buscarPorNombre(s(fila->text(0)))))
          u->ponZona(s(fila->text(1)));
        if (!zonas.contains(fila->text(1), Qt::CaseInsensitive)) zonas << fila->text(1);
      }
      std::stable_sort(zonas.begin(), zonas.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
      });
      sistema->borrarZonas();
      for (const QString& z : zonas) sistema->anadirZona(s(z));
      break;
    }
    case 'C':
      if (auto* conDemandas = dynamic_cast<SistemaConDemandas*>(sistema)) {
        std::vector<std::string>& demandas = conDemandas->dameListaDemandas();
        demandas.clear();
        for (int i = 0; i < ventana->ListaDemandas->count(); ++i)
          demandas.push_back(s(ventana->ListaDemandas->item(i)->text()));
      }
      break;
    case 'D':
      sistema->borrarEquipos();
      for (int i = 0; i < ventana->ListaCalderas->count(); ++i)
        sistema->anadirEquipo(s(ventana->ListaCalderas->item(i)->text()));
      break;
    default: break;
  }
}

bool vistaGeneral::comprobarSistema() {
  if (!ventana) return false;
  std::string nombre;
  for (std::size_t i = 0; i < controles.size(); ++i)
    if (controles[i]->tipo == "TEdit" && nombres[i] == "Nombre") nombre = recortado(textoCampo(controles[i]->control));
  // An unchanged name is the system's own.
  if ((ventana->esNuevo || nombre != ventana->nombreSistema) && hvac::sistemaDelPrograma(nombre)) {
    mensajeSistema("Ya existe un sistema con ese Nombre");
    return false;
  }
  return comprobarCamposSistema();
}

bool vistaGeneral::comprobarCamposSistema() {
  if (!ventana) return false;
  for (std::size_t i = 0; i < controles.size(); ++i) {
    const std::string& tipo = controles[i]->tipo;
    if ((tipo == "TEdit" || tipo == "TComboBox") && nombres[i] != "vVentilacion" &&
        recortado(textoCampo(controles[i]->control)).empty()) {
      mensajeSistema("Debe Completar todos los campos");
      return false;
    }
  }
  const hvac::PanelSistema* panel = hvac::panelSistemaDeSeccion(seccion);
  if (!panel) return true;
  if (panel->unidades && ventana->ListaTerminales->topLevelItemCount() == 0) {
    mensajeSistema("El sistema debe tener al menos una unidad terminal");
    return false;
  }
  if (panel->demandas && ventana->ListaDemandas->count() == 0) {
    mensajeSistema("El sistema debe tener al menos una demanda de ACS");
    return false;
  }
  if (panel->equipos && ventana->ListaCalderas->count() == 0) {
    mensajeSistema("El sistema debe tener al menos un equipo");
    return false;
  }
  return true;
}

bool vistaGeneral::aceptarSistema() {
  if (!ventana) return false;
  ventana->marcarCambios();
  actualizarControles();
  if (!comprobarRangos() || !comprobarSistema()) return false;
  // Names and other text fields go without their surrounding blanks.
  for (std::size_t i = 0; i < controles.size(); ++i)
    if (auto* e = qobject_cast<QLineEdit*>(controles[i]->control.data());
        e && limites[i] && limites[i]->formato == "%s" && e->text() != e->text().trimmed())
      e->setText(e->text().trimmed());
  ObjetoBase* sistema = ventana->esNuevo ? crearSistema() : modificarSistema(ventana->nombreSistema);
  cargarArbolProyecto();
  ocultarPaneles();
  // Accepted all the same: the user is told which system the calculation
  // leaves without the zone's load.
  if (sistema)
    if (const std::string aviso = hvac::avisoZonasCompartidas(sistema->dameNombre()); !aviso.empty())
      plataforma::mostrarMensaje(aviso, "Aviso", plataforma::Icono::Aviso);
  return true;
}

void vistaGeneral::mostrarNodoProyecto() {
  QTreeWidgetItem* nodo = ventana ? ventana->tvProyecto->currentItem() : nullptr;
  if (!nodo) return;
  ventana->esNuevo = false;
  ventana->modificado = false;
  ventana->nombreSeleccionado = s(nodo->text(0));
  QTreeWidgetItem* raiz = nodo;
  int nivel = 0;
  for (; raiz->parent(); raiz = raiz->parent()) ++nivel;
  const std::string& nombre = ventana->nombreSeleccionado;
  if (raiz == ventana->nodoSistemasPR && nivel == 1) {
    // A name that no system bears leaves the panel shown before.
    mostrarSistema(nombre);
    return;
  }
  if (raiz == ventana->nodoEquiposPR && nivel == 2) {
    // An equipment that is not there, or of a kind without a panel yet,
    // leaves the panel shown before.
    bdEquipos* lista = bdEquipos::dameInstancia(bdLibreria::kPrograma);
    ObjetoBase* equipo = lista->buscarPorNombre(nombre);
    if (equipo && equipo != lista && hvac::panelObjeto(equipo->dameTipo())) mostrarObjetoProyecto(*equipo);
    return;
  }
  if (raiz == ventana->nodoFactoresPR && nivel == 2) {
    bdTablas* factores = bdTablas::dameInstancia(bdLibreria::kPrograma);
    ObjetoBase* factor = factores->buscarPorNombre(nombre);
    if (factor && factor != factores) mostrarFactor(*factor);
    else ocultarPaneles();
    return;
  }
  ocultarPaneles();
  Contenedor* lista = raiz == ventana->nodoUnidadesPR && nivel == 2
                          ? static_cast<Contenedor*>(bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma))
                      : raiz == ventana->nodoDemandasPR && nivel == 1
                          ? static_cast<Contenedor*>(bddemandaACS::dameInstancia(bdLibreria::kPrograma))
                          : nullptr;
  ObjetoBase* objeto = lista ? lista->buscarPorNombre(nombre) : nullptr;
  if (objeto && objeto != lista) mostrarObjetoProyecto(*objeto);
}

// --- Object panels ---------------------------------------------------------------------------

namespace {

// The name of the object a panel shows (a panel property).
constexpr const char* kObjeto = "ObjetoMostrado";

using Forma = hvac::CampoPanel::Forma;

bdLibreria* listaDelPrograma(hvac::ListaPanel lista) {
  switch (lista) {
    case hvac::ListaPanel::Equipos: return bdEquipos::dameInstancia(bdLibreria::kPrograma);
    case hvac::ListaPanel::Unidades: return bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
    case hvac::ListaPanel::Demandas: return bddemandaACS::dameInstancia(bdLibreria::kPrograma);
  }
  return nullptr;
}

void ponerCampo(QWidget* w, const std::string& t, Forma forma) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(q(t));
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // The item equal to it, letter case ignored; none when it is not there
    // (a name the list lacks still shows in the boiler's energy box).
    c->setCurrentIndex(c->findText(q(t), Qt::MatchFixedString));
    if (c->currentIndex() < 0 && forma == Forma::EnergiaTexto) c->setEditText(q(t));
  } else if (w) {
    w->findChild<QRadioButton*>(t == "True" ? "Si" : "No")->setChecked(true);
  }
}

std::string textoEdificio(const char* atributo) {
  std::string t;
  Edificio::dameInstancia("Edificio")->dameAtributoTexto(atributo, t);
  return t;
}

}  // namespace

QWidget* vistaGeneral::campo(const std::string& nombre) const {
  return ventana ? ventana->findChild<QWidget*>(q(nombre)) : nullptr;
}

QLineEdit* vistaGeneral::edicion(const std::string& nombre) const { return qobject_cast<QLineEdit*>(campo(nombre)); }

std::string vistaGeneral::damePropiedadFactor(ObjetoBase& factor) {
  std::string rol;
  if (factor.dameTipo() == 65) factor.dameAtributoTexto("tipoPropiedad", rol);
  else if (factor.dameTipo() >= 67 && factor.dameTipo() <= 69) factor.dameAtributoTexto("SubTipo", rol);
  return rol;
}

void vistaGeneral::cargarFactoresEquipo(const std::string& clase) {
  const hvac::PanelObjeto* p = nullptr;
  for (const hvac::PanelObjeto& k : hvac::kPanelesObjeto)
    if (k.clase && clase == k.clase) p = &k;
  if (!p || !ventana) return;
  std::vector<QComboBox*> listas;
  for (const hvac::CampoPanel& c : p->campos) {
    auto* combo = c.forma == Forma::Factor ? qobject_cast<QComboBox*>(campo(c.control)) : nullptr;
    listas.push_back(combo);
    if (combo) combo->clear();
  }
  bdTablas* factores = bdTablas::dameInstancia(bdLibreria::kPrograma);
  std::vector<std::string> nombres;
  factores->dameNombresHijos2(clase, nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* f = factores->buscarPorNombre(n);
    if (!f || f == factores) continue;
    const std::string rol = damePropiedadFactor(*f);
    for (std::size_t i = 0; i < p->campos.size(); ++i)
      if (listas[i] && rol == p->campos[i].atributo) {
        listas[i]->addItem(q(n));
        break;
      }
  }
  for (QComboBox* c : listas)
    if (c) c->setCurrentIndex(-1);
}

void vistaGeneral::rellenarPanel(const hvac::PanelObjeto& p, ObjetoBase& objeto, bool nuevo, bool baseDatos) {
  QWidget* panel = ventana->panel(p.panel);
  if (p.clase) cargarFactoresEquipo(p.clase);
  for (const hvac::CampoPanel& c : p.campos) {
    QWidget* w = campo(c.control);
    std::string t;
    objeto.dameAtributoTexto(c.atributo, t);
    auto* lista = qobject_cast<QComboBox*>(w);
    if (c.forma == Forma::Energia || (c.forma == Forma::EnergiaTexto && !baseDatos)) llenarTiposEnergia(lista);
    else if (c.forma == Forma::EnergiaTexto) lista->clear();
    else if (c.forma == Forma::Factor && baseDatos && !t.empty()) lista->addItem(q(t));
    ponerCampo(w, t, c.forma);
    marcarMostrado(w, true);
  }
  ventana->findChild<QPushButton*>(p.boton)->setText(baseDatos ? "Importar" : "Aceptar");
  std::string nombre = objeto.dameNombre();
  if (p.nombreAnterior) {
    if (auto* u = dynamic_cast<UnidadesTerminales*>(&objeto)) nombre = u->dameNombreAnterior();
    else if (auto* e = dynamic_cast<Equipos*>(&objeto)) nombre = e->dameNombreAnterior();
  }
  edicion(p.nombre)->setText(nuevo ? QString() : q(nombre));
  panel->setProperty(kObjeto, nuevo ? QVariant() : QVariant(q(objeto.dameNombre())));
  if (p.pestanaAvanzada && !baseDatos)
    if (auto* hoja = panel->findChild<QWidget*>(p.pestanaAvanzada))
      if (auto* pagina = qobject_cast<QTabWidget*>(hoja->parentWidget()->parentWidget()))
        pagina->setTabVisible(pagina->indexOf(hoja), !hvac::esResidencial());
  panel->show();
}

void vistaGeneral::reglaDemanda(bool bloqueada) {
  for (const char* e : {"demACS_conACSDiario", "demACS_TUso", "demACS_Tred"}) {
    edicion(e)->setEnabled(!bloqueada);
    edicion(e)->setReadOnly(bloqueada);
  }
  edicion("demACS_multiplicador")->setEnabled(true);
}

void vistaGeneral::nuevoObjeto(std::uint8_t tipo) {
  const hvac::PanelObjeto* p = hvac::panelObjeto(tipo);
  if (!ventana || !p) return;
  ocultarPaneles();
  ventana->esNuevo = true;
  // A new object's own values (its getters' texts), so that what the user
  // leaves alone is what a new object holds.
  std::unique_ptr<ObjetoBase> modelo = FabricaObjetos::crear(tipo, p->porDefecto);
  if (!modelo) return;
  rellenarPanel(*p, *modelo, true);
  if (tipo == demandaACS::TIPO) {
    // The building's: a daily consumption per m² of its area.
    const bool residencial = textoEdificio("SpaceCondition") == "Residencial";
    const bool unifamiliar = textoEdificio("Tipo edificio") == "Unifamiliar";
    for (auto [e, t] : {std::pair{"demACS_conACSDiario", hvac::decimales(residencial && unifamiliar ? 0.9 : 0.66, 2)},
                        std::pair{"demACS_multiplicador",
                                  hvac::decimales(Edificio::dameInstancia("Edificio")->dameAreaMultiplicada(), 2)}}) {
      edicion(e)->setText(q(t));
      marcarMostrado(edicion(e), false);
    }
    reglaDemanda(residencial);
  }
}

void vistaGeneral::mostrarObjetoProyecto(ObjetoBase& objeto) {
  const hvac::PanelObjeto* p = hvac::panelObjeto(objeto.dameTipo());
  if (!ventana || !p) return;
  ocultarPaneles();
  rellenarPanel(*p, objeto, false);
  if (p->tipo == demandaACS::TIPO) reglaDemanda(textoEdificio("Tipo edificio") != "Terciario");
}

bool vistaGeneral::aceptarObjeto(const hvac::PanelObjeto& p, bool esNuevo, const std::string& seleccionado) {
  if (!ventana) return false;
  // Every slot left without a factor, by its caption and its role.
  std::string faltan;
  for (const char* r : p.requeridos)
    if (textoCampo(campo(r)).empty())
      for (const hvac::CampoPanel& c : p.campos)
        if (std::string(c.control) == r) faltan += std::string("\n- ") + c.rotulo + " (" + c.atributo + ")";
  if (!faltan.empty()) {
    plataforma::mostrarMensaje("Debe asignar todas las tablas. Sin asignar:" + faltan, "Información");
    return false;
  }
  bdLibreria* lista = listaDelPrograma(p.lista);
  QWidget* panel = ventana->panel(p.panel);
  const std::string nombre = s(edicion(p.nombre)->text().trimmed());
  ObjetoBase* objeto = nullptr;
  std::string anterior = seleccionado;
  if (esNuevo) {
    objeto = lista->dameItem(lista->crearHijoNombre(nombre.empty() ? p.porDefecto : nombre, p.tipo, false));
  } else {
    // The object the panel shows, whatever node was clicked since.
    const QVariant mostrado = panel->property(kObjeto);
    if (mostrado.isValid()) anterior = s(mostrado.toString());
    objeto = lista->buscarPorNombre(anterior);
    if (objeto == lista) objeto = nullptr;
  }
  if (!objeto) {
    plataforma::mostrarMensaje("El objeto ya no está en el proyecto", "Información");
    return false;
  }
  for (const hvac::CampoPanel& c : p.campos)
    if (QWidget* w = campo(c.control); w && editado(w))
      objeto->ponAtributoTexto(c.escritura ? c.escritura : c.atributo, textoCampo(w));
  // An empty box keeps the name.
  if (!esNuevo && !nombre.empty() && nombre != objeto->dameNombre()) {
    if (lista->buscarPorNombre(nombre)) {
      plataforma::mostrarMensaje(p.yaExiste, "Información");
      return false;
    }
    const bool enUso = p.lista == hvac::ListaPanel::Unidades   ? hvac::unidadTerminalEnUso(anterior, true)
                       : p.lista == hvac::ListaPanel::Demandas ? hvac::demandaEnUso(anterior, true)
                       : p.tipo == 77                          ? hvac::acumuladorEnUso(anterior)
                                                               : hvac::equipoEnUso(anterior);
    if (enUso) {
      if (p.enUso) plataforma::mostrarMensaje(p.enUso, "Información");
      return false;
    }
    objeto->ponNombre(nombre);
    if (auto* u = dynamic_cast<UnidadesTerminales*>(objeto)) u->ponNombreAnterior(nombre);
    else if (auto* e = dynamic_cast<Equipos*>(objeto)) e->ponNombreAnterior(nombre);
  }
  cargarArbolProyecto();
  ocultarPaneles();
  return true;
}

// --- The database and the import ---------------------------------------------------------------

void vistaGeneral::mostrarNodoBaseDatos() {
  QTreeWidgetItem* nodo = ventana ? ventana->tvBaseDatos->currentItem() : nullptr;
  if (!nodo) return;
  ventana->esNuevo = false;
  ventana->nombreSeleccionado = s(nodo->text(0));
  QTreeWidgetItem* raiz = nodo;
  int nivel = 0;
  for (; raiz->parent(); raiz = raiz->parent()) ++nivel;
  if (nivel != 2) {
    ocultarPaneles();
    return;
  }
  if (raiz == ventana->nodoFactoresBD) {
    // A factor that is not there leaves the panel shown before.
    bdTablas* factores = bdTablas::dameInstancia(bdLibreria::kEstandar);
    ObjetoBase* factor = factores->buscarPorNombre(ventana->nombreSeleccionado);
    if (factor && factor != factores) mostrarFactor(*factor, true);
    return;
  }
  const bool unidad = raiz == ventana->nodoUnidadesBD;
  bdLibreria* lista = raiz == ventana->nodoEquiposBD
                          ? static_cast<bdLibreria*>(bdEquipos::dameInstancia(bdLibreria::kEstandar))
                      : unidad ? static_cast<bdLibreria*>(bdUnidadesTerminales::dameInstancia(bdLibreria::kEstandar))
                               : nullptr;
  // (A terminal unit's click hides the panels first; an equipment that is
  // not there leaves the panel shown before.)
  if (unidad || !lista) ocultarPaneles();
  ObjetoBase* objeto = lista ? lista->buscarPorNombre(ventana->nombreSeleccionado) : nullptr;
  const hvac::PanelObjeto* p = objeto && objeto != lista ? hvac::panelObjeto(objeto->dameTipo()) : nullptr;
  if (!p) return;
  ocultarPaneles();
  rellenarPanel(*p, *objeto, false, true);
}

std::string vistaGeneral::copiarAlProyecto(ObjetoBase& objeto, bool renombrar) {
  const std::string nombre = objeto.copiarAPrograma(&objeto, renombrar);
  objeto.importarTablas(objeto.dameNombre());
  return nombre;
}

void vistaGeneral::importarSeleccionado(const hvac::PanelObjeto& p) {
  if (!ventana) return;
  // The database object of the panel's own kind.
  bdLibreria* lista = p.lista == hvac::ListaPanel::Equipos
                          ? static_cast<bdLibreria*>(bdEquipos::dameInstancia(bdLibreria::kEstandar))
                          : static_cast<bdLibreria*>(bdUnidadesTerminales::dameInstancia(bdLibreria::kEstandar));
  ObjetoBase* objeto = lista->buscarPorNombre(ventana->nombreSeleccionado);
  if (objeto && objeto != lista && objeto->dameTipo() == p.tipo)
    copiarAlProyecto(*objeto, false);
  else
    plataforma::mostrarMensaje("Error en la importación. Nombre no encontrado.", "Información");
  cargarArbolProyecto();
  ocultarPaneles();
}

struct vistaGeneral::CategoriaImportar {
  const char* submenu;
  bdLibreria* (*estandar)();
  bdLibreria* (*programa)();
  const char* noEncontrado;
  // The box when the project holds the name: before it, after it, before
  // the new name, after the new name; null: no check (equipment).
  const char* antes;
  const char* despues;
  const char* renombra;
  const char* cierre;
};

namespace {

template <class L>
bdLibreria* estandar() {
  return L::dameInstancia(bdLibreria::kEstandar);
}
template <class L>
bdLibreria* programa() {
  return L::dameInstancia(bdLibreria::kPrograma);
}

const vistaGeneral::CategoriaImportar kEquipos{"ImportarEquipoMenu", estandar<bdEquipos>, programa<bdEquipos>,
                                 "Equipo no encontrado", nullptr, nullptr, nullptr, nullptr};
const vistaGeneral::CategoriaImportar kFactores{"ImportarTablaMenu", estandar<bdTablas>, programa<bdTablas>,
                                  "factor de corrección no encontrado", "La tabla '",
                                  "' que esta intentando importar ya se encuentra en el proyecto.",
                                  " se renombrara a ", ""};
const vistaGeneral::CategoriaImportar kUnidades{"ImportarUTMenu", estandar<bdUnidadesTerminales>,
                                  programa<bdUnidadesTerminales>, "unidad terminal no encontrada",
                                  "La unidad terminal '",
                                  "' que esta intentando importar ya se encuentra en el proyecto.",
                                  " se renombrara a '", "'"};

}  // namespace

void vistaGeneral::rellenarMenuImportar(QTreeWidgetItem* raiz) {
  if (!ventana) return;
  const CategoriaImportar* c = raiz == ventana->nodoEquiposPR    ? &kEquipos
                               : raiz == ventana->nodoFactoresPR ? &kFactores
                               : raiz == ventana->nodoUnidadesPR ? &kUnidades
                                                                 : nullptr;
  if (!c) return;
  auto* submenu = ventana->findChild<QMenu*>(c->submenu);
  if (!submenu) return;
  submenu->clear();
  for (QMenu* m : submenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete m;
  bdLibreria* lista = c->estandar();
  // The groups in the order of their first object.
  std::vector<std::string> grupos;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (const std::string& g = lista->dameHijo(i)->dameGrupo(); std::find(grupos.begin(), grupos.end(), g) == grupos.end())
      grupos.push_back(g);
  for (const std::string& g : grupos) {
    QMenu* grupo = submenu->addMenu(q(g).replace('&', "&&"));
    std::vector<std::string> nombres;
    lista->dameNombresHijos2(g, nombres);
    for (const std::string& n : nombres) {
      QAction* a = grupo->addAction(q(n).replace('&', "&&"));
      a->setData(q(n));
      connect(a, &QAction::triggered, this, [this, c, a] { importar(*c, a); });
    }
  }
}

void vistaGeneral::importarEquipo(QAction* entrada) { importar(kEquipos, entrada); }
void vistaGeneral::importarFactor(QAction* entrada) { importar(kFactores, entrada); }
void vistaGeneral::importarUnidadTerminal(QAction* entrada) { importar(kUnidades, entrada); }

void vistaGeneral::importar(const CategoriaImportar& c, QAction* entrada) {
  const std::string nombre = s(entrada->data().toString());
  bdLibreria* estandar = c.estandar();
  ObjetoBase* objeto = estandar->buscarPorNombre(nombre);
  if (!objeto || objeto == estandar) {
    plataforma::mostrarMensaje(c.noEncontrado, "Información");
  } else if (!c.antes) {
    copiarAlProyecto(*objeto, false);
  } else {
    bdLibreria* programa = c.programa();
    ObjetoBase* mismo = programa->buscarPorNombre(nombre);
    const bool existe = mismo && mismo != programa;
    const std::string copia = copiarAlProyecto(*objeto, existe);
    if (existe)
      plataforma::mostrarMensaje(std::string(c.antes) + nombre + c.despues + "\n" + c.renombra + copia + c.cierre,
                                 "Información");
  }
  if (ventana) ventana->marcarCambios();
  cargarArbolProyecto();
}

// --- Deleting ---------------------------------------------------------------------------------

std::string vistaGeneral::nodoSeleccionado() const {
  QTreeWidgetItem* nodo = ventana ? ventana->tvProyecto->currentItem() : nullptr;
  return nodo ? s(nodo->text(0)) : std::string();
}

void vistaGeneral::borrarDeLista(Contenedor* lista, bool enUso, const char* mensaje, bool ocultarSiEnUso) {
  if (enUso) {
    plataforma::mostrarMensaje(mensaje, "Información");
    if (ocultarSiEnUso) ocultarPaneles();
    return;
  }
  ObjetoBase* objeto = lista->buscarPorNombre(nodoSeleccionado());
  if (objeto && objeto != lista) lista->quitarHijo(objeto);
  cargarArbolProyecto();
  ocultarPaneles();
}

void vistaGeneral::borrarFactorCorreccion() {
  const std::string nombre = nodoSeleccionado();
  borrarDeLista(bdTablas::dameInstancia(bdLibreria::kPrograma), hvac::factorEnUso(nombre, false),
                "No puede eliminar este factor de corrección. Pertenece a un equipo", true);
}

void vistaGeneral::borrarUnidadTerminal() {
  const std::string nombre = nodoSeleccionado();
  borrarDeLista(bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma),
                hvac::unidadTerminalEnUso(nombre, false),
                "No puede usar esta unidad terminal. Pertenece a un Sistema", true);
}

void vistaGeneral::borrarEquipo() {
  const std::string nombre = nodoSeleccionado();
  bdEquipos* lista = bdEquipos::dameInstancia(bdLibreria::kPrograma);
  ObjetoBase* equipo = lista->buscarPorNombre(nombre);
  if (!equipo || equipo == lista) return;
  const bool enUso = equipo->dameTipo() == 77 ? hvac::acumuladorEnUso(nombre) : hvac::equipoEnUso(nombre);
  borrarDeLista(lista, enUso, "No se puede eliminar el equipo.Pertenece a un sistema", false);
}

void vistaGeneral::borrarDemandaACS() {
  const std::string nombre = nodoSeleccionado();
  borrarDeLista(bddemandaACS::dameInstancia(bdLibreria::kPrograma), hvac::demandaEnUso(nombre, false),
                "No se puede eliminar la demanda.Pertenece a un sistema", false);
}

void vistaGeneral::borrarSistema() {
  borrarDeLista(bdSistemaBase::dameInstancia(bdLibreria::kPrograma), false, "", false);
}

// --- Window services -------------------------------------------------------------------------

void vistaGeneral::ocultarPaneles() {
  // A control of a panel that goes may have the focus (the button just
  // pressed): the focus stays in the editor, on the tree shown, rather than
  // leaving for another window of the work area.
  QWidget* foco = QApplication::focusWidget();
  const bool dentro = ventana && foco && ventana->isAncestorOf(foco);
  if (ventana)
    for (const char* p : TFormVentanaSistemas::kPaneles) ventana->panel(p)->hide();
  borrarControles();
  if (!dentro) return;
  if (QWidget* ahora = QApplication::focusWidget(); ahora && ventana->isAncestorOf(ahora) && ahora->isVisible())
    return;
  if (QWidget* pestana = ventana->CompletarSistemasReferencia->currentWidget())
    if (auto* arbol = pestana->findChild<QTreeWidget*>()) arbol->setFocus();
}

void vistaGeneral::cargarArbolBaseDatos() {
  if (ventana) ventana->rellenarBaseDatos(hvac::ramasBaseDatos());
}

void vistaGeneral::cargarArbolProyecto() {
  if (ventana) ventana->rellenarProyecto(hvac::ramasProyecto());
}

void vistaGeneral::cambiarPagina(QTabWidget* pagina) {
  if (!ventana || !pagina || pagina->currentIndex() < 0) return;
  const std::string caption = s(pagina->tabText(pagina->currentIndex()));
  const char* mostrado = caption == "Unidades Terminales" ? "PanelSISMultizona"
                         : caption == "Demandas de ACS"   ? "PanelDemandas"
                         : caption == "Equipos"           ? "PanelCalderas"
                                                          : nullptr;
  if (!mostrado && caption != "Propiedades Basicas") return;
  for (const char* p : {"PanelSISMultizona", "PanelDemandas", "PanelCalderas"})
    ventana->panel(p)->setVisible(mostrado && std::string(p) == mostrado);
  if (mostrado) ventana->panel(mostrado)->raise();
}

void vistaGeneral::actualizarMenuSistemas() {
  if (!ventana) return;
  const bool terciario = !hvac::esResidencial();
  ventana->accion("SIS_CD2")->setEnabled(terciario);
  ventana->accion("SIS_ED2")->setEnabled(terciario);
}

void vistaGeneral::llenarTiposEnergia(QComboBox* combo) {
  combo->clear();
  bdTipoEnergia* lista = bdTipoEnergia::dameInstancia(bdLibreria::kEstandar);
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) combo->addItem(q(lista->dameHijo(i)->dameNombre()));
}

void vistaGeneral::destruirListas() { hvac::destruirListas(); }
