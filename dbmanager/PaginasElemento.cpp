#include "dbmanager/PaginasElemento.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSplitter>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "core/Campos.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/ObjetoBase.h"
#include "core/Util.h"
#include "dbmanager/TforGestorBD.h"
#include "library/GestorBD.h"
#include "library/bdLibreria.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace paginas {

namespace {
constexpr int kNombreEnUso = 60;
}

QColor colorDeEstado(int estado) {
  const auto c = static_cast<unsigned>(estado);
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void ponColor(QWidget* control, int estado) {
  if (!control) return;
  QPalette p = control->palette();
  const QColor color = colorDeEstado(estado);
  for (QPalette::ColorRole rol : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    p.setColor(rol, color);
  control->setPalette(p);
}

int dameEstado(ObjetoBase& objeto, const char* atributo) {
  int estado = ESTADO_ENTRADO;
  objeto.dameColorAtributo(atributo, estado);
  return estado;
}

std::string conSeparador(std::string t) {
  ConfiguracionRegional::adaptarSeparadorDecimal(t);
  return t;
}

namespace {

// The text an attribute was shown as in its edit.
constexpr const char* kMostrado = "vatroMostrado";
// The edit's own limit of characters, for typing.
constexpr const char* kLimite = "vatroLimite";

}  // namespace

void mostrarTexto(QLineEdit* edit, ObjetoBase& objeto, const char* atributo) {
  std::string t;
  objeto.dameAtributoTexto(atributo, t);
  const QString texto = QString::fromStdString(t);
  // A text longer than what may be typed (a name a file gave) shows whole.
  if (!edit->property(kLimite).isValid()) edit->setProperty(kLimite, edit->maxLength());
  edit->setMaxLength(std::max(edit->property(kLimite).toInt(), static_cast<int>(texto.size())));
  edit->setText(texto);
  edit->setProperty(kMostrado, texto);
  ponColor(edit, dameEstado(objeto, atributo));
}

void mostrarNumero(QLineEdit* edit, ObjetoBase& objeto, const char* atributo) {
  std::string t;
  objeto.dameAtributoTexto(atributo, t);
  const QString texto = QString::fromStdString(conSeparador(t));
  edit->setText(texto);
  edit->setProperty(kMostrado, texto);
  ponColor(edit, dameEstado(objeto, atributo));
}

bool editado(const QLineEdit* edit) {
  const QVariant mostrado = edit->property(kMostrado);
  return !mostrado.isValid() || mostrado.toString() != edit->text();
}

void mostrarOtro(QLineEdit* edit, const QString& texto) {
  edit->setText(texto);
  edit->setProperty(kMostrado, QVariant());
}

bool ponerSiEditado(ObjetoBase& objeto, const char* atributo, const QLineEdit* edit, const std::string& porDefecto) {
  if (!editado(edit)) return false;
  const std::string t = numero(edit);
  objeto.ponAtributoTexto(atributo, t.empty() && !porDefecto.empty() ? porDefecto : t);
  return true;
}

std::string numero(const QLineEdit* edit) { return conSeparador(edit->text().trimmed().toStdString()); }
std::string texto(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string texto(const QComboBox* combo) { return combo->currentText().toStdString(); }

// A limit as the user reads it: plain decimals, no exponent unless huge or
// tiny, the regional separator.
std::string limite(double v) {
  const double a = std::fabs(v);
  std::string t;
  if (a == 0.0 || (a >= 1e-6 && a < 1e9)) {
    t = plataforma::formatoC("%.6f", v);
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  } else {
    t = plataforma::formatoC("%g", v);
  }
  return conSeparador(t);
}

namespace {

// The caption and the unit of an edit: the labels of its row in its grid
// (those with a buddy only when it is the edit), the caption before it and
// the unit after it.
std::pair<std::string, std::string> rotulos(const QLineEdit* edit) {
  std::string caption, unidad;
  QWidget* padre = edit->parentWidget();
  if (!padre) return {edit->objectName().toStdString(), {}};
  for (QGridLayout* g : padre->findChildren<QGridLayout*>()) {
    const int i = g->indexOf(const_cast<QLineEdit*>(edit));
    if (i < 0) continue;
    int fila = 0, columna = 0, filas = 0, columnas = 0;
    g->getItemPosition(i, &fila, &columna, &filas, &columnas);
    for (int c = 0; c < g->columnCount(); ++c) {
      QLayoutItem* it = g->itemAtPosition(fila, c);
      auto* l = it ? qobject_cast<QLabel*>(it->widget()) : nullptr;
      if (!l || (l->buddy() && l->buddy() != edit)) continue;
      std::string t = l->text().toStdString();
      std::replace(t.begin(), t.end(), '\n', ' ');
      while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
      if (c < columna) {
        if (caption.empty()) caption = t;
      } else {
        unidad = t;
      }
    }
  }
  if (caption.empty()) caption = edit->objectName().toStdString();
  return {caption, unidad};
}

// A plain decimal number with either separator (no "inf", "nan",
// hexadecimal or trailing letters), as the items' setters take it.
bool esNumeroDecimal(std::string t, double& v) {
  for (char& c : t) {
    if (c == ',') c = '.';
    const bool admitido = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E' ||
                          c == ' ' || c == '\t';
    if (!admitido) return false;
  }
  return plataforma::convertirDoubleC(t, v) && std::isfinite(v);
}

bool comprobarTexto(QLineEdit* edit, double minimo, double maximo, std::pair<std::string, std::string> nombre = {}) {
  const std::string t = numero(edit);
  // What the page showed and the user left as it was is not written back.
  if (t.empty() || !edit->isEnabled() || !editado(edit)) return true;
  double v = 0.0;
  const bool esNumero = esNumeroDecimal(t, v);
  if (esNumero && v >= minimo && v <= maximo) return true;
  const auto [caption, unidad] = nombre.first.empty() ? rotulos(edit) : nombre;
  const std::string rango = "Escriba un valor entre " + limite(minimo) + " y " + limite(maximo) +
                            (unidad.empty() || unidad == "Adimensional" ? std::string() : " " + unidad) + ".";
  const std::string motivo = esNumero ? "está fuera de su rango" : "no es un número";
  plataforma::mostrarMensaje("El valor \"" + t + "\" de " + caption + " " + motivo + ". " + rango, "Información",
                             plataforma::Icono::Informacion);
  edit->setFocus();
  edit->selectAll();
  return false;
}

}  // namespace

bool comprobarNumeros(ObjetoBase& item, std::initializer_list<std::pair<QLineEdit*, const char*>> edits) {
  for (const auto& [edit, atributo] : edits) {
    if (!edit) continue;
    const campos::Campo* c = campos::campoDe(item, atributo);
    const double minimo = c && c->conRango ? c->minimo : -std::numeric_limits<double>::max();
    const double maximo = c && c->conRango ? c->maximo : std::numeric_limits<double>::max();
    if (!comprobarTexto(edit, minimo, maximo)) return false;
  }
  return true;
}

bool comprobarNumero(QLineEdit* edit, double minimo, double maximo, const std::string& campo,
                     const std::string& unidad) {
  return !edit || comprobarTexto(edit, minimo, maximo, {campo, unidad});
}

void habilitar(std::initializer_list<QWidget*> controles, bool si) {
  for (QWidget* c : controles) {
    if (!c) continue;
    c->setEnabled(si);
    if (QWidget* padre = c->parentWidget())
      for (QLabel* l : padre->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->buddy() == c) l->setEnabled(si);
  }
}

void rellenarCombo(QComboBox* combo, const std::vector<std::string>& textos, const std::string& elegido) {
  const QSignalBlocker b(combo);
  combo->clear();
  int indice = -1;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    combo->addItem(QString::fromStdString(textos[i]));
    if (textos[i] == elegido) indice = static_cast<int>(i);
  }
  combo->setCurrentIndex(indice);
}

std::string rutaImagen(const std::string& carpeta, const std::string& nombre) {
  return Directorios::dameInstancia()->dameRutaImagenes(carpeta + "\\" + Util::dameNombreFichero(nombre));
}

bool mostrarImagen(QLabel* imagen, QLineEdit* ruta, const std::string& carpeta, const std::string& nombre) {
  if (!nombre.empty()) {
    const std::string camino = rutaImagen(carpeta, nombre);
    QPixmap dibujo;
    if (const auto fichero = plataforma::buscarFichero(camino);
        fichero && dibujo.load(QString::fromStdString(fichero->string()))) {
      imagen->setPixmap(dibujo);
      ruta->setText(QString::fromStdString(camino));
      return true;
    }
  }
  imagen->clear();
  ruta->setText(QString::fromStdString(nombre));
  return false;
}

void abrirPagina(TforGestorBD& f, int tipo, ObjetoBase& item) {
  f.activarPagina(tipo);
  for (QWidget* w : {static_cast<QWidget*>(f.tvBaseDatos), static_cast<QWidget*>(f.Splitter1),
                     static_cast<QWidget*>(f.pcBaseDatos), f.paginaDe(tipo)})
    if (w) w->setEnabled(true);
  std::string grupo;
  item.dameAtributoTexto("Grupo", grupo);
  if (QLabel* etiqueta = f.grupoDe(tipo)) etiqueta->setText(QString::fromStdString(grupo));
  if (QLineEdit* nombre = f.nombreDe(tipo)) mostrarTexto(nombre, item, "Nombre");
}

std::string grupoSeleccionado(const TforGestorBD& formulario) {
  const QTreeWidgetItem* nodo = formulario.tvBaseDatos->currentItem();
  return nodo && nodo->parent() ? nodo->parent()->text(0).toStdString() : std::string();
}

bool aceptarNombre(ObjetoBase& objeto, const QLineEdit* edit, TforGestorBD& formulario,
                   const std::string& incorrecto) {
  const std::string t = texto(edit);
  // A name left as it was shown is not set again.
  if (!editado(edit) && t == objeto.dameNombre()) return true;
  if (!t.empty() && !objeto.esUtilizado()) {
    const std::string antes = objeto.dameNombre();
    objeto.ponAtributoTexto("Nombre", t);
    std::string leido;
    objeto.dameAtributoTexto("Nombre", leido);
    if (auto* lista = dynamic_cast<bdLibreria*>(objeto.damePadre()); lista && lista->dameGestor())
      lista->dameGestor()->renombrarReferencias(objeto.dameTipo(), antes, leido);
    if (objeto.esNombreValido(leido)) {
      if (QTreeWidgetItem* nodo = formulario.tvBaseDatos->currentItem())
        nodo->setText(0, QString::fromStdString(leido));
    } else {
      Error::dameInstancia()->mostrarMensaje(incorrecto, "Información");
    }
    return leido == t;
  }
  if (t != objeto.dameNombre()) Error::dameInstancia()->mostrarError(kNombreEnUso);
  return false;
}

}  // namespace paginas
